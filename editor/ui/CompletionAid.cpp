#include "editor/ui/CompletionAid.h"
#include "base/EditingAids.h"
#include "editor/core/CompletionRule.h"
#include "editor/core/MarkupTokenizer.h"
#include "editor/core/SyntaxStyle.h"
#include "editor/ui/TarnbeckView.h"

namespace {
// What a tag's line is looked at back to.
constexpr long kLookBack = 4096;
} // namespace

CCompletionAid::CCompletionAid(CTarnbeckView *pView) : QObject(pView), m_pView(pView) {}

void CCompletionAid::AfterTyped(QChar ch)
{
    const bool bQuote = ch == QLatin1Char('"') || ch == QLatin1Char('\'');
    if ((ch != QLatin1Char('<') && ch != QLatin1Char(' ') && ch != QLatin1Char(':') && !bQuote) ||
        !m_pView->IsMarkupColoring() || m_pView->SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE) ||
        m_pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS) != 1 ||
        !EditingAids::IsOn(EditingAids::Completion))
        return;
    const long nCaret = m_pView->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    // The state and the style of the byte typed from one tokenizing, first: reading the text for
    // them may move the control's gap.
    int nStyle = -1;
    const quint32 nState = m_pView->MarkupStateAt(nCaret, &nStyle);
    // A "<" typed in text is plain until a name follows; a blank in a tag or a style sheet has
    // their plain style too, and the quote that opens a value the value's; comments and quoted
    // values have their own.
    if (nStyle != StylePlain && nStyle != StyleTag && !(bQuote && nStyle == StyleString))
        return;
    const long nFrom = qMax(0L, nCaret - kLookBack);
    const char *p = reinterpret_cast<const char *>(
        m_pView->SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, (unsigned long)nFrom, nCaret - nFrom));
    const CompletionRule::CPlace place = CompletionRule::PlaceFor(QByteArrayView(p, nCaret - nFrom), nState);
    const QByteArray names = CompletionRule::Names(place);
    if (names.isEmpty())
        return;
    m_pView->SendScintilla(QsciScintillaBase::SCI_AUTOCSETSEPARATOR, (long)'\n');
    m_pView->SendScintilla(QsciScintillaBase::SCI_AUTOCSETIGNORECASE, 1L);
    m_pView->SendScintilla(QsciScintillaBase::SCI_AUTOCSETAUTOHIDE, 1L);
    m_pView->SendScintilla(QsciScintillaBase::SCI_AUTOCSHOW, 0UL, names.constData());
}
