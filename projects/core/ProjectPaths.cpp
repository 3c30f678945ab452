/*
 * Works on the path text alone and does not touch the disk; only "/" counts as a separator. Apart
 * from JoinDir and NewProjectFile, which put paths together, the functions cut or test a path at
 * its last slash or dot.
 */
#include "projects/core/ProjectPaths.h"

namespace ProjectPaths {

QString ProjectDirOf(const QString &strProjectFile)
{
    const int nSlash = strProjectFile.lastIndexOf(QLatin1Char('/'));
    return nSlash < 0 ? QString() : strProjectFile.left(nSlash);
}

QString ProjectNameOf(const QString &strProjectFile)
{
    const int nDot = strProjectFile.lastIndexOf(QLatin1Char('.'));
    const QString strCut = nDot < 0 ? strProjectFile : strProjectFile.left(nDot);
    return strCut.mid(strCut.lastIndexOf(QLatin1Char('/')) + 1);
}

QString JoinDir(const QString &strParent, const QString &strName)
{
    if (strParent.endsWith(QLatin1Char('/')))
        return strParent + strName;
    return strParent + QLatin1Char('/') + strName;
}

QString NewProjectFile(const QString &strParent, const QString &strName)
{
    return JoinDir(strParent, strName) + QLatin1Char('/') + strName + QStringLiteral(".qvp");
}

QString SaveAsFolderOf(const QString &strChosen)
{
    const int nSlash = strChosen.lastIndexOf(QLatin1Char('/'));
    const int nDot = strChosen.lastIndexOf(QLatin1Char('.'));
    // A dot before the last slash belongs to a folder: in "/w/a.b/New" the dot is at 4 and the
    // slash at 6, so the result is empty.
    if (nDot <= nSlash)
        return QString();
    return strChosen.left(nDot);
}

QString FileTitleOf(const QString &strPath)
{
    // The name is cut out first, so a dot in a folder name does not count; "/w/a.b/x.tar.gz" gives
    // "x.tar".
    const QString strName = strPath.mid(strPath.lastIndexOf(QLatin1Char('/')) + 1);
    const int nDot = strName.lastIndexOf(QLatin1Char('.'));
    return nDot < 0 ? strName : strName.left(nDot);
}

bool IsWildcardName(const QString &strPath)
{
    const QString strName = strPath.mid(strPath.lastIndexOf(QLatin1Char('/')) + 1);
    return strName.contains(QLatin1Char('*')) || strName.contains(QLatin1Char('?'));
}

} // namespace ProjectPaths
