#include "editor/ui/CloseTagAid.h"
#include "base/EditingAids.h"
#include "editor/core/SyntaxStyle.h"
#include "editor/core/TagRules.h"
#include "editor/ui/TarnbeckView.h"

CCloseTagAid::CCloseTagAid(CTarnbeckView *pView) : QObject(pView), m_pView(pView) {}

bool CCloseTagAid::IsOn() const
{
    return m_pView->IsMarkupColoring() && !m_pView->isReadOnly() &&
           m_pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS) == 1 &&
           EditingAids::IsOn(EditingAids::CloseTags);
}

bool CCloseTagAid::TakesTyped(QChar ch) const
{
    return (ch == QLatin1Char('>') || ch == QLatin1Char('/')) && IsOn();
}

QByteArrayView CCloseTagAid::TextBefore(long nPos) const
{
    const long nFrom = m_pView->MarkupLookStart(nPos, long(TagRules::kLook));
    // The range pointer moves the control's gap out of this stretch, which is where the typing is.
    const char *p = reinterpret_cast<const char *>(
        m_pView->SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, (unsigned long)nFrom, nPos - nFrom));
    return QByteArrayView(p, nPos - nFrom);
}

void CCloseTagAid::AfterTyped(QChar ch)
{
    if (!TakesTyped(ch))
        return;
    const long nCaret = m_pView->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    if (nCaret < 2)
        return;
    const QByteArrayView before = TextBefore(nCaret);
    const long nFrom = nCaret - long(before.size());
    if (ch == QLatin1Char('>')) {
        const QByteArray name = TagRules::ElementToClose(before);
        if (name.isEmpty())
            return;
        const TagRules::IsTagByteFn fnIsTag = m_pView->TagBytesOf(nFrom, before);
        if (!fnIsTag(before.lastIndexOf('<')) || !fnIsTag(before.size() - 1))
            return;
        const QByteArray closing = "</" + name + '>';
        m_pView->RunEdit({EditRequestReplaceSel}, [this, &closing, nCaret]() {
            m_pView->SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, (unsigned long)nCaret, closing.constData());
            m_pView->SendScintilla(QsciScintillaBase::SCI_SETEMPTYSELECTION, (unsigned long)nCaret);
        });
        return;
    }
    // "</": the innermost open element is offered; choosing it writes its name and the ">". A "<"
    // not yet followed by a name is plain text, in a script too (whose end tag is then offered); in
    // a comment or a quoted value it has their style.
    if (before.size() < 2 || before[before.size() - 2] != '<')
        return;
    const CTarnbeckView::StyleOfFn fnStyle = m_pView->MarkupStylesOf(nFrom, before);
    const int nStyle = fnStyle(before.size() - 2);
    if (nStyle != StyleTag && nStyle != StylePlain)
        return;
    const QByteArrayView look = before.first(before.size() - 2);
    const QByteArray name = TagRules::InnermostOpenElement(look, CTarnbeckView::TagBytesBy(fnStyle));
    if (name.isEmpty())
        return;
    const QByteArray item = name + '>';
    m_pView->SendScintilla(QsciScintillaBase::SCI_AUTOCSETSEPARATOR, (long)'\n');
    m_pView->SendScintilla(QsciScintillaBase::SCI_AUTOCSHOW, 0UL, item.constData());
}
