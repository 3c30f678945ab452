// First, plain form of the file operations; replaced by the full module.
#include "panes/ui/ShellFileOps.h"
#include "app/core/FileName.h"
#include "app/frame/Prompt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QStringList Expand(const QStringList &listFrom)
{
    QStringList list;
    for (const QString &strFrom : listFrom) {
        if (strFrom.endsWith(QStringLiteral("/*.*")) || strFrom.endsWith(QStringLiteral("/*"))) {
            const QDir dir(strFrom.left(strFrom.lastIndexOf(QLatin1Char('/'))));
            for (const QString &strName :
                 dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
                list << dir.filePath(strName);
        } else {
            list << strFrom;
        }
    }
    return list;
}

bool CopyOne(const QString &strFrom, const QString &strTo)
{
    const QFileInfo fi(strFrom);
    if (fi.isDir() && !fi.isSymLink()) {
        if (!QDir().mkpath(strTo))
            return false;
        bool bOk = true;
        for (const QString &strName :
             QDir(strFrom).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            bOk = CopyOne(strFrom + QLatin1Char('/') + strName, strTo + QLatin1Char('/') + strName) && bOk;
        return bOk;
    }
    return QFile::copy(strFrom, strTo);
}
} // namespace

bool CShellFileOps::ShellCopyFiles(QWidget *, const QStringList &listFrom, const QString &strTo)
{
    bool bOk = true;
    for (const QString &strFrom : Expand(listFrom))
        bOk = CopyOne(strFrom, strTo + QLatin1Char('/') + QFileInfo(strFrom).fileName()) && bOk;
    return bOk;
}

bool CShellFileOps::ShellCopyList(QWidget *pOwner, const QStringList &listFrom, const QString &strTo, int)
{
    return ShellCopyFiles(pOwner, listFrom, strTo);
}

bool CShellFileOps::ShellMoveFiles(QWidget *, const QStringList &listFrom, const QString &strTo)
{
    bool bOk = true;
    for (const QString &strFrom : Expand(listFrom))
        bOk = QFile::rename(strFrom, strTo + QLatin1Char('/') + QFileInfo(strFrom).fileName()) && bOk;
    return bOk;
}

bool CShellFileOps::MoveDirectory(QWidget *pOwner, const QString &strFrom, const QString &strTo)
{
    return ShellMoveFiles(pOwner, {strFrom}, strTo);
}

bool CShellFileOps::ShellRenameFiles(QWidget *, const QString &strFrom, const QString &strTo)
{
    const QString strProblem = CheckNewName(QFileInfo(strTo).fileName());
    if (!strProblem.isEmpty()) {
        CPrompt::MessageBox(strProblem, QMessageBox::Ok, QMessageBox::Warning);
        return false;
    }
    return QFile::rename(strFrom, strTo);
}

bool CShellFileOps::ShellDeleteItems(QWidget *, const QStringList &listItems, int)
{
    bool bOk = true;
    for (const QString &strPath : listItems)
        bOk = CFileName::MoveToTrash(strPath) && bOk;
    return bOk;
}

QString CShellFileOps::CheckNewName(const QString &strName)
{
    if (strName.isEmpty() || strName == QLatin1String(".") || strName == QLatin1String("..") ||
        strName.contains(QLatin1Char('/')) || strName.contains(QChar(0)) || QFile::encodeName(strName).size() > 255)
        return QStringLiteral("\"%1\" cannot be used as a name.").arg(strName);
    return QString();
}
