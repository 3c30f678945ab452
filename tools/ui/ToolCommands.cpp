#include "tools/ui/ToolCommands.h"
#include "base/CommandIds.h"
#include "frame/CmdTarget.h"
#include "tools/ui/ConsoleRunner.h"

void RegisterToolCommands(CCmdTarget &target)
{
    target.OnCommand(Cmd::PerlPath, [] { ToolCommands::EditPerlPath(); });
    target.OnCommand(Cmd::PerlRun, [] { ToolCommands::RunPerlScript(); });
    target.OnUpdate(Cmd::PerlRun, [](CCmdUI &ui) { ToolCommands::UpdatePerlRun(ui); });
    target.OnCommand(Cmd::RunConsole, [] { ToolCommands::RunConsoleCommand(); });
    target.OnCommand(Cmd::OpenConsole, [] { ToolCommands::OpenConsoleWindow(); });
    target.OnCommand(Cmd::LastToolOutput, [] { ConsoleRunner::ShowLastRun(); });
    target.OnUpdate(Cmd::LastToolOutput, [](CCmdUI &ui) { ui.Enable(ConsoleRunner::HasLastRun()); });
    target.OnCommand(Cmd::JavaPath, [] { ToolCommands::EditJavaPath(); });
    target.OnCommand(Cmd::JavaCompileButton, [] { ToolCommands::CompileActiveJava(); });
    target.OnUpdate(Cmd::JavaCompileButton, [](CCmdUI &ui) { ToolCommands::UpdateJavaCompile(ui); });
    target.OnCommand(Cmd::JavaCompile, [] { ToolCommands::CompileActiveJava(); });
    target.OnUpdate(Cmd::JavaCompile, [](CCmdUI &ui) { ToolCommands::UpdateJavaCompileInTree(ui); });
}
