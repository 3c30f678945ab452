#include "frame/CommandPrompts.h"
#include "base/CommandIds.h"

#include <QAction>
#include <QHash>

namespace CommandPrompts {
namespace {

struct CPromptRow
{
    int m_nID;
    const char *m_pszPrompt;
};

// The program's string table of command prompts.
const CPromptRow kPrompts[] = {
    // Application shell
    {Cmd::SaveAll, "Saves all opened documents\nSaves all opened documents\n"},
    {Cmd::AppExit, "Quit the application; prompts to save documents\nExit"},
    {Cmd::ProjectBarToggle, "Show  or Hide the Project bar\nShow  or Hide the Project bar\n"},
    {Cmd::ProjectBarToggleButton, "Show or hide Workspace\nToggle Workspace"},
    {Cmd::ListBarToggle, "Show or Hide the List bar\nShow or Hide the List bar\n"},
    {Cmd::ListBarToggleButton, "Show or hide Listbar\nToggle ListBar"},
    {Cmd::ProjectBarDockFloat, "Docks or Floats the ProjectBar\nDocks or Floats the ProjectBar\n"},
    {Cmd::ListBarDockFloat, "Docks or Floats the ListBar window\nDocks or Floats the ListBar window\n"},
    {Cmd::ProjectBarAllowDocking, "Allow / Disallow Docking\nAllow / Disallow Docking\n"},
    {Cmd::ListBarAllowDocking, "Allow / Disallow Docking\nAllow / Disallow Docking\n"},
    {Cmd::BrowseBarToggle, "Show / Hide Browse toolbar"},
    {Cmd::FontBarToggle, "Show / Hide Fonts toolbar"},
    {Cmd::TagsBarToggle, "Show / Hide HTML Tags toolbar"},
    {Cmd::OperationBarToggle, "Opens Operations toolbar\nOpens Operations toolbar\n"},
    {Cmd::OpenInBrowser, "Open in Internet explorer..ctrl+alt+X\nOpen in Internet explorer..ctrl+alt+X\n"},
    {Cmd::ShowAsWebPage, "On-board IE Explorer...ctrl+alt+S\nShow as web page...ctrl+alt+S\n"},
    {Cmd::DirectoryUp, "Directory move up...ctrl+alt+Up\nDirectory move up...ctrl+alt+Up\n"},
    {Cmd::DirectoryDown, "Directory move down...ctrl+alt+Down\nDirectory move down...ctrl+alt+Down\n"},
    {Cmd::NewFolder, "Create a new directory\nNew folder"},
    // Windows
    {Cmd::Cycle, "Cycle thru open windows..ctrl+Plus\nCycle thru open Windows..ctrl+Plus\n"},
    {Cmd::TileHorz, "Tile windows horizontaly..ctrl+Divide\nTile windows horizontaly..ctrl+Divide\n"},
    {Cmd::TileVert, "Tile windows verticaly...ctrl+Multiply\nTile windows verticaly..ctrl+Multiply\n"},
    {Cmd::SyncDown, "Sync-scroll down...Ctrl+Down\nSync-scroll down...Ctrl+Down\n"},
    {Cmd::SyncUp, "Sync-scroll up...ctrl+Up\nSync-scroll up...ctrl+Up\n"},
    {Cmd::SyncLeft, "Sync-scroll left...ctrl+Left\nSync-scroll left...ctrl+Left\n"},
    {Cmd::SyncRight, "Sync-scroll right...ctrl+Right\nSync-scroll right...ctrl+Right\n"},
    // Browser
    {Cmd::EditDocument, "Edit document...ctrl+alt+E\nEdit document...ctrl+alt+E\n"},
    {Cmd::BrowserBack, "Shows previous page\nShows previous page\n"},
    {Cmd::BrowserForward, "Show next of previously opened\nShow next of previously opened\n"},
    {Cmd::ShowPage, "Show in on-board browser\nShow in on-board browser\n"},
    {Cmd::LivePreview, "Shows the page's unsaved text in the browser window as you type\nLive Preview"},
    // Tools
    {Cmd::JavaPath, "Paste a list of files\nPaste a list of files\n"},
    {Cmd::JavaCompileButton, "Compile - javac - active java file\nCompile - javac - \n"},
    {Cmd::JavaCompile, "Compile - javac - active java file\nCompile - javac - \n"},
    {Cmd::PerlPath, "Settings for PERL support\nSettings for PERL support\n"},
    {Cmd::PerlRun, "Compile/Run active PERL code\nCompile/Run active PERL code\n"},
    {Cmd::RunConsole, "Run system commands\n"},
    {Cmd::OpenConsole, "Opens a command window\n"},
    {Cmd::LastToolOutput, "Shows the output of the last tool run again\nLast tool output"},
    {Cmd::NextError, "Goes to the next error of the last tool run\nNext error"},
    {Cmd::PrevError, "Goes to the previous error of the last tool run\nPrevious error"},
    // Find in Files
    {Cmd::FindInFiles, "Finds or replaces a text in the files of a folder or in the open documents\nFind in Files"},
    {Cmd::FindInFolder, "Finds or replaces a text in the files of this folder\nFind in This Folder"},
    {Cmd::NextResult, "Goes to the next result of the last Find in Files\nNext result"},
    {Cmd::PrevResult, "Goes to the previous result of the last Find in Files\nPrevious result"},
    // Wizards
    {Cmd::WizBody, "Body Wizard\nBody Wizard\n"},
    {Cmd::WizFont, "Font Wizard\nFont Wizard\n"},
    {Cmd::WizTable, "Table Wizard\nTable Wizard\n"},
    {Cmd::WizImage, "Image wizard\nImage wizard"},
    {Cmd::WizColor, "Colors\nColors\n "},
    {Cmd::WizAlign, "Positional parameters\nPositional parameters\n"},
    {Cmd::WizList, "Opens the List tag builder\nOpens the List tag builder\n"},
    // Projects and the keyword library
    {Cmd::ProjectOpen, "Open Tarnbeck Project\nOpen Project\n"},
    {Cmd::ProjectOpenButton, "Open a project...ctrl+alt+P\nOpen a project...ctrl+alt+P\n"},
    {Cmd::ProjectSave, "Saves the currently open project"},
    {Cmd::ProjectWizard, "Project Wizard\nProject Wizard\n"},
    {Cmd::KwdNewKeyword, "add a new keyword\nAdd a new keyword"},
    {Cmd::KwdEditLabel, "Edit item's label\nEdit item's label\n"},
    {Cmd::KwdNewFile, "Opens a wizard for new file\nNew Keywords file"},
    // Commands with the usual desktop meaning
    {Cmd::FileNew, "Create a new document\nNew"},
    {Cmd::FileOpen, "Open an existing document\nOpen"},
    {Cmd::FileClose, "Close the active document\nClose"},
    {Cmd::FileSave, "Save the active document\nSave"},
    {Cmd::FileSaveAs, "Save the active document with a new name\nSave As"},
    {Cmd::FilePrintSetup, "Change the printer and printing options\nPrint Setup"},
    {Cmd::FilePrint, "Print the active document\nPrint"},
    {Cmd::FilePrintPreview, "Display full pages\nPrint Preview"},
    {Cmd::FileMruFirst, "Open this document"},
    {Cmd::EditClear, "Erase the selection\nErase"},
    {Cmd::EditCopy, "Copy the selection and put it on the Clipboard\nCopy"},
    {Cmd::EditCut, "Cut the selection and put it on the Clipboard\nCut"},
    {Cmd::EditFind, "Find the specified text\nFind"},
    {Cmd::EditPaste, "Insert Clipboard contents\nPaste"},
    {Cmd::EditRepeat, "Repeat the last action\nRepeat"},
    {Cmd::EditReplace, "Replace specific text with different text\nReplace"},
    {Cmd::EditUndo, "Undo the last action\nUndo"},
    {Cmd::EditRedo, "Redo the previously undone action\nRedo"},
    {Cmd::FindPrevious, "Find the previous occurrence of the last text\nFind Previous"},
    {Cmd::GotoLine, "Move the caret to a line of the text\nGo to Line"},
    {Cmd::LineNumbersToggle, "Show or hide the line numbers of the editors\nLine Numbers"},
    {Cmd::GotoMatchingTag, "Move the caret to the partner of the tag, bracket or quote at it\nGo to Matching Tag"},
    {Cmd::WindowTabbed, "Show the document windows as tabs of the window area, or as windows\nTabbed Documents"},
    {Cmd::SelectElement, "Select the element at the caret, from its start tag to its end tag\nSelect Element"},
    {Cmd::WindowNew, "Open another window for the active document\nNew Window"},
    {Cmd::WindowArrange, "Arrange icons at the bottom of the window\nArrange Icons"},
    {Cmd::WindowCascade, "Arrange windows so they overlap\nCascade Windows"},
    {Cmd::WindowTileHorz, "Arrange windows as non-overlapping tiles\nTile Windows"},
    {Cmd::WindowTileButton, "Arrange windows as non-overlapping tiles\nTile Windows"},
    {Cmd::HelpTopics, "List Help topics\nHelp Topics"},
    {Cmd::ContextHelp, "Display help for clicked buttons, menus and windows\nHelp"},
    {Cmd::Help, "Display help for current task or command\nHelp"},
    {Cmd::NextPane, "Switch to the next window pane\nNext Pane"},
    {Cmd::PrevPane, "Switch back to the previous window pane\nPrevious Pane"},
    {Cmd::ViewToolbar, "Show or hide the toolbar\nToggle ToolBar"},
    {Cmd::ViewStatusBar, "Show or hide the status bar\nToggle StatusBar"},
};

const QHash<int, QString> &PromptTable()
{
    static const QHash<int, QString> table = [] {
        QHash<int, QString> map;
        for (const CPromptRow &row : kPrompts)
            map.insert(row.m_nID, QString::fromLatin1(row.m_pszPrompt));
        return map;
    }();
    return table;
}

} // namespace

QString Prompt(int nID)
{
    return PromptTable().value(nID);
}

QString StatusText(const QString &strPrompt)
{
    return strPrompt.section(QLatin1Char('\n'), 0, 0);
}

QString ToolTip(const QString &strPrompt)
{
    return strPrompt.section(QLatin1Char('\n'), 1, 1);
}

void Apply(QAction *pAction, int nID)
{
    const QString strPrompt = Prompt(nID);
    pAction->setStatusTip(StatusText(strPrompt));
    const QString strTip = ToolTip(strPrompt);
    if (!strTip.isEmpty())
        pAction->setToolTip(strTip);
}

} // namespace CommandPrompts
