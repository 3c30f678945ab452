#pragma once
// The commands of the outside tools: Perl Path, run the active Perl script, Run console process
// (with its folder codes 101 to 103) and Open console window.
#include <QString>

class CCmdTarget;
struct CCmdUI;

// Registers the tools' commands and their enable rules on the target (the application object).
void RegisterToolCommands(CCmdTarget &target);

namespace ToolCommands {
// Perl Path: the Perl Path dialog; OK stores the path.
void EditPerlPath();
// The enable rule of the Perl command: enabled for a Perl file in the active HTML editor; it also
// remembers that file's path (m_strPerlScript) for the command.
void UpdatePerlRun(CCmdUI &ui);
void RunPerlScript();
void RunConsoleCommand();
// Code 101: changes the extension of the folder's files as the Change file extention dialog says.
// False when the dialog was cancelled or the renaming failed.
bool ChangeExtensions(const QString &strFolder);
// Code 102: scrambles the names in the folder selected on the Project bar, after a question and the
// Encrypt filename dialog.
void EncryptFileNames();
// Code 103: the Add Extension filters dialog; OK sets the List bar's extra browse extension.
void AddExtensionFilter();
// A terminal in the folder of the current file. Nothing is said when none can start.
void OpenConsoleWindow();
} // namespace ToolCommands
