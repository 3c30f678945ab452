// The browser's commands.
#include "browser/BrowserCommands.h"
#include "base/CommandIds.h"
#include "frame/CommandRows.h"
#include "frame/AppState.h"
#include "frame/CmdTarget.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "frame/MDIChildWnd.h"
#include "frame/MDIFrameWnd.h"
#include "frame/Prompt.h"
#include "browser/BrowserViewBase.h"
#include "browser/ChildBrowseFrame.h"
#include "browser/LivePreviewSetting.h"
#include "browser/ShowInBrowser.h"

#include <QDir>

namespace {
// Walks from the application state to the browser template, its first document and that document's
// first view. A missing link gives null, as does an empty document list, because value(0) then
// yields a null pointer; callers need to test only the result.
CBrowserViewBase *FirstBrowserView()
{
    const CAppState *pState = AppState();
    CDocTemplate *pTemplate = pState ? pState->GetBrowserTemplate() : nullptr;
    CDocument *pDoc = pTemplate ? pTemplate->GetDocuments().value(0) : nullptr;
    return pDoc ? dynamic_cast<CBrowserViewBase *>(pDoc->GetFirstView()) : nullptr;
}

// The cast of a null active view is null too, so having no view open counts as false, just like
// having an editor in front.
bool ActiveViewIsBrowser()
{
    const CMDIFrameWnd *pMain = CMDIFrameWnd::Get();
    return pMain && dynamic_cast<CBrowserViewBase *>(pMain->GetActiveView());
}

// The first open HTML editor document whose title is the browser's caption (compared with case).
CDocument *DocumentOfBrowserTitle()
{
    const CAppState *pState = AppState();
    if (!pState || !pState->GetHtmlTemplate())
        return nullptr;
    // When several documents share the title, the first in the template's order wins.
    for (CDocument *pDoc : pState->GetHtmlTemplate()->GetDocuments())
        if (pDoc->GetTitle() == pState->GetBrowserTitle())
            return pDoc;
    return nullptr;
}

void OpenInBrowser()
{
    const QString strStartDir = AppState() ? AppState()->GetStartDir() : QDir::currentPath();
    // This changes the working directory of the whole process, and it stays changed even when the
    // dialog is cancelled.
    QDir::setCurrent(strStartDir);
    const QString strPath = CPrompt::GetOpenFileName(
        QStringLiteral("Open"), strStartDir,
        QStringLiteral(".html Files (*.html) |*.HTML|.htm Files (*.htm) |*.HTM|all Files (*.*) |*.*||"));
    if (!strPath.isEmpty())
        ShowInBrowser(strPath, strPath);
}

// Brings the child window of the matching document to the front; without a matching document it
// does nothing.
void EditDocument()
{
    CDocument *pDoc = DocumentOfBrowserTitle();
    CMDIChildWnd *pFrame = pDoc ? CMDIChildWnd::FromView(pDoc->GetFirstView()) : nullptr;
    if (pFrame && CMDIFrameWnd::Get())
        CMDIFrameWnd::Get()->MDIActivate(pFrame);
}
} // namespace

namespace {
// The rows of the browser's commands, one per line as one reads them.
// clang-format off
const CCommandRow kCommandRows[] = {
    {TARNBECK_COMMAND(EditDocument), nullptr, "Edit document...ctrl+alt+E\nEdit document...ctrl+alt+E\n", "editdoc", "Ctrl+Alt+E"},
    {TARNBECK_COMMAND(BrowserOpen), "&Open...\tCtrl+O"},
    {TARNBECK_COMMAND(BrowserBack), "&Back", "Shows previous page\nShows previous page\n"},
    {TARNBECK_COMMAND(BrowserForward), "&Forward", "Show next of previously opened\nShow next of previously opened\n"},
    {TARNBECK_COMMAND(LivePreview), "&Live Preview", "Shows the page's unsaved text in the browser window as you type\nLive Preview", "livepreview"},
};
// clang-format on
const CCommandRows kCommandRegistration(kCommandRows);
} // namespace

// The handlers capture nothing and look up the view, document or main window each time they run,
// so a browser window closed after registration leaves no stale pointer here.
void RegisterBrowserCommands(CCmdTarget &target)
{
    target.OnCommand(Cmd::BrowserOpen, [] { OpenInBrowser(); });
    target.OnCommand(Cmd::EditDocument, [] { EditDocument(); });
    // Enabled only while a browser child window is the active one and an open HTML document bears
    // the browser's title, so the command has a window to go to.
    target.OnUpdate(Cmd::EditDocument, [](CCmdUI &ui) {
        const CMDIFrameWnd *pMain = CMDIFrameWnd::Get();
        ui.Enable(pMain && qobject_cast<CChildBrowseFrame *>(pMain->MDIGetActive()) && DocumentOfBrowserTitle());
    });
    target.OnCommand(Cmd::BrowserBack, [] {
        if (CBrowserViewBase *pView = FirstBrowserView())
            pView->GoBack();
    });
    target.OnCommand(Cmd::BrowserForward, [] {
        if (CBrowserViewBase *pView = FirstBrowserView())
            pView->GoForward();
    });
    // Back and Forward share one rule, registered once under each identifier.
    for (int nID : {int(Cmd::BrowserBack), int(Cmd::BrowserForward)})
        target.OnUpdate(nID, [](CCmdUI &ui) { ui.Enable(ActiveViewIsBrowser()); });
    target.OnCommand(Cmd::LivePreview, [] {
        const bool bOn = !LivePreviewSetting::IsOn();
        // The setting must be written before the view is resumed: the follower reads it again and
        // drops the request while it is off. Turning it off needs no call to the view, since the
        // follower checks the setting before each showing.
        LivePreviewSetting::SetOn(bOn);
        if (CBrowserViewBase *pView = FirstBrowserView(); pView && bOn)
            pView->ResumeLivePreview();
    });
    target.OnUpdate(Cmd::LivePreview, [](CCmdUI &ui) { ui.SetCheck(LivePreviewSetting::IsOn()); });
}
