#pragma once
// The file operations every tree and list of the program calls: copy, move, rename and delete of
// files and folders, with the questions and progress a user expects of a file manager. A name
// conflict asks Overwrite / Skip / Rename / Cancel (with "for all"); a folder copied or moved into
// itself and a file onto itself are refused; a move across file systems copies, verifies, then
// deletes the source; links are copied as links; every error names the path and the reason; long
// work shows progress with Cancel, and Cancel leaves no half-written file. Deleting goes to the
// desktop trash and asks before a permanent delete when the trash cannot take an item.
//
// Every message and question goes through CPrompt. pOwner is the window the dialogs belong to
// (null: the main window). Every path names itself ("folder/*" is the entry named "*"); the whole
// content of a folder is a request of its own. Results: true when every item was done (an empty
// source list is done).
#include <QString>
#include <QStringList>

class QWidget;

class CShellFileOps
{
public:
    // Copies each source (file, folder with its whole content, or link) into the folder strTo.
    static bool ShellCopyFiles(QWidget *pOwner, const QStringList &listFrom, const QString &strTo);
    // The pending copy list of the List bar into a folder; nCode is kept for the callers (2).
    static bool ShellCopyList(QWidget *pOwner, const QStringList &listFrom, const QString &strTo, int nCode = 2);
    // Moves each source into the folder strTo.
    static bool ShellMoveFiles(QWidget *pOwner, const QStringList &listFrom, const QString &strTo);
    // Moves one file or folder into the folder strTo (the tree's drag and drop).
    static bool MoveDirectory(QWidget *pOwner, const QString &strFrom, const QString &strTo);
    // Renames strFrom to the full path strTo (same folder). The new name is checked first (not empty,
    // ".", "..", no "/" or NUL, at most 255 bytes); an existing target is refused with a message; a
    // change of case only works. False, after a message, when nothing was renamed.
    static bool ShellRenameFiles(QWidget *pOwner, const QString &strFrom, const QString &strTo);
    static bool ShellRenameDirectory(QWidget *pOwner, const QString &strFrom, const QString &strTo)
    {
        return ShellRenameFiles(pOwner, strFrom, strTo);
    }
    // Asks once, then moves the items to the trash; an item the trash cannot take is deleted for
    // good only after a second question. Callers test afterwards which items are gone.
    static bool ShellDeleteItems(QWidget *pOwner, const QStringList &listItems, int nFlag = 0);

    // The text of the problem with a new name, or empty when the name can be used.
    static QString CheckNewName(const QString &strName);
};
