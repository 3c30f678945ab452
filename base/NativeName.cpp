#include "base/NativeName.h"

#include <QFile>

#include <sys/stat.h>

namespace NativeName {
namespace {
const QLatin1String kEscape("\\x");

// The length of the well-formed UTF-8 sequence at nAt (no overlong forms, no surrogates, nothing
// past U+10FFFF), or 0 when the byte there starts none.
qsizetype SequenceLength(const QByteArray &bytes, qsizetype nAt)
{
    const auto byte = [&bytes](qsizetype n) { return n < bytes.size() ? uchar(bytes[n]) : 0u; };
    const auto inRange = [](uint b, uint nLow, uint nHigh) { return b >= nLow && b <= nHigh; };
    const uint b0 = byte(nAt);
    const uint b1 = byte(nAt + 1);
    if (b0 < 0x80)
        return 1;
    if (inRange(b0, 0xC2, 0xDF))
        return inRange(b1, 0x80, 0xBF) ? 2 : 0;
    if (inRange(b0, 0xE0, 0xEF)) {
        const uint nLow = b0 == 0xE0 ? 0xA0 : 0x80;
        const uint nHigh = b0 == 0xED ? 0x9F : 0xBF;
        return inRange(b1, nLow, nHigh) && inRange(byte(nAt + 2), 0x80, 0xBF) ? 3 : 0;
    }
    if (inRange(b0, 0xF0, 0xF4)) {
        const uint nLow = b0 == 0xF0 ? 0x90 : 0x80;
        const uint nHigh = b0 == 0xF4 ? 0x8F : 0xBF;
        return inRange(b1, nLow, nHigh) && inRange(byte(nAt + 2), 0x80, 0xBF) && inRange(byte(nAt + 3), 0x80, 0xBF) ? 4
                                                                                                                    : 0;
    }
    return 0;
}

char32_t CodePoint(const QByteArray &bytes, qsizetype nAt, qsizetype nLength)
{
    static const uchar kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t nCode = uchar(bytes[nAt]) & kLeadMask[nLength];
    for (qsizetype i = 1; i < nLength; ++i)
        nCode = (nCode << 6) | (uchar(bytes[nAt + i]) & 0x3F);
    return nCode;
}

void AppendEscaped(QString &strShown, uchar byte)
{
    strShown += kEscape + QStringLiteral("%1").arg(uint(byte), 2, 16, QLatin1Char('0')).toUpper();
}

// The byte an escape at nAt stands for, or -1 when there is none: only the bytes Shown escapes (those
// of 0x80 and above, and the backslash) are read back, so that other text stays as it is.
int EscapedByte(const QString &strShown, qsizetype nAt)
{
    if (nAt + 3 >= strShown.size() || !strShown.mid(nAt).startsWith(kEscape))
        return -1;
    const QString strHex = strShown.mid(nAt + 2, 2);
    bool bHex = false;
    const int nByte = int(strHex.toUInt(&bHex, 16));
    if (!bHex || strHex != strHex.toUpper() || (nByte < 0x80 && nByte != '\\'))
        return -1;
    return nByte;
}

bool Exists(const QByteArray &path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0;
}

// The shown path split after each name: "/a/b" gives "/a", "/a/b".
QStringList Prefixes(const QString &strPath)
{
    QStringList list;
    for (qsizetype nSlash = strPath.indexOf(QLatin1Char('/'), 1); nSlash > 0;
         nSlash = strPath.indexOf(QLatin1Char('/'), nSlash + 1))
        list << strPath.left(nSlash);
    list << strPath;
    return list;
}

QString LastName(const QString &strPath)
{
    return strPath.mid(strPath.lastIndexOf(QLatin1Char('/')) + 1);
}

// Whether the last name of the prefix is the shown form of a name that is not faithful, and an entry
// of that name is on disk.
bool StandsForEntry(const QString &strPrefix)
{
    const QString strName = LastName(strPrefix);
    const QByteArray name = Unescaped(strName);
    // Only the very text Shown gives for a name that is not faithful stands for it.
    if (IsFaithful(name) || Shown(name) != strName)
        return false;
    const qsizetype nSlash = strPrefix.lastIndexOf(QLatin1Char('/'));
    const QByteArray folder = nSlash < 0 ? QByteArray() : ListingPath(strPrefix.left(qMax<qsizetype>(nSlash, 1)));
    return Exists(nSlash < 0 ? name : (folder.endsWith('/') ? folder : folder + '/') + name);
}
} // namespace

bool IsFaithful(const QByteArray &name)
{
    return QFile::encodeName(QFile::decodeName(name)) == name;
}

QString Shown(const QByteArray &name)
{
    if (IsFaithful(name))
        return QFile::decodeName(name);
    QString strShown;
    strShown.reserve(name.size());
    for (qsizetype i = 0; i < name.size();) {
        const qsizetype nLength = SequenceLength(name, i);
        const char32_t nCode = nLength > 0 ? CodePoint(name, i, nLength) : 0;
        // A byte order mark is dropped by the decoder at the start of a text; it is shown as bytes.
        if (nLength == 0 || nCode == U'\\' || (nCode == 0xFEFF && i == 0)) {
            for (qsizetype n = 0; n < qMax<qsizetype>(nLength, 1); ++n)
                AppendEscaped(strShown, uchar(name[i + n]));
            i += qMax<qsizetype>(nLength, 1);
            continue;
        }
        strShown += QString::fromUcs4(&nCode, 1);
        i += nLength;
    }
    return strShown;
}

QByteArray Unescaped(const QString &strShown)
{
    QByteArray bytes;
    qsizetype nDone = 0;
    for (qsizetype nAt = strShown.indexOf(kEscape); nAt >= 0; nAt = strShown.indexOf(kEscape, nAt)) {
        const int nByte = EscapedByte(strShown, nAt);
        if (nByte < 0) {
            nAt += 2;
            continue;
        }
        bytes += strShown.mid(nDone, nAt - nDone).toUtf8();
        bytes += char(nByte);
        nDone = nAt += 4;
    }
    return bytes + strShown.mid(nDone).toUtf8();
}

QString Refusal(const QString &strVerb, const QString &strPath)
{
    if (!strPath.contains(kEscape))
        return QString();
    for (const QString &strPrefix : Prefixes(strPath)) {
        if (StandsForEntry(strPrefix)) {
            return QStringLiteral("Cannot %1 %2: the name \"%3\" is not valid UTF-8 (the bytes shown as \\x and two "
                                  "hex digits are not), and this program works only on names that are. Rename it "
                                  "with another program first.")
                .arg(strVerb, strPath, LastName(strPrefix));
        }
    }
    return QString();
}

QString RefusalOfAny(const QString &strVerb, const QStringList &listPaths)
{
    for (const QString &strPath : listPaths) {
        const QString strWhy = Refusal(strVerb, strPath);
        if (!strWhy.isEmpty())
            return strWhy;
    }
    return QString();
}

QByteArray ListingPath(const QString &strPath)
{
    if (!strPath.contains(kEscape))
        return QFile::encodeName(strPath);
    QByteArray path;
    qsizetype nDone = 0;
    for (const QString &strPrefix : Prefixes(strPath)) {
        const QString strPart = strPrefix.mid(nDone);
        nDone = strPrefix.size();
        if (!strPart.contains(kEscape)) {
            path += QFile::encodeName(strPart);
            continue;
        }
        const QByteArray literal = path + QFile::encodeName(strPart);
        const QByteArray unescaped = path + Unescaped(strPart);
        path = !Exists(literal) && Exists(unescaped) ? unescaped : literal;
    }
    return path;
}

QStringList Arguments(int nArgc, char **ppszArgv)
{
    QStringList list;
    for (int i = 1; i < nArgc; ++i)
        list << Shown(QByteArray(ppszArgv[i]));
    return list;
}

} // namespace NativeName
