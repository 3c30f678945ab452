/*
 * Holds the path and name rules of the folder trees as functions without state. Most work on text
 * alone, while SubFolderNames and NearestExistingFolder ask the disk. ChildPath and IsSameOrBelow
 * carry the slash handling that the others build on, up to FollowRename, which keeps a stored path
 * valid after a rename.
 */
#include "panes/core/FolderTreeRules.h"
#include "base/NativeFolder.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {
const QChar kSlash = QLatin1Char('/');
}

bool FolderTreeRules::FolderNameLess(const QString &strA, const QString &strB)
{
    const int nOrder = strA.compare(strB, Qt::CaseInsensitive);
    // The second comparison gives names such as "Docs" and "docs" a fixed order instead of leaving
    // them equal for the sort.
    return nOrder != 0 ? nOrder < 0 : strA.compare(strB, Qt::CaseSensitive) < 0;
}

QStringList FolderTreeRules::SubFolderNames(const QString &strFolder)
{
    // Nothing is read below the folders themselves, so a slow mount costs one listing.
    QList<CNativeEntry> entries;
    NativeFolder::Read(strFolder, &entries);
    QStringList list;
    for (const CNativeEntry &entry : entries)
        if (entry.m_bFolder && !entry.m_name.startsWith('.'))
            list << entry.Shown();
    // Sorted by the shown text, while the dot test above looks at the native name.
    std::sort(list.begin(), list.end(), FolderNameLess);
    return list;
}

bool FolderTreeRules::IsUserVolume(const QString &strMountPoint)
{
    const QString strPath = QDir::cleanPath(strMountPoint);
    for (const char *pszBase : {"/media", "/run/media", "/mnt"}) {
        const QString strBase = QLatin1String(pszBase);
        // The base folder itself does not count: "/media/usb" is a volume, "/media" and "/mediax"
        // are not.
        if (strPath != strBase && IsSameOrBelow(strPath, strBase))
            return true;
    }
    return false;
}

QString FolderTreeRules::ExpandTilde(const QString &strText, const QString &strHome)
{
    if (strText == QLatin1String("~"))
        return strHome;
    // The slash is required, so "~bob/x" stays as typed.
    if (strText.startsWith(QLatin1String("~/")))
        return ChildPath(strHome, strText.mid(2));
    return strText;
}

QString FolderTreeRules::NearestExistingFolder(const QString &strPath)
{
    if (strPath.isEmpty())
        return QString();
    QString strFolder = QDir::cleanPath(QDir::current().absoluteFilePath(strPath));
    // The path is absolute and clean, so each step drops one name and the loop ends at "/" at the
    // latest: "/home/none/x" leads to "/home" when "none" is missing.
    while (!QFileInfo(strFolder).isDir() && strFolder != QLatin1String("/"))
        strFolder = QFileInfo(strFolder).path();
    return strFolder;
}

QString FolderTreeRules::ChildPath(const QString &strFolder, const QString &strName)
{
    return strFolder.endsWith(kSlash) ? strFolder + strName : strFolder + kSlash + strName;
}

bool FolderTreeRules::IsSameOrBelow(const QString &strPath, const QString &strFolder)
{
    if (strPath == strFolder)
        return true;
    // The closing slash keeps "/a/bc" from counting as below "/a/b"; the root already ends in one.
    const QString strPrefix = strFolder.endsWith(kSlash) ? strFolder : strFolder + kSlash;
    return strPath.startsWith(strPrefix);
}

QStringList FolderTreeRules::NamesBelow(const QString &strPath, const QString &strFolder)
{
    if (strPath == strFolder || !IsSameOrBelow(strPath, strFolder))
        return QStringList();
    // Skips the separator too, which for "/" is part of the folder: "/a/b/c" below "/a" gives "b"
    // and "c".
    const qsizetype nStart = strFolder.endsWith(kSlash) ? strFolder.size() : strFolder.size() + 1;
    return strPath.mid(nStart).split(kSlash, Qt::SkipEmptyParts);
}

QString FolderTreeRules::MovedPath(const QString &strPath, const QString &strOld, const QString &strNew)
{
    if (!IsSameOrBelow(strPath, strOld))
        return strPath;
    // With "/a/b" renamed to "/a/x", "/a/b/c" becomes "/a/x/c".
    return strPath == strOld ? strNew : ChildPath(strNew, NamesBelow(strPath, strOld).join(kSlash));
}

bool FolderTreeRules::FollowRename(QString &strPath, const QString &strOld, const QString &strNew)
{
    const QString strClean = QDir::cleanPath(strPath);
    const QString strMoved = MovedPath(strClean, QDir::cleanPath(strOld), QDir::cleanPath(strNew));
    // Without a move strPath keeps its exact spelling, even if it was not clean.
    if (strMoved == strClean)
        return false;
    strPath = strMoved;
    return true;
}
