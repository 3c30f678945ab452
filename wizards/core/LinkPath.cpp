/*
 * Turns a file path into a link: the base folder is cut off first, then the characters special to
 * a URL or a quoted attribute are encoded.
 */
#include "wizards/core/LinkPath.h"

QString MakeRelativePath(const QString &strPath, const QString &strBaseDir)
{
    if (strBaseDir.isEmpty())
        return strPath;
    QString strBase = strBaseDir;
    while (strBase.endsWith(QLatin1Char('/')))
        strBase.chop(1); // the root "/" becomes "", followed by the path's own first "/"
    const int nBase = strBase.size();
    // The size test also keeps strPath[nBase] in range. With base /site, /site/a.html gives
    // a.html, but /site2/a.html has a 2 at index 5 and stays whole.
    if (strPath.size() <= nBase + 1 || !strPath.startsWith(strBase) || strPath[nBase] != QLatin1Char('/'))
        return strPath;
    return strPath.mid(nBase + 1);
}

QString EncodeLinkPath(const QString &strPath)
{
    static const QString strSpecial = QStringLiteral("%#?\"\\");
    QString strResult;
    strResult.reserve(strPath.size());
    for (const QChar ch : strPath) {
        // The five codes each have two hex digits, so # becomes %23 with no padding.
        if (strSpecial.contains(ch))
            strResult += QLatin1Char('%') + QString::number(ch.unicode(), 16).toUpper();
        else
            strResult += ch;
    }
    return strResult;
}

QString MakeLinkPath(const QString &strPath, const QString &strBaseDir)
{
    return EncodeLinkPath(MakeRelativePath(strPath, strBaseDir));
}
