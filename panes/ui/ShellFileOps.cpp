/*
 * Puts name checks, questions and messages around the file operations of panes/core. Paths pass
 * NameRefusal before anything is changed, and a refusal ends the request with false. Copies and
 * moves meet in RunTransfer, a rename is announced through CRenameNotice once it is done, and a
 * delete asks the user before FileTrash gets the items.
 */
#include "panes/ui/ShellFileOps.h"
#include "frame/NameRefusal.h"
#include "frame/Prompt.h"
#include "panes/core/FileOpNames.h"
#include "panes/core/FileOperation.h"
#include "panes/core/FileRename.h"
#include "panes/core/FileTrash.h"
#include "panes/ui/FileOpPrompts.h"
#include "panes/ui/RenameNotice.h"

#include <QDir>
#include <QFileInfo>

namespace {
bool RunTransfer(QWidget *pOwner, CFileOperation::Kind nKind, const QStringList &listFrom, const QString &strTo)
{
    const QString strVerb = nKind == CFileOperation::Copy ? QStringLiteral("copy") : QStringLiteral("move");
    // The target folder is checked together with the sources, so one refused name on either side
    // stops the whole request before the transfer starts.
    if (NameRefusal::Refused(strVerb, listFrom + QStringList(strTo)))
        return false;
    CFileOpPrompts prompts(pOwner,
                           nKind == CFileOperation::Copy ? QStringLiteral("Copying") : QStringLiteral("Moving"));
    return CFileOperation(nKind, prompts).Run(listFrom, strTo);
}
} // namespace

bool CShellFileOps::ShellCopyFiles(QWidget *pOwner, const QStringList &listFrom, const QString &strTo)
{
    return RunTransfer(pOwner, CFileOperation::Copy, listFrom, strTo);
}

// The last argument is ignored: the result is that of ShellCopyFiles whatever code is passed.
bool CShellFileOps::ShellCopyList(QWidget *pOwner, const QStringList &listFrom, const QString &strTo, int)
{
    return ShellCopyFiles(pOwner, listFrom, strTo);
}

bool CShellFileOps::ShellMoveFiles(QWidget *pOwner, const QStringList &listFrom, const QString &strTo)
{
    return RunTransfer(pOwner, CFileOperation::Move, listFrom, strTo);
}

bool CShellFileOps::MoveDirectory(QWidget *pOwner, const QString &strFrom, const QString &strTo)
{
    return ShellMoveFiles(pOwner, {strFrom}, strTo);
}

bool CShellFileOps::ShellRenameFiles(QWidget *, const QString &strFrom, const QString &strTo)
{
    if (NameRefusal::Refused(QStringLiteral("rename"), {strFrom, strTo}))
        return false;
    QString strError;
    if (FileRename::Rename(strFrom, strTo, &strError)) {
        // Sent after the disk has changed, so a listener that reads the folder again in response
        // finds the new name there.
        emit CRenameNotice::Instance().Renamed(strFrom, strTo);
        return true;
    }
    CPrompt::MessageBox(strError, QMessageBox::Ok, QMessageBox::Warning);
    return false;
}

bool CShellFileOps::ShellDeleteItems(QWidget *pOwner, const QStringList &listItems, int)
{
    // Leaves before the question, which would otherwise ask about 0 items, and reports success
    // because nothing was left to do.
    if (listItems.isEmpty())
        return true;
    if (NameRefusal::Refused(QStringLiteral("delete"), listItems))
        return false;
    // cleanPath drops a trailing slash first, since fileName() of "/a/docs/" is empty, while
    // "/a/docs" gives "docs" for the question.
    const QString strQuestion = listItems.size() == 1
                                    ? QStringLiteral("Move \"%1\" to the trash?")
                                          .arg(FileOpNames::Shown(QFileInfo(QDir::cleanPath(listItems[0])).fileName()))
                                    : QStringLiteral("Move these %1 items to the trash?").arg(listItems.size());
    if (CPrompt::MessageBox(strQuestion, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question) != QMessageBox::Yes)
        return false;
    CFileOpPrompts prompts(pOwner, QStringLiteral("Deleting"));
    return FileTrash::DeleteItems(listItems, prompts);
}

QString CShellFileOps::CheckNewName(const QString &strName)
{
    return FileOpNames::CheckNewName(strName);
}
