#include "projects/ProjectDoc.h"
#include "app/core/FileBytes.h"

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
