// The main frame's own commands (Exit, the page commands, the List bar steps, New Folder, help and
// print setup), each with its enable rule.
#include "base/CommandIds.h"
#include "frame/CommandRows.h"
#include "base/EditingAids.h"
#include "base/FileKinds.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "frame/MDIChildWnd.h"
#include "frame/PrintSetup.h"
#include "frame/View.h"
#include "app/ChildFrame.h"
#include "app/HelpWnd.h"
#include "app/MainFrame.h"
#include "app/PlainTextChildFrame.h"
#include "app/SystemBrowser.h"
#include "app/TarnbeckApp.h"
#include "browser/ShowInBrowser.h"
#include "editor/ui/LineNumberAid.h"
#include "editor/ui/TarnbeckDoc.h"
#include "editor/ui/TarnbeckView.h"

#include <QWhatsThis>

namespace {
// The path of the document of the active window, when the active view is an HTML editor view.
QString ActiveHtmlViewPath(const CMainFrame *pFrame)
{
    auto *pView = dynamic_cast<CTarnbeckView *>(pFrame->GetActiveView());
    return (pView && pView->GetDocument()) ? pView->GetDocument()->GetPathName() : QString();
}
} // namespace

namespace {
// The rows of the main frame's own commands, one per line as one reads them.
// clang-format off
const CCommandRow kCommandRows[] = {
    {TARNBECK_COMMAND(AppExit), "E&xit", "Quit the application; prompts to save documents\nExit", "exit application-exit"},
    {TARNBECK_COMMAND(OpenInBrowser), "Open in &I.E.", "Open in Internet explorer..ctrl+alt+X\nOpen in Internet explorer..ctrl+alt+X\n", "sysbrowser", "Ctrl+Alt+X"},
    {TARNBECK_COMMAND(ShowAsWebPage), "&Show as Web Page", "On-board IE Explorer...ctrl+alt+S\nShow as web page...ctrl+alt+S\n", "webpage", "Ctrl+Alt+S"},
    {TARNBECK_COMMAND(DirectoryUp), nullptr, "Directory move up...ctrl+alt+Up\nDirectory move up...ctrl+alt+Up\n", "dirup", "Ctrl+Alt+Up"},
    {TARNBECK_COMMAND(DirectoryDown), nullptr, "Directory move down...ctrl+alt+Down\nDirectory move down...ctrl+alt+Down\n", "dirdown", "Ctrl+Alt+Down"},
    {TARNBECK_COMMAND(NewFolder), "New &Folder", "Create a new directory\nNew folder", "newfolder folder-new"},
    {TARNBECK_COMMAND(LineNumbersToggle), "Line &Numbers", "Show or hide the line numbers of the editors\nLine Numbers"},
    {TARNBECK_COMMAND(FilePrintSetup), "P&rint Setup...", "Change the printer and printing options\nPrint Setup"},
    {TARNBECK_COMMAND(HelpTopics), "&Help Topics", "List Help topics\nHelp Topics"},
    {TARNBECK_COMMAND(ContextHelp), nullptr, "Display help for clicked buttons, menus and windows\nHelp", "whatsthis", "Shift+F1"},
    {TARNBECK_COMMAND(Help), nullptr, "Display help for current task or command\nHelp", nullptr, "F1"},
};
// clang-format on
const CCommandRows kCommandRegistration(kCommandRows);
} // namespace

