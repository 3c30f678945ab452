/*
 * Rewrites token styles in one pass, putting the word and parity variants into bits 0x08 and 0x10,
 * which incoming styles must leave clear.
 */
#include "editor/core/DisplaySegmenter.h"
#include "editor/core/ByteClass.h"
#include "editor/core/SyntaxStyle.h"

#include <array>

namespace {

constexpr std::array<bool, 256> MakeWordBytes()
{
    std::array<bool, 256> abWord{};
    for (int c = 0; c < 256; ++c)
        abWord[c] = c >= 0x80 || (ByteClassTable::s_anClasses[c] &
                                  (ByteClassTable::Letter | ByteClassTable::Digit | ByteClassTable::Underscore)) != 0;
    return abWord;
}

constexpr std::array<bool, 256> s_abWord = MakeWordBytes();

} // namespace

bool CDisplaySegmenter::IsWordByte(uchar c)
{
    return s_abWord[c];
}

bool CDisplaySegmenter::IsCleanStart(uchar chBefore, quint8 nTokenBefore, uchar chAt)
{
    return nTokenBefore == StylePlain && !IsWordByte(chBefore) && IsWordByte(chAt);
}

void CDisplaySegmenter::Apply(const char *pText, char *pStyles, qsizetype nLength)
{
    const auto *p = reinterpret_cast<const uchar *>(pText);
    // No combined style is negative, so the first byte starts a run.
    int nRun = -1;
    quint8 nParity = 0;
    int nPiece = 0;
    for (qsizetype i = 0; i < nLength; ++i) {
        const uchar c = p[i];
        const quint8 nClass = s_abWord[c] ? kWordVariant : 0;
        const int nThisRun = quint8(pStyles[i]) | nClass;
        if (nThisRun != nRun) {
            nRun = nThisRun;
            nParity = 0;
            // Parity restarts with each run, since the change of style or word class already
            // separates it from the last one.
            nPiece = 0;
        } else if (nPiece >= kMaxPiece && (c & 0xC0) != 0x80) {
            // Sixty ASCII letters of one style become pieces of 28, 28 and 4 bytes with parity 0,
            // 0x10 and 0.
            nParity ^= kParityVariant;
            nPiece = 0;
        }
        pStyles[i] = char(nThisRun | nParity);
        ++nPiece;
    }
}
