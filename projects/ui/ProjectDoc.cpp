#include "projects/ui/ProjectDoc.h"
#include "app/core/FileBytes.h"
#include "projects/core/RecentProjects.h"

bool CProjectDoc::OnOpenDocument(const QString &strPath)
{
    QByteArray data;
    QString strError;
    if (!FileBytes::ReadRegularFile(strPath, &data, &strError)) {
        SetLastError(strError);
        return false;
    }
    return CDocument::OnOpenDocument(strPath);
}

void CProjectDoc::SetPathName(const QString &strPath, bool bAddToMRU)
{
    RecentProjects::Add(strPath);
    CDocument::SetPathName(strPath, bAddToMRU);
}
