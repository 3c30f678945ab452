// The page commands (Show as Web Page, Open in I.E.) and the help and printer commands.
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "base/CommandIds.h"
#include "frame/CommandRouter.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "frame/MDIChildWnd.h"
#include "frame/View.h"
#include "app/HelpWnd.h"
#include "app/MainFrame.h"
#include "app/TarnbeckApp.h"
#include "editor/ui/EditorView.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWhatsThis>
#include <memory>

namespace {
// The cases send page, File Open, help and printer commands through the command router and check
// the outcome on disk, in the browser window and in the prompts and messages the fixture records.
// Begin and End of the fixture frame a case, so the main window pointer is fetched anew each time.
// Pages are made by OpenAndType, which also decides whether the document is modified, and that
// choice selects between the preview file and the page's own file. The two cases that open a page
// in the system browser set up a false desktop query tool and an address recorder first, and take
// both away before they check the result.
CCommandRouter &Router()
{
    return CCommandRouter::Instance();
}

// Records the addresses the desktop is asked to open.
class CUrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Addresses are kept in the order they arrive. A case makes a recorder of its own, so the size
    // is the number of openings in that case.
    QList<QUrl> m_listUrls;
public Q_SLOTS:
    // QDesktopServices finds this slot by the name "Open" given to setUrlHandler, so the name, the
    // QUrl parameter and the slots section must stay as they are.
    void Open(const QUrl &url) { m_listUrls.append(url); }
};
} // namespace

class TestFramePages : public QObject
{
    Q_OBJECT
    // A question whether to save is answered No.
    CProgramFixture m_fix{CProgramOptions().DefaultAnswer(CPromptRecorder::AnswerNo)};
    CMainFrame *m_pFrame = nullptr;

    // Opens the page in a folder of its own and types text at its start.
    CDocument *OpenAndType(const QString &strFolder, const QString &strName, const QByteArray &content,
                           const QString &strTyped)
    {
        QDir().mkpath(m_fix.Path(strFolder));
        CDocument *pDoc = m_fix.Open(strFolder + QLatin1Char('/') + strName, content);
        // With nothing to type the editor is not touched and the document stays unmodified. A null
        // document goes back to the caller, who checks it.
        if (!pDoc || strTyped.isEmpty())
            return pDoc;
        auto *pEditor = dynamic_cast<CEditorView *>(pDoc->GetFirstView());
        // The caret goes to position 0 so that the text lands before the content: "typed " and a
        // page starting with "a" give "typed a".
        pEditor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0L);
        pEditor->setFocus();
        // The keys change the editor's text alone. The file on disk keeps the content it was
        // opened with, which the cases rely on when they compare the two.
        QTest::keyClicks(pEditor, strTyped);
        return pDoc;
    }

    CMDIChildWnd *BrowserFrame() const
    {
        // value(0) yields null for an empty list, so without a browser document the result is null
        // and not an access out of range.
        CDocument *pDoc = m_fix.App()->State().GetBrowserTemplate()->GetDocuments().value(0);
        return pDoc ? CProgramFixture::FrameOf(pDoc) : nullptr;
    }

