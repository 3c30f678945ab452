// Find, Replace, Repeat (forwards and backwards) and Go to Line of the editor view.
#include "base/EditingAids.h"
#include "frame/MDIFrameWnd.h"
#include "frame/Prompt.h"
#include "frame/BusyCursor.h"
#include "editor/ui/EditorView.h"
#include "editor/ui/FindReplaceDlg.h"

#include <QInputDialog>
#include <QLineEdit>

namespace {
// With neither option set the result is 0, which Scintilla takes as a search ignoring case and
// word boundaries. The direction is not a flag: SearchFrom gets it from the order of its two
// positions.
int SearchFlags(const CFindOptions &options)
{
    return (options.m_bMatchCase ? QsciScintillaBase::SCFIND_MATCHCASE : 0) |
           (options.m_bWholeWord ? QsciScintillaBase::SCFIND_WHOLEWORD : 0);
}

// The status bar keeps saying it after the message box is gone.
void ShowNotFound(const CFindOptions &options)
{
    const QString strText = QStringLiteral("Cannot find \"%1\".").arg(options.m_strFind);
    if (CMDIFrameWnd *pMain = CMDIFrameWnd::Get())
        pMain->ShowStatusText(strText);
    CPrompt::MessageBox(strText, QMessageBox::Ok, QMessageBox::Information);
}
} // namespace

// Searches through the control's target range, so the caret and selection stay as they are. The
// outputs are written only on success, and the target is then the match itself, which ReplaceAll
// relies on when it replaces the target straight afterwards.
bool CEditorView::SearchFrom(const QByteArray &pattern, int nFlags, long nFrom, long nTo, long *pnStart, long *pnEnd)
{
    // A range whose end lies before its start is searched backwards. A search through megabytes
    // takes a noticeable time.
    const CBusyCursor busy(qAbs(nTo - nFrom) >= kBusyLine);
    SendScintilla(SCI_SETSEARCHFLAGS, (unsigned long)nFlags);
    SendScintilla(SCI_SETTARGETRANGE, (unsigned long)nFrom, nTo);
    const long nPos = SendScintilla(SCI_SEARCHINTARGET, (unsigned long)pattern.size(), pattern.constData());
    if (nPos < 0)
        return false;
    *pnStart = nPos;
    *pnEnd = SendScintilla(SCI_GETTARGETEND);
    return true;
}

// Starts from the edge of the selection that lies in the search direction, so a match already
// selected is not found again: with bytes 10 to 13 selected, a search down begins at 13 and a
// search up runs from 10 to 0. The second pass leaves the selection out too, so if the only match
// is the selected one, the message appears and false is returned.
bool CEditorView::FindNext(const CFindOptions &options)
{
    const QByteArray pattern = options.m_strFind.toUtf8();
    if (pattern.isEmpty())
        return false;
    const long nSelStart = SendScintilla(SCI_GETSELECTIONSTART);
    const long nSelEnd = SendScintilla(SCI_GETSELECTIONEND);
    long nStart = 0, nEnd = 0;
    const bool bFound = options.m_bUp ? SearchFrom(pattern, SearchFlags(options), nSelStart, 0, &nStart, &nEnd)
                                      : SearchFrom(pattern, SearchFlags(options), nSelEnd, SendScintilla(SCI_GETLENGTH),
                                                   &nStart, &nEnd);
    if (!bFound && EditingAids::IsOn(EditingAids::UsualKeys)) {
        // Once around: from the other end of the text up to where this search began.
        const bool bWrapped = options.m_bUp ? SearchFrom(pattern, SearchFlags(options), SendScintilla(SCI_GETLENGTH),
                                                         nSelEnd, &nStart, &nEnd)
                                            : SearchFrom(pattern, SearchFlags(options), 0, nSelStart, &nStart, &nEnd);
        if (bWrapped) {
            if (CMDIFrameWnd *pMain = CMDIFrameWnd::Get())
                pMain->ShowStatusText(options.m_bUp
                                          ? QStringLiteral("Passed the start of the text; found from the end.")
                                          : QStringLiteral("Passed the end of the text; found from the start."));
            SendScintilla(SCI_SETSEL, (unsigned long)nStart, nEnd);
            return true;
        }
    }
    if (!bFound) {
        ShowNotFound(options);
        return false;
    }
    // The anchor goes to the start of the match and the caret to its end, whichever way the search
    // ran; Scintilla also scrolls the caret into view.
    SendScintilla(SCI_SETSEL, (unsigned long)nStart, nEnd);
    return true;
}

// The result tells whether something was replaced, not whether a further match was found. With no
// match selected yet, the call only finds the next one, so a first call usually selects and a
// second replaces.
bool CEditorView::ReplaceCurrent(const CFindOptions &options)
{
    const QByteArray pattern = options.m_strFind.toUtf8();
    if (pattern.isEmpty() || isReadOnly())
        return false;
    const long nSelStart = SendScintilla(SCI_GETSELECTIONSTART);
    const long nSelEnd = SendScintilla(SCI_GETSELECTIONEND);
    long nStart = 0, nEnd = 0;
    bool bReplaced = false;
    // The selection is replaced only when it is itself a match; then the next match is selected.
    if (nSelStart < nSelEnd && SearchFrom(pattern, SearchFlags(options), nSelStart, nSelEnd, &nStart, &nEnd) &&
        nStart == nSelStart && nEnd == nSelEnd) {
        const QByteArray replacement = options.m_strReplace.toUtf8();
        RunEdit({EditRequestReplaceSel}, [this, &replacement]() { ReplaceSelBytes(replacement); });
        bReplaced = true;
    }
    // FindNext reads the selection afresh, so the positions taken before the replacement, which
    // may have changed the length, are not used again.
    FindNext(options);
    return bReplaced;
}

