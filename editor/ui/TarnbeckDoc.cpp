#include "editor/ui/TarnbeckDoc.h"
#include "app/core/PathRules.h"
#include "app/frame/AppState.h"
#include "editor/core/ColoringVerdict.h"
#include "editor/ui/TarnbeckView.h"

CTarnbeckDoc::CTarnbeckDoc() = default;

CTarnbeckView *CTarnbeckDoc::GetView() const
{
    return dynamic_cast<CTarnbeckView *>(GetFirstView());
}

void CTarnbeckDoc::SetColoringLimitFor(const QString &strPath)
{
    m_nColoringLimit = GetSyntaxColoringLimit(strPath);
    for (CView *pView : GetViews())
        OnViewAdded(pView);
}

void CTarnbeckDoc::OnViewAdded(CView *pView)
{
    if (auto *pHtmlView = dynamic_cast<CTarnbeckView *>(pView))
        pHtmlView->SetColoringLimit(m_nColoringLimit);
}

bool CTarnbeckDoc::OnNewDocument()
{
    SetColoringLimitFor(QString());
    return CEditorDoc::OnNewDocument();
}

bool CTarnbeckDoc::OnOpenDocument(const QString &strPath)
{
    if (CAppState *pState = AppState())
        pState->m_strCurrentFile = strPath;
    SetColoringLimitFor(strPath);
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
