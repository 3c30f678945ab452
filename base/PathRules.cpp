/*
 * Cuts path text at its last dot or last slash, without looking at the disk. The two cuts are
 * independent: "/a.b/c" has the extension ".b/c", the folder "/a.b/" and the file name "c".
 */
#include "base/PathRules.h"

namespace PathRules {

QString Extension(const QString &strPath)
{
    const int nDot = strPath.lastIndexOf(QLatin1Char('.'));
    return nDot < 0 ? QString() : strPath.mid(nDot);
}

QString LowerExtension(const QString &strPath)
{
    return Extension(strPath).toLower();
}

QString FolderWithSlash(const QString &strPath)
{
    const int nSlash = strPath.lastIndexOf(QLatin1Char('/'));
    return nSlash < 0 ? QString() : strPath.left(nSlash + 1);
}

QString FileName(const QString &strPath)
{
    const int nSlash = strPath.lastIndexOf(QLatin1Char('/'));
    return nSlash < 0 ? strPath : strPath.mid(nSlash + 1);
}

bool IsPreviewFile(const QString &strPath)
{
    return strPath.endsWith(QLatin1String(PreviewFileName()), Qt::CaseSensitive);
}

} // namespace PathRules
