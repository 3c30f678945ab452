#pragma once
// The commands of Find in Files: Find in Files (Ctrl+Alt+F) in the Edit menus and on the main
// toolbar, Find in This Folder on a folder of the project tree or the Desktop tree, and Next and
// Previous Result (F8, Shift+F8).
#include <QList>
#include <QString>

class CCmdTarget;
struct CSearchRun;

namespace FindInFilesCommands {
// Registers the commands and their enable rules on the target (the application object).
void Register(CCmdTarget &target);
// The dialog, with "In" set to the folder (empty: the open project's folder, else the active
// document's); then the search, and for "Replace..." the preview and the replacement.
void FindInFolder(const QString &strFolder);
// Writes the checked hits (for each file of the run, the places of its hits): open documents in
// their editors, the others through the safe save. The summary says what was replaced where.
QString Replace(const CSearchRun &run, const QList<QList<int>> &listChecked);
} // namespace FindInFilesCommands
