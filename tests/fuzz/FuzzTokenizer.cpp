// The colouring engine on any bytes, in each language profile: one style per byte, every style
// known, the tokens in order inside the text, and a range of whole lines styled as in the whole text.
// The mark-up colouring too (a first byte from 6 to 11): after an edit the input describes, colouring
// from the edited line with the state kept there, on until a line start's state agrees with the
// kept one, gives the styles of a fresh colouring of the whole new text.
#include "FuzzCheck.h"
#include "editor/core/LanguageChoice.h"
#include "editor/core/MarkupTokenizer.h"
#include "editor/core/SyntaxStyle.h"
#include "editor/core/SyntaxTokenizer.h"

#include <cstdint>

namespace {
const CSyntaxTokenizer &TokenizerFor(uint8_t nChoice)
{
    static const char *const s_apszNames[] = {"a.html", "a.css", "a.pl", "a.vbs", "a.java", "a.cnc"};
    static const CSyntaxTokenizer *s_apTokenizers[6] = {};
    const int nIndex = nChoice % 6;
    if (!s_apTokenizers[nIndex]) {
        const CLanguageLists lists = ChooseLanguageLists(QString::fromLatin1(s_apszNames[nIndex]));
        s_apTokenizers[nIndex] =
            new CSyntaxTokenizer(lists.m_strKeywords, lists.m_strConstants, lists.m_strStringChars);
    }
    return *s_apTokenizers[nIndex];
}
} // namespace

namespace {
// Styles and the state of every line start, as the editor keeps them.
struct CColoured
{
    QByteArray m_baStyles;
    QList<qsizetype> m_listLineStarts;
    QList<quint32> m_listStates;
};

CColoured ColourWhole(const CMarkupTokenizer &tokenizer, const QByteArray &text)
{
    CColoured coloured;
    coloured.m_baStyles.resize(text.size());
    coloured.m_listLineStarts = {0};
    coloured.m_listStates = {tokenizer.InitialState()};
    tokenizer.StyleRange(text.constData(), text.size(), coloured.m_baStyles.data(), tokenizer.InitialState(),
                         [&coloured](qsizetype nOffset, quint32 nState) {
                             coloured.m_listLineStarts.append(nOffset);
                             coloured.m_listStates.append(nState);
                             return false;
                         });
    return coloured;
}

void CheckMarkup(const CMarkupTokenizer &tokenizer, QByteArrayView input)
{
    // The input: two bytes place an edit (position, length removed), the rest is the text, of which
    // the last quarter is inserted at the edit.
    if (input.size() < 2)
        return;
    const QByteArray all = input.sliced(2).toByteArray();
    const qsizetype nInsert = all.size() / 4;
    QByteArray text = all.left(all.size() - nInsert);
    const CColoured before = ColourWhole(tokenizer, text);
    const qsizetype nPos = text.isEmpty() ? 0 : uchar(input[0]) % (text.size() + 1);
    const qsizetype nRemove = qMin(qsizetype(uchar(input[1]) % 8), text.size() - nPos);
    QByteArray edited = text;
    edited.replace(nPos, nRemove, all.right(nInsert));
    const CColoured fresh = ColourWhole(tokenizer, edited);

    // The edited line's start: the last kept line start before the edit (so that a CR LF pair joined
    // or split at the edit is taken in).
    qsizetype nLine = 0;
    while (nLine + 1 < before.m_listLineStarts.size() && before.m_listLineStarts[nLine + 1] < nPos)
        ++nLine;
    const qsizetype nFrom = before.m_listLineStarts[nLine];
    QByteArray styles = before.m_baStyles.left(nFrom);
    const qsizetype nShift = nInsert - nRemove;
    QByteArray part(edited.size() - nFrom, Qt::Uninitialized);
    // The kept state of the line that now starts at a new offset, found by the old one it moved from.
    auto keptAt = [&](qsizetype nNewOffset, quint32 *pnState) {
        const qsizetype i = before.m_listLineStarts.indexOf(nNewOffset - nShift);
        if (i < 0)
            return false;
        *pnState = before.m_listStates[i];
        return true;
    };
    const qsizetype nEditEnd = nPos + nInsert;
    const CMarkupTokenizer::CResult result = tokenizer.StyleRange(
        edited.constData() + nFrom, part.size(), part.data(), before.m_listStates[nLine],
        [&](qsizetype nOffset, quint32 nState) {
            quint32 nKept = 0;
            return nFrom + nOffset > nEditEnd && keptAt(nFrom + nOffset, &nKept) && nKept == nState;
        });
    styles += part.left(result.m_nEnd);
    styles += before.m_baStyles.mid(nFrom + result.m_nEnd - nShift);
    FuzzCheck(styles == fresh.m_baStyles);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    if (pData[0] >= 6 && pData[0] < 12) {
        static const CMarkupTokenizer s_page(CMarkupTokenizer::ModePage);
        static const CMarkupTokenizer s_sheet(CMarkupTokenizer::ModeStyleSheet);
        const QByteArrayView input(reinterpret_cast<const char *>(pData + 1), qsizetype(nSize - 1));
        CheckMarkup(pData[0] < 10 ? s_page : s_sheet, input);
        return 0;
    }
    const CSyntaxTokenizer &tokenizer = TokenizerFor(pData[0]);
    const QByteArrayView text(reinterpret_cast<const char *>(pData + 1), qsizetype(nSize - 1));
    const QByteArray styles = tokenizer.StyleRange(text);
    FuzzCheck(styles.size() == text.size());
    for (char chStyle : styles)
        FuzzCheck(uchar(chStyle) <= uchar(StyleConstant));

    qsizetype nEnd = 0;
    for (const CTokenSpan &span : tokenizer.TokenizeRange(text)) {
        FuzzCheck(span.m_nStart >= nEnd && span.m_nStart < span.m_nEnd && span.m_nEnd <= text.size());
        nEnd = span.m_nEnd;
    }

    // The text from the start of its second line on styles as that part of the whole text does.
    qsizetype nLineStart = text.indexOf('\n');
    if (nLineStart >= 0) {
        ++nLineStart;
        FuzzCheck(tokenizer.StyleRange(text.sliced(nLineStart)) == styles.mid(nLineStart));
    }
    return 0;
}
