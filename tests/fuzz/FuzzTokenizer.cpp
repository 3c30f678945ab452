// The colouring engine on any bytes, in each language profile: one style per byte, every style
// known, the tokens in order inside the text, and a range of whole lines styled as in the whole text.
#include "FuzzCheck.h"
#include "editor/core/LanguageChoice.h"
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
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
