/*
 * Opens and names the documents of the HTML editor. An open settles the colouring verdict for the
 * path first, then loads the text, has the view choose its language and colour, and prepares the
 * display; a progress step stands before each of these later stages and ends the open with false
 * when it is refused. The verdict is kept in m_nColoringLimit, so a view added later gets the same
 * one.
 */
#include "editor/ui/TarnbeckDoc.h"
#include "base/PathRules.h"
#include "base/FileName.h"
#include "frame/AppState.h"
#include "frame/BusyCursor.h"
#include "editor/ui/OpenProgress.h"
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
        pState->SetCurrentFile(strPath);
    SetColoringLimitFor(strPath);
    // A big file keeps the window busy for a while; an open that takes long shows its progress and
    // can be cancelled (the window is then never shown).
    const CBusyCursor busy(CFileName::GetFileSize(strPath) >= kBusyFileSize);
    COpenProgress progress(strPath, 4);
    if (!progress.Step(QStringLiteral("Reading the file")) || !LoadFile(strPath))
        return false;
    // Null when the first view is of another kind; the open then still succeeds, without choosing
    // a language or preparing the display.
    CTarnbeckView *pView = GetView();
    if (!progress.Step(QStringLiteral("Colouring")))
        return false;
    if (pView)
        pView->SelectLanguageByFileName(strPath);
    const bool bLongLayout = pView && pView->LongestLine() >= kLongLayoutLine;
    if (!progress.Step(QStringLiteral("Laying out the long lines"), bLongLayout))
        return false;
    if (pView)
        pView->PrepareDisplay();
    // A refusal at this last step also makes the open fail, although the text is loaded by then.
    return progress.Step(QStringLiteral("Showing the page"));
}

void CTarnbeckDoc::SetPathName(const QString &strPath, bool bAddToMRU)
{
    if (PathRules::IsPreviewFile(strPath))
        bAddToMRU = false;
    CEditorDoc::SetPathName(strPath, bAddToMRU);
    if (IsModified())
        SetModifiedFlag(false);
}
