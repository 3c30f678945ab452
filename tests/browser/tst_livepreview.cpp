// The live preview: the browser window showing a page that is open in an editor shows what the user
// types, at the same scroll position, with the page's own style sheets, pictures and scripts, and
// without writing anything beside the page; the Live Preview command turns it off and on.
#include "tests/support/GuiTestMain.h"
#include "base/CommandIds.h"
#include "base/ProfileStore.h"
#include "frame/CommandRouter.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "frame/MDIChildWnd.h"
#include "app/MainFrame.h"
#include "app/TarnbeckApp.h"
#include "browser/engine/BrowserView.h"
#include "browser/LivePreviewSetting.h"
#include "browser/engine/LivePreview.h"
#include "browser/ShowInBrowser.h"
#include "editor/ui/TarnbeckView.h"
#include "tests/support/ProgramFixture.h"
#include "tests/browser/PageScript.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QToolBar>
#include <QWebEngineHistory>

using PageScript::RunJs;
using PageScript::WaitShown;

// Types into an editor and reads the outcome back by running scripts in the page the browser
// window shows. OpenAndShow() sets up the pair and TypeBefore() makes the edits. A change reaches
// the page only after a delay, so the tests wait for the refreshed signal or for the expected
// text. Where nothing may change, they first see that no refresh is pending, as the old text would
// otherwise prove nothing.
class TestLivePreview : public QObject
{
    Q_OBJECT
private:
    CProgramFixture m_fix{CProgramOptions().DefaultAnswer(CPromptRecorder::AnswerNo)};

