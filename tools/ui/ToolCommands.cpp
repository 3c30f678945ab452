#include "tools/ui/ToolCommands.h"
#include "app/core/CommandIds.h"
#include "app/frame/CmdTarget.h"

void RegisterToolCommands(CCmdTarget &target)
{
    target.OnCommand(Cmd::PerlPath, [] { ToolCommands::EditPerlPath(); });
    target.OnCommand(Cmd::PerlRun, [] { ToolCommands::RunPerlScript(); });
    target.OnUpdate(Cmd::PerlRun, [](CCmdUI &ui) { ToolCommands::UpdatePerlRun(ui); });
    target.OnCommand(Cmd::RunConsole, [] { ToolCommands::RunConsoleCommand(); });
    target.OnCommand(Cmd::OpenConsole, [] { ToolCommands::OpenConsoleWindow(); });
}
