#pragma once
// One run of an outside tool: the command line shown to the user, and the argument list that is
// really started. The list is built from the dialogs' fields directly, so a file name is always
// exactly one argument whatever characters it holds; only typed switches are split.
#include <QString>
#include <QStringList>

struct CToolCommand
{
    // The command line as the user reads it: paths between triple quotes.
    QString m_strShown;
    // The program, as configured or typed, followed by its arguments. Empty: nothing to run.
    QStringList m_listArgs;
    // The file that receives standard output ("" keeps it in the console window).
    QString m_strOutputFile;
};

namespace ToolCommand {
// Three double quotes in a row: what keeps a path with blanks together in a shown command line.
QString TripleQuote();
QString Quoted(const QString &strText);

// The program's absolute path: a path must be absolute; a bare name is looked up in the absolute
// folders of PATH only (never the working or the document folder). False with the reason.
bool ResolveProgram(const QString &strName, QString *pstrPath, QString *pstrError);

// Appends the typed switches, split by the command splitter, to the command's arguments; a "> file"
// among them sends the output to that file (made absolute against strFolder). False with the reason.
bool AppendSwitches(const QString &strSwitches, const QString &strFolder, CToolCommand *pCommand, QString *pstrError);

// The arguments of the console runner for this command: "-o <file>" when the output goes to a file,
// then "--" and the command's arguments.
QStringList RunnerArguments(const CToolCommand &command);

// The whole number the text starts with (leading blanks skipped, digits up to the first other
// character); 0 when it starts with no digit.
int LeadingNumber(const QString &strText);

// A path made absolute against the folder (an absolute path is kept).
QString AbsoluteIn(const QString &strFolder, const QString &strPath);
} // namespace ToolCommand
