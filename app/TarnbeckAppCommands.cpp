// The commands the application object handles itself.
#include "base/CommandIds.h"
#include "frame/CommandRows.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "frame/MDIChildWnd.h"
#include "frame/Prompt.h"
#include "app/AboutDlg.h"
#include "app/MainFrame.h"
#include "app/TarnbeckApp.h"
#include "browser/BrowserCommands.h"
#include "editor/ui/SyntaxSettingsDlg.h"
#include "projects/ui/KeywordCommands.h"
#include "panes/ui/ListBarCommands.h"
#include "projects/ui/ProjectCommands.h"
#include "tools/ui/ToolCommands.h"
#include "search/ui/FindInFilesCommands.h"
#include "wizards/ui/NewDocument.h"
#include "wizards/ui/WizardCommands.h"

void CTarnbeckApp::ShowAboutBox()
{
    CAboutDlg dlg(MainFrame());
    CPrompt::Exec(dlg);
}

namespace {
// The rows of the commands the application object handles itself, one per line as one reads them.
// clang-format off
const CCommandRow kCommandRows[] = {
    {TARNBECK_COMMAND(AppAbout), "&About Tarnbeck...", nullptr, "about help-about"},
    {TARNBECK_COMMAND(SaveAll), nullptr, "Saves all opened documents\nSaves all opened documents\n", "saveall"},
    {TARNBECK_COMMAND(SyntaxColoring), "&Syntax Coloring"},
};
// clang-format on
const CCommandRows kCommandRegistration(kCommandRows);
} // namespace

void CTarnbeckApp::RegisterCommands()
{
    OnCommand(Cmd::AppAbout, [this]() { ShowAboutBox(); });
    RegisterBrowserCommands(*this);
    RegisterWizardCommands(*this);
    ProjectCommands::Register(*this);
    KeywordCommands::Register(*this);
    RegisterListBarCommands(*this);
    RegisterToolCommands(*this);
    FindInFilesCommands::Register(*this);
    OnCommand(Cmd::SaveAll, [this]() { SaveAllDocuments(); });
    OnCommand(Cmd::SyntaxColoring, [this]() {
        CSyntaxSettingsDlg dlg(MainFrame());
        CPrompt::Exec(dlg);
    });
    OnCommand(Cmd::FileNew, []() { RunFileNew(); });
    OnCommand(Cmd::FileOpen, [this]() {
        // Each kind's filter once (the browser's differs from the editor's by a blank only), then
        // the other pages and style sheets the editors open, then every file.
        QStringList filters;
        for (CDocTemplate *pTemplate : DocManager().GetTemplates()) {
            const QString strFilter = pTemplate->GetDocString(CDocTemplate::filterName)
                                          .simplified()
                                          .replace(QLatin1String(" )"), QLatin1String(")"));
            if (!strFilter.isEmpty() && !filters.contains(strFilter))
                filters << strFilter;
        }
        filters << QStringLiteral("Internet Files (*.htm)") << QStringLiteral("Style Sheets (*.css)")
                << QStringLiteral("All Files (*)");
        const QStringList files =
            CPrompt::GetOpenFileNames(QStringLiteral("Open"), QString(), filters.join(QStringLiteral(";;")));
        for (const QString &strPath : files)
            OpenDocumentFile(strPath);
    });
}