    // Looks the view up afresh at each call; null when there is no browser document or its first
    // view is of another class.
    CBrowserView *BrowserView() const
    {
        CDocument *pDoc = m_fix.App()->State().GetBrowserTemplate()->GetDocuments().value(0);
        return pDoc ? dynamic_cast<CBrowserView *>(pDoc->GetFirstView()) : nullptr;
    }
    static QString BodyText(CBrowserView *pView)
    {
        // A page without a body yields an empty string instead of a script error.
        return RunJs(pView, QStringLiteral("document.body ? document.body.innerText : ''")).toString();
    }
    static QStringList FolderEntries(const QString &strDir)
    {
        // Hidden and system entries count too, so a hidden temporary file would show up. QDir
        // sorts the names, so two listings can be compared directly.
        return QDir(strDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // Opens the page in an editor and shows it in the browser window; the editor's view.
    CTarnbeckView *OpenAndShow(const QString &strName, const QByteArray &text)
    {
        CTarnbeckView *pEditor = CProgramFixture::HtmlView(m_fix.OpenWindow(strName, text));
        if (!pEditor)
            return nullptr;
        // The editor is already open at this point; anEditorOpenedLaterIsFollowed() covers the
        // opposite order.
        ShowInBrowser(m_fix.Path(strName), m_fix.Path(strName));
        if (!BrowserView() || !WaitShown(BrowserView(), QUrl::fromLocalFile(m_fix.Path(strName))))
            return nullptr;
        return pEditor;
    }
    // Types the text where the marker text begins.
    static void TypeBefore(CTarnbeckView *pEditor, const QByteArray &marker, const QString &strText)
    {
        // Both indexOf() and SCI_GOTOPOS count bytes, so the offset needs no conversion. The
        // marker must be in the text, and its first occurrence is the one used. It stays behind
        // what is typed, so later calls add their words in order: "Hello END" becomes "Hello typed
        // END", then "Hello typed again END".
        pEditor->SendScintilla(QsciScintilla::SCI_GOTOPOS, (unsigned long)pEditor->GetBytes().indexOf(marker));
        QTest::keyClicks(pEditor, strText);
    }
    static bool Checked(int nID)
    {
        CCommandRouter::Instance().UpdateAll();
        return CCommandRouter::Instance().Query(nID).m_bChecked;
    }

private Q_SLOTS:
    void init() { m_fix.Begin(); }
    void cleanup() { m_fix.End(); }

    void typingIsShownWithThePagesOwnFiles()
    {
        m_fix.WriteFile(QStringLiteral("site/style.css"), "p { color: rgb(0, 128, 0) }");
        // The script leaves its results as data attributes on the body, where the test can read
        // them: "ran" shows that it was run at all, "read" whether its request for a local file
        // succeeded.
        m_fix.WriteFile(QStringLiteral("site/script.js"),
                        "document.body.dataset.ran = 'yes';\n"
                        "var x = new XMLHttpRequest();\n"
                        "x.onload = function() { document.body.dataset.read = 'read'; };\n"
                        "x.onerror = function() { document.body.dataset.read = 'blocked'; };\n"
                        "x.open('GET', 'style.css');\n"
                        "x.send();\n");
        // The width of 7 is checked later through naturalWidth, which is 0 for a picture that
        // could not be loaded.
        QImage picture(7, 5, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(m_fix.Path(QStringLiteral("site/pic.png"))));
        // The script element comes last because the script uses document.body as soon as it runs.
        const QByteArray text = "<!DOCTYPE html>\n<html><head><link rel=\"stylesheet\" href=\"style.css\"></head>\n"
                                "<body><p id=\"p\">Hello END</p><img id=\"i\" src=\"pic.png\">\n"
                                "<script src=\"script.js\"></script></body></html>\n";
        CTarnbeckView *pEditor = OpenAndShow(QStringLiteral("site/page.html"), text);
        QVERIFY(pEditor);
        CBrowserView *pView = BrowserView();
        QCOMPARE(pView->LivePreview()->FollowedDocument(), pEditor->GetDocument());
        // Listed after the first showing and before any typing, so a file added by a refresh would
        // make the later listing differ.
        const QStringList listBefore = FolderEntries(m_fix.Path(QStringLiteral("site")));
        QSignalSpy spyRefreshed(pView->LivePreview(), &CLivePreview::refreshed);
        const int nHistory = pView->history()->count();
        const QString strPage = m_fix.Path(QStringLiteral("site/page.html"));

        TypeBefore(pEditor, "END", QStringLiteral("typed "));
        // The six key presses of "typed " are expected to end in one refresh, not six; the second
        // word brings the count to 2.
        QTRY_COMPARE_WITH_TIMEOUT(spyRefreshed.count(), 1, 15000);
        // Read without a wait: once refreshed is emitted, the new text must already be in the
        // page.
        QCOMPARE(RunJs(pView, QStringLiteral("document.getElementById('p').innerText")).toString(),
                 QStringLiteral("Hello typed END"));
        // The document is still modified, so the text shown came from the editor and not from a
        // save.
        QVERIFY(pEditor->GetDocument()->IsModified());
        // The page's own style sheet, picture and script, from its folder.
        QTRY_COMPARE(RunJs(pView, QStringLiteral("getComputedStyle(document.getElementById('p')).color")).toString(),
                     QStringLiteral("rgb(0, 128, 0)"));
        QTRY_COMPARE(RunJs(pView, QStringLiteral("document.getElementById('i').naturalWidth")).toInt(), 7);
        QTRY_COMPARE(RunJs(pView, QStringLiteral("document.body.dataset.ran")).toString(), QStringLiteral("yes"));
        // Its scripts still cannot read local files.
        QTRY_COMPARE(RunJs(pView, QStringLiteral("document.body.dataset.read")).toString(), QStringLiteral("blocked"));
        // CSS1Compat means standards mode. A page that had lost its doctype would report
        // BackCompat and could be laid out differently.
        QCOMPARE(RunJs(pView, QStringLiteral("document.compatMode")).toString(), QStringLiteral("CSS1Compat"));
        // The status bar names the page; further showings take the place of the first in the history.
        QTRY_COMPARE(m_fix.Frame()->m_pStatusText->text(), QUrl::fromLocalFile(strPage).toDisplayString());
        TypeBefore(pEditor, "END", QStringLiteral("again "));
        QTRY_COMPARE_WITH_TIMEOUT(spyRefreshed.count(), 2, 15000);
        // The first refresh added one entry and the second replaced it: with 1 entry before, the
        // count goes to 2 and stays there.
        QCOMPARE(pView->history()->count(), nHistory + 1);
        QCOMPARE(RunJs(pView, QStringLiteral("document.getElementById('p').innerText")).toString(),
                 QStringLiteral("Hello typed again END"));
        // One step back therefore passes over both refreshes and reaches the page as loaded from
        // disk, without the typed words.
        pView->back();
        QVERIFY(WaitShown(pView, QUrl::fromLocalFile(strPage)));
        QCOMPARE(RunJs(pView, QStringLiteral("document.getElementById('p').innerText")).toString(),
                 QStringLiteral("Hello END"));
        // Nothing written beside the page; the file on disk is as it was.
        QCOMPARE(FolderEntries(m_fix.Path(QStringLiteral("site"))), listBefore);
        QCOMPARE(CProgramFixture::ReadFile(strPage), text);
        QCOMPARE(m_fix.App()->State().GetBrowserTitle(), QStringLiteral("page.html"));
        QVERIFY(m_fix.Messages().isEmpty());
    }

    void theScrollPositionIsKept()
    {
        // The tall block makes the page long enough to be scrolled to 500.
        const QByteArray text = "<html><body style=\"margin:0\"><p>Top END</p><div style=\"height:4000px\"></div>"
                                "</body></html>";
        CTarnbeckView *pEditor = OpenAndShow(QStringLiteral("tall.html"), text);
        QVERIFY(pEditor);
        CBrowserView *pView = BrowserView();
        RunJs(pView, QStringLiteral("window.scrollTo(0, 500)"));
        // The scroll must have taken effect before the typing starts, or the refresh could pick up
        // the old position.
        QTRY_COMPARE(RunJs(pView, QStringLiteral("window.scrollY")).toInt(), 500);
        QSignalSpy spyRefreshed(pView->LivePreview(), &CLivePreview::refreshed);
        TypeBefore(pEditor, "END", QStringLiteral("more "));
        QVERIFY(spyRefreshed.wait(15000));
        // Only the start is compared, since innerText may go on with line breaks after the
        // paragraph.
        QVERIFY(BodyText(pView).startsWith(QStringLiteral("Top more END")));
        // Waits because the position may be put back a little after the refresh is reported.
        QTRY_COMPARE(RunJs(pView, QStringLiteral("window.scrollY")).toInt(), 500);
    }

    void thePreviewCopyOfAnUnsavedPageIsFollowed()
    {
        CTarnbeckView *pEditor = CProgramFixture::HtmlView(
            m_fix.OpenWindow(QStringLiteral("p.html"), "<html><body>Saved END</body></html>"));
        QVERIFY(pEditor);
        // This makes the editor's text differ from the saved file, so the page shown next cannot
        // simply be p.html from disk.
        TypeBefore(pEditor, "END", QStringLiteral("first "));
        // Show as Web Page writes the preview copy the user asked for and shows it.
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::ShowAsWebPage));
        QVERIFY(BrowserView());
        QVERIFY(WaitShown(BrowserView(), QUrl::fromLocalFile(m_fix.Path(QStringLiteral("tempFile.html")))));
        QCOMPARE(BodyText(BrowserView()), QStringLiteral("Saved first END"));
        // Taken after the command, so tempFile.html is already in the list and only further files
        // would count.
        const QStringList listBefore = FolderEntries(m_fix.Dir());
        TypeBefore(pEditor, "END", QStringLiteral("second "));
        QTRY_COMPARE_WITH_TIMEOUT(BodyText(BrowserView()), QStringLiteral("Saved first second END"), 15000);
        // Shown from the program's own copy elsewhere, which stands for the page.
        QVERIFY(!BrowserView()->url().toLocalFile().startsWith(m_fix.Dir()));
        // The address of the copy leads back to p.html, the page being edited, not to
        // tempFile.html.
        QCOMPARE(BrowserView()->LivePreview()->PageOfAddress(BrowserView()->url()),
                 QUrl::fromLocalFile(m_fix.Path(QStringLiteral("p.html"))));
        QCOMPARE(FolderEntries(m_fix.Dir()), listBefore);
    }

