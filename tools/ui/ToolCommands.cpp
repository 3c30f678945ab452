#include "tools/ui/ToolCommands.h"
#include "base/CommandIds.h"
#include "frame/CommandRows.h"
#include "frame/CmdTarget.h"
#include "editor/ui/SyntaxSettingsDlg.h"
#include "tools/ui/ConsoleRunner.h"
#include "tools/ui/ToolErrorMarks.h"
#include "tools/ui/ToolSettings.h"

namespace {
// The rows of the outside tools' commands, one per line as one reads them.
// clang-format off
const CCommandRow kCommandRows[] = {
    {TARNBECK_COMMAND(JavaPath), "&Java Path", "Paste a list of files\nPaste a list of files\n"},
    {TARNBECK_COMMAND(JavaCompileButton), nullptr, "Compile - javac - active java file\nCompile - javac - \n", "java", nullptr, CCommandRow::NoMenuImage},
    {TARNBECK_COMMAND(JavaCompile), "Compile &Java file", "Compile - javac - active java file\nCompile - javac - \n", "java"},
    {TARNBECK_COMMAND(PerlPath), "&Perl Path", "Settings for PERL support\nSettings for PERL support\n"},
    {TARNBECK_COMMAND(PerlRun), nullptr, "Compile/Run active PERL code\nCompile/Run active PERL code\n", "perl", nullptr, CCommandRow::NoMenuImage},
    {TARNBECK_COMMAND(RunConsole), "&Run console process", "Run system commands\n"},
    {TARNBECK_COMMAND(OpenConsole), "&Open console window", "Opens a command window\n"},
    {TARNBECK_COMMAND(LastToolOutput), "&Last tool output", "Shows the output of the last tool run again\nLast tool output"},
    {TARNBECK_COMMAND(NextError), "Ne&xt error\tF4", "Goes to the next error of the last tool run\nNext error", nullptr, "F4"},
    {TARNBECK_COMMAND(PrevError), "Pre&vious error\tShift+F4", "Goes to the previous error of the last tool run\nPrevious error", nullptr, "Shift+F4"},
};
// clang-format on
const CCommandRows kCommandRegistration(kCommandRows);
} // namespace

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
