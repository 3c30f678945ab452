/*
 * Lists the files below a folder with a stack of folders in place of recursion. Each folder is
 * read to its end and closed before those below it are opened, so one directory handle is open at
 * a time. Device and inode tell whether a folder was entered already, whatever path led to it. The
 * callbacks run on the calling thread, in the middle of the reading.
 */
#include "search/core/FileWalker.h"

#include <QFile>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace {
QString Reason(int nErrno)
{
    return QString::fromLocal8Bit(strerror(nErrno));
}

using CFolderId = QPair<quint64, quint64>; // device and inode
} // namespace

void CFileWalker::Walk(const QString &strFolder, const FileFn &fnFile, const ErrorFn &fnError,
                       const std::atomic_bool *pbStop) const
{
    QSet<CFolderId> setEntered;
    QList<QByteArray> listFolders;
    struct stat st;
    const QByteArray root = QFile::encodeName(strFolder);
    if (::stat(root.constData(), &st) != 0) {
        fnError(strFolder, Reason(errno));
        return;
    }
    // The top folder is entered in the set first, so a link further down that leads back to it is
    // not followed. Its own name is not tested against the skipped patterns.
    setEntered.insert({quint64(st.st_dev), quint64(st.st_ino)});
    listFolders.append(root);
    while (!listFolders.isEmpty()) {
        // Looked at once a folder, so the entries of the folder being read are still handed over
        // after a stop.
        if (pbStop && pbStop->load(std::memory_order_relaxed))
            return;
        const QByteArray folder = listFolders.takeLast();
        DIR *pDir = opendir(folder.constData());
        if (!pDir) {
            fnError(QFile::decodeName(folder), Reason(errno));
            continue;
        }
        QList<QByteArray> listBelow;
        // readdir returns null both at the end and on an error, and only errno tells them apart,
        // so it must be zero beforehand.
        errno = 0;
        while (dirent *pEntry = readdir(pDir)) {
            const char *pszName = pEntry->d_name;
            if (pszName[0] == '.' && (pszName[1] == 0 || (pszName[1] == '.' && pszName[2] == 0)))
                continue;
            QByteArray path = folder;
            // The root folder already ends in a slash: "/" and "usr" give "/usr".
            if (!path.endsWith('/'))
                path += '/';
            path += pszName;
            // The type given by the directory spares a stat call for plain files.
            unsigned char nType = pEntry->d_type;
            if (nType == DT_LNK || nType == DT_UNKNOWN) {
                // What a link points to, or what the file system did not say.
                if (::stat(path.constData(), &st) != 0) {
                    // A link that leads nowhere is no file to search.
                    if (nType != DT_LNK)
                        fnError(QFile::decodeName(path), Reason(errno));
                    errno = 0;
                    continue;
                }
                nType = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
            } else if (nType == DT_DIR && ::lstat(path.constData(), &st) != 0) {
                fnError(QFile::decodeName(path), Reason(errno));
                errno = 0;
                continue;
            }
            // For a folder, st now describes this entry, through stat for a link or unknown type
            // and lstat otherwise. The checks below rely on that. Sockets, pipes and devices fit
            // neither branch and are passed over.
            if (nType == DT_DIR) {
                // The test for an empty set is needed: Matches returns true for it, and every
                // folder would be skipped.
                if (!m_skipped.IsEmpty() && m_skipped.Matches(QFile::decodeName(pszName)))
                    continue;
                if (setEntered.contains({quint64(st.st_dev), quint64(st.st_ino)}))
                    continue;
                setEntered.insert({quint64(st.st_dev), quint64(st.st_ino)});
                listBelow.append(path);
            } else if (nType == DT_REG && (m_files.IsEmpty() || m_files.Matches(QFile::decodeName(pszName)))) {
                fnFile(path);
            }
            // The callback may have changed errno, which would look like a read error after the
            // last entry.
            errno = 0;
        }
        // Comes before closedir, which could change errno. Folders found before the error are
        // still walked.
        if (errno != 0)
            fnError(QFile::decodeName(folder), Reason(errno));
        closedir(pDir);
        // The folders are walked in the order read: the last one pushed is taken first.
        for (auto it = listBelow.crbegin(); it != listBelow.crend(); ++it)
            listFolders.append(*it);
    }
}
