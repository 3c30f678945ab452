// The on-board browser: showing pages and previews in one browser window, its captions and status
// text, history, the way back to the editor, and what a shown page may not do.
#include "tests/support/GuiTestMain.h"
#include "browser/ShowInBrowser.h"
#include "tests/support/ProgramFixture.h"
#include "tests/browser/PageScript.h"
#include "base/CommandIds.h"
#include "frame/CommandRouter.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "frame/MDIChildWnd.h"
#include "app/MainFrame.h"
#include "app/TarnbeckApp.h"
#include "browser/engine/BrowserView.h"
#include "browser/ChildBrowseFrame.h"
#include "browser/engine/PreviewProfile.h"

#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

// Stands in for the desktop's handler of a scheme: records what would have been handed over.
class CUrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> m_listUrls;
public Q_SLOTS:
    // QDesktopServices finds this slot by the name given to setUrlHandler, so a rename here must
    // be repeated in that string.
    void OpenUrl(const QUrl &url) { m_listUrls << url; }
};

// Drives the running program through ShowInBrowser and the command router, then looks at the
// browser document, its frame, the shared application state and the page itself. Loading is
// asynchronous, so a test waits with WaitShown before it reads the page or navigates again. The
// pages are real files written through the fixture, and the browser window is looked up afresh
// from the browser template instead of being stored, because a test may start without one or close
// it.
class TestBrowser : public QObject
{
    Q_OBJECT
private:
    // A prompt for which a test sets no answer is cancelled; openCommand puts its own default in
    // place of this one.
    CProgramFixture m_fix{CProgramOptions().DefaultAnswer(CPromptRecorder::AnswerCancel)};
    CTarnbeckApp *App() const { return m_fix.App(); }

    // Gives the first view of the browser template's first document. An empty document list makes
    // value(0) null, so the result is null before the first showing and after the browser is
    // closed, and tests must check or wait before they use it.
    CBrowserView *BrowserView() const
    {
        CDocument *pDoc = App()->State().GetBrowserTemplate()->GetDocuments().value(0);
        return pDoc ? dynamic_cast<CBrowserView *>(pDoc->GetFirstView()) : nullptr;
    }
    CMDIChildWnd *BrowserFrame() const { return CMDIChildWnd::FromView(BrowserView()); }

    // A script that does not answer within 20 seconds gives a fixed text instead of a result, so
    // the comparison in the test fails and the run goes on.
    static QVariant RunJs(CBrowserView *pView, const QString &strScript) { return PageScript::RunJs(pView, strScript); }
    // Waits until the view has finished loading the page at the path.
    static bool WaitShown(CBrowserView *pView, const QString &strPath)
    {
        return PageScript::WaitShown(pView, QUrl::fromLocalFile(strPath));
    }
    // Writes a small page and gives the path that WriteFile returns. The name may contain folders,
    // such as site/index.html. The body goes in unescaped, so callers can pass links and other
    // tags, and the two-argument arg fills both places in one pass, so a %1 inside a title would
    // not be replaced by the body.
    QString Page(const QString &strName, const QString &strTitle, const QString &strBody = QString())
    {
        return m_fix.WriteFile(strName, QStringLiteral("<html><head><title>%1</title></head><body>%2</body></html>")
                                            .arg(strTitle, strBody)
                                            .toUtf8());
    }

private Q_SLOTS:
    // Qt Test calls init and cleanup around each test function and, for functions with a table,
    // around each row, so state set in one row must not be counted on in the next.
    void init() { m_fix.Begin(); }
    void cleanup() { m_fix.End(); }

