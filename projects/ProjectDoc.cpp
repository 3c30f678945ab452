/*
 * Opens a project document only when its file can be read, and enters the path it is given in a
 * separate recent list of projects kept in the profile store.
 */
#include "projects/ProjectDoc.h"
#include "app/core/FileBytes.h"
#include "app/core/ProfileStore.h"
#include "app/core/RecentFileList.h"

bool CProjectDoc::OnOpenDocument(const QString &strPath)
{
    QByteArray data;
    QString strError;
    // The bytes are not used here; a failed read stops the open before the base class runs.
    if (!FileBytes::ReadRegularFile(strPath, &data, &strError)) {
        SetLastError(strError);
        return false;
    }
    return CDocument::OnOpenDocument(strPath);
}

void CProjectDoc::SetPathName(const QString &strPath, bool bAddToMRU)
{
    CRecentFileList listProjects(QStringLiteral("Recent Project List"), QStringLiteral("Project%d"), 4);
    listProjects.ReadList(CProfileStore::Instance());
    listProjects.Add(strPath);
    listProjects.WriteList(CProfileStore::Instance());
    CDocument::SetPathName(strPath, bAddToMRU);
}