void CMainFrame::RegisterPageCommands()
{
    OnCommand(Cmd::AppExit, [this]() {
        TheApp()->SaveStateOnExit();
        close();
    });
    OnCommand(Cmd::OpenInBrowser, [this]() { OpenInSystemBrowser(); });
    OnUpdate(Cmd::OpenInBrowser,
             [this](CCmdUI &ui) { ui.Enable(m_nBrowserLevel != 0 && FileKinds::IsWebPage(ActiveHtmlViewPath(this))); });
    OnCommand(Cmd::ShowAsWebPage, [this]() { ShowAsWebPage(); });
    OnUpdate(Cmd::ShowAsWebPage, [this](CCmdUI &ui) {
        auto *pChild = qobject_cast<CChildFrame *>(MDIGetActive());
        CDocument *pDoc = pChild ? pChild->GetActiveDocument() : nullptr;
        ui.Enable(pDoc && FileKinds::IsWebPage(pDoc->GetPathName()));
    });
    for (const bool bUp : {false, true}) {
        const int nID = bUp ? Cmd::DirectoryUp : Cmd::DirectoryDown;
        OnCommand(nID, [this, bUp]() { MoveDirectory(bUp); });
        OnUpdate(nID, [this, bUp](CCmdUI &ui) { ui.Enable(CanMoveDirectory(m_linkListBar.m_state, bUp)); });
    }
    OnCommand(Cmd::NewFolder, [this]() {
        if (m_linkProjectBar.m_fnDesktopNewFolder)
            m_linkProjectBar.m_fnDesktopNewFolder();
    });
    OnUpdate(Cmd::NewFolder, [this](CCmdUI &ui) {
        ui.Enable(m_linkProjectBar.m_fnDesktopTabCurrent && m_linkProjectBar.m_fnDesktopTabCurrent());
    });
    // View > Line Numbers: both editors, remembered.
    OnCommand(Cmd::LineNumbersToggle, []() {
        EditingAids::SetOn(EditingAids::LineNumbers, !EditingAids::IsOn(EditingAids::LineNumbers));
        CLineNumberAid::RefreshAll();
    });
    OnUpdate(Cmd::LineNumbersToggle, [](CCmdUI &ui) { ui.SetCheck(EditingAids::IsOn(EditingAids::LineNumbers)); });
    // The usual help and printer commands.
    OnCommand(Cmd::HelpTopics, []() { CHelpWnd::ShowTopic(); });
    OnCommand(Cmd::Help, [this]() {
        CMDIChildWnd *pChild = MDIGetActive();
        CHelpWnd::ShowTopic(pChild && pChild->GetDocTemplate() ? pChild->GetDocTemplate()->GetResourceId() : 0);
    });
    OnCommand(Cmd::ContextHelp, []() { QWhatsThis::enterWhatsThisMode(); });
    OnCommand(Cmd::FilePrintSetup, []() { PrintSetup::Run(); });
}

void CMainFrame::OpenInSystemBrowser()
{
    // The file on disk is shown; the document is not saved first.
    SystemBrowser::OpenLocalFile(ActiveHtmlViewPath(this));
}

void CMainFrame::ShowAsWebPage()
{
    auto *pChild = qobject_cast<CChildFrame *>(MDIGetActive());
    CDocument *pDoc = pChild ? pChild->GetActiveDocument() : nullptr;
    if (!pDoc)
        return;
    const QString strPath = pDoc->GetPathName();
    if (!pDoc->IsModified()) {
        ShowInBrowser(strPath, strPath);
        return;
    }
    auto *pView = dynamic_cast<CTarnbeckView *>(pChild->GetActiveView());
    // The unsaved text goes to the preview file beside the page; when it cannot be written the
    // reason has been shown and nothing is shown in the browser.
    const QString strPreview = pView ? pView->WritePreviewCopy(strPath) : QString();
    if (!strPreview.isEmpty())
        ShowInBrowser(strPreview, strPath);
}

void CMainFrame::MoveDirectory(bool bUp)
{
    const CListBarState &state = m_linkListBar.m_state;
    if (state.m_nItems < 2 || !m_linkListBar.m_fnStepAndOpen)
        return;
    CMDIChildWnd *pChild = MDIGetActive();
    const bool bBrowse =
        pChild && !qobject_cast<CChildFrame *>(pChild) && !qobject_cast<CPlainTextChildFrame *>(pChild);
    m_linkListBar.m_fnStepAndOpen(state.m_bHasSelection ? state.m_strSelected : QString(), bUp, bBrowse);
}

bool CMainFrame::IsBrowserActive() const
{
    CMDIChildWnd *pChild = MDIGetActive();
    return pChild && TheApp() && pChild->GetDocTemplate() == TheApp()->State().GetBrowserTemplate();
}
