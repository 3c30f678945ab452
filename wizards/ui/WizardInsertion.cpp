/*
 * Finds the active HTML view through the main frame and its active child window, puts wizard text
 * into it, and supplies base folders. Nothing is cached: each call looks up the windows and
 * documents again, so results follow what is open at that moment.
 */
#include "wizards/ui/WizardInsertion.h"

#include "frame/AppState.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "frame/MDIChildWnd.h"
#include "frame/MDIFrameWnd.h"
#include "frame/Prompt.h"
#include "editor/ui/TarnbeckView.h"
#include "wizards/core/WizardBaseDir.h"

namespace {
CMDIChildWnd *ActiveChild()
{
    CMDIFrameWnd *pFrame = CMDIFrameWnd::Get();
    return pFrame ? pFrame->MDIGetActive() : nullptr;
}

QString FirstHtmlPagePath()
{
    const CDocTemplate *pTemplate = AppState() ? AppState()->GetHtmlTemplate() : nullptr;
    // first() must not be called on an empty list, so this test comes before it.
    if (!pTemplate || pTemplate->GetDocuments().isEmpty())
        return QString();
    return pTemplate->GetDocuments().first()->GetPathName();
}
} // namespace

CTarnbeckView *ActiveHtmlView()
{
    CMDIChildWnd *pChild = ActiveChild();
    return pChild ? dynamic_cast<CTarnbeckView *>(pChild->GetActiveView()) : nullptr;
}

void InsertIntoActiveEditor(const QString &strText, const QString &strMessage)
{
    CMDIChildWnd *pChild = ActiveChild();
    if (!pChild) {
        CPrompt::MessageBox(strMessage, QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    if (auto *pView = dynamic_cast<CTarnbeckView *>(pChild->GetActiveView()))
        pView->ReplaceSel(strText.toUtf8());
}

QString GetWizardBaseDir()
{
    const CAppState *pState = AppState();
    if (!pState)
        return QString();
    // The first page's path is passed even when another page is the active one.
    return WizardBaseDir(ActiveHtmlView() != nullptr, FirstHtmlPagePath(), pState->GetSelectedTreePath(),
                         pState->GetProjectPath());
}

QString FirstHtmlPageFolder()
{
    return FolderOfPath(FirstHtmlPagePath());
}