// Covers the whole text from its start, whatever the selection or the direction in the options,
// and returns the number of replacements.
int CEditorView::ReplaceAll(const CFindOptions &options)
{
    const QByteArray pattern = options.m_strFind.toUtf8();
    if (pattern.isEmpty() || isReadOnly())
        return 0;
    const QByteArray replacement = options.m_strReplace.toUtf8();
    const int nFlags = SearchFlags(options);
    long nStart = 0, nEnd = 0;
    // This first search comes before the edit, so a text without a match gets no announcement and
    // no undo step.
    if (!SearchFrom(pattern, nFlags, 0, SendScintilla(SCI_GETLENGTH), &nStart, &nEnd)) {
        ShowNotFound(options);
        return 0;
    }
    // The caret goes to the first match before the edit, so that the lines recoloured after it run
    // from the first replacement to the last. All replacements are one undoable edit.
    SendScintilla(SCI_SETSEL, (unsigned long)nStart, nStart);
    const CBusyCursor busy(SendScintilla(SCI_GETLENGTH) >= kBusyLine);
    int nCount = 0;
    RunEdit({EditRequestReplaceSel}, [&]() {
        SendScintilla(SCI_BEGINUNDOACTION);
        long nPos = nStart;
        // The end is asked for on each round because every replacement can change the text's
        // length. The pattern is not empty, so a search starting at the very end finds nothing and
        // the loop stops.
        while (SearchFrom(pattern, nFlags, nPos, SendScintilla(SCI_GETLENGTH), &nStart, &nEnd)) {
            const long nLength =
                SendScintilla(SCI_REPLACETARGET, (unsigned long)replacement.size(), replacement.constData());
            // Going on behind the inserted text keeps a replacement that contains the pattern from
            // being matched again. Replacing "a" by "aa" in "aba": the match at 0 gives position
            // 2, the next is at 3 and gives 5, the end of "aabaa", with a count of 2.
            nPos = nStart + nLength;
            ++nCount;
        }
        SendScintilla(SCI_SETSEL, (unsigned long)nPos, nPos);
        SendScintilla(SCI_ENDUNDOACTION);
    });
    SendScintilla(SCI_SCROLLCARET);
    return nCount;
}

void CEditorView::ShowFindDialog(bool bReplace)
{
    CFindReplaceDlg *pDlg = CFindReplaceDlg::Open(this, bReplace);
    // A selection within one line is what the user wants to find.
    const long nSelStart = SendScintilla(SCI_GETSELECTIONSTART);
    const long nSelEnd = SendScintilla(SCI_GETSELECTIONEND);
    // An empty selection, or one reaching into another line, leaves the find field as the dialog
    // opened with it.
    if (nSelStart < nSelEnd && SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)nSelStart) ==
                                   SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)nSelEnd)) {
        // The pointer leads into the control's own buffer, has no terminator at the selection's
        // end and holds only until the next call to the control, so the bytes are copied at once
        // with their length.
        const char *p = reinterpret_cast<const char *>(
            SendScintilla(SCI_GETRANGEPOINTER, (unsigned long)nSelStart, nSelEnd - nSelStart));
        pDlg->m_pFindEdit->setText(QString::fromUtf8(p, nSelEnd - nSelStart));
        pDlg->m_pFindEdit->selectAll();
    }
}

void CEditorView::RepeatFind(bool bReverse)
{
    // With nothing searched for yet there is nothing to repeat, so the dialog opens instead.
    if (CFindReplaceDlg::LastSearch().m_strFind.isEmpty()) {
        ShowFindDialog(false);
        return;
    }
    CFindOptions options = CFindReplaceDlg::LastSearch();
    // Reversing flips the remembered direction: a last search up repeats downwards with bReverse
    // and upwards without. Only the local copy changes, so reversing twice does not alternate.
    options.m_bUp = options.m_bUp != bReverse;
    FindNext(options);
}

void CEditorView::GotoLine()
{
    QInputDialog dlg(this);
    dlg.setObjectName(QStringLiteral("GotoLineDlg"));
    dlg.setWindowTitle(QStringLiteral("Go to Line"));
    dlg.setInputMode(QInputDialog::IntInput);
    const int nLines = int(SendScintilla(SCI_GETLINECOUNT));
    dlg.setLabelText(QStringLiteral("&Line number (1 - %1):").arg(nLines));
    dlg.setIntRange(1, nLines);
    dlg.setIntValue(int(SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)SendScintilla(SCI_GETCURRENTPOS))) + 1);
    if (CPrompt::Exec(dlg) != QDialog::Accepted)
        return;
    SendScintilla(SCI_GOTOLINE, (unsigned long)(dlg.intValue() - 1));
    setFocus();
}
