/*
 * Supplies the status bar text and tool tip of each command from one table. A row's text holds
 * both parts, split by a line break: the status text first, then the tip. Apply looks the text up
 * by command id, cuts it with StatusText and ToolTip, and sets the parts on an action. The table
 * is turned into a hash on first use and does not change afterwards.
 */
#include "app/ui/CommandPrompts.h"

#include <QAction>
#include <QHash>

namespace CommandPrompts {
namespace {

// One command's prompt. The text may have no second part, and a trailing line break only opens a
// further field that nothing here reads. A new row should put the short tip after the first line
// break, because anything after a second one is not shown.
struct CPromptRow
{
    int m_nID;
    const char *m_pszPrompt;
};

// The program's string table of command prompts.
const CPromptRow kPrompts[] = {
    // Application shell
    {32946, "Saves all opened documents\nSaves all opened documents\n"},
    {57665, "Quit the application; prompts to save documents\nExit"},
    {32784, "Show  or Hide the Project bar\nShow  or Hide the Project bar\n"},
    {32771, "Show or hide Workspace\nToggle Workspace"},
    {32785, "Show or Hide the List bar\nShow or Hide the List bar\n"},
    {1216, "Show or hide Listbar\nToggle ListBar"},
    {32891, "Docks or Floats the ProjectBar\nDocks or Floats the ProjectBar\n"},
    {32894, "Docks or Floats the ListBar window\nDocks or Floats the ListBar window\n"},
    {32917, "Allow / Disallow Docking\nAllow / Disallow Docking\n"},
    {32918, "Allow / Disallow Docking\nAllow / Disallow Docking\n"},
    {32913, "Show / Hide Browse toolbar"},
    {32914, "Show / Hide Fonts toolbar"},
    {32945, "Show / Hide HTML Tags toolbar"},
    {32948, "Opens Operations toolbar\nOpens Operations toolbar\n"},
    {32775, "Open in Internet explorer..ctrl+alt+X\nOpen in Internet explorer..ctrl+alt+X\n"},
    {32778, "On-board IE Explorer...ctrl+alt+S\nShow as web page...ctrl+alt+S\n"},
    {32780, "Directory move up...ctrl+alt+Up\nDirectory move up...ctrl+alt+Up\n"},
    {32781, "Directory move down...ctrl+alt+Down\nDirectory move down...ctrl+alt+Down\n"},
    {32804, "Create a new directory\nNew folder"},
    // Windows
    {32830, "Cycle thru open windows..ctrl+Plus\nCycle thru open Windows..ctrl+Plus\n"},
    {32853, "Tile windows horizontaly..ctrl+Divide\nTile windows horizontaly..ctrl+Divide\n"},
    {32858, "Tile windows verticaly...ctrl+Multiply\nTile windows verticaly..ctrl+Multiply\n"},
    {32854, "Sync-scroll down...Ctrl+Down\nSync-scroll down...Ctrl+Down\n"},
    {32855, "Sync-scroll up...ctrl+Up\nSync-scroll up...ctrl+Up\n"},
    {32856, "Sync-scroll left...ctrl+Left\nSync-scroll left...ctrl+Left\n"},
    {32857, "Sync-scroll right...ctrl+Right\nSync-scroll right...ctrl+Right\n"},
    // Browser
    {32779, "Edit document...ctrl+alt+E\nEdit document...ctrl+alt+E\n"},
    {32923, "Shows previous page\nShows previous page\n"},
    {32924, "Show next of previously opened\nShow next of previously opened\n"},
    {32896, "Show in on-board browser\nShow in on-board browser\n"},
    // Tools
    {32936, "Paste a list of files\nPaste a list of files\n"},
    {32928, "Compile - javac - active java file\nCompile - javac - \n"},
    {32944, "Compile - javac - active java file\nCompile - javac - \n"},
    {32932, "Settings for PERL support\nSettings for PERL support\n"},
    {32931, "Compile/Run active PERL code\nCompile/Run active PERL code\n"},
    {32922, "Run system commands\n"},
    {32930, "Opens a command window\n"},
    // Wizards
    {32868, "Body Wizard\nBody Wizard\n"},
    {32869, "Font Wizard\nFont Wizard\n"},
    {32864, "Table Wizard\nTable Wizard\n"},
    {32881, "Image wizard\nImage wizard"},
    {32905, "Colors\nColors\n "},
    {32915, "Positional parameters\nPositional parameters\n"},
    {32921, "Opens the List tag builder\nOpens the List tag builder\n"},
    // Projects and the keyword library
    {32786, "Open Tarnbeck Project\nOpen Project\n"},
    {32787, "Open a project...ctrl+alt+P\nOpen a project...ctrl+alt+P\n"},
    {32782, "Saves the currently open project"},
    {32772, "Project Wizard\nProject Wizard\n"},
    {32851, "add a new keyword\nAdd a new keyword"},
    {32820, "Edit item's label\nEdit item's label\n"},
    {32925, "Opens a wizard for new file\nNew Keywords file"},
    // Commands with the usual desktop meaning
    {57600, "Create a new document\nNew"},
    {57601, "Open an existing document\nOpen"},
    {57602, "Close the active document\nClose"},
    {57603, "Save the active document\nSave"},
    {57604, "Save the active document with a new name\nSave As"},
    {57606, "Change the printer and printing options\nPrint Setup"},
    {57607, "Print the active document\nPrint"},
    {57609, "Display full pages\nPrint Preview"},
    {57616, "Open this document"},
    {57632, "Erase the selection\nErase"},
    {57634, "Copy the selection and put it on the Clipboard\nCopy"},
    {57635, "Cut the selection and put it on the Clipboard\nCut"},
    {57636, "Find the specified text\nFind"},
    {57637, "Insert Clipboard contents\nPaste"},
    {57640, "Repeat the last action\nRepeat"},
    {57641, "Replace specific text with different text\nReplace"},
    {57643, "Undo the last action\nUndo"},
    {57648, "Open another window for the active document\nNew Window"},
    {57649, "Arrange icons at the bottom of the window\nArrange Icons"},
    {57650, "Arrange windows so they overlap\nCascade Windows"},
    {57651, "Arrange windows as non-overlapping tiles\nTile Windows"},
    {57652, "Arrange windows as non-overlapping tiles\nTile Windows"},
    {57667, "List Help topics\nHelp Topics"},
    {57669, "Display help for clicked buttons, menus and windows\nHelp"},
    {57670, "Display help for current task or command\nHelp"},
    {57680, "Switch to the next window pane\nNext Pane"},
    {57681, "Switch back to the previous window pane\nPrevious Pane"},
    {59392, "Show or hide the toolbar\nToggle ToolBar"},
    {59393, "Show or hide the status bar\nToggle StatusBar"},
};

// Builds the hash once, on the first lookup, and hands out a reference that stays valid until the
// program ends. Lookups by id then cost the same wherever the row stands in the table, so the rows
// can be grouped by subject.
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

// Gives the whole text with its line breaks, not yet split. An id without a row gives a null
// string, which StatusText and ToolTip both turn into an empty result, so no caller has to test
// for it.
QString Prompt(int nID)
{
    return PromptTable().value(nID);
}

// Takes the part before the first line break, or the whole text if there is none. For 57643, "Undo
// the last action\nUndo", this is "Undo the last action".
QString StatusText(const QString &strPrompt)
{
    return strPrompt.section(QLatin1Char('\n'), 0, 0);
}

// Takes the part between the first and second line breaks, or up to the end if there is no second;
// 57643 gives "Undo". It is empty both for 32913, which has no line break, and for 32922, which
// has nothing after its only one.
QString ToolTip(const QString &strPrompt)
{
    return strPrompt.section(QLatin1Char('\n'), 1, 1);
}

void Apply(QAction *pAction, int nID)
{
    const QString strPrompt = Prompt(nID);
    // Set without a test, so an id with no prompt clears any status text the action had.
    pAction->setStatusTip(StatusText(strPrompt));
    const QString strTip = ToolTip(strPrompt);
    // An action with no tool tip of its own shows its menu text instead, and setting an empty tip
    // is avoided here so that this stays so. It also means that applying an id without a tip to an
    // action used before leaves the old tip in place.
    if (!strTip.isEmpty())
        pAction->setToolTip(strTip);
}

} // namespace CommandPrompts
