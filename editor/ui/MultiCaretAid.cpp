/*
 * Keeps the control's selection modes in line with the setting and takes the keys and presses that
 * add, drop or replace carets. HandleKey and MousePress call Apply first, so a changed setting
 * counts from the next key or click, and return false for what is left to the caller. The carets
 * themselves live in the control and are asked for when needed. ReplaceEach reads the setting
 * itself.
 */
#include "editor/ui/MultiCaretAid.h"
#include "base/EditingAids.h"
#include "editor/ui/EditorView.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <utility>
#include <vector>

CMultiCaretAid::CMultiCaretAid(CEditorView *pView) : QObject(pView), m_pView(pView)
{
    Apply();
}

void CMultiCaretAid::Apply()
{
    const int nOn = EditingAids::IsOn(EditingAids::MultipleCarets) ? 1 : 0;
    if (nOn == m_nApplied)
        return;
    // At -1 nothing has been sent yet: a setting that starts off just records 0, while a later
    // change from 0 to 1 or back sends all three modes.
    const bool bFirst = m_nApplied < 0;
    m_nApplied = nOn;
    if (bFirst && !nOn)
        return; // the control's own modes, as they always were
    m_pView->SendScintilla(QsciScintillaBase::SCI_SETMULTIPLESELECTION, (unsigned long)nOn);
    m_pView->SendScintilla(QsciScintillaBase::SCI_SETADDITIONALSELECTIONTYPING, (unsigned long)nOn);
    m_pView->SendScintilla(
        QsciScintillaBase::SCI_SETMULTIPASTE,
        (unsigned long)(nOn ? QsciScintillaBase::SC_MULTIPASTE_EACH : QsciScintillaBase::SC_MULTIPASTE_ONCE));
    if (!nOn)
        KeepMainSelection();
}

void CMultiCaretAid::KeepMainSelection()
{
    // Setting a single selection drops the others. The caret is passed before the anchor, so the
    // main selection keeps its direction.
    if (m_pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS) > 1)
        m_pView->SendScintilla(QsciScintillaBase::SCI_SETSELECTION,
                               (unsigned long)m_pView->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS),
                               m_pView->SendScintilla(QsciScintillaBase::SCI_GETANCHOR));
}

bool CMultiCaretAid::HandleKey(QKeyEvent *pEvent, int nCommand)
{
    Apply();
    if (!m_nApplied)
        return false;
    if (nCommand == QsciScintillaBase::SCI_SELECTIONDUPLICATE) {
        // The next occurrence is searched for within the target, which may still be the small
        // range a replacement left, so it is widened to the whole text first.
        m_pView->SendScintilla(QsciScintillaBase::SCI_TARGETWHOLEDOCUMENT);
        m_pView->SendScintilla(QsciScintillaBase::SCI_MULTIPLESELECTADDNEXT);
        return true;
    }
    if (pEvent->key() == Qt::Key_Escape && pEvent->modifiers() == Qt::NoModifier &&
        m_pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS) > 1) {
        KeepMainSelection();
        return true;
    }
    return false;
}

bool CMultiCaretAid::MousePress(QMouseEvent *pEvent, const std::function<void(QMouseEvent *)> &fnPass)
{
    Apply();
    const Qt::KeyboardModifiers nModifiers =
        pEvent->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!m_nApplied || pEvent->button() != Qt::LeftButton ||
        (nModifiers != Qt::ControlModifier && nModifiers != Qt::AltModifier))
        return false;
    const QPoint pt = pEvent->position().toPoint();
    if (nModifiers == Qt::ControlModifier) {
        // A click in a margin (the control has five) is the control's own.
        long nMargins = 0;
        for (int i = 0; i < 5; ++i)
            nMargins += m_pView->SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, (unsigned long)i);
        // With margins of 40 and 16 pixels the text starts at x = 56: a click at 50 is left to the
        // control, one at 56 adds a caret.
        if (pt.x() < nMargins)
            return false;
        // The control on this desktop reads Control as its rectangle key; the caret is added here.
        const long nPos =
            m_pView->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINT, (unsigned long)pt.x(), long(pt.y()));
        m_pView->setFocus();
        m_pView->SendScintilla(QsciScintillaBase::SCI_ADDSELECTION, (unsigned long)nPos, nPos);
        return true;
    }
    QMouseEvent press(pEvent->type(), pEvent->position(), pEvent->scenePosition(), pEvent->globalPosition(),
                      pEvent->button(), pEvent->buttons(), Qt::ControlModifier, pEvent->pointingDevice());
    // The mode is off just while the control handles the press, so that Control starts a rectangle
    // and not a further selection. It must be put back here: m_nApplied still says 1, so Apply
    // would not do it.
    m_pView->SendScintilla(QsciScintillaBase::SCI_SETMULTIPLESELECTION, 0UL);
    fnPass(&press);
    m_pView->SendScintilla(QsciScintillaBase::SCI_SETMULTIPLESELECTION, 1UL);
    return true;
}

bool CMultiCaretAid::ReplaceEach(const QByteArray &data)
{
    const long nCount = m_pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS);
    if (nCount <= 1 || !EditingAids::IsOn(EditingAids::MultipleCarets))
        return false;
    std::vector<std::pair<long, long>> ranges;
    for (long i = 0; i < nCount; ++i)
        ranges.emplace_back(m_pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONNSTART, (unsigned long)i),
                            m_pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONNEND, (unsigned long)i));
    // The control numbers selections in its own order, not by position, and both passes below need
    // them ascending.
    std::sort(ranges.begin(), ranges.end());
    // From the last to the first, so that the positions still to replace do not move.
    m_pView->SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
    for (auto it = ranges.rbegin(); it != ranges.rend(); ++it) {
        m_pView->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, (unsigned long)it->first, it->second);
        m_pView->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, (unsigned long)data.size(), data.constData());
    }
    m_pView->SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
    long nShift = 0;
    for (size_t i = 0; i < ranges.size(); ++i) {
        // Positions were read before the replacing, so each caret is moved by what the earlier
        // ranges grew or shrank. With [2, 5) and [10, 12) replaced by 4 bytes, the first caret is
        // 2 + 0 + 4 = 6, the shift becomes 1, and the second is 10 + 1 + 4 = 15.
        const long nCaret = ranges[i].first + nShift + long(data.size());
        nShift += long(data.size()) - (ranges[i].second - ranges[i].first);
        // The first call clears the old selections, the others add to it; the last one added
        // becomes the main caret, which is then scrolled into view.
        m_pView->SendScintilla(i == 0 ? QsciScintillaBase::SCI_SETSELECTION : QsciScintillaBase::SCI_ADDSELECTION,
                               (unsigned long)nCaret, nCaret);
    }
    m_pView->SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
    return true;
}
