// Files dropped onto an HTML editor: pages and pictures become tags. From a file manager every other
// file opens as a file named on the command line does, and a folder is named in a message; of rows
// dragged from the List bar nothing else is used.
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "base/ItemDrag.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "frame/MDIChildWnd.h"
#include "app/MainFrame.h"
#include "app/TarnbeckApp.h"
#include "editor/ui/TarnbeckView.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

class TestHtmlViewDrop : public QObject
{
    Q_OBJECT
private:
    CProgramFixture m_fix;
    CTarnbeckApp *App() const { return m_fix.App(); }
    int KindOf(const QString &strPath) const
    {
        CDocument *pDoc = App()->DocManager().FindOpenDocument(strPath);
        return pDoc && pDoc->GetDocTemplate() ? pDoc->GetDocTemplate()->GetResourceId() : 0;
    }
    // The view accepts the drag as it enters, then takes the drop.
    static void Drop(CTarnbeckView *pView, const QMimeData &mime)
    {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pView->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pView->viewport(), &drop);
        QVERIFY(drop.isAccepted());
    }
    // As from a file manager.
    static void Drop(CTarnbeckView *pView, const QStringList &listPaths)
    {
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString &strPath : listPaths)
            urls << QUrl::fromLocalFile(strPath);
        mime.setUrls(urls);
        Drop(pView, mime);
    }

private Q_SLOTS:
    void init() { m_fix.Begin(); }
    void cleanup() { m_fix.End(); }

    void fileWithoutTagOpens_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::newRow("style sheet in the HTML editor") << "style.css" << 129;
        QTest::newRow("text in the plain-text editor") << "notes.txt" << 136;
        QTest::newRow("png picture in the HTML editor") << "logo.png" << 129;
    }
    void fileWithoutTagOpens()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        CTarnbeckView *pView = CProgramFixture::HtmlView(m_fix.OpenWindow(QStringLiteral("page.html"), "<P>\n"));
        QVERIFY(pView);
        const QString strPath = m_fix.WriteFile(name, "body { }\n");
        Drop(pView, {strPath});
        QCOMPARE(KindOf(strPath), kind);
        QCOMPARE(pView->GetBytes(), QByteArray("<P>\n"));
        QVERIFY(!pView->GetDocument()->IsModified());
        QTRY_COMPARE(m_fix.Frame()->MDIGetActive(),
                     CProgramFixture::FrameOf(App()->DocManager().FindOpenDocument(strPath)));
        QCOMPARE(m_fix.Messages(), QStringList());
    }

    // One drop of several files: the picture becomes a tag in the page, the text file opens.
    void tagsAndFilesInOneDrop()
    {
        CTarnbeckView *pView = CProgramFixture::HtmlView(m_fix.OpenWindow(QStringLiteral("page.html"), QByteArray()));
        QVERIFY(pView);
        const QString strText = m_fix.WriteFile(QStringLiteral("notes.txt"), "notes\n");
        const QString strPicture = m_fix.WriteFile(QStringLiteral("a.gif"), "GIF89a");
        Drop(pView, {strText, strPicture});
        QCOMPARE(pView->GetBytes(), QByteArray("<IMG SRC=\"a.gif\" BORDER=\"0\">"));
        QCOMPARE(KindOf(strText), 136);
        QCOMPARE(KindOf(strPicture), 0);
    }

    // Rows of the List bar give their tags; the other rows open nothing and say nothing.
    void listRowsGiveTagsOnly_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QByteArray>("page");
        QTest::newRow("png picture") << QStringList{"logo.png"} << QByteArray();
        QTest::newRow("text file") << QStringList{"notes.txt"} << QByteArray();
        QTest::newRow("program") << QStringList{"run"} << QByteArray();
        QTest::newRow("folder") << QStringList{"pictures.gif"} << QByteArray();
        QTest::newRow("picture and text file")
            << QStringList{"a.gif", "notes.txt"} << QByteArray("<IMG SRC=\"a.gif\" BORDER=\"0\">");
    }
    void listRowsGiveTagsOnly()
    {
        QFETCH(QStringList, rows);
        QFETCH(QByteArray, page);
        CTarnbeckView *pView = CProgramFixture::HtmlView(m_fix.OpenWindow(QStringLiteral("page.html"), QByteArray()));
        QVERIFY(pView);
        QVERIFY(QDir().mkpath(m_fix.Path(QStringLiteral("pictures.gif"))));
        const QString strProgram = m_fix.WriteFile(QStringLiteral("run"), "#!/bin/sh\n");
        QFile::setPermissions(strProgram, QFile::permissions(strProgram) | QFile::ExeOwner);
        QStringList listPaths;
        for (const QString &strRow : rows)
            listPaths << (QFileInfo::exists(m_fix.Path(strRow)) ? m_fix.Path(strRow) : m_fix.WriteFile(strRow, "x\n"));
        QMimeData mime;
        ItemDrag::SetListRows(&mime, listPaths, 0);
        Drop(pView, mime);
        QCOMPARE(pView->GetBytes(), page);
        QCOMPARE(m_fix.Frame()->ChildFrames().size(), 1);
        QCOMPARE(m_fix.Messages(), QStringList());
    }

    // A folder is not a file: the open says so, nothing is inserted and no window opens.
    void folderIsNamedInAMessage()
    {
        CTarnbeckView *pView = CProgramFixture::HtmlView(m_fix.OpenWindow(QStringLiteral("page.html"), "<P>\n"));
        QVERIFY(pView);
        const QString strDir = m_fix.Dir() + QStringLiteral("/pictures.gif");
        QVERIFY(QDir().mkpath(strDir));
        Drop(pView, {strDir});
        QCOMPARE(pView->GetBytes(), QByteArray("<P>\n"));
        QCOMPARE(m_fix.Frame()->ChildFrames().size(), 1);
        QCOMPARE(m_fix.Messages().size(), 1);
        QVERIFY2(m_fix.Messages()[0].startsWith(QStringLiteral("Cannot open %1").arg(strDir)),
                 qPrintable(m_fix.Messages()[0]));
    }
};

TARNBECK_GUI_TEST_MAIN(TestHtmlViewDrop)
#include "tst_htmlviewdrop.moc"