private Q_SLOTS:
    void init()
    {
        m_fix.Begin();
        m_pFrame = m_fix.Frame();
    }

    void cleanup() { m_fix.End(); }

    void showModifiedPageWritesThePreview()
    {
        // A folder with a blank in its name: the preview lands beside the page.
        CDocument *pDoc = OpenAndType(QStringLiteral("my site"), QStringLiteral("p.html"),
                                      "a\t\nb \x01\nlast \xc3\xa9\nc", QStringLiteral("typed "));
        QVERIFY(pDoc && pDoc->IsModified());
        // Taken before the command, so that the comparison further down can tell whether showing
        // the browser changed it.
        const QString strCurrent = m_fix.App()->State().GetCurrentFile();
        QVERIFY(Router().Execute(Cmd::ShowAsWebPage));
        const QString strPreview = m_fix.Path(QStringLiteral("my site/tempFile.html"));
        // The preview is a tidied copy: the tab at the end of the first line and the \x01 are
        // gone, the blank before \x01 stays, line ends become \r\n and the last line "c", which
        // had none, gets one. The two bytes of the accented letter pass unchanged.
        QCOMPARE(CProgramFixture::ReadFile(strPreview), QByteArray("typed a\r\nb \r\nlast \xc3\xa9\r\nc\r\n"));
        // The typed text went to the preview alone. The page keeps its old bytes, and the document
        // must still count as modified or the typing could be lost without a question.
        QCOMPARE(CProgramFixture::ReadFile(pDoc->GetPathName()), QByteArray("a\t\nb \x01\nlast \xc3\xa9\nc"));
        QVERIFY(pDoc->IsModified());
        // The browser shows the typed text under the page's name; the current file stays.
        CMDIChildWnd *pBrowser = BrowserFrame();
        QVERIFY(pBrowser);
        QCOMPARE(pBrowser->windowTitle(), QStringLiteral("p.html"));
        QCOMPARE(m_fix.App()->State().GetBrowserTitle(), QStringLiteral("p.html"));
        QCOMPARE(m_fix.App()->State().GetCurrentFile(), strCurrent);
        auto *pView = dynamic_cast<QWebEngineView *>(pBrowser->GetActiveView()->GetWidget());
        QVERIFY(pView);
        // The text arrives later; a request still on its way must find its place alive.
        auto pShown = std::make_shared<QString>();
        // Each try asks the page for its text again and looks at the answer to an earlier request,
        // because toPlainText returns before the text is there. Loading may take up to 30 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&]() {
                pView->page()->toPlainText([pShown](const QString &str) { *pShown = str; });
                return pShown->contains(QLatin1String("typed a"));
            }(),
            30000);
    }

    void showModifiedPreviewFileItselfWritesNothing()
    {
        const QByteArray saved("<p>own text</p>\n");
        // The page bears the very name the preview would get in this folder, so writing a preview
        // would replace the saved text with the unsaved one.
        CDocument *pDoc =
            OpenAndType(QStringLiteral("own"), QStringLiteral("tempFile.html"), saved, QStringLiteral("unsaved "));
        QVERIFY(pDoc && pDoc->IsModified());
        QVERIFY(Router().Execute(Cmd::ShowAsWebPage));
        QCOMPARE(CProgramFixture::ReadFile(pDoc->GetPathName()), saved);
        // The whole folder is listed, so a preview written under some other name would be noticed
        // too.
        QCOMPARE(QDir(m_fix.Path(QStringLiteral("own"))).entryList(QDir::Files),
                 QStringList{QStringLiteral("tempFile.html")});
        QVERIFY(pDoc->IsModified());
        QVERIFY(BrowserFrame());
    }

    void showUnmodifiedPageShowsTheFile()
    {
        CDocument *pDoc = OpenAndType(QStringLiteral("plain"), QStringLiteral("q.htm"), "<p>q</p>\n", QString());
        QVERIFY(pDoc && !pDoc->IsModified());
        QVERIFY(Router().Execute(Cmd::ShowAsWebPage));
        // The file on disk already equals the text in the editor, so no preview is written and the
        // browser is given the page itself.
        QVERIFY(!QFile::exists(m_fix.Path(QStringLiteral("plain/tempFile.html"))));
        QCOMPARE(m_fix.App()->State().GetCurrentFile(), pDoc->GetPathName());
        QTRY_COMPARE(BrowserFrame()->windowTitle(), QStringLiteral("q.htm"));
    }

