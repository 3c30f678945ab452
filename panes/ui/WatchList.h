#pragma once
// Keeps a watcher on exactly the given folders and files: paths no longer given are dropped, new
// ones that exist are added.
#include <QFileSystemWatcher>
#include <QSet>
#include <QString>

namespace WatchList {
void WatchExactly(QFileSystemWatcher *pWatcher, const QSet<QString> &setFolders, const QSet<QString> &setFiles);
} // namespace WatchList
