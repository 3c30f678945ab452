/*
 * Loads a plain-text file and, only if that succeeds, records it as the current file.
 */
#include "editor/ui/PlainTextDoc.h"
#include "frame/AppState.h"

bool CPlainTextDoc::OnOpenDocument(const QString &strPath)
{
    if (!LoadFile(strPath))
        return false;
    if (CAppState *pState = AppState())
        pState->SetCurrentFile(strPath);
    return true;
}
