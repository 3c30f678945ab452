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
#include "editor/ui/SyntaxSettingsDlg.h"
#include "wizards/ui/WizardCommands.h"

// The dialog is parented to the main frame and is destroyed when this call returns.
void CTarnbeckApp::ShowAboutBox()
{
    CAboutDlg dlg(MainFrame());
    CPrompt::Exec(dlg);
}

// The handlers capture this, so they may run only while the application object lives.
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
    // The template pointer is read when the command runs, not at registration, so a template set
    // later is still picked up.
    OnCommand(Cmd::FileNew, [this]() { DocManager().OpenDocumentFile(State().m_pHtmlTemplate, QString()); });
    OnCommand(Cmd::FileOpen, [this]() {
        QStringList filters;
        // Templates that share a filter name give one entry, in template order, with All Files
        // last.
        for (CDocTemplate *pTemplate : DocManager().GetTemplates())
            if (!filters.contains(pTemplate->GetDocString(CDocTemplate::filterName)))
                filters << pTemplate->GetDocString(CDocTemplate::filterName);
        filters << QStringLiteral("All Files (*)");
        const QStringList files =
            CPrompt::GetOpenFileNames(QStringLiteral("Open"), QString(), filters.join(QStringLiteral(";;")));
        for (const QString &strPath : files)
            OpenDocumentFile(strPath);
    });
}