    void showAPage()
    {
        const QString strPath =
            Page(QStringLiteral("page.html"), QStringLiteral("Home"), QStringLiteral("Hello there"));
        // The first path is what gets loaded and the second is the page it stands for, which names
        // the window. Here they are the same, so the page also becomes the current file;
        // aPreviewKeepsTheCurrentFile covers the case where they differ.
        ShowInBrowser(strPath, strPath);
        CBrowserView *pView = BrowserView();
        QVERIFY(pView);
        QVERIFY(WaitShown(pView, strPath));
        QCOMPARE(RunJs(pView, QStringLiteral("document.body.innerText")).toString(), QStringLiteral("Hello there"));
        // The first showing opens the window maximised; its caption is the page's name.
        QVERIFY(BrowserFrame()->isMaximized());
        QCOMPARE(BrowserFrame()->windowTitle(), QStringLiteral("page.html"));
        QCOMPARE(App()->State().GetBrowserTitle(), QStringLiteral("page.html"));
        QCOMPARE(App()->State().GetCurrentFile(), strPath);
        QCOMPARE(m_fix.Frame()->MDIGetActive(), BrowserFrame());
        // The page title names the main window; the finished address is in the status bar.
        QTRY_COMPARE(m_fix.Frame()->windowTitle(), QStringLiteral("Tarnbeck - Home"));
        // The status text changes as loading goes on, so the comparison is retried until the
        // finished address stands there.
        QTRY_COMPARE(m_fix.Frame()->m_pStatusText->text(), QUrl::fromLocalFile(strPath).toDisplayString());
    }

    // Closing the browser does not reset the main window's caption: it keeps the title of the last
    // page shown.
    void captionStaysAfterTheBrowserCloses()
    {
        const QString strPath = Page(QStringLiteral("page.html"), QStringLiteral("Home"));
        ShowInBrowser(strPath, strPath);
        QVERIFY(WaitShown(BrowserView(), strPath));
        QTRY_COMPARE(m_fix.Frame()->windowTitle(), QStringLiteral("Tarnbeck - Home"));
        BrowserFrame()->close();
        // Retried while events are processed, so the document need not be gone by the time close
        // returns.
        QTRY_VERIFY(App()->State().GetBrowserTemplate()->GetDocuments().isEmpty());
        QCOMPARE(m_fix.Frame()->windowTitle(), QStringLiteral("Tarnbeck - Home"));
    }

    void aPreviewKeepsTheCurrentFile()
    {
        const QString strPage =
            Page(QStringLiteral("site/index.html"), QStringLiteral("Saved"), QStringLiteral("saved text"));
        const QString strPreview =
            Page(QStringLiteral("site/tempFile.html"), QStringLiteral("Preview"), QStringLiteral("typed text"));
        const QString strOther = Page(QStringLiteral("other.html"), QStringLiteral("Other"));
        // The current file is set to a third page, so the check below fails if the showing stores
        // either the preview's path or the page's.
        App()->State().SetCurrentFile(strOther);
        // Loads tempFile.html on behalf of index.html: the text comes from the first and the
        // captions from the second.
        ShowInBrowser(strPreview, strPage);
        CBrowserView *pView = BrowserView();
        QVERIFY(pView);
        QVERIFY(WaitShown(pView, strPreview));
        QCOMPARE(RunJs(pView, QStringLiteral("document.body.innerText")).toString(), QStringLiteral("typed text"));
        QCOMPARE(App()->State().GetCurrentFile(), strOther);
        QCOMPARE(App()->State().GetBrowserTitle(), QStringLiteral("index.html"));
        QCOMPARE(BrowserFrame()->windowTitle(), QStringLiteral("index.html"));
    }

    void oneBrowserDocumentForEveryShowing()
    {
        const QString strA = Page(QStringLiteral("a.html"), QStringLiteral("A"));
        const QString strB = Page(QStringLiteral("b.html"), QStringLiteral("B"));
        ShowInBrowser(strA, strA);
        QVERIFY(WaitShown(BrowserView(), strA));
        // Kept to show that the second showing reuses the same view object, not just that one
        // document remains.
        CBrowserView *pFirst = BrowserView();
        ShowInBrowser(strB, strB);
        QCOMPARE(App()->State().GetBrowserTemplate()->GetDocuments().size(), 1);
        QCOMPARE(BrowserView(), pFirst);
        QVERIFY(WaitShown(pFirst, strB));
        QCOMPARE(m_fix.Frame()->ChildFrames().size(), 1);
        QCOMPARE(BrowserFrame()->windowTitle(), QStringLiteral("b.html"));
    }