    void anotherPageIsNotOverwritten()
    {
        CTarnbeckView *pEditor = OpenAndShow(QStringLiteral("a.html"), "<html><body>Page A END</body></html>");
        QVERIFY(pEditor);
        CBrowserView *pView = BrowserView();
        m_fix.WriteFile(QStringLiteral("b.html"), "<html><body>Page B</body></html>");
        // The browser goes elsewhere without a new showing (as a link would).
        pView->Navigate(m_fix.Path(QStringLiteral("b.html")));
        QVERIFY(WaitShown(pView, QUrl::fromLocalFile(m_fix.Path(QStringLiteral("b.html")))));
        TypeBefore(pEditor, "END", QStringLiteral("typed "));
        // The typing may have set off a refresh; only when none is pending does the text below
        // show that page B was left alone.
        QTRY_VERIFY(!pView->LivePreview()->HasPendingRefresh());
        QCOMPARE(BodyText(pView), QStringLiteral("Page B"));
        // Back on the page, the typing shows again.
        pView->back();
        QVERIFY(WaitShown(pView, QUrl::fromLocalFile(m_fix.Path(QStringLiteral("a.html")))));
        TypeBefore(pEditor, "END", QStringLiteral("again "));
        // "typed" was entered while page B was shown, yet it is expected here too: a refresh shows
        // the editor's whole text, not just the latest change.
        QTRY_COMPARE_WITH_TIMEOUT(BodyText(pView), QStringLiteral("Page A typed again END"), 15000);
    }

    void anEditorOpenedLaterIsFollowed()
    {
        const QString strPath = m_fix.WriteFile(QStringLiteral("a.html"), "<html><body>Page A END</body></html>");
        // No editor has the page open yet, so the browser shows it from disk and has no document
        // to follow.
        ShowInBrowser(strPath, QString());
        CBrowserView *pView = BrowserView();
        QVERIFY(pView && WaitShown(pView, QUrl::fromLocalFile(strPath)));
        QCOMPARE(pView->LivePreview()->FollowedDocument(), nullptr);
        CTarnbeckView *pEditor =
            CProgramFixture::HtmlView(CProgramFixture::FrameOf(m_fix.App()->OpenDocumentFile(strPath)));
        QVERIFY(pEditor);
        // Checked without a wait: the preview must have taken up the document by the time
        // OpenDocumentFile() returns.
        QCOMPARE(pView->LivePreview()->FollowedDocument(), pEditor->GetDocument());
        TypeBefore(pEditor, "END", QStringLiteral("typed "));
        QTRY_COMPARE_WITH_TIMEOUT(BodyText(pView), QStringLiteral("Page A typed END"), 15000);
    }

