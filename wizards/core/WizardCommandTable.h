#pragma once
// The seven wizard commands: which pages enable each, which end of its dialog inserts the text, and
// the message shown when no editor window is open by then.
#include <QList>
#include <QString>

struct CWizardCommand
{
    int m_nId;
    bool m_bStyleSheets;       // enabled for ".css" too (the Colour wizard)
    bool m_bUnlessCancelled;   // inserts on any end but Cancel; else only on OK or Finish
    const char *m_pszNoWindow; // "No open file in editor!" or "No file in editor!"
};

// Body, Font, Table, Image, Colour, Align and List, in the order of the editor's context menu.
const QList<CWizardCommand> &WizardCommands();
// The entry of command nId; the program asks only for the seven ids above.
const CWizardCommand &WizardCommand(int nId);

// The enable rule on the path of the active HTML page: its extension (from the last "." of the
// whole path, without case) is ".html" or ".htm", or ".css" for a command that takes style sheets.
// A page never saved has an empty path and enables nothing.
bool IsWizardEnabledFor(const CWizardCommand &command, const QString &strPagePath);

// Whether the dialog's end inserts its text. nDialogResult as a dialog reports it: 0 for Cancel
// (also Escape and the close box), 1 for OK or Finish, any other value for another end.
bool InsertsOnEnd(const CWizardCommand &command, int nDialogResult);