    void whatIsNotShown_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("missing file") << "nope.html";
        // The folder's path belongs to the fixture, so the row stays empty and the test puts
        // m_fix.Dir() in its place.
        QTest::newRow("folder") << "";
        QTest::newRow("unknown scheme") << "mailto:someone@example.com";
        QTest::newRow("ftp address") << "ftp://example.com/a.html";
    }
    void whatIsNotShown()
    {
        QFETCH(QString, url);
        const QString strBefore = App()->State().GetCurrentFile();
        ShowInBrowser(url.isEmpty() ? m_fix.Dir() : url, QString());
        // A refused address must leave no trace: no document is created, the current file stays as
        // it was and the browser title remains empty.
        QVERIFY(App()->State().GetBrowserTemplate()->GetDocuments().isEmpty());
        QCOMPARE(App()->State().GetCurrentFile(), strBefore);
        QVERIFY(App()->State().GetBrowserTitle().isEmpty());
    }

    // The slash splits the name into the folder "a#1 b%20?" and the file "p q.html". Parsed as an
    // address, the path would end at the # and %20 would turn into a blank, so the wait or the
    // caption check would fail.
    void namesThatAreNotAddresses()
    {
        // "#", "?", "%" and blanks are parts of the file's name, not of an address.
        const QString strPath =
            Page(QStringLiteral("a#1 b%20?/p q.html"), QStringLiteral("Odd"), QStringLiteral("odd"));
        ShowInBrowser(strPath, strPath);
        QVERIFY(WaitShown(BrowserView(), strPath));
        QCOMPARE(RunJs(BrowserView(), QStringLiteral("document.body.innerText")).toString(), QStringLiteral("odd"));
        QCOMPARE(BrowserFrame()->windowTitle(), QStringLiteral("p q.html"));
    }

    // The command looks for an editor by file name, not by path. With index.html and
    // site/index.html open and site/index.html shown, both have the right name, and the one opened
    // first, index 0, is chosen although it is a different file. Case counts, so Index.html does
    // not match index.html.
    void editDocument_data()
    {
        QTest::addColumn<QStringList>("editors"); // pages open in the editor, in open order
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("switchesTo"); // index into editors, -1: stays
        QTest::newRow("the page's editor") << QStringList{"one.html", "site/index.html"} << "site/index.html" << 1;
        QTest::newRow("two pages of that name: the first")
            << QStringList{"index.html", "site/index.html"} << "site/index.html" << 0;
        QTest::newRow("no editor of that name") << QStringList{"one.html"} << "site/index.html" << -1;
        QTest::newRow("name differs in case") << QStringList{"site/Index.html"} << "site/index.html" << -1;
    }
    void editDocument()
    {
        QFETCH(QStringList, editors);
        QFETCH(QString, shown);
        QFETCH(int, switchesTo);
        QList<CDocument *> docs;
        for (const QString &strName : editors) {
            const QString strPath = Page(strName, QStringLiteral("t"));
            docs << App()->OpenDocumentFile(strPath);
        }
        // Written after the editors are opened. Where the shown page is also open in an editor,
        // this writes the same content again, so the file does not differ from what the editor
        // loaded.
        const QString strShown = Page(shown, QStringLiteral("t"));
        const QString strPreview = Page(QStringLiteral("site/tempFile.html"), QStringLiteral("t"));
        // The loaded file is tempFile.html, which no editor has open, so a match can come only
        // from the name of the page it stands for.
        ShowInBrowser(strPreview, strShown);
        QVERIFY(WaitShown(BrowserView(), strPreview));
        CCommandRouter::Instance().UpdateAll();
        QCOMPARE(CCommandRouter::Instance().Query(Cmd::EditDocument).m_bEnabled, switchesTo >= 0);
        // Executed in the disabled rows too, to show that the browser window then stays the active
        // one.
        CCommandRouter::Instance().Execute(Cmd::EditDocument);
        if (switchesTo < 0) {
            QCOMPARE(m_fix.Frame()->MDIGetActive(), BrowserFrame());
        } else {
            // The editor is found by its place in the open order, so docs must keep the order of
            // the editors column.
            QCOMPARE(m_fix.Frame()->MDIGetActive(), CMDIChildWnd::FromView(docs[switchesTo]->GetFirstView()));
            QCOMPARE(docs[switchesTo]->GetTitle(), BrowserFrame()->windowTitle());
            // From the editor, the command is off again.
            QVERIFY(!CCommandRouter::Instance().Query(Cmd::EditDocument).m_bEnabled);
        }
    }

    void backAndForward()
    {
        const QString strA = Page(QStringLiteral("a.html"), QStringLiteral("A"));
        const QString strB = Page(QStringLiteral("b.html"), QStringLiteral("B"));
        // With no browser window yet, there is nothing to go back in.
        QVERIFY(!CCommandRouter::Instance().Query(Cmd::BrowserBack).m_bEnabled);
        ShowInBrowser(strA, strA);
        // Each page must be fully shown before the next step; otherwise a navigation could replace
        // one still loading, and the history would not hold a.html followed by b.html.
        QVERIFY(WaitShown(BrowserView(), strA));
        ShowInBrowser(strB, strB);
        QVERIFY(WaitShown(BrowserView(), strB));
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::BrowserBack));
        QVERIFY(WaitShown(BrowserView(), strA));
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::BrowserForward));
        QVERIFY(WaitShown(BrowserView(), strB));
        // Not from an editor window.
        App()->OpenDocumentFile(strA);
        // Opening a.html in an editor makes that window the active one. The history still exists,
        // but the command is off and Execute reports false for a disabled command.
        QVERIFY(!CCommandRouter::Instance().Query(Cmd::BrowserBack).m_bEnabled);
        QVERIFY(!CCommandRouter::Instance().Execute(Cmd::BrowserForward));
    }

    void openCommand_data()
    {
        QTest::addColumn<bool>("choose");
        QTest::newRow("a page chosen") << true;
        QTest::newRow("cancelled") << false;
    }
    void openCommand()
    {
        QFETCH(bool, choose);
        const QString strPath = Page(QStringLiteral("pages/p.html"), QStringLiteral("P"));
        // Moves the process into another folder, so that the later check of the current path shows
        // the command returning to the start folder.
        QDir::setCurrent(m_fix.Dir() + QStringLiteral("/pages"));
        CPromptRequest asked;
        // Takes the place of the fixture's cancelling default and keeps a copy of the request for
        // the checks below. A default-constructed answer stands for a cancelled dialog.
        m_fix.Prompts().SetDefault([&](const CPromptRequest &req) {
            asked = req;
            return choose ? AnswerFile(strPath) : CPromptAnswer();
        });
        QVERIFY(CCommandRouter::Instance().Query(Cmd::BrowserOpen).m_bEnabled);
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::BrowserOpen));
        QCOMPARE(asked.m_nKind, CPromptRequest::OpenFile);
        QCOMPARE(asked.m_strFilter,
                 QStringLiteral(".html Files (*.html) |*.HTML|.htm Files (*.htm) |*.HTM|all Files (*.*) |*.*||"));
        QCOMPARE(asked.m_strDir, App()->State().GetStartDir());
        // Checked before the two rows part ways, so the current folder must be the start folder
        // after a cancelled dialog as well.
        QCOMPARE(QDir::currentPath(), App()->State().GetStartDir());
        if (!choose) {
            QVERIFY(App()->State().GetBrowserTemplate()->GetDocuments().isEmpty());
            return;
        }
        QVERIFY(BrowserView());
        QVERIFY(WaitShown(BrowserView(), strPath));
        QCOMPARE(App()->State().GetCurrentFile(), strPath);
        QCOMPARE(BrowserFrame()->windowTitle(), QStringLiteral("p.html"));
    }

    // A shown page keeps its own style sheet and pictures, but its scripts cannot read local files.
    void scriptsCannotReadLocalFiles()
    {
        m_fix.WriteFile(QStringLiteral("site/style.css"), "body { color: rgb(1, 2, 3); }");
        m_fix.WriteFile(QStringLiteral("secret.txt"), "secret");
        // The width of 7 is read back at the end as naturalWidth; a picture that failed to load
        // would give 0.
        QImage image(7, 5, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(m_fix.Dir() + QStringLiteral("/site/pic.png")));
        const QString strSecret = QUrl::fromLocalFile(m_fix.Dir() + QStringLiteral("/secret.txt")).toString();
        // The script tries two ways to read the file, XMLHttpRequest and fetch, and notes each
        // outcome under window.results as "read:" with the text or as "blocked". Both requests
        // name the same address, since arg replaces every %1 in the text.
        const QString strBody =
            QStringLiteral("<img id='pic' src='pic.png'><script>"
                           "window.results = {};"
                           "var x = new XMLHttpRequest();"
                           "x.onload = function() { window.results.xhr = 'read:' + x.responseText; };"
                           "x.onerror = function() { window.results.xhr = 'blocked'; };"
                           "try { x.open('GET', '%1'); x.send(); } catch (e) { window.results.xhr = 'blocked'; }"
                           "fetch('%1').then(function(r) { return r.text(); })"
                           "  .then(function(t) { window.results.fetch = 'read:' + t; },"
                           "        function() { window.results.fetch = 'blocked'; });"
                           "</script>")
                .arg(strSecret);
        // Written directly because Page has no place for a style sheet link in the head.
        const QString strPath = m_fix.WriteFile(
            QStringLiteral("site/page.html"),
            QStringLiteral("<html><head><link rel='stylesheet' href='style.css'></head><body>%1</body></html>")
                .arg(strBody)
                .toUtf8());
        ShowInBrowser(strPath, strPath);
        CBrowserView *pView = BrowserView();
        QVERIFY(WaitShown(pView, strPath));
        // The outcomes arrive after the page has loaded. Until then the property is undefined and
        // reads as an empty string, so the comparison is retried.
        QTRY_COMPARE_WITH_TIMEOUT(RunJs(pView, QStringLiteral("window.results.xhr")).toString(),
                                  QStringLiteral("blocked"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(RunJs(pView, QStringLiteral("window.results.fetch")).toString(),
                                  QStringLiteral("blocked"), 20000);
        // The colour and the picture's width show that files beside the page still load, so the
        // refusals above do not come from blocking local content altogether.
        QCOMPARE(RunJs(pView, QStringLiteral("getComputedStyle(document.body).color")).toString(),
                 QStringLiteral("rgb(1, 2, 3)"));
        QCOMPARE(RunJs(pView, QStringLiteral("document.getElementById('pic').naturalWidth")).toInt(), 7);
    }

    // Windows a page asks for show in the same view.
    void newWindowsShowInTheSameView_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("target=_blank") << "document.getElementById('blank').click()";
        QTest::newRow("window.open") << "window.open('b.html')";
    }
    void newWindowsShowInTheSameView()
    {
        QFETCH(QString, script);
        const QString strB = Page(QStringLiteral("b.html"), QStringLiteral("B"), QStringLiteral("page b"));
        const QString strA = Page(QStringLiteral("a.html"), QStringLiteral("A"),
                                  QStringLiteral("<a id='blank' href='b.html' target='_blank'>b</a>"));
        ShowInBrowser(strA, strA);
        CBrowserView *pView = BrowserView();
        QVERIFY(WaitShown(pView, strA));
        // Counted once the first page is shown, so a window opened by the script would raise the
        // number.
        const int nWindows = QApplication::topLevelWidgets().size();
        // The script's own result is of no interest; what counts is that b.html appears in the
        // view that held a.html.
        RunJs(pView, script);
        QVERIFY(WaitShown(pView, strB));
        QCOMPARE(QApplication::topLevelWidgets().size(), nWindows);
        QCOMPARE(m_fix.Frame()->ChildFrames().size(), 1);
    }

    // Addresses of schemes the browser does not show are never handed to another program.
    void unknownSchemesAreNotActedOn_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("mail address") << "mailto:someone@example.com";
        QTest::newRow("unknown scheme") << "tarnbeck-unknown:run";
    }
    void unknownSchemesAreNotActedOn()
    {
        QFETCH(QString, address);
        CUrlCatcher catcher;
        // The part before the first colon, so "tarnbeck-unknown:run" gives "tarnbeck-unknown".
        const QString strScheme = address.left(address.indexOf(QLatin1Char(':')));
        // From here on QDesktopServices passes addresses of this scheme to the catcher, so a
        // handover would be recorded instead of starting a program on the desktop.
        QDesktopServices::setUrlHandler(strScheme, &catcher, "OpenUrl");
        const QString strB = Page(QStringLiteral("b.html"), QStringLiteral("B"));
        const QString strA =
            Page(QStringLiteral("a.html"), QStringLiteral("A"),
                 QStringLiteral("<a id='odd' href='%1'>odd</a><a id='b' href='b.html'>b</a>").arg(address));
        ShowInBrowser(strA, strA);
        CBrowserView *pView = BrowserView();
        QVERIFY(WaitShown(pView, strA));
        RunJs(pView, QStringLiteral("document.getElementById('odd').click()"));
        // A later navigation finishes after the earlier request was dealt with.
        RunJs(pView, QStringLiteral("document.getElementById('b').click()"));
        QVERIFY(WaitShown(pView, strB));
        // Withdrawn before the comparison, because a failing QCOMPARE leaves the function at once
        // and the catcher is a local object.
        QDesktopServices::unsetUrlHandler(strScheme);
        QCOMPARE(catcher.m_listUrls, QList<QUrl>());
    }

    void downloadsAreRefused()
    {
        m_fix.WriteFile(QStringLiteral("data.bin"), QByteArray(100, '\x01'));
        const QString strA = Page(QStringLiteral("a.html"), QStringLiteral("A"),
                                  QStringLiteral("<a id='d' href='data.bin' download='saved.bin'>get</a>"));
        // The engine may delete a request once it is finished with it; QPointer then turns null,
        // which the checks below accept.
        QList<QPointer<QWebEngineDownloadRequest>> requests;
        // Bounds the life of the connection to this function. It is declared after the list, so it
        // is destroyed first, and the lambda cannot run on a list that is gone.
        QObject guard;
        connect(PreviewProfile::Get(), &QWebEngineProfile::downloadRequested, &guard,
                [&](QWebEngineDownloadRequest *p) { requests << p; });
        ShowInBrowser(strA, strA);
        CBrowserView *pView = BrowserView();
        QVERIFY(WaitShown(pView, strA));
        RunJs(pView, QStringLiteral("document.getElementById('d').click()"));
        // Waits for the page's request to arrive. Without this the checks below would prove
        // nothing, since a click that asked for no download would leave no file either.
        QTRY_COMPARE_WITH_TIMEOUT(requests.size(), 1, 20000);
        // A request that still exists may be cancelled or never accepted, but it must be neither
        // running nor completed.
        QVERIFY(requests[0].isNull() || requests[0]->state() != QWebEngineDownloadRequest::DownloadInProgress);
        QVERIFY(requests[0].isNull() || requests[0]->state() != QWebEngineDownloadRequest::DownloadCompleted);
        // The state alone does not show what is on disk, so the place where the file would have
        // been saved is checked too.
        if (requests[0])
            QVERIFY(!QFileInfo::exists(requests[0]->downloadDirectory() + QLatin1Char('/') +
                                       requests[0]->downloadFileName()));
    }
};

TARNBECK_GUI_TEST_MAIN(TestBrowser)
#include "tst_browser.moc"
