/*
 * Keeps no list in memory between calls: an add reads the stored list, changes it and writes it
 * back, while the last project is read straight from the first entry.
 */
#include "projects/core/RecentProjects.h"
#include "base/ProfileStore.h"

namespace RecentProjects {
namespace {
const QString kSection = QStringLiteral("Recent Project List");
}

CRecentFileList Read()
{
    CRecentFileList list(kSection, QStringLiteral("Project%d"), 4);
    list.ReadList(CProfileStore::Instance());
    return list;
}

void Add(const QString &strPath)
{
    CRecentFileList list = Read();
    list.Add(strPath);
    list.WriteList(CProfileStore::Instance());
}

QString LastProject()
{
    return GetProfileString(kSection, QStringLiteral("Project1"), QStringLiteral("default.html"));
}
} // namespace RecentProjects
