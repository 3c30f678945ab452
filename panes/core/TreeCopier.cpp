/*
 * Copies an entry by its type and keeps what is needed to finish the folders later. Copy resets
 * the folder list and starts CopyEntry, which hands over to CopyFolder, CopyLink or CopyFile;
 * CopyFolder calls CopyEntry again for each child. The first result other than Done ends the whole
 * walk, and Fail keeps the path and reason for the caller. Folders stay at mode 0700 until
 * FinishFolders is called, which must happen before the next Copy clears the list. The byte counts
 * are not reset, so one copier can report progress over several Copy calls.
 */
#include "panes/core/TreeCopier.h"
#include "panes/core/FileOpCallback.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr qsizetype ChunkSize = 1 << 20;

// Owns a file handle; Close reports what the close said.
class CFd
{
public:
    explicit CFd(int fd) : m_fd(fd) {}
    ~CFd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CFd(const CFd &) = delete;
    CFd &operator=(const CFd &) = delete;
    int Get() const { return m_fd; }
    bool Close()
    {
        const int fd = m_fd;
        // Cleared before the close, so the destructor cannot close the same number again, even
        // when this close fails.
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool WriteAll(int fd, const char *p, qsizetype nLeft)
{
    while (nLeft > 0) {
        // write may take fewer bytes than asked for; the loop moves on by what was taken and
        // repeats a call broken off by a signal.
        const ssize_t n = ::write(fd, p, size_t(nLeft));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so one is set here to give the caller a reason.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        p += n;
        nLeft -= n;
    }
    return true;
}

// Up to ChunkSize bytes from the offset (fewer only at the end of the file); -1 on error.
qsizetype ReadChunkAt(int fd, char *p, off_t nOffset)
{
    qsizetype nGot = 0;
    while (nGot < ChunkSize) {
        // pread leaves the file position alone, and the loop fills up short reads, so two files
        // read at the same offset give chunks of equal length unless their sizes differ.
        const ssize_t n = ::pread(fd, p + nGot, size_t(ChunkSize - nGot), nOffset + nGot);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        nGot += n;
    }
    return nGot;
}
} // namespace

CTreeCopier::CTreeCopier(CFileOpCallback &callback, bool bVerify)
    : m_callback(callback), m_bVerify(bVerify), m_buffer(ChunkSize, Qt::Uninitialized)
{
    // Only VerifyData uses the second buffer, so it is allocated only when verification is on.
    if (m_bVerify)
        m_bufferBack = QByteArray(ChunkSize, Qt::Uninitialized);
}

CTreeCopier::Result CTreeCopier::Copy(const QByteArray &from, const CEntryInfo &info, const QByteArray &to)
{
    // CopyFolder cuts this prefix off the paths it records, so it must be set before the walk
    // starts.
    m_top = to;
    m_listFolders.clear();
    return CopyEntry(from, info, to);
}

bool CTreeCopier::FinishFolders(const QByteArray &top)
{
    // Deepest first, so that a folder without search permission does not shut its children off.
    for (qsizetype i = m_listFolders.size() - 1; i >= 0; --i) {
        // The stored paths are relative because the tree has been renamed since: copied to "/s/a",
        // a folder "/s/a/b" is stored as "/b" and found at "/t/a/b" when top is "/t/a". The top
        // folder itself is stored as an empty path.
        const QByteArray path = top + m_listFolders[i].first;
        if (::chmod(path.constData(), m_listFolders[i].second) != 0) {
            FailErrno(path);
            return false;
        }
    }
    return true;
}

CTreeCopier::Result CTreeCopier::CopyEntry(const QByteArray &from, const CEntryInfo &info, const QByteArray &to)
{
    if (info.IsFolder())
        return CopyFolder(from, info, to);
    if (info.IsLink())
        return CopyLink(from, info, to);
    if (info.IsFile())
        return CopyFile(from, info, to);
    return Fail(from, QStringLiteral("it is not a file, folder or link"));
}

CTreeCopier::Result CTreeCopier::CopyFolder(const QByteArray &from, const CEntryInfo &info, const QByteArray &to)
{
    // The source's mode may forbid the owner to write, which would stop the children from being
    // created; mkdir also fails if the path already exists.
    if (::mkdir(to.constData(), 0700) != 0)
        return FailErrno(from);
    // Set-user and set-group bits are not handed on to copies.
    m_listFolders.append({to.mid(m_top.size()), info.m_nMode & 01777});
    QList<QByteArray> names;
    // The names are read in full and the folder closed before the walk goes down, so a deep tree
    // does not hold one open folder per level.
    if (!PosixFiles::ListFolder(from, &names))
        return FailErrno(from);
    for (const QByteArray &name : names) {
        const QByteArray child = PosixFiles::Join(from, name);
        const CEntryInfo childInfo = PosixFiles::Look(child);
        // An entry that vanished since the listing fails the copy instead of being left out
        // silently.
        if (!childInfo.m_bExists)
            return Fail(child, PosixFiles::ErrnoText(childInfo.m_nErrno));
        const Result nResult = CopyEntry(child, childInfo, PosixFiles::Join(to, name));
        if (nResult != Done)
            return nResult;
    }
    return Done;
}

CTreeCopier::Result CTreeCopier::CopyLink(const QByteArray &from, const CEntryInfo &info, const QByteArray &to)
{
    QByteArray target(PATH_MAX + 1, Qt::Uninitialized);
    const ssize_t n = ::readlink(from.constData(), target.data(), size_t(target.size()));
    if (n < 0)
        return FailErrno(from);
    // readlink writes no closing zero byte, so the length it returns marks the end of the target.
    target.truncate(n);
    if (::symlink(target.constData(), to.constData()) != 0)
        return FailErrno(from);
    // The access time is left as it is; AT_SYMLINK_NOFOLLOW below makes the time apply to the link
    // and not to its target.
    const struct timespec times[2] = {{0, UTIME_OMIT}, info.m_mtime};
    if (::utimensat(AT_FDCWD, to.constData(), times, AT_SYMLINK_NOFOLLOW) != 0)
        return FailErrno(from);
    return Done;
}

CTreeCopier::Result CTreeCopier::CopyFile(const QByteArray &from, const CEntryInfo &, const QByteArray &to)
{
    // Opened without following a link and without blocking, then checked again: the entry may have
    // been swapped for a link or a pipe since it was looked at.
    CFd in(::open(from.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st;
    if (in.Get() < 0 || ::fstat(in.Get(), &st) != 0)
        return FailErrno(from);
    if (!S_ISREG(st.st_mode))
        return Fail(from, QStringLiteral("it is not a regular file"));
    if (!Report(from))
        return Cancelled;
    // O_EXCL refuses an existing entry. The file is opened for reading too, because VerifyData
    // reads it back through this handle, and mode 0600 keeps it to the owner until the real mode
    // is set.
    CFd out(::open(to.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (out.Get() < 0)
        return FailErrno(from);
    Result nResult = CopyData(in.Get(), out.Get(), from);
    if (nResult != Done)
        return nResult;
    const struct timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
    // The time is set after the last write, which would change it again. The mask keeps the
    // permission and sticky bits only: 04755 becomes 0755. fsync reports write errors that the
    // system had put off.
    if (::fchmod(out.Get(), st.st_mode & 01777) != 0 || ::futimens(out.Get(), times) != 0 || ::fsync(out.Get()) != 0)
        return FailErrno(from);
    if (m_bVerify && (nResult = VerifyData(in.Get(), out.Get(), from)) != Done)
        return nResult;
    // Closed by hand because the destructor would drop an error that close reports.
    if (!out.Close())
        return FailErrno(from);
    return Done;
}

CTreeCopier::Result CTreeCopier::CopyData(int fdIn, int fdOut, const QByteArray &from)
{
    for (;;) {
        const ssize_t n = ::read(fdIn, m_buffer.data(), size_t(ChunkSize));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || (n > 0 && !WriteAll(fdOut, m_buffer.constData(), n)))
            return FailErrno(from);
        if (n == 0)
            return Done;
        // Counted only after the chunk is written, so the progress never runs ahead of the data
        // handed to the system.
        m_nDone += n;
        if (!Report(from))
            return Cancelled;
    }
}

CTreeCopier::Result CTreeCopier::VerifyData(int fdIn, int fdOut, const QByteArray &from)
{
    for (off_t nOffset = 0;;) {
        const qsizetype nSource = ReadChunkAt(fdIn, m_buffer.data(), nOffset);
        // After a failed source read the copy is not read, which keeps errno for FailErrno.
        const qsizetype nCopy = nSource < 0 ? 0 : ReadChunkAt(fdOut, m_bufferBack.data(), nOffset);
        if (nSource < 0 || nCopy < 0)
            return FailErrno(from);
        if (nSource != nCopy || std::memcmp(m_buffer.constData(), m_bufferBack.constData(), size_t(nCopy)) != 0)
            return Fail(from, QStringLiteral("the copy differs from the original"));
        // The lengths were found equal above, so 0 here means that both files ended together.
        if (nSource == 0)
            return Done;
        nOffset += nSource;
        // m_nDone stays as it is during the check; the call keeps the callback informed and lets
        // it cancel.
        if (!Report(from))
            return Cancelled;
    }
}

bool CTreeCopier::Report(const QByteArray &from)
{
    return m_callback.Progress(m_nDone, m_nTotal, QFile::decodeName(from));
}

CTreeCopier::Result CTreeCopier::Fail(const QByteArray &path, const QString &strReason)
{
    m_failedPath = path;
    m_strReason = strReason;
    return Failed;
}

CTreeCopier::Result CTreeCopier::FailErrno(const QByteArray &path)
{
    // Reads errno as the failed call left it, so no other call may come between the failure and
    // this one.
    return Fail(path, PosixFiles::ErrnoText(errno));
}
