#include "base/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <climits>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileBytes {
namespace {
QString Fail(QString *pstrError, const QString &strPath, const QString &strReason)
{
    if (pstrError)
        *pstrError = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(strPath), strReason);
    return QString();
}

QString ErrnoText(int nErr)
{
    return QString::fromLocal8Bit(std::strerror(nErr));
}

} // namespace

bool WriteAndSync(int fd, const QByteArray &data, const QString &strPath, QString *pstrError)
{
    const char *p = data.constData();
    qsizetype nLeft = data.size();
    while (nLeft > 0) {
        const ssize_t n = ::write(fd, p, size_t(qMin<qsizetype>(nLeft, 1 << 20)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Fail(pstrError, strPath, ErrnoText(errno));
            return false;
        }
        p += n;
        nLeft -= n;
    }
    if (::fsync(fd) != 0) {
        Fail(pstrError, strPath, ErrnoText(errno));
        return false;
    }
    return true;
}

bool ReadRegularFile(const QString &strPath, QByteArray *pData, QString *pstrError)
{
    const QByteArray name = QFile::encodeName(strPath);
    struct stat st;
    if (::stat(name.constData(), &st) != 0) {
        Fail(pstrError, strPath, ErrnoText(errno));
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        Fail(pstrError, strPath,
             S_ISDIR(st.st_mode) ? QStringLiteral("this is a folder, not a file")
                                 : QStringLiteral("this is not a regular file"));
        return false;
    }
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) {
        Fail(pstrError, strPath, file.errorString());
        return false;
    }
    // Read to the end rather than by the reported size: /proc files report 0 and files can grow.
    QByteArray data;
    data.reserve(qsizetype(st.st_size));
    char buf[1 << 16];
    for (;;) {
        const qint64 n = file.read(buf, sizeof buf);
        if (n < 0) {
            Fail(pstrError, strPath, file.errorString());
            return false;
        }
        if (n == 0)
            break;
        data.append(buf, qsizetype(n));
    }
    *pData = std::move(data);
    return true;
}

