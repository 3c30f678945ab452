#include "search/core/SearchFile.h"
#include "editor/core/EncodingDetector.h"
#include "editor/core/TextCodec.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
CFileStamp StampOfStat(const struct stat &st)
{
    return {qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

QString Reason(const QString &strPath, int nErrno)
{
    return QStringLiteral("%1: %2").arg(strPath, QString::fromLocal8Bit(strerror(nErrno)));
}

bool HasUtf16Mark(const QByteArray &bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

// Reads up to nWant more bytes onto the end of *pBytes; false with errno on a failure.
bool ReadMore(int fd, QByteArray *pBytes, qsizetype nWant)
{
    const qsizetype nHad = pBytes->size();
    pBytes->resize(nHad + nWant);
    qsizetype nGot = 0;
    while (nGot < nWant) {
        const ssize_t n = ::read(fd, pBytes->data() + nHad + nGot, size_t(nWant - nGot));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            pBytes->resize(nHad + nGot);
            return false;
        }
        if (n == 0)
            break;
        nGot += n;
    }
    pBytes->resize(nHad + nGot);
    return true;
}
} // namespace

bool CSearchFile::LooksBinary(const QByteArray &bytes)
{
    return !HasUtf16Mark(bytes) && memchr(bytes.constData(), 0, size_t(qMin(bytes.size(), kBinaryProbe)));
}

CFileStamp CSearchFile::StampOf(const QString &strPath)
{
    struct stat st;
    if (::stat(QFile::encodeName(strPath).constData(), &st) != 0)
        return {};
    return StampOfStat(st);
}

CSearchFile CSearchFile::Read(const QString &strPath)
{
    CSearchFile file;
    // Opened without blocking: a pipe or device is refused before anything is read from it.
    const int fd = ::open(QFile::encodeName(strPath).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        file.m_strError = Reason(strPath, errno);
        return file;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        file.m_strError =
            S_ISREG(st.st_mode) ? Reason(strPath, errno) : QStringLiteral("%1: not a regular file").arg(strPath);
        ::close(fd);
        return file;
    }
    file.m_stamp = StampOfStat(st);
    QByteArray bytes;
    bool bRead = ReadMore(fd, &bytes, qMin(qsizetype(st.st_size), kBinaryProbe));
    if (bRead && LooksBinary(bytes)) {
        ::close(fd);
        file.m_nResult = Binary;
        return file;
    }
    // The rest, and whatever grew since the look at its size.
    while (bRead && bytes.size() >= kBinaryProbe) {
        const qsizetype nHad = bytes.size();
        bRead = ReadMore(fd, &bytes, qMax(qsizetype(st.st_size) - nHad, qsizetype(65536)));
        if (bytes.size() == nHad)
            break;
    }
    const int nErrno = errno;
    ::close(fd);
    if (!bRead) {
        file.m_strError = Reason(strPath, nErrno);
        return file;
    }
    file.m_nEncoding = EncodingDetector::Detect(bytes, EncodingDetector::KindOfPath(strPath));
    if (!TextCodec::Decode(bytes, file.m_nEncoding, &file.m_text)) {
        // Bytes that do not read back exactly in the encoding found are searched as they are.
        file.m_nEncoding = ETextEncoding::Utf8;
        file.m_text = bytes;
    }
    file.m_bytes = bytes;
    file.m_nResult = Text;
    return file;
}
