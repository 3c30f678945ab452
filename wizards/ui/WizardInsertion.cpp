#include "wizards/ui/WizardInsertion.h"

#include "app/frame/DocTemplate.h"
#include "app/frame/Document.h"
#include "app/frame/MDIChildWnd.h"
#include "app/frame/Prompt.h"
#include "app/ui/MainFrame.h"
#include "app/ui/TarnbeckApp.h"
#include "editor/ui/TarnbeckView.h"
#include "wizards/core/WizardBaseDir.h"

namespace {
CMDIChildWnd *ActiveChild()
{
    CMainFrame *pFrame = TheApp() ? TheApp()->MainFrame() : nullptr;
    return pFrame ? pFrame->MDIGetActive() : nullptr;
}

QString FirstHtmlPagePath()
{
    const CDocTemplate *pTemplate = TheApp() ? TheApp()->m_pHtmlTemplate : nullptr;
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
    const CTarnbeckApp *pApp = TheApp();
    if (!pApp)
        return QString();
    return WizardBaseDir(ActiveHtmlView() != nullptr, FirstHtmlPagePath(), pApp->m_strSelectedTreePath,
                         pApp->m_strProjectPath);
}

QString FirstHtmlPageFolder()
{
    return FolderOfPath(FirstHtmlPagePath());
}