    void aClosedEditorIsNoLongerFollowed()
    {
        CTarnbeckView *pEditor = OpenAndShow(QStringLiteral("a.html"), "<html><body>Page A END</body></html>");
        QVERIFY(pEditor);
        CBrowserView *pView = BrowserView();
        // Fetched while the editor is open, as pEditor must not be used once its window is closed.
        CDocument *pDoc = pEditor->GetDocument();
        TypeBefore(pEditor, "END", QStringLiteral("typed "));
        // Makes sure that a refresh is still waiting when the editor closes, which is the case
        // under test.
        QVERIFY(pView->LivePreview()->HasPendingRefresh());
        // Closed before the change is shown, its changes given up.
        pDoc->SetModifiedFlag(false);
        CProgramFixture::FrameOf(pDoc)->close();
        // The close may finish only once events are processed, so the test waits for the document
        // to leave its template. From here on pDoc may be gone and is not used again.
        QTRY_VERIFY(m_fix.App()->State().GetHtmlTemplate()->GetDocuments().isEmpty());
        QTRY_COMPARE(pView->LivePreview()->FollowedDocument(), nullptr);
        QTRY_VERIFY(!pView->LivePreview()->HasPendingRefresh());
        // The page keeps the text it last showed; "typed" was given up with the editor.
        QCOMPARE(BodyText(pView), QStringLiteral("Page A END"));
    }

    void theCommandTurnsItOffAndOn()
    {
        // On by default, shown checked on the Browse bar.
        QVERIFY(LivePreviewSetting::IsOn());
        QVERIFY(Checked(Cmd::LivePreview));
        auto *pBar = m_fix.Frame()->findChild<QToolBar *>(QStringLiteral("132"));
        QVERIFY(pBar);
        // The button is found by its object name, which is the command's number written in
        // decimal.
        QAction *pButton = pBar->findChild<QAction *>(QString::number(Cmd::LivePreview));
        QVERIFY(pButton && pButton->isCheckable() && pButton->isChecked());
        QVERIFY(!pButton->icon().isNull());
        QVERIFY(!pButton->toolTip().isEmpty());

        CTarnbeckView *pEditor = OpenAndShow(QStringLiteral("a.html"), "<html><body>Page A END</body></html>");
        QVERIFY(pEditor);
        CBrowserView *pView = BrowserView();
        // The command is a toggle: this call turns the preview off, the same call further down
        // turns it on.
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::LivePreview));
        QVERIFY(!Checked(Cmd::LivePreview));
        // The default passed is the opposite of the value expected, so a setting that was not
        // stored fails the check. The later check does the same with 0 and 1 exchanged.
        QCOMPARE(GetProfileInt(QStringLiteral("Settings"), QStringLiteral("LivePreview"), 1), 0);
        TypeBefore(pEditor, "END", QStringLiteral("typed "));
        // While the preview is off, typing must not even schedule a refresh, so no wait is needed.
        QVERIFY(!pView->LivePreview()->HasPendingRefresh());
        QCOMPARE(BodyText(pView), QStringLiteral("Page A END"));
        // Turned on again, the text waiting in the editor is shown.
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::LivePreview));
        QVERIFY(Checked(Cmd::LivePreview));
        QCOMPARE(GetProfileInt(QStringLiteral("Settings"), QStringLiteral("LivePreview"), 0), 1);
        // Nothing is typed after the command, so turning the preview on must itself bring the
        // editor's text to the page.
        QTRY_COMPARE_WITH_TIMEOUT(BodyText(pView), QStringLiteral("Page A typed END"), 15000);
    }

    void theSettingIsRemembered()
    {
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::LivePreview));
        QVERIFY(!Checked(Cmd::LivePreview));
        // Stops and starts the program within one test, so the second run can know the setting
        // only from what the first one stored.
        m_fix.Stop();
        QVERIFY(m_fix.Start());
        QVERIFY(!LivePreviewSetting::IsOn());
        // The command's check mark is tested besides the setting itself, since it must follow the
        // stored value after a start as well.
        QVERIFY(!Checked(Cmd::LivePreview));
    }
};

TARNBECK_GUI_TEST_MAIN(TestLivePreview)
#include "tst_livepreview.moc"
