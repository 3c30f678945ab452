/*
 * Renames an entry inside its own folder by reducing the requested path to a bare name, checking
 * that name and joining it to the source's folder again. Both entries are then looked at to choose
 * between refusing, a plain rename and one that cannot replace.
 */
#include "panes/core/FileRename.h"
#include "base/NativeName.h"
#include "panes/core/FileOpNames.h"
#include "panes/core/PosixFiles.h"

#include <QFile>

#include <cerrno>
#include <cstdio>

namespace FileRename {

bool Rename(const QString &strFrom, const QString &strTo, QString *pstrError)
{
    *pstrError = NativeName::RefusalOfAny(QStringLiteral("rename"), {strFrom, strTo});
    if (!pstrError->isEmpty())
        return false;
    const QByteArray from = FileOpNames::NativePath(strFrom);
    const QString strFolder = QFile::decodeName(PosixFiles::FolderOf(from));
    const QString strPrefix = strFolder.endsWith(QLatin1Char('/')) ? strFolder : strFolder + QLatin1Char('/');
    // From "/a/b.txt" to "/a/c.txt" leaves "c.txt". A path in another folder keeps its slashes and
    // so fails the name check below.
    const QString strName = strTo.startsWith(strPrefix) ? strTo.mid(strPrefix.size()) : strTo;
    *pstrError = FileOpNames::CheckNewName(strName);
    if (!pstrError->isEmpty())
        return false;
    const QByteArray to = PosixFiles::Join(PosixFiles::FolderOf(from), QFile::encodeName(strName));
    // An unchanged name succeeds without the disk being looked at, even if the entry is gone.
    if (to == from)
        return true;
    const CEntryInfo info = PosixFiles::Look(from);
    const CEntryInfo target = PosixFiles::Look(to);
    bool bOk = false;
    if (!info.m_bExists) {
        // Puts back the error of the first Look, since the second one may have changed errno
        // before the shared message below reads it.
        errno = info.m_nErrno;
    } else if (target.m_bExists && !target.SameObject(info)) {
        *pstrError = QStringLiteral("%1 already exists.").arg(PosixFiles::Shown(to));
        return false;
    } else if (target.m_bExists) {
        // The same file under a name that differs only in case, on a file system that ignores case.
        bOk = ::rename(from.constData(), to.constData()) == 0;
    } else {
        bOk = PosixFiles::RenameNoReplace(from, to);
    }
    if (!bOk)
        *pstrError = QStringLiteral("Cannot rename %1: %2").arg(PosixFiles::Shown(from), PosixFiles::ErrnoText(errno));
    return bOk;
}

} // namespace FileRename
