#include "editor/ui/RecoveredText.h"
#include "editor/core/ColoringVerdict.h"
#include "editor/ui/EditorDoc.h"
#include "editor/ui/EditorView.h"
#include "editor/ui/RecoveryWatch.h"
#include "editor/ui/TarnbeckView.h"

namespace RecoveredText {
void Fill(CEditorDoc *pDoc, const QString &strPath, const QByteArray &data)
{
    CEditorView *pView = pDoc->GetView();
    if (!pView)
        return;
    // The HTML view colours and shows the text as it would an opened file of that name.
    auto *pHtmlView = dynamic_cast<CTarnbeckView *>(pView);
    if (pHtmlView)
        pHtmlView->SetColoringLimit(GetSyntaxColoringLimit(strPath));
    pView->SetBytes(data);
    if (!strPath.isEmpty())
        pDoc->SetPathName(strPath, false);
    if (pHtmlView) {
        pHtmlView->SelectLanguageByFileName(strPath);
        pHtmlView->PrepareDisplay();
    }
    pDoc->SetModifiedFlag(true);
    if (CRecoveryWatch *pWatch = CRecoveryWatch::Of(pDoc))
        pWatch->WriteNow();
}
} // namespace RecoveredText
