#pragma once
// Copy and move of files, folders and links into a folder, as a file manager does them.
//
// - A name that exists in the target folder is a conflict; the callback answers Overwrite, Skip,
//   Rename or Cancel, each possibly for all later conflicts. Without Overwrite the existing entry is
//   untouched. Overwrite replaces a file or link in one rename (a failed copy leaves the old one);
//   a folder onto a folder merges, asking again for each name inside; a file and a folder never
//   replace each other. Rename takes the first free "name (2).ext", "name (3).ext" ..., claimed by a
//   rename that cannot replace, so two operations never take the same name.
// - Refused with a message: a folder into itself or into a folder inside it, and an item onto itself
//   (the same path, or the same file through another name). Paths are compared with links, "." and
//   ".." resolved. Moving an item to the folder it is in does nothing and counts as done. A source
//   or target whose path holds a name shown escaped (not valid UTF-8, NativeName) is refused whole.
// - Copies are built in a private folder beside the target and renamed into place when complete:
//   Cancel or a failure (a full disk) leaves nothing half written.
// - A move renames where it can (never replacing without an Overwrite answer). Across file systems
//   it copies, reads the copy back and compares it, then deletes the source; when the copy fails the
//   partial copy goes and the source stays; when the delete fails the message says the item was
//   copied but not removed.
// - Every error is a sentence "Cannot copy <path>: <reason>" (or move) given to the callback; the
//   operation goes on with the next source item, except after Cancel.
#include "panes/core/FileOpCallback.h"
#include "panes/core/PosixFiles.h"
#include "panes/core/TreeCopier.h"

#include <QString>
#include <QStringList>

class CFileOperation
{
public:
    enum Kind { Copy, Move };

    CFileOperation(Kind nKind, CFileOpCallback &callback);

    // Copies or moves each source into the folder strTo. Every path names itself (a file named "*"
    // is that file); a trailing "/" changes nothing. True when every item was done: an empty list is
    // done; an item skipped, refused, failed or cancelled is not.
    bool Run(const QStringList &listFrom, const QString &strTo);
    // Copies or moves every entry of the folder strFrom (dot entries too) into the folder strTo: the
    // whole folder's content, asked for as such.
    bool RunFolderContent(const QString &strFrom, const QString &strTo);

private:
    enum Outcome { Done, Skipped, Failed, Cancelled };
    enum Placing { NoReplace, Replace, FreeName };

    // Reports and refuses paths that hold a name the program cannot show as it is.
    bool RefusesAny(const QStringList &listPaths);
    bool RunSources(const QList<QByteArray> &sources, const QStringList &listErrors, const QString &strTo);
    Outcome RunItem(QByteArray from, const QByteArray &folder, const QByteArray &realFolder);
    Outcome Transfer(const QByteArray &from, const CEntryInfo &info, const QByteArray &to);
    Outcome Merge(const QByteArray &from, const QByteArray &to);
    Outcome MoveAcross(const QByteArray &from, const CEntryInfo &info, const QByteArray &to, Placing nPlacing);
    Outcome CopyTree(const QByteArray &from, const CEntryInfo &info, const QByteArray &to, Placing nPlacing,
                     QByteArray *pPlaced);
    bool Place(const QByteArray &from, const QByteArray &to, Placing nPlacing, bool bFolder, QByteArray *pPlaced);
    CConflictAnswer::Choice Ask(const QByteArray &from, const CEntryInfo &info, const QByteArray &to,
                                const CEntryInfo &target);
    Outcome Fail(const QByteArray &path, const QString &strReason);
    QString Verb() const;

    Kind m_nKind;
    CFileOpCallback &m_callback;
    CTreeCopier m_copier;
    bool m_bAnswerForAll = false;
    CConflictAnswer::Choice m_nAnswerForAll = CConflictAnswer::Cancel;
};
