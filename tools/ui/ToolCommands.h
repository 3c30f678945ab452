#pragma once
// The commands of the outside tools: Perl Path, run the active Perl script, Run console process
// (with its folder codes 101 to 103), Open console window, Java Path and the Java compile.
#include <QString>

class CCmdTarget;
struct CCmdUI;

// Registers the tools' commands and their enable rules on the target (the application object).
void RegisterToolCommands(CCmdTarget &target);

namespace ToolCommands {
// Perl Path: the Perl Path dialog; OK stores the path.
void EditPerlPath();
// The enable rule of the Perl command: enabled for a Perl file in the active HTML editor; it also
// remembers the active editor's path (PerlScript) for the command, when a window is active.
void UpdatePerlRun(CCmdUI &ui);
// The script the Perl command runs: the path the enable rule last saw.
QString PerlScript();
void SetPerlScript(const QString &strPath);
void RunPerlScript();
void RunConsoleCommand();
// Code 101: changes the extension of the folder's files as the Change file extention dialog says,
// with a progress window once it takes long. False when the dialog was cancelled or a file was not
// renamed; then "File operation failed!" is shown with what was done.
bool ChangeExtensions(const QString &strFolder);
// Code 102: scrambles the names in the folder selected on the Project bar, after a question and the
// Encrypt filename dialog, with a progress window once it takes long (Cancel undoes it).
void EncryptFileNames();
// Code 103: the Add Extension filters dialog; OK sets the List bar's extra browse extension.
void AddExtensionFilter();
// A terminal in the folder of the current file. Nothing is said when none can start.
void OpenConsoleWindow();

// Java Path: the Java settings dialog; OK stores the JDK's bin folder.
void EditJavaPath();
// The enable rules of the Java compile: the toolbar's for a Java file in the active HTML editor, the
// project tree's for a selected ".java" or ".jav" item.
void UpdateJavaCompile(CCmdUI &ui);
void UpdateJavaCompileInTree(CCmdUI &ui);
// Compiles the Java file of the active HTML editor (both compile commands).
void CompileActiveJava();
// Asks for the compile options and compiles the file through the console runner; afterwards writes
// the applet page when asked and the class file exists, and collapses the project tree's selected
// folder. False when nothing was compiled.
bool CompileJava(const QString &strSource);
// Writes "html_<base>.html" beside the class file; a failure is shown.
void WriteAppletPage(const QString &strClassFile, const QString &strWidth, const QString &strHeight);
} // namespace ToolCommands
