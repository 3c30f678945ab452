/*
 * Sorts paths into kinds by extension alone, without touching the disk; each public test hands its
 * own list to one shared matcher.
 */
#include "base/FileKinds.h"
#include "base/PathRules.h"

#include <initializer_list>

namespace FileKinds {
namespace {
bool HasExtension(const QString &strPath, std::initializer_list<const char *> exts)
{
    const QString strExt = PathRules::LowerExtension(strPath);
    // The comparison is exact, so listed extensions must be lower case and keep their dot: "A.HTM"
    // matches only because the path's extension is lowered first.
    for (const char *psz : exts)
        if (strExt == QLatin1String(psz))
            return true;
    return false;
}
} // namespace

bool IsWebPage(const QString &strPath)
{
    return HasExtension(strPath, {".html", ".htm"});
}

bool IsWebPageOrStyle(const QString &strPath)
{
    return HasExtension(strPath, {".html", ".htm", ".css"});
}

bool IsBrowsable(const QString &strPath)
{
    return HasExtension(strPath, {".html", ".htm", ".jpg", ".gif"});
}

bool IsJavaSource(const QString &strPath)
{
    return HasExtension(strPath, {".java", ".jav"});
}

bool IsPlainTextFile(const QString &strPath)
{
    return HasExtension(strPath, {".txt", ".dat", ".inf", ".kwd", ".tpt", ".ini"});
}
} // namespace FileKinds
