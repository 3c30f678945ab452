#include "tools/ui/ToolCommands.h"
#include "base/CommandIds.h"
#include "frame/CmdTarget.h"
#include "editor/ui/SyntaxSettingsDlg.h"
#include "tools/ui/ConsoleRunner.h"
#include "tools/ui/ToolErrorMarks.h"
#include "tools/ui/ToolSettings.h"

void RegisterToolCommands(CCmdTarget &target)
{
    // The tool runs' settings in the Settings dialog; a new user starts with all but the closing.
    const struct
    {
        ToolSettings::ERunOption m_nOption;
        const char *m_pszText;
    } options[] = {
        {ToolSettings::RunInput, "Tool runs: type input to the running tool in the console window"},
        {ToolSettings::RunOutputPane,
         "Tool runs: keep the output in the Tool Output pane and mark errors in the editor"},
        {ToolSettings::RunGentleStop, "Tool runs: Stop lets the tool end (SIGTERM, SIGKILL after 2 seconds)"},
        {ToolSettings::RunHistory, "Tool runs: the tools' dialogs offer their last ten entries"},
        {ToolSettings::RunCloseOnSuccess, "Tool runs: close the console window after a run that succeeded"},
    };
    for (const auto &option : options)
        CSyntaxSettingsDlg::AddOption({ToolSettings::OptionKey(option.m_nOption), QString::fromUtf8(option.m_pszText),
                                       option.m_nOption != ToolSettings::RunCloseOnSuccess});
    target.OnCommand(Cmd::PerlPath, [] { ToolCommands::EditPerlPath(); });
    target.OnCommand(Cmd::PerlRun, [] { ToolCommands::RunPerlScript(); });
    target.OnUpdate(Cmd::PerlRun, [](CCmdUI &ui) { ToolCommands::UpdatePerlRun(ui); });
    target.OnCommand(Cmd::RunConsole, [] { ToolCommands::RunConsoleCommand(); });
    target.OnCommand(Cmd::OpenConsole, [] { ToolCommands::OpenConsoleWindow(); });
    target.OnCommand(Cmd::LastToolOutput, [] { ConsoleRunner::ShowLastRun(); });
    target.OnUpdate(Cmd::LastToolOutput, [](CCmdUI &ui) { ui.Enable(ConsoleRunner::HasLastRun()); });
    target.OnCommand(Cmd::NextError, [] { ToolErrorMarks::GoNext(); });
    target.OnCommand(Cmd::PrevError, [] { ToolErrorMarks::GoPrevious(); });
    for (int nID : {int(Cmd::NextError), int(Cmd::PrevError)})
        target.OnUpdate(nID, [](CCmdUI &ui) { ui.Enable(!ToolErrorMarks::Errors().IsEmpty()); });
    target.OnCommand(Cmd::JavaPath, [] { ToolCommands::EditJavaPath(); });
    target.OnCommand(Cmd::JavaCompileButton, [] { ToolCommands::CompileActiveJava(); });
    target.OnUpdate(Cmd::JavaCompileButton, [](CCmdUI &ui) { ToolCommands::UpdateJavaCompile(ui); });
    target.OnCommand(Cmd::JavaCompile, [] { ToolCommands::CompileActiveJava(); });
    target.OnUpdate(Cmd::JavaCompile, [](CCmdUI &ui) { ToolCommands::UpdateJavaCompileInTree(ui); });
}
