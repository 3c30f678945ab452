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

QString Reason(const QByteArray &path, int nErrno)
{
    return QStringLiteral("%1: %2").arg(QFile::decodeName(path), QString::fromLocal8Bit(strerror(nErrno)));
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

bool CSearchFile::HasUtf16Mark(const QByteArray &bytes)
{
    return EncodingDetector::BomLength(bytes, ETextEncoding::Utf16LE) > 0 ||
           EncodingDetector::BomLength(bytes, ETextEncoding::Utf16BE) > 0;
}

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
    QByteArray bytes;
    file.ReadBytes(QFile::encodeName(strPath), &bytes);
    if (file.m_nResult == Text)
        file.Decode(bytes, strPath);
    return file;
}

void CSearchFile::ReadBytes(const QByteArray &path, QByteArray *pBytes)
{
    m_nResult = Failed;
    pBytes->resize(0);
    // Opened without blocking: a pipe or device is refused before anything is read from it.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        m_strError = Reason(path, errno);
        return;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        m_strError = S_ISREG(st.st_mode) ? Reason(path, errno)
                                         : QStringLiteral("%1: not a regular file").arg(QFile::decodeName(path));
        ::close(fd);
        return;
    }
    m_stamp = StampOfStat(st);
    // A file of common size is read in one go (one byte more than its size shows its end); a large
    // one is looked at first, so that a large binary file is not read.
    constexpr qsizetype kWhole = 1024 * 1024;
    const qsizetype nSize = qsizetype(st.st_size);
    qsizetype nWant = nSize < kWhole ? nSize + 1 : kBinaryProbe;
    bool bRead = ReadMore(fd, pBytes, nWant);
    if (bRead && LooksBinary(*pBytes)) {
        ::close(fd);
        m_nResult = Binary;
        return;
    }
    // The rest, and whatever grew since the look at its size.
    while (bRead && pBytes->size() == nWant) {
        const qsizetype nHad = pBytes->size();
        nWant = nHad + qMax(nSize + 1 - nHad, qsizetype(65536));
        bRead = ReadMore(fd, pBytes, nWant - nHad);
    }
    const int nErrno = errno;
    ::close(fd);
    if (!bRead) {
        m_strError = Reason(path, nErrno);
        return;
    }
    m_nResult = Text;
}

void CSearchFile::Decode(const QByteArray &bytes, const QString &strPath)
{
    m_nEncoding = EncodingDetector::Detect(bytes, EncodingDetector::KindOfPath(strPath));
    if (!TextCodec::Decode(bytes, m_nEncoding, &m_text)) {
        // Bytes that do not read back exactly in the encoding found are searched as they are.
        m_nEncoding = ETextEncoding::Utf8;
        m_text = bytes;
    }
}