namespace {
// What the name of a save's temporary file ends in: the process that writes it, then the random
// part QTemporaryFile puts in place of the X's.
const QString kTempMark = QStringLiteral(".tarnbeck");

// The name of the temporary file a save writes beside strPath: hidden, after the file's own name
// (unless that would be longer than a name may be), and naming this process, so that a later start
// can tell a file left by a save that never ended from one a running save is writing.
QString TemporaryPattern(const QFileInfo &info)
{
    const QString strSuffix = kTempMark + QString::number(::getpid()) + QStringLiteral(".XXXXXX");
    QString strName = QStringLiteral(".") + info.fileName();
    if (QFile::encodeName(strName + strSuffix).size() > NAME_MAX)
        strName = QStringLiteral(".save");
    return info.absolutePath() + QLatin1Char('/') + strName + strSuffix;
}

bool ProcessRuns(qint64 nPid)
{
    // Signal 0 only asks whether the process exists; EPERM means it does, as another user's.
    return nPid > 0 && nPid <= INT_MAX && (::kill(pid_t(nPid), 0) == 0 || errno == EPERM);
}

// ReplaceFile with the mode the new file gets (-1: the usual mode for the user's umask).
// *pbPlacing tells a failure to put the finished file in place from one to write it.
bool ReplaceFileWithMode(const QString &strPath, const QByteArray &data, QString *pstrError, int nMode,
                         bool *pbPlacing = nullptr)
{
    if (pbPlacing)
        *pbPlacing = false;
    const QFileInfo info(strPath);
    // A link of that name is replaced (never followed); a folder, pipe or device is left alone.
    struct stat st;
    if (::lstat(QFile::encodeName(strPath).constData(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        Fail(pstrError, strPath,
             S_ISDIR(st.st_mode) ? QStringLiteral("a folder of that name exists")
                                 : QStringLiteral("this is not a regular file"));
        return false;
    }
    QTemporaryFile temp(TemporaryPattern(info));
    if (!temp.open()) {
        Fail(pstrError, strPath, temp.errorString());
        return false;
    }
    // New files get the usual mode for the user's umask, not the private mode of a temporary file,
    // unless a mode is asked for.
    if (nMode < 0) {
        const mode_t nMask = ::umask(0);
        ::umask(nMask);
        nMode = int(0666 & ~nMask);
    }
    if (::fchmod(temp.handle(), mode_t(nMode)) != 0) {
        Fail(pstrError, strPath, ErrnoText(errno));
        return false;
    }
    if (!WriteAndSync(temp.handle(), data, strPath, pstrError))
        return false;
    if (::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(strPath).constData()) != 0) {
        Fail(pstrError, strPath, ErrnoText(errno));
        if (pbPlacing)
            *pbPlacing = true;
        return false;
    }
    temp.setAutoRemove(false);
    return true;
}

// The file a save of strPath writes: through a chain of symlinks to the file at its end.
QString LinkedFile(const QString &strPath)
{
    QString strFile = QFileInfo(strPath).absoluteFilePath();
    for (int nHops = 0; nHops < 40 && QFileInfo(strFile).isSymLink(); ++nHops)
        strFile = QFileInfo(strFile).symLinkTarget();
    return strFile;
}
} // namespace

bool SaveFileSafely(const QString &strPath, const QByteArray &data, QString *pstrError, bool *pbPlacing)
{
    if (pbPlacing)
        *pbPlacing = false;
    const QString strFile = LinkedFile(strPath);
    const QByteArray file = QFile::encodeName(strFile);
    struct stat st;
    int nMode = -1;
    if (::stat(file.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            Fail(pstrError, strPath,
                 S_ISDIR(st.st_mode) ? QStringLiteral("a folder of that name exists")
                                     : QStringLiteral("this is not a regular file"));
            return false;
        }
        // A file the user may not write is not replaced behind its back, though its folder would allow it.
        if (::access(file.constData(), W_OK) != 0) {
            Fail(pstrError, strPath, ErrnoText(errno));
            return false;
        }
        nMode = int(st.st_mode & 07777);
    } else if (errno != ENOENT) {
        // A loop of links, or a folder on the way that cannot be searched.
        Fail(pstrError, strPath, ErrnoText(errno));
        return false;
    }
    return ReplaceFileWithMode(strFile, data, pstrError, nMode, pbPlacing);
}

bool ReplaceFile(const QString &strPath, const QByteArray &data, QString *pstrError)
{
    return ReplaceFileWithMode(strPath, data, pstrError, -1);
}

bool ReplaceFileKeepingMode(const QString &strPath, const QByteArray &data, QString *pstrError)
{
    const QByteArray path = QFile::encodeName(strPath);
    struct stat st;
    int nMode = -1;
    if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode)) {
        if (::access(path.constData(), W_OK) != 0) {
            Fail(pstrError, strPath, ErrnoText(errno));
            return false;
        }
        nMode = int(st.st_mode & 07777);
    }
    return ReplaceFileWithMode(strPath, data, pstrError, nMode);
}

bool ReplacePrivateFile(const QString &strPath, const QByteArray &data, QString *pstrError)
{
    return ReplaceFileWithMode(strPath, data, pstrError, 0600);
}

QString TemporaryFileFor(const QString &strPath)
{
    return TemporaryPattern(QFileInfo(strPath));
}

qint64 SaveTemporaryOwner(const QString &strName)
{
    // "." <name> ".tarnbeck" <digits> "." <six letters or digits>
    if (!strName.startsWith(QLatin1Char('.')) || strName.size() < 8 || strName[strName.size() - 7] != QLatin1Char('.'))
        return 0;
    for (const QChar ch : QStringView(strName).right(6))
        if (!(ch.isDigit() || (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) ||
              (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z'))))
            return 0;
    const QStringView head = QStringView(strName).left(strName.size() - 7);
    const qsizetype nMark = head.lastIndexOf(kTempMark);
    const QStringView digits = head.mid(nMark + kTempMark.size());
    if (nMark < 1 || digits.isEmpty() || digits.size() > 10)
        return 0;
    for (const QChar ch : digits)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return 0;
    return digits.toLongLong();
}

QStringList RemoveStraySaves(const QString &strFolder)
{
    QStringList listRemoved;
    const QDir dir(strFolder);
    for (const QString &strName : dir.entryList({QStringLiteral(".*") + kTempMark + QStringLiteral("*")},
                                                QDir::Files | QDir::Hidden | QDir::System)) {
        const QString strPath = dir.filePath(strName);
        struct stat st;
        // Only the user's own regular files; a link of such a name is left alone.
        if (::lstat(QFile::encodeName(strPath).constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        const qint64 nPid = SaveTemporaryOwner(strName);
        if (nPid == 0 || ProcessRuns(nPid))
            continue;
        if (QFile::remove(strPath))
            listRemoved << strPath;
    }
    return listRemoved;
}

} // namespace FileBytes
