/*
 * Fits margin 0 of a view to the number of digits in its line count, again after edits, font
 * changes and a change of the setting. Each aid enters itself in a shared list when made and
 * leaves it when destroyed, so RefreshAll reaches only living views.
 */
#include "editor/ui/LineNumberAid.h"
#include "base/EditingAids.h"
#include "editor/ui/EditorView.h"

#include <QList>

namespace {
QList<CLineNumberAid *> &AllAids()
{
    static QList<CLineNumberAid *> list;
    return list;
}
} // namespace

CLineNumberAid::CLineNumberAid(CEditorView *pView) : QObject(pView), m_pView(pView)
{
    AllAids().append(this);
    connect(pView, &CEditorView::textEdited, this, [this]() { Refresh(); });
    connect(pView, &CEditorView::fontChanged, this, [this]() { Refresh(true); });
    Refresh();
}

CLineNumberAid::~CLineNumberAid()
{
    AllAids().removeOne(this);
}

void CLineNumberAid::RefreshAll()
{
    for (CLineNumberAid *pAid : std::as_const(AllAids()))
        pAid->Refresh();
}

void CLineNumberAid::Refresh(bool bFontChanged)
{
    int nDigits = 0;
    if (EditingAids::IsOn(EditingAids::LineNumbers)) {
        // At least three digits, so that the margin does not widen at the first lines typed.
        nDigits = 3;
        // 999 lines keep three digits and 1000 take four; 12345 is divided twice, down to 123,
        // which gives five.
        for (long n = m_pView->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT); n >= 1000; n /= 10)
            ++nDigits;
    }
    // Edits come here too, so an unchanged digit count ends the work; a new font changes the width
    // at the same count and must pass.
    if (nDigits == m_nDigits && !bFontChanged)
        return;
    m_nDigits = nDigits;
    if (nDigits == 0) {
        m_pView->setMarginWidth(0, 0);
        return;
    }
    m_pView->setMarginType(0, QsciScintilla::NumberMargin);
    const QByteArray sample(nDigits, '9');
    const long nWidth = m_pView->SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH,
                                               (unsigned long)QsciScintillaBase::STYLE_LINENUMBER, sample.constData());
    m_pView->setMarginWidth(0, int(nWidth) + 8);
}
