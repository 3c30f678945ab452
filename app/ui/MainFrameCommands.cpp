// The main frame's own commands (Exit, the page commands, the List bar steps, New Folder, help and
// print setup) and the enable rules the frame keeps for commands handled elsewhere.
#include "app/core/CommandIds.h"
#include "app/core/PathRules.h"
#include "app/frame/DocTemplate.h"
#include "app/frame/Document.h"
#include "app/frame/MDIChildWnd.h"
#include "app/frame/View.h"
#include "app/ui/ChildFrame.h"
#include "app/ui/HelpWnd.h"
#include "app/ui/MainFrame.h"
#include "app/ui/PlainTextChildFrame.h"
#include "app/ui/PrintSetup.h"
#include "app/ui/SystemBrowser.h"
#include "app/ui/TarnbeckApp.h"
#include "editor/core/SyntaxDictionary.h"
#include "editor/ui/TarnbeckDoc.h"
#include "editor/ui/TarnbeckView.h"

#include <QWhatsThis>

#include <algorithm>

namespace {
// The path of the document of the active window, when the active view is an HTML editor view.
QString ActiveHtmlViewPath(const CMainFrame *pFrame)
{
    auto *pView = dynamic_cast<CTarnbeckView *>(pFrame->GetActiveView());
    return (pView && pView->GetDocument()) ? pView->GetDocument()->GetPathName() : QString();
}

bool IsTextFile(const QString &strPath)
{
    QString strExt = PathRules::Extension(strPath);
    return !strExt.isEmpty() && CSyntaxDictionary().IsTextFileExtension(strExt);
}
} // namespace

void CMainFrame::RegisterPageCommands()
{
    OnCommand(Cmd::AppExit, [this]() {
        TheApp()->SaveStateOnExit();
        close();
    });
    OnCommand(Cmd::OpenInBrowser, [this]() { OpenInSystemBrowser(); });
    OnUpdate(Cmd::OpenInBrowser, [this](CCmdUI &ui) {
        ui.Enable(m_nBrowserLevel != 0 && FrameRules::IsWebPage(ActiveHtmlViewPath(this)));
    });
    OnCommand(Cmd::ShowAsWebPage, [this]() { ShowAsWebPage(); });
    OnUpdate(Cmd::ShowAsWebPage, [this](CCmdUI &ui) {
        auto *pChild = qobject_cast<CChildFrame *>(MDIGetActive());
        CDocument *pDoc = pChild ? pChild->GetActiveDocument() : nullptr;
        ui.Enable(pDoc && FrameRules::IsWebPage(pDoc->GetPathName()));
    });
    for (const bool bUp : {false, true}) {
        const int nID = bUp ? Cmd::DirectoryUp : Cmd::DirectoryDown;
        OnCommand(nID, [this, bUp]() { MoveDirectory(bUp); });
        OnUpdate(nID, [this, bUp](CCmdUI &ui) { ui.Enable(FrameRules::CanMoveDirectory(m_linkListBar.m_state, bUp)); });
    }
    OnCommand(Cmd::NewFolder, [this]() {
        if (m_linkProjectBar.m_fnDesktopNewFolder)
            m_linkProjectBar.m_fnDesktopNewFolder();
    });
    OnUpdate(Cmd::NewFolder, [this](CCmdUI &ui) {
        ui.Enable(m_linkProjectBar.m_fnDesktopTabCurrent && m_linkProjectBar.m_fnDesktopTabCurrent());
    });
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
        TheApp()->ShowInBrowser(strPath, strPath);
        return;
    }
    auto *pView = dynamic_cast<CTarnbeckView *>(pChild->GetActiveView());
    // The unsaved text goes to the preview file beside the page; when it cannot be written the
    // reason has been shown and nothing is shown in the browser.
    const QString strPreview = pView ? pView->WritePreviewCopy(strPath) : QString();
    if (!strPreview.isEmpty())
        TheApp()->ShowInBrowser(strPreview, strPath);
}

void CMainFrame::MoveDirectory(bool bUp)
{
    const FrameRules::CListBarState &state = m_linkListBar.m_state;
    if (state.m_nItems < 2 || !m_linkListBar.m_fnStepAndOpen)
        return;
    CMDIChildWnd *pChild = MDIGetActive();
    const bool bBrowse = pChild && !qobject_cast<CChildFrame *>(pChild) && !qobject_cast<CPlainTextChildFrame *>(pChild);
    m_linkListBar.m_fnStepAndOpen(state.m_bHasSelection ? state.m_strSelected : QString(), bUp, bBrowse);
}

bool CMainFrame::IsBrowserActive() const
{
    CMDIChildWnd *pChild = MDIGetActive();
    return pChild && TheApp() && pChild->GetDocTemplate() == TheApp()->m_pBrowserTemplate;
}

void CMainFrame::RegisterEnableRules()
{
    CTarnbeckApp *pApp = TheApp();
    OnUpdate(Cmd::EditDocument, [this, pApp](CCmdUI &ui) {
        bool bMatch = false;
        if (IsBrowserActive())
            for (CDocument *pDoc : pApp->DocumentsOf(pApp->m_pHtmlTemplate))
                bMatch = bMatch || pDoc->GetTitle() == pApp->m_strBrowserTitle;
        ui.Enable(bMatch);
    });
    OnUpdate(Cmd::ProjectSave, [pApp](CCmdUI &ui) {
        const QList<CDocument *> docs = pApp->DocumentsOf(pApp->m_pProjectTemplate);
        ui.Enable(std::any_of(docs.begin(), docs.end(), [](CDocument *pDoc) { return pDoc->IsModified(); }));
    });
    for (int nID : {Cmd::ProjectSaveAs, Cmd::ProjectClose})
        OnUpdate(nID, [pApp](CCmdUI &ui) { ui.Enable(!pApp->DocumentsOf(pApp->m_pProjectTemplate).isEmpty()); });
    OnUpdate(Cmd::Cycle, [this](CCmdUI &ui) { ui.Enable(!ChildFrames().isEmpty()); });
    for (int nID : {Cmd::TileHorz, Cmd::SyncDown, Cmd::SyncUp, Cmd::SyncLeft, Cmd::SyncRight, Cmd::TileVert})
        OnUpdate(nID, [this](CCmdUI &ui) { ui.Enable(MDIGetActive() && !IsBrowserActive()); });
    // The wizard commands' rules (Font, Colour, Align, List among them) live with the wizard commands.
    // Rules on the project tree's selected item.
    const auto treeSelection = [this]() {
        return m_linkProjectBar.m_fnProjectTreeSelection ? m_linkProjectBar.m_fnProjectTreeSelection() : QString();
    };
    OnUpdate(Cmd::TreeEditFile, [treeSelection](CCmdUI &ui) { ui.Enable(IsTextFile(treeSelection())); });
    OnUpdate(Cmd::ShowPage, [treeSelection](CCmdUI &ui) { ui.Enable(FrameRules::IsBrowsable(treeSelection())); });
    OnUpdate(Cmd::JavaCompile, [treeSelection](CCmdUI &ui) { ui.Enable(FrameRules::IsJavaSource(treeSelection())); });
    OnUpdate(Cmd::ListMoveCut, [this](CCmdUI &ui) { ui.Enable(m_linkListBar.m_state.m_bHasSelection); });
}
