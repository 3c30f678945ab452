/*
 * Wraps the system calls on byte paths for the copy, move, rename and delete code. Join, NameOf
 * and FolderOf split and build paths as plain bytes, Look feeds the tree walks, and TreeSize and
 * RemoveTree call themselves for each folder entry. Failures are passed on through errno or a text
 * made from it, so errno is saved wherever later work could change it.
 */
#include "panes/core/PosixFiles.h"
#include "base/NativeFolder.h"
#include "panes/core/FileOpNames.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace PosixFiles {

QString ErrnoText(int nErrno)
{
    return QString::fromLocal8Bit(std::strerror(nErrno));
}

QString Shown(const QByteArray &path)
{
    return FileOpNames::Shown(NativeName::Shown(path));
}

QByteArray Join(const QByteArray &folder, const QByteArray &name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QByteArray NameOf(const QByteArray &path)
{
    // Without a slash lastIndexOf gives -1 and the whole path is the name; "a/b/" gives an empty
    // one.
    return path.mid(path.lastIndexOf('/') + 1);
}

QByteArray FolderOf(const QByteArray &path)
{
    // "x" gives ".", "/x" gives "/" and "/a/b" gives "/a", so the result can be passed to a system
    // call as it is.
    const qsizetype nSlash = path.lastIndexOf('/');
    if (nSlash < 0)
        return QByteArrayLiteral(".");
    return nSlash == 0 ? QByteArrayLiteral("/") : path.left(nSlash);
}

CEntryInfo Look(const QByteArray &path)
{
    CEntryInfo info;
    struct stat st;
    if (::lstat(path.constData(), &st) != 0) {
        // Kept in the result so that the reason survives later calls.
        info.m_nErrno = errno;
        return info;
    }
    info.m_bExists = true;
    info.m_nDevice = st.st_dev;
    info.m_nInode = st.st_ino;
    info.m_nMode = st.st_mode;
    info.m_nSize = qint64(st.st_size);
    info.m_mtime = st.st_mtim;
    return info;
}

bool ListFolder(const QByteArray &folder, QList<QByteArray> *pNames)
{
    QList<CNativeEntry> entries;
    const bool bRead = NativeFolder::Read(folder, &entries);
    const int nErrno = errno;
    // A listing that broke off midway still hands over the names it found but returns false. With
    // no names at all, *pNames is left as it was.
    if (!bRead && entries.isEmpty())
        return false;
    pNames->clear();
    for (const CNativeEntry &entry : entries)
        pNames->append(entry.m_name);
    std::sort(pNames->begin(), pNames->end());
    errno = nErrno;
    return bRead;
}

QByteArray RealFolder(const QByteArray &folder)
{
    // With a null buffer realpath allocates the result, which has to be freed here.
    char *pReal = ::realpath(folder.constData(), nullptr);
    if (!pReal)
        return QByteArray();
    const QByteArray real(pReal);
    std::free(pReal);
    return real;
}

QByteArray RealEntry(const QByteArray &path)
{
    const QByteArray folder = RealFolder(FolderOf(path));
    return folder.isEmpty() ? QByteArray() : Join(folder, NameOf(path));
}

// A folder that cannot be fully listed adds nothing, and a file with several hard links in the
// tree is counted once for each.
qint64 TreeSize(const QByteArray &path)
{
    const CEntryInfo info = Look(path);
    if (!info.IsFolder())
        return info.IsFile() ? info.m_nSize : 0;
    qint64 nSize = 0;
    QList<QByteArray> names;
    if (ListFolder(path, &names)) {
        for (const QByteArray &name : names)
            nSize += TreeSize(Join(path, name));
    }
    return nSize;
}

bool RenameNoReplace(const QByteArray &from, const QByteArray &to)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // Other errors are the answer; these say the file system does not know the flag.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;
#endif
    struct stat st;
    // lstat also finds a link whose target is missing, which the rename would otherwise replace.
    if (::lstat(to.constData(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.constData(), to.constData()) == 0;
}

// Empties a folder before rmdir, which refuses one that still has entries. The first failure ends
// the whole removal, with what was already removed gone, and the message names the entry that
// failed rather than the top folder.
bool RemoveTree(const QByteArray &path, QString *pstrError)
{
    const CEntryInfo info = Look(path);
    bool bOk = info.m_bExists;
    if (bOk && info.IsFolder()) {
        QList<QByteArray> names;
        bOk = ListFolder(path, &names);
        for (qsizetype i = 0; bOk && i < names.size(); ++i) {
            if (!RemoveTree(Join(path, names[i]), pstrError))
                return false;
        }
        bOk = bOk && ::rmdir(path.constData()) == 0;
    } else if (bOk) {
        bOk = ::unlink(path.constData()) == 0;
    } else {
        errno = info.m_nErrno;
    }
    if (!bOk && pstrError)
        *pstrError = QStringLiteral("%1: %2").arg(Shown(path), ErrnoText(errno));
    return bOk;
}

} // namespace PosixFiles
