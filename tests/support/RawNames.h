#pragma once
// Two files whose names look alike once decoded as text: "caf\xE9.txt" (a Latin-1 byte, not valid
// UTF-8) and "caf\xEF\xBF\xBD.txt" (the replacement character, valid UTF-8). A decoder that replaces
// the bad byte takes the first for the second. Written and read by their bytes, never through text.
#include <QByteArray>
#include <QCryptographicHash>
#include <QString>
#include <QStringList>

#include <fcntl.h>
#include <ftw.h>
#include <unistd.h>

namespace RawNames {
inline QByteArray Latin1Name()
{
    return QByteArrayLiteral("caf\xE9.txt");
}
inline QByteArray ReplacementName()
{
    return QByteArrayLiteral("caf\xEF\xBF\xBD.txt");
}
// How the program shows the first one, and the second.
inline QString Latin1Shown()
{
    return QStringLiteral("caf\\xE9.txt");
}
inline QString ReplacementShown()
{
    return QStringLiteral("caf\uFFFD.txt");
}

inline QByteArray Join(const QByteArray &folder, const QByteArray &name)
{
    return folder + '/' + name;
}
inline QByteArray Join(const QString &strFolder, const QByteArray &name)
{
    return Join(strFolder.toUtf8(), name);
}

// Writes the file at a path of bytes; true when all was written.
inline bool Write(const QByteArray &path, const QByteArray &data)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool bWritten = ::write(fd, data.constData(), size_t(data.size())) == data.size();
    return ::close(fd) == 0 && bWritten;
}

// Both files in the folder, each holding its own name.
inline bool WriteBoth(const QByteArray &folder)
{
    return Write(Join(folder, Latin1Name()), "latin-1") && Write(Join(folder, ReplacementName()), "replacement");
}
inline bool WriteBoth(const QString &strFolder)
{
    return WriteBoth(strFolder.toUtf8());
}

// The sha256 of the file at a path of bytes, or empty when it cannot be read.
inline QByteArray Sha(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd < 0)
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    char buffer[4096];
    ssize_t nRead = 0;
    while ((nRead = ::read(fd, buffer, sizeof buffer)) > 0)
        hash.addData(QByteArrayView(buffer, nRead));
    ::close(fd);
    return nRead < 0 ? QByteArray() : hash.result().toHex();
}

inline bool Exists(const QByteArray &path)
{
    return ::access(path.constData(), F_OK) == 0;
}

// Both files written in a folder, with their sha256 as written.
struct CPair
{
    QByteArray m_latin1, m_replacement, m_shaLatin1, m_shaReplacement;
    bool m_bWritten = false;
    explicit CPair(const QString &strFolder)
        : m_latin1(Join(strFolder, Latin1Name())), m_replacement(Join(strFolder, ReplacementName())),
          m_bWritten(WriteBoth(strFolder))
    {
        m_shaLatin1 = Sha(m_latin1);
        m_shaReplacement = Sha(m_replacement);
    }
    bool Latin1Kept() const { return Sha(m_latin1) == m_shaLatin1; }
    bool ReplacementKept() const { return Sha(m_replacement) == m_shaReplacement; }
};

// Whether the messages are the one refusal of the first file in the folder, naming it and saying why.
inline bool IsRefusal(const QStringList &listMessages, const QString &strFolder)
{
    return listMessages.size() == 1 &&
           listMessages[0].contains(QStringLiteral("%1/%2: ").arg(strFolder, Latin1Shown())) &&
           listMessages[0].contains(QLatin1String("not valid UTF-8"));
}

// Removes what the folder holds by bytes (Qt's own removal skips names that are not valid UTF-8),
// so that the test's temporary folder can go.
inline void EmptyFolder(const QString &strFolder)
{
    const QByteArray folder = strFolder.toUtf8();
    ::nftw(
        folder.constData(),
        [](const char *pszPath, const struct stat *, int nType, struct FTW *pFtw) {
            if (pFtw->level > 0)
                nType == FTW_DP ? ::rmdir(pszPath) : ::unlink(pszPath);
            return 0;
        },
        16, FTW_DEPTH | FTW_PHYS);
}
} // namespace RawNames
