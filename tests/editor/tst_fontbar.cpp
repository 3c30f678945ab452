// The Fonts toolbar beside an editor view in a main window, without the rest of the program: the
// keys that reach its boxes, where the focus goes after a choice from a box's list, and the face
// list itself.
#include "tests/support/CleanState.h"
#include "base/ProfileStore.h"
#include "frame/MDIChildWnd.h"
#include "frame/MDIFrameWnd.h"
#include "editor/ui/FontToolBar.h"
#include "editor/ui/PlainTextView.h"
#include "editor/ui/TarnbeckView.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDirIterator>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMdiArea>
#include <QRegularExpression>
#include <QtEndian>
#include <QStandardPaths>
#include <QTest>
#include <memory>

namespace {
enum EViewKind { HtmlView, PlainView };
enum EBox { FaceBox, SizeBox };

// A copy of an installed TrueType font whose OS/2 vendor is "TSTF": the same family from a second
// foundry. Returns the family, or nothing when no such font is found.
QString AddSecondFoundryFont()
{
    QDirIterator it(QStringLiteral("/usr/share/fonts"), {QStringLiteral("*.ttf")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QByteArray data = file.readAll();
        const int nTables = (uchar(data[4]) << 8) | uchar(data[5]);
        for (int i = 0; i < nTables && 12 + 16 * i + 16 <= data.size(); ++i) {
            const char *pEntry = data.constData() + 12 + 16 * i;
            if (QByteArray(pEntry, 4) != "OS/2")
                continue;
            const int nOffset = qFromBigEndian<quint32>(pEntry + 8);
            data.replace(nOffset + 58, 4, "TSTF");
            const int nId = QFontDatabase::addApplicationFontFromData(data);
            const QStringList listFamilies = QFontDatabase::applicationFontFamilies(nId);
            if (!listFamilies.isEmpty())
                return listFamilies.first();
        }
    }
    return QString();
}
} // namespace

class TestFontBar : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CCleanState> m_pState;
    std::unique_ptr<CMDIFrameWnd> m_pFrame;
    CFontToolBar *m_pBar = nullptr;
    CEditorView *m_pView = nullptr;

