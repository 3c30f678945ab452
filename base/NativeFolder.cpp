/*
 * Lists folders through the POSIX calls so that names stay raw bytes. The public functions share
 * one reading loop and differ in how the path arrives and when reading stops.
 */
#include "base/NativeFolder.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace NativeFolder {
namespace {
bool IsDotOrDotDot(const char *pszName)
{
    return std::strcmp(pszName, ".") == 0 || std::strcmp(pszName, "..") == 0;
}

// Reads entries until nMax are read (-1: all).
bool ReadUpTo(const QByteArray &folder, QList<CNativeEntry> *pEntries, qsizetype nMax)
{
    DIR *pDir = folder.isEmpty() ? nullptr : ::opendir(folder.constData());
    if (!pDir)
        return false;
    int nErrno = 0;
    while (nMax < 0 || pEntries->size() < nMax) {
        // readdir returns null both at the end and on an error; only an errno cleared beforehand
        // tells them apart.
        errno = 0;
        const dirent *pEntry = ::readdir(pDir);
        if (!pEntry) {
            nErrno = errno;
            break;
        }
        // Skipped before being counted, so HasEntries does not take "." for content.
        if (IsDotOrDotDot(pEntry->d_name))
            continue;
        CNativeEntry entry;
        entry.m_name = QByteArray(pEntry->d_name);
        // The kind comes with the name; only links and file systems that do not tell cost a stat().
        if (pEntry->d_type == DT_LNK || pEntry->d_type == DT_UNKNOWN) {
            struct stat st = {};
            // Flag 0 follows links; a link whose target is gone fails the call and counts as no
            // folder.
            entry.m_bFolder = ::fstatat(::dirfd(pDir), pEntry->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
        } else {
            entry.m_bFolder = pEntry->d_type == DT_DIR;
        }
        pEntries->append(entry);
    }
    ::closedir(pDir);
    // Put back because closedir may have changed it.
    errno = nErrno;
    return nErrno == 0;
}
} // namespace

bool Read(const QByteArray &folder, QList<CNativeEntry> *pEntries)
{
    // The loop appends and counts what the list already holds, so old entries must go first.
    pEntries->clear();
    return ReadUpTo(folder, pEntries, -1);
}

bool Read(const QString &strFolder, QList<CNativeEntry> *pEntries)
{
    return Read(NativeName::ListingPath(strFolder), pEntries);
}

bool HasEntries(const QString &strFolder)
{
    QList<CNativeEntry> entries;
    // The result is ignored: a folder that cannot be opened reads as having no entries.
    ReadUpTo(NativeName::ListingPath(strFolder), &entries, 1);
    return !entries.isEmpty();
}

} // namespace NativeFolder
