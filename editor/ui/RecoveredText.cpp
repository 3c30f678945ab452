#include "editor/ui/RecoveredText.h"
#include "editor/ui/EditorDoc.h"
#include "editor/ui/EditorView.h"
#include "editor/ui/RecoveryWatch.h"
#include "editor/ui/TarnbeckDoc.h"
#include "editor/ui/TarnbeckView.h"

namespace RecoveredText {
namespace {
// The recovered text is not what the file holds: the control's saved state is moved to one that no
// undo or redo can reach, so that the text stays modified whatever is undone. A change is made and
// its state taken as saved, the change is undone, and a new step (a character put in and taken out
// again, one undo step that changes nothing) drops the redo that would lead back to it.
void LeaveSavedState(CEditorView *pView)
{
    pView->SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, 0UL, "x");
    pView->SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT);
    pView->SendScintilla(QsciScintillaBase::SCI_UNDO);
    pView->SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
    pView->SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, 0UL, "x");
    pView->SendScintilla(QsciScintillaBase::SCI_DELETERANGE, 0UL, 1L);
    pView->SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
}
} // namespace

void Fill(CEditorDoc *pDoc, const QString &strPath, const QByteArray &data, const QString &strEncoding)
{
    CEditorView *pView = pDoc->GetView();
    if (!pView)
        return;
    ETextEncoding nEncoding = ETextEncoding::Utf8;
    if (TextEncoding::FromLabel(strEncoding.toLatin1(), &nEncoding))
        pDoc->SetEncoding(nEncoding);
    // The HTML view colours and shows the text as it would an opened file of that name; the
    // document keeps the verdict for the windows opened on it later.
    auto *pHtmlView = dynamic_cast<CTarnbeckView *>(pView);
    if (auto *pHtmlDoc = dynamic_cast<CTarnbeckDoc *>(pDoc))
        pHtmlDoc->SetColoringLimitFor(strPath);
    pView->SetBytes(data);
    if (!strPath.isEmpty())
        pDoc->SetPathName(strPath, false);
    if (pHtmlView) {
        pHtmlView->SelectLanguageByFileName(strPath);
        pHtmlView->PrepareDisplay();
    }
    LeaveSavedState(pView);
    pDoc->SetModifiedFlag(true);
    if (CRecoveryWatch *pWatch = CRecoveryWatch::Of(pDoc))
        pWatch->WriteNow();
}
} // namespace RecoveredText
