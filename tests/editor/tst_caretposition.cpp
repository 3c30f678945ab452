// The editor view tells the main window where its caret is: line and column counted from 1, when
// the caret moves in the view with the focus and when a view gets the focus.
#include "frame/MDIFrameWnd.h"
#include "editor/ui/EditorView.h"

#include <QVBoxLayout>
#include <QSignalSpy>
#include <QTest>

// A main window that only records what it is told.
class CCaretRecorder : public CMDIFrameWnd
{
public:
    QList<QPoint> m_listCalls; // x: line, y: column
    void ShowCaretPosition(int nLine, int nColumn) override { m_listCalls.append(QPoint(nLine, nColumn)); }
};

class TestCaretPosition : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<CCaretRecorder> m_pFrame;
    std::unique_ptr<QWidget> m_pWindow;
    CEditorView *m_pFirst = nullptr;
    CEditorView *m_pSecond = nullptr;

    static void Focus(CEditorView *pView)
    {
        pView->setFocus();
        QTRY_VERIFY(pView->hasFocus());
    }

private Q_SLOTS:
    void init()
    {
        m_pFrame = std::make_unique<CCaretRecorder>();
        m_pWindow = std::make_unique<QWidget>();
        auto *pLayout = new QVBoxLayout(m_pWindow.get());
        m_pFirst = new CEditorView;
        m_pSecond = new CEditorView;
        pLayout->addWidget(m_pFirst);
        pLayout->addWidget(m_pSecond);
        m_pWindow->show();
        m_pWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_pWindow.get()));
    }
    void cleanup()
    {
        m_pWindow.reset();
        m_pFrame.reset();
    }

    void caretMoves_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("pos");
        QTest::addColumn<QPoint>("lineColumn");
        QTest::newRow("start of the text") << QByteArray("one\ntwo\n") << 0 << QPoint(1, 1);
        QTest::newRow("inside the second line") << QByteArray("one\ntwo\n") << 5 << QPoint(2, 2);
        QTest::newRow("after a CR LF") << QByteArray("one\r\ntwo\r\n") << 5 << QPoint(2, 1);
        QTest::newRow("after a two-byte character") << QByteArray("a\xc3\xa9z") << 3 << QPoint(1, 3);
        QTest::newRow("after a tab") << QByteArray("\tx") << 1 << QPoint(1, 9);
    }
    void caretMoves()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, pos);
        QFETCH(QPoint, lineColumn);
        m_pFirst->SetBytes(text);
        m_pFirst->setTabWidth(8);
        Focus(m_pFirst);
        m_pFirst->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, (unsigned long)pos);
        QTRY_COMPARE(m_pFrame->m_listCalls.value(m_pFrame->m_listCalls.size() - 1), lineColumn);
    }

    // Typing moves the caret too; a view without the focus reports nothing.
    void typingReportsOnlyTheFocusedView()
    {
        m_pSecond->SetBytes("second\n");
        Focus(m_pFirst);
        QTest::keyClicks(m_pFirst, QStringLiteral("ab"));
        QTest::keyClick(m_pFirst, Qt::Key_Return);
        QTest::keyClicks(m_pFirst, QStringLiteral("cd"));
        QTRY_COMPARE(m_pFrame->m_listCalls.value(m_pFrame->m_listCalls.size() - 1), QPoint(2, 3));
        m_pFrame->m_listCalls.clear();
        // The control reports the moved caret when it brings its screen up to date: once the
        // second view has done that, the report it would have made has been made.
        QSignalSpy updated(m_pSecond, &QsciScintillaBase::SCN_UPDATEUI);
        m_pSecond->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 3UL);
        QTRY_VERIFY(!updated.isEmpty());
        QCOMPARE(m_pFrame->m_listCalls, QList<QPoint>());
    }

    // Going from one editor to the other shows the caret of the one that has the focus.
    void focusReportsTheCaret()
    {
        m_pFirst->SetBytes("one\ntwo\nthree\n");
        m_pFirst->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 10UL);
        m_pSecond->SetBytes("abc");
        m_pSecond->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 2UL);
        Focus(m_pSecond);
        Focus(m_pFirst);
        QCOMPARE(m_pFrame->m_listCalls.value(m_pFrame->m_listCalls.size() - 1), QPoint(3, 3));
        Focus(m_pSecond);
        QCOMPARE(m_pFrame->m_listCalls.value(m_pFrame->m_listCalls.size() - 1), QPoint(1, 3));
    }
};

QTEST_MAIN(TestCaretPosition)
#include "tst_caretposition.moc"
