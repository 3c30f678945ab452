/*
 * Records what a path names at one moment and tells later whether it has changed. Look gathers the
 * link and stat fields; Capture adds a hash of the bytes on disk, while WithBytes hashes bytes the
 * caller already holds. CompareWith is called on the newer record with the older one as argument,
 * and prefers hashes to stat fields.
 */
#include "base/FileIdentity.h"

#include <QCryptographicHash>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
qint64 MTimeNsOf(const struct stat &st)
{
    // Seconds and nanoseconds are joined into one number: 2 s and 5 ns give 2000000005.
    return qint64(st.st_mtim.tv_sec) * 1000000000 + qint64(st.st_mtim.tv_nsec);
}

// The hash of what the descriptor holds from its start; empty when a read fails.
QByteArray HashOfFile(int fd)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    QByteArray buf(1 << 20, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::read(fd, buf.data(), size_t(buf.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return QByteArray();
        if (n == 0)
            break;
        hash.addData(QByteArrayView(buf.constData(), qsizetype(n)));
    }
    return hash.result();
}
} // namespace

QByteArray CFileIdentity::HashOf(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5);
}

// On return *pnFd is either -1 or an open descriptor of a regular file, which the caller must
// close.
CFileIdentity CFileIdentity::Look(const QString &strPath, bool bOpen, int *pnFd)
{
    CFileIdentity id;
    *pnFd = -1;
    const QByteArray name = QFile::encodeName(strPath);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0)
        return id;
    // The link is noted first, because the later fstat or stat overwrites st with the fields of
    // its target.
    if (S_ISLNK(st.st_mode)) {
        id.m_bLink = true;
        id.m_strLinkTarget = QFile::symLinkTarget(strPath);
    }
    // The file is opened without waiting (a pipe put in its place must not block) and its fields
    // are taken from the open file, so that they belong to the bytes hashed.
    int fd = bOpen ? ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    if (fd >= 0 && ::fstat(fd, &st) != 0) {
        ::close(fd);
        fd = -1;
    }
    // Without a descriptor the fields come from the path, so a file that cannot be opened still
    // gets its stat fields.
    if (fd < 0 && ::stat(name.constData(), &st) != 0)
        return id; // a link whose target is gone: nothing to read under the name
    id.m_nKind = S_ISREG(st.st_mode) ? Regular : Other;
    id.m_nDev = quint64(st.st_dev);
    id.m_nInode = quint64(st.st_ino);
    id.m_nSize = qint64(st.st_size);
    id.m_nMTimeNs = MTimeNsOf(st);
    if (fd >= 0 && id.m_nKind != Regular) {
        ::close(fd);
        fd = -1;
    }
    *pnFd = fd;
    return id;
}

CFileIdentity CFileIdentity::Capture(const QString &strPath)
{
    int fd = -1;
    CFileIdentity id = Look(strPath, true, &fd);
    if (fd >= 0) {
        // A larger file, or one whose read fails, keeps an empty hash, and CompareWith then falls
        // back to the stat fields.
        if (id.m_nSize <= kHashLimit)
            id.m_hash = HashOfFile(fd);
        ::close(fd);
    }
    return id;
}

CFileIdentity CFileIdentity::WithBytes(const QString &strPath, const QByteArray &data)
{
    int fd = -1;
    CFileIdentity id = Look(strPath, false, &fd);
    if (id.m_nKind == Regular && data.size() <= kHashLimit)
        id.m_hash = HashOf(data);
    return id;
}

bool CFileIdentity::SameStat(const CFileIdentity &other) const
{
    return m_nKind == other.m_nKind && m_bLink == other.m_bLink && m_strLinkTarget == other.m_strLinkTarget &&
           m_nDev == other.m_nDev && m_nInode == other.m_nInode && m_nSize == other.m_nSize &&
           m_nMTimeNs == other.m_nMTimeNs;
}

EFileChange CFileIdentity::CompareWith(const CFileIdentity &recorded) const
{
    if (m_nKind == Missing)
        return recorded.m_nKind == Missing ? EFileChange::Unchanged : EFileChange::Deleted;
    if (m_nKind == Other)
        return recorded.m_nKind == Other ? EFileChange::Unchanged : EFileChange::NotAFile;
    // A link pointed at another target counts as changed even when both targets hold equal bytes.
    if (recorded.m_nKind != Regular || m_bLink != recorded.m_bLink || m_strLinkTarget != recorded.m_strLinkTarget)
        return EFileChange::Changed;
    // With both hashes present, time and inode are ignored, so a file rewritten with the same
    // bytes is unchanged. An empty file still has a non-empty hash, so isEmpty means only that
    // none was taken.
    if (!m_hash.isEmpty() && !recorded.m_hash.isEmpty())
        return m_nSize == recorded.m_nSize && m_hash == recorded.m_hash ? EFileChange::Unchanged : EFileChange::Changed;
    // With a hash missing on either side, a new modification time alone is enough to report a
    // change.
    return SameStat(recorded) ? EFileChange::Unchanged : EFileChange::Changed;
}
