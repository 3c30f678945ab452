#include "editor/ui/PlainTextDoc.h"
#include "app/ui/TarnbeckApp.h"

bool CPlainTextDoc::OnOpenDocument(const QString &strPath)
{
    if (!LoadFile(strPath))
        return false;
    if (TheApp())
        TheApp()->m_strCurrentFile = strPath;
    return true;
}
