#include "editor/ui/TarnbeckDoc.h"
#include "app/core/PathRules.h"
#include "app/frame/MDIChildWnd.h"
#include "app/frame/MDIFrameWnd.h"
#include "app/ui/TarnbeckApp.h"
#include "editor/ui/TarnbeckView.h"

CTarnbeckDoc::CTarnbeckDoc() = default;

CTarnbeckView *CTarnbeckDoc::GetView() const
{
    return dynamic_cast<CTarnbeckView *>(GetFirstView());
}

bool CTarnbeckDoc::OnNewDocument()
{
    return CEditorDoc::OnNewDocument();
}

bool CTarnbeckDoc::OnOpenDocument(const QString &strPath)
{
    if (TheApp())
        TheApp()->m_strCurrentFile = strPath;
    if (!LoadFile(strPath))
        return false;
    if (CTarnbeckView *pView = GetView())
        pView->SelectLanguageByFileName(strPath);
    return true;
}

void CTarnbeckDoc::SetPathName(const QString &strPath, bool bAddToMRU)
{
    if (PathRules::IsPreviewFile(strPath))
        bAddToMRU = false;
    CEditorDoc::SetPathName(strPath, bAddToMRU);
    if (IsModified())
        SetModifiedFlag(false);
}

CTarnbeckDoc *GetActiveHtmlDocument()
{
    CMDIFrameWnd *pMain = CMDIFrameWnd::Get();
    CMDIChildWnd *pFrame = pMain ? pMain->MDIGetActive() : nullptr;
    return pFrame ? dynamic_cast<CTarnbeckDoc *>(pFrame->GetActiveDocument()) : nullptr;
}