private:
    // Puts a desktop query tool first on the search path that names strHandler as the program for
    // web pages ("" for none), so that the test does not depend on this machine's desktop.
    void FakeDesktopHandler(const QString &strHandler)
    {
        const QString strBin = m_fix.Path(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(strBin));
        const QString strTool = strBin + QStringLiteral("/xdg-mime");
        QFile tool(strTool);
        QVERIFY(tool.open(QIODevice::WriteOnly));
        // The name is printed between single quotes, so strHandler must not contain one. An empty
        // name makes the tool print a blank line.
        tool.write("#!/bin/sh\necho '" + strHandler.toUtf8() + "'\n");
        tool.close();
        // Without the execute permission the search along PATH would pass over this file and go on
        // to a real tool.
        QVERIFY(tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        m_strOldPath = qEnvironmentVariable("PATH");
        // The new folder stands in front so that its tool is found first, while the rest of the
        // path keeps other programs within reach.
        qputenv("PATH", (strBin + QLatin1Char(':') + m_strOldPath).toLocal8Bit());
    }
    // Filled by FakeDesktopHandler and read by the case that called it, which puts PATH back after
    // the command.
    QString m_strOldPath;

private Q_SLOTS:
    // File Open lists each kind of file once, pages of both extensions and style sheets too.
    void fileOpenFilters()
    {
        QVERIFY(Router().Execute(Cmd::FileOpen));
        const QList<CPromptRequest> &requests = m_fix.Prompts().m_listRequests;
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().m_nKind, CPromptRequest::OpenFiles);
        // The order of the entries is compared as well, so a filter that moves within the list
        // fails the case.
        QCOMPARE(
            requests.first().m_strFilter.split(QStringLiteral(";;")),
            QStringList({QStringLiteral("Internet Files (*.html)"), QStringLiteral("Tarnbeck Project Files (*.qvp)"),
                         QStringLiteral("Text Files (*.txt)"), QStringLiteral("Internet Files (*.htm)"),
                         QStringLiteral("Style Sheets (*.css)"), QStringLiteral("All Files (*)")}));
    }

    void openInSystemBrowserWithoutABrowserSaysSo()
    {
        FakeDesktopHandler(QString());
        CUrlRecorder recorder;
        // From here on file addresses go to the recorder and no program is started for them.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "Open");
        CDocument *pDoc = OpenAndType(QStringLiteral("nb"), QStringLiteral("p.html"), "<p>x</p>\n", QString());
        QVERIFY(Router().Execute(Cmd::OpenInBrowser));
        // The handler and PATH are put back before the checks. A failed check leaves the function
        // at once, and later cases would then meet a recorder that no longer exists and the false
        // tool.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        qputenv("PATH", m_strOldPath.toLocal8Bit());
        QVERIFY(recorder.m_listUrls.isEmpty());
        QCOMPARE(m_fix.Messages().size(), 1);
        QVERIFY2(m_fix.Messages().first().startsWith(
                     QStringLiteral("No web browser is set on this desktop, so %1 ").arg(pDoc->GetPathName())),
                 qPrintable(m_fix.Messages().first()));
    }

    void openInSystemBrowserGivesAFileAddress()
    {
        FakeDesktopHandler(QStringLiteral("some-browser.desktop"));
        CUrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "Open");
        // The folder name holds "#" and a blank. In an address put together from plain text the
        // part after "#" would be taken for a fragment, and toLocalFile would no longer give the
        // full path.
        CDocument *pDoc =
            OpenAndType(QStringLiteral("a#1 b"), QStringLiteral("p.html"), "<p>x</p>\n", QStringLiteral("unsaved "));
        QVERIFY(Router().Execute(Cmd::OpenInBrowser));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        qputenv("PATH", m_strOldPath.toLocal8Bit());
        QCOMPARE(recorder.m_listUrls.size(), 1);
        QCOMPARE(recorder.m_listUrls.first().toLocalFile(), pDoc->GetPathName());
        // The file on disk is shown; the page is not saved for it.
        QVERIFY(pDoc->IsModified());
        QCOMPARE(CProgramFixture::ReadFile(pDoc->GetPathName()), QByteArray("<p>x</p>\n"));
    }

    void openInSystemBrowserNeedsAnEngine()
    {
        m_fix.Open(QStringLiteral("level.html"), "<p>x</p>\n");
        QVERIFY(Router().Query(Cmd::OpenInBrowser).m_bEnabled);
        // The page is still open and still .html, so the level of 0 alone must turn the command
        // off.
        m_pFrame->m_nBrowserLevel = 0;
        QVERIFY(!Router().Query(Cmd::OpenInBrowser).m_bEnabled);
    }

    void helpTopicsShowTheProgramsHelp()
    {
        QVERIFY(Router().Execute(Cmd::HelpTopics));
        CHelpWnd *pHelp = CHelpWnd::Current();
        QVERIFY(pHelp);
        QTRY_VERIFY(pHelp->isVisible());
        QCOMPARE(pHelp->source(), QUrl(QStringLiteral("qrc:/help/index.html")));
        QVERIFY(pHelp->toPlainText().contains(QLatin1String("Show as Web Page")));
        // F1 reuses the one help window.
        QVERIFY(Router().Execute(Cmd::Help));
        QCOMPARE(CHelpWnd::Current(), pHelp);
        pHelp->close();
    }

    void whatsThisEntersHelpMode()
    {
        QVERIFY(Router().Execute(Cmd::ContextHelp));
        QVERIFY(QWhatsThis::inWhatsThisMode());
        // The mode belongs to the whole application, so it is left here and does not catch clicks
        // meant for later cases.
        QWhatsThis::leaveWhatsThisMode();
    }

    void printSetupShowsItsDialog()
    {
        QVERIFY(Router().Execute(Cmd::FilePrintSetup));
        QCOMPARE(m_fix.Prompts().Dialogs(), QStringList{QStringLiteral("Print Setup")});
    }
};

TARNBECK_GUI_TEST_MAIN(TestFramePages)
#include "tst_frame_pages.moc"
