#pragma once
// The recent-project list: "Recent Project List", entries "Project1".."Project4", most recent
// first, paths compared with case.
#include "base/RecentFileList.h"

namespace RecentProjects {
// The list as stored now.
CRecentFileList Read();
// Puts the path at the top of the stored list.
void Add(const QString &strPath);
// The project that start-up reopens: the first entry, "default.html" when there is none.
QString LastProject();
} // namespace RecentProjects
