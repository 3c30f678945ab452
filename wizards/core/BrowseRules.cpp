/*
 * Supplies fixed filter texts and checks a start folder on disk before a browse.
 */
#include "wizards/core/BrowseRules.h"

#include <QFileInfo>

QString PictureFileFilter()
{
    return QStringLiteral(".gif Files (*.gif) |*.GIF|.jpg Files (*.jpg) |*.JPG|"
                          ".jpeg Files (*.jpeg) |*.JPEG|all Files (*.*) |*.*|");
}

QString BodyPictureFileFilter()
{
    return QStringLiteral(".gif Files (*.gif) |*.GIF|.jpg Files (*.jpg) |*.JPG|"
                          "all Files (*.*) |*.*|");
}

QString PageFileFilter()
{
    return QStringLiteral(".html Files (*.html) |*.HTML|.htm Files (*.htm) |*.HTM|"
                          "all Files (*.*) |*.*|");
}

QString BrowseStartDir(const QString &strDir, const QString &strFallback)
{
    // The fallback replaces an empty strDir only, not a missing folder: if strDir names a deleted
    // folder, the result is empty even when strFallback exists.
    const QString strStart = strDir.isEmpty() ? strFallback : strDir;
    return QFileInfo(strStart).isDir() ? strStart : QString();
}
