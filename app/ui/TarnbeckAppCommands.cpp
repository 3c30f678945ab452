// The commands the application object handles itself.
#include "app/core/CommandIds.h"
#include "app/frame/DocTemplate.h"
#include "app/frame/Document.h"
#include "app/frame/MDIChildWnd.h"
#include "app/frame/Prompt.h"
#include "app/ui/AboutDlg.h"
#include "app/ui/MainFrame.h"
#include "app/ui/TarnbeckApp.h"
#include "browser/BrowserCommands.h"
#include "wizards/ui/WizardCommands.h"
#include "editor/ui/EditorView.h"
#include "editor/ui/SyntaxSettingsDlg.h"

void CTarnbeckApp::ShowAboutBox()
{
    CAboutDlg dlg(MainFrame());
    CPrompt::Exec(dlg);
}

void CTarnbeckApp::RegisterCommands()
{
    OnCommand(Cmd::AppAbout, [this]() { ShowAboutBox(); });
    RegisterBrowserCommands(*this);
    RegisterWizardCommands(*this);
    OnCommand(Cmd::SaveAll, [this]() { SaveAllDocuments(); });
    OnCommand(Cmd::SyntaxColoring, [this]() {
        CSyntaxSettingsDlg dlg(MainFrame());
        CPrompt::Exec(dlg);
    });
    OnCommand(Cmd::FileNew, [this]() { DocManager().OpenDocumentFile(m_pHtmlTemplate, QString()); });
    OnCommand(Cmd::FileOpen, [this]() {
        QStringList filters;
        for (CDocTemplate *pTemplate : DocManager().GetTemplates())
            if (!filters.contains(pTemplate->GetDocString(CDocTemplate::filterName)))
                filters << pTemplate->GetDocString(CDocTemplate::filterName);
        filters << QStringLiteral("All Files (*)");
        const QStringList files =
            CPrompt::GetOpenFileNames(QStringLiteral("Open"), QString(), filters.join(QStringLiteral(";;")));
        for (const QString &strPath : files)
            OpenDocumentFile(strPath);
    });
    // Save is enabled only for a modified document of an editor view.
    OnUpdate(Cmd::FileSave, [this](CCmdUI &ui) {
        CMDIChildWnd *pChild = MainFrame() ? MainFrame()->MDIGetActive() : nullptr;
        auto *pView = pChild ? dynamic_cast<CEditorView *>(pChild->GetActiveView()) : nullptr;
        ui.Enable(pView && pView->GetDocument() && pView->GetDocument()->IsModified());
    });
}
