#include "wizards/core/BrowseRules.h"

#include <QFileInfo>
#include <QStringList>

QString FileDialogFilter(const QString &strPairs)
{
    const QStringList listParts = strPairs.split(QLatin1Char('|'));
    QStringList listEntries;
    for (int i = 0; i + 1 < listParts.size(); i += 2)
        listEntries.append(listParts[i].trimmed());
    return listEntries.join(QLatin1String(";;"));
}

QString PictureFileFilter()
{
    return FileDialogFilter(QStringLiteral(".gif Files (*.gif) |*.GIF|.jpg Files (*.jpg) |*.JPG|"
                                           ".jpeg Files (*.jpeg) |*.JPEG|all Files (*.*) |*.*|"));
}

QString BodyPictureFileFilter()
{
    return FileDialogFilter(QStringLiteral(".gif Files (*.gif) |*.GIF|.jpg Files (*.jpg) |*.JPG|"
                                           "all Files (*.*) |*.*|"));
}

QString PageFileFilter()
{
    return FileDialogFilter(QStringLiteral(".html Files (*.html) |*.HTML|.htm Files (*.htm) |*.HTM|"
                                           "all Files (*.*) |*.*|"));
}

QString BrowseStartDir(const QString &strDir, const QString &strFallback)
{
    const QString strStart = strDir.isEmpty() ? strFallback : strDir;
    return QFileInfo(strStart).isDir() ? strStart : QString();
}
