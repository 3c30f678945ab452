#include "wizards/ui/NewDocument.h"

#include "base/CommandIds.h"
#include "frame/AppState.h"
#include "frame/CommandRouter.h"
#include "frame/MDIFrameWnd.h"
#include "frame/Prompt.h"
#include "frame/WinApp.h"
#include "editor/ui/TarnbeckDoc.h"
#include "editor/ui/TarnbeckView.h"
#include "wizards/ui/NewDocDlg.h"
#include "wizards/ui/NewPageDlg.h"
#include "wizards/ui/WizardInsertion.h"

namespace {
CDocument *OpenUntitled(CDocTemplate *pTemplate)
{
    CWinApp *pApp = CWinApp::Get();
    // An empty path asks for a new document instead of a file; a missing application or template
    // gives null.
    return pApp && pTemplate ? pApp->DocManager().OpenDocumentFile(pTemplate, QString()) : nullptr;
}
} // namespace

CDocument *NewPageFromTemplate()
{
    CAppState *pState = AppState();
    // The base directory as it is now: once the new page is open and active, it would be the
    // folder of that page, which has no path yet.
    const QString strBaseDir = GetWizardBaseDir();
    auto *pDoc = dynamic_cast<CTarnbeckDoc *>(OpenUntitled(pState ? pState->GetHtmlTemplate() : nullptr));
    if (!pDoc)
        return pDoc;
    CNewPageDlg dlg(strBaseDir, CMDIFrameWnd::Get());
    dlg.m_strStartDir = pState->GetStartDir();
    if (CPrompt::Exec(dlg) != QDialog::Accepted)
        return pDoc;
    // The page has its name and text but no file yet: it waits to be saved, and its first save asks
    // before it replaces a file of that name.
    pDoc->SetPathName(dlg.m_strFullPath);
    // Saved in the template's encoding, as the template's own bytes and declaration are.
    pDoc->SetEncoding(dlg.m_nTemplateEncoding);
    if (CTarnbeckView *pView = pDoc->GetView()) {
        pView->SetBytes(dlg.m_baPageText);
        pView->SelectLanguageByFileName(dlg.m_strTitle);
    }
    pDoc->SetConfirmReplaceOnFirstSave(true);
    pDoc->SetModifiedFlag(true);
    return pDoc;
}

void RunFileNew()
{
    CNewDocDlg dlg(CMDIFrameWnd::Get());
    if (CPrompt::Exec(dlg) != QDialog::Accepted)
        return;
    switch (dlg.m_nChoice) {
    case CNewDocDlg::PlainText: OpenUntitled(AppState() ? AppState()->GetTextTemplate() : nullptr); break;
    case CNewDocDlg::Project: CCommandRouter::Instance().Execute(Cmd::ProjectWizard); break;
    default: NewPageFromTemplate(); break;
    }
}
