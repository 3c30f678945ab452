#pragma once
// The List bar's rules that need no window: reading a folder, the order of the rows, which rows
// the browser and the step commands take, and how a row's file is opened.
#include "panes/core/FileListEntry.h"

#include <QStringList>
#include <QVector>

namespace FileListRules {
// The list's columns, left to right.
enum Column : int { NameColumn = 0, SizeColumn, TypeColumn, ModifiedColumn, ColumnCount };

// Every entry of the folder except "." and "..", dot entries and names without a dot too:
// sub-folders first, then files, each group in name order. An unreadable folder gives no rows.
// Only names and kinds are read (a folder of many thousand files reads at once).
QVector<CFileListEntry> ReadFolder(const QString &strFolder, bool *pbReadable = nullptr);
// Fills in an entry's size and time (once; a link counts as what it points to).
void ReadStatus(const QString &strFolder, CFileListEntry &entry);
// Orders the rows by a column; folders stay before files in either direction, and rows that are
// equal in the column keep name order.
void SortEntries(QVector<CFileListEntry> &entries, int nColumn, bool bAscending);

// A path is gone when nothing, not even a dangling link, is left at it.
bool IsGone(const QString &strPath);
// The folder joined with a row's name by one "/".
QString FullPath(const QString &strFolder, const QString &strName);
// A path's extension: from its name's last "." on ("" when the name has none).
QString ExtensionOf(const QString &strPath);
// Shown by Show in Browser and by a step in browse mode: ".htm", ".html", ".jpg", ".jpeg", ".gif"
// (compared without case) and the extra extension exactly as typed, compared with the lower-cased
// extension (so ".PNG" or "png" accepts nothing).
bool IsListBrowsable(const QString &strPath, const QString &strExtraExt);
// The row a step reaches from the row named exactly strName: the row below it (up: above it);
// -1 when no row has that name or the row is at that end.
int StepTarget(const QStringList &listNames, const QString &strName, bool bUp);

// How a row's file is opened: in an editor (a text-file extension), started (a regular file with
// an execute bit and no text-file extension), or not at all.
enum OpenKind { OpenNothing, OpenInEditor, OpenByRunning };
OpenKind OpenKindOf(const QString &strPath);
// What Edit Item opens in an editor: a file with a text-file extension, or a regular file that
// holds text (a script such as form.cgi, deploy.sh or one without an extension). Nothing else.
bool IsEditableText(const QString &strPath);
// Edit Item is offered unless the extension is one of the executable ones.
bool CanEditItem(const QString &strPath);
} // namespace FileListRules
