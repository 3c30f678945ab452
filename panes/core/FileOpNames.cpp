/*
 * Checks, escapes and converts names for file operations. Text meant for messages stays QString,
 * while paths to work on become byte arrays in the file system's encoding, without trailing
 * slashes. FolderEntries builds on NativePath to turn a folder into the list of paths inside it.
 */
#include "panes/core/FileOpNames.h"
#include "panes/core/PosixFiles.h"

#include <QFile>

#include <cerrno>

namespace FileOpNames {

QString Shown(const QString &strName)
{
    QString strShown;
    strShown.reserve(strName.size());
    for (const QChar ch : strName) {
        switch (ch.unicode()) {
        case '\n': strShown += QLatin1String("\\n"); break;
        case '\r': strShown += QLatin1String("\\r"); break;
        case '\t': strShown += QLatin1String("\\t"); break;
        default:
            // Two hex digits padded with zero: character 7 becomes "\x07".
            if (ch.unicode() < 0x20 || ch.unicode() == 0x7f)
                strShown += QStringLiteral("\\x%1").arg(ch.unicode(), 2, 16, QLatin1Char('0'));
            else
                strShown += ch;
        }
    }
    return strShown;
}

QString CheckNewName(const QString &strName)
{
    if (strName.isEmpty())
        return QStringLiteral("A name cannot be empty.");
    if (strName == QLatin1String(".") || strName == QLatin1String(".."))
        return QStringLiteral("\"%1\" cannot be used as a name.").arg(strName);
    if (strName.contains(QLatin1Char('/')))
        return QStringLiteral("The name \"%1\" cannot contain \"/\".").arg(Shown(strName));
    if (strName.contains(QChar(0)))
        return QStringLiteral("The name \"%1\" cannot contain a NUL character.").arg(Shown(strName));
    // The limit applies to encoded bytes, not characters: 128 letters "é" take 256 bytes in UTF-8
    // and are refused.
    const qsizetype nBytes = QFile::encodeName(strName).size();
    if (nBytes > 255)
        return QStringLiteral("The name \"%1\" is too long: %2 bytes, at most 255.").arg(Shown(strName)).arg(nBytes);
    return QString();
}

QByteArray NumberedName(const QByteArray &name, int nNumber, bool bFolder)
{
    const QByteArray number = " (" + QByteArray::number(nNumber) + ')';
    const qsizetype nDot = bFolder ? -1 : name.lastIndexOf('.');
    // Position 0 is a leading dot, so ".profile" with 2 becomes ".profile (2)". "a.tar.gz" splits
    // at its last dot into "a.tar (2).gz".
    if (nDot <= 0)
        return name + number;
    return name.left(nDot) + number + name.mid(nDot);
}

QByteArray NativePath(const QString &strPath)
{
    QByteArray path = QFile::encodeName(strPath);
    // Stops at one character, so "/" survives while "dir//" becomes "dir".
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    return path;
}

QList<QByteArray> NativePaths(const QStringList &listFrom)
{
    QList<QByteArray> paths;
    for (const QString &strFrom : listFrom)
        paths << NativePath(strFrom);
    return paths;
}

QList<QByteArray> FolderEntries(const QString &strFolder, QStringList *plistErrors)
{
    const QByteArray folder = NativePath(strFolder);
    QList<QByteArray> names;
    // An empty folder also returns no paths, so the added error is what tells a failed read apart;
    // plistErrors must not be null.
    if (!PosixFiles::ListFolder(folder, &names)) {
        *plistErrors << QStringLiteral("%1: %2").arg(PosixFiles::Shown(folder), PosixFiles::ErrnoText(errno));
        return {};
    }
    QList<QByteArray> paths;
    for (const QByteArray &name : names)
        paths << PosixFiles::Join(folder, name);
    return paths;
}

} // namespace FileOpNames
