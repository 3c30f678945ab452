/*
 * Compares what a watcher holds with what is wanted and changes only the difference, so paths in
 * both keep their watch undisturbed.
 */
#include "panes/ui/WatchList.h"

#include <QFileInfo>
#include <QStringList>

namespace WatchList {
void WatchExactly(QFileSystemWatcher *pWatcher, const QSet<QString> &setFolders, const QSet<QString> &setFiles)
{
    const QStringList listFolders = pWatcher->directories();
    const QStringList listFiles = pWatcher->files();
    QStringList listGone;
    for (const QString &strPath : listFolders)
        if (!setFolders.contains(strPath))
            listGone << strPath;
    for (const QString &strPath : listFiles)
        if (!setFiles.contains(strPath))
            listGone << strPath;
    // Qt prints a warning when it is given an empty list, hence this test and the one before
    // addPaths.
    if (!listGone.isEmpty())
        pWatcher->removePaths(listGone);
    QStringList listNew;
    // Qt stops watching a folder that is removed from disk, so one made again under the same name
    // counts as new at the next call.
    for (const QString &strPath : setFolders)
        if (!listFolders.contains(strPath) && QFileInfo(strPath).isDir())
            listNew << strPath;
    for (const QString &strPath : setFiles)
        if (!listFiles.contains(strPath) && QFileInfo(strPath).isFile())
            listNew << strPath;
    if (!listNew.isEmpty())
        pWatcher->addPaths(listNew);
}
} // namespace WatchList
