/*
 * Offers completions from the document's own words as the user types. AfterTyped first drops the
 * cases that need no list, then reads the few bytes before the caret, and only when they form a
 * prefix of the exact length gathers the whole text and shows the matches in the control's list.
 */
#include "editor/ui/WordCompletionAid.h"
#include "base/EditingAids.h"
#include "editor/core/CompletionRule.h"
#include "editor/ui/EditorView.h"

#include <algorithm>

// The view is also the QObject parent, so it deletes this object and m_pView stays valid.
CWordCompletionAid::CWordCompletionAid(CEditorView *pView) : QObject(pView), m_pView(pView) {}

void CWordCompletionAid::AfterTyped(QChar ch)
{
    using namespace CompletionRule;
    if (ch.unicode() >= 0x80 || !IsWordByte(char(ch.unicode())) || !m_pView->OffersDocumentWords() ||
        m_pView->SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE) ||
        m_pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS) != 1 ||
        !EditingAids::IsOn(EditingAids::Completion))
        return;
    // The word typed is just kWordPrefix long: one more byte before it is not of a word.
    const long nCaret = m_pView->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    // Were kWordPrefix 3 and the caret at 10, bytes 6 to 9 would be read: 7 to 9 are the prefix,
    // and a word byte at 6 means the word is already longer.
    const long nFrom = qMax(0L, nCaret - kWordPrefix - 1);
    const QByteArray before(reinterpret_cast<const char *>(m_pView->SendScintilla(
                                QsciScintillaBase::SCI_GETRANGEPOINTER, (unsigned long)nFrom, nCaret - nFrom)),
                            nCaret - nFrom);
    const QByteArray prefix = before.right(kWordPrefix);
    if (prefix.size() < kWordPrefix || !std::all_of(prefix.begin(), prefix.end(), IsWordByte) ||
        (before.size() > kWordPrefix && IsWordByte(before[0])))
        return;
    QList<QByteArrayView> listPieces;
    m_pView->ForEachTextPiece(0, m_pView->SendScintilla(QsciScintillaBase::SCI_GETLENGTH),
                              [&listPieces](const char *p, long n) { listPieces.append(QByteArrayView(p, n)); });
    const QByteArray words = DocumentWords(listPieces, prefix);
    if (words.isEmpty())
        return;
    // The separator must match the one DocumentWords puts between words.
    m_pView->SendScintilla(QsciScintillaBase::SCI_AUTOCSETSEPARATOR, (long)'\n');
    m_pView->SendScintilla(QsciScintillaBase::SCI_AUTOCSETIGNORECASE, 0L);
    m_pView->SendScintilla(QsciScintillaBase::SCI_AUTOCSETAUTOHIDE, 1L);
    m_pView->SendScintilla(QsciScintillaBase::SCI_AUTOCSHOW, (unsigned long)kWordPrefix, words.constData());
}