    // The main window with the font bar and one child window holding a view of this kind.
    void OpenWindow(int nKind)
    {
        m_pFrame = std::make_unique<CMDIFrameWnd>();
        m_pBar = new CFontToolBar(176, m_pFrame.get());
        m_pFrame->addToolBar(m_pBar);
        m_pView = nKind == HtmlView ? static_cast<CEditorView *>(new CTarnbeckView) : new CPlainTextView;
        m_pView->setText(QStringLiteral("text"));
        auto *pChild = new CMDIChildWnd;
        pChild->SetView(m_pView);
        m_pFrame->MdiArea()->addSubWindow(pChild);
        m_pFrame->resize(800, 600);
        m_pFrame->show();
        pChild->show();
        m_pFrame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_pFrame.get()));
        m_pFrame->MdiArea()->setActiveSubWindow(pChild);
        m_pView->setFocus();
        QTRY_VERIFY(m_pView->hasFocus());
    }
    QComboBox *Box(int nBox) const { return nBox == FaceBox ? m_pBar->m_wndFaceBox : m_pBar->m_wndSizeBox; }
    static QString Stored(const char *pszKey)
    {
        return GetProfileString(QStringLiteral("Startup"), QLatin1String(pszKey), QStringLiteral("none"));
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { m_pState = std::make_unique<CCleanState>(); }
    void cleanup()
    {
        m_pFrame.reset();
        m_pState.reset();
    }

    void keyFocusesBox_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("Ctrl+Shift+F: face") << int(FaceBox) << QKeySequence(QStringLiteral("Ctrl+Shift+F"));
        QTest::newRow("Ctrl+Shift+P: size") << int(SizeBox) << QKeySequence(QStringLiteral("Ctrl+Shift+P"));
    }
    void keyFocusesBox()
    {
        QFETCH(int, box);
        QFETCH(QKeySequence, key);
        OpenWindow(HtmlView);
        QTest::keySequence(m_pView, key);
        QTRY_VERIFY(Box(box)->hasFocus());
        QVERIFY2(Box(box)->toolTip().contains(key.toString(QKeySequence::NativeText)), qPrintable(Box(box)->toolTip()));
        QCOMPARE(m_pView->text(), QStringLiteral("text"));
    }

    void tabGoesFromFaceToSize()
    {
        OpenWindow(HtmlView);
        QTest::keySequence(m_pView, QKeySequence(QStringLiteral("Ctrl+Shift+F")));
        QTRY_VERIFY(Box(FaceBox)->hasFocus());
        QTest::keyClick(Box(FaceBox), Qt::Key_Tab);
        QTRY_VERIFY(Box(SizeBox)->hasFocus());
    }

    // A choice from the open list, by mouse or by Enter, applies and then hands the focus back as
    // Enter in the box does: the HTML view takes it, the plain-text view leaves it in the bar.
    void choiceFromListGivesFocusBack_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("mouse");
        QTest::newRow("HTML view, face, mouse") << int(HtmlView) << int(FaceBox) << true;
        QTest::newRow("HTML view, face, Enter") << int(HtmlView) << int(FaceBox) << false;
        QTest::newRow("HTML view, size, mouse") << int(HtmlView) << int(SizeBox) << true;
        QTest::newRow("HTML view, size, Enter") << int(HtmlView) << int(SizeBox) << false;
        QTest::newRow("plain-text view, size, mouse") << int(PlainView) << int(SizeBox) << true;
        QTest::newRow("plain-text view, face, Enter") << int(PlainView) << int(FaceBox) << false;
    }
    void choiceFromListGivesFocusBack()
    {
        QFETCH(int, kind);
        QFETCH(int, box);
        QFETCH(bool, mouse);
        OpenWindow(kind);
        QComboBox *pBox = Box(box);
        pBox->setFocus();
        QTRY_VERIFY(pBox->hasFocus());
        pBox->showPopup();
        QAbstractItemView *pList = pBox->view();
        QTRY_VERIFY(pList->isVisible());
        const QModelIndex index = pList->model()->index(pBox->count() - 1, 0);
        pList->scrollTo(index);
        pList->setCurrentIndex(index);
        if (mouse)
            QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, pList->visualRect(index).center());
        else
            QTest::keyClick(pList, Qt::Key_Return);
        QTRY_VERIFY(!pList->isVisible());
        const QString strChosen = pBox->itemText(pBox->count() - 1);
        if (box == FaceBox) {
            QCOMPARE(Stored("FontFace"), strChosen);
            QCOMPARE(m_pView->EditorFont().family(), strChosen);
        } else {
            QCOMPARE(Stored("FontSize"), QString::number(strChosen.toInt() * 20));
        }
        if (kind == HtmlView) {
            QTRY_VERIFY(m_pView->hasFocus());
            // The next key is text for the editor, not a new font.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
            QCOMPARE(m_pView->text(), QStringLiteral("atext"));
        } else {
            QTRY_VERIFY(pBox->hasFocus());
        }
    }

    // Each family appears once under its own name, also when two foundries make it; the stored
    // face shows at the start.
    void faceListPlainNames()
    {
        const QString strFamily = AddSecondFoundryFont();
        if (strFamily.isEmpty())
            QSKIP("no TrueType font to copy");
        WriteProfileString(QStringLiteral("Startup"), QStringLiteral("FontFace"), strFamily);
        OpenWindow(HtmlView);
        QStringList listItems;
        for (int i = 0; i < Box(FaceBox)->count(); ++i)
            listItems << Box(FaceBox)->itemText(i);
        QCOMPARE(listItems.filter(QRegularExpression(QStringLiteral("\\[.*\\]$"))), QStringList());
        QCOMPARE(listItems.count(strFamily), 1);
        QCOMPARE(Box(FaceBox)->currentText(), strFamily);
    }
};

QTEST_MAIN(TestFontBar)
#include "tst_fontbar.moc"
