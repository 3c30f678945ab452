/*
 * Reads and writes single UTF-8 sequences by their bit patterns. Next accepts well-formed
 * characters, NextSurrogate the three-byte surrogate forms that Next rejects, and Append writes
 * both, so its output is read back by trying one and then the other.
 */
#include "editor/core/Utf8Step.h"

#include <QByteArray>

namespace Utf8Step {

// Reads p[0] unchecked, so nLeft must be at least 1. *pcCode is left unchanged when 0 is returned,
// which Step relies on.
int Next(const uchar *p, qsizetype nLeft, char32_t *pcCode)
{
    const uchar b0 = p[0];
    if (b0 < 0x80) {
        *pcCode = b0;
        return 1;
    }
    // The length is tested first, so a sequence cut off by the end of the text gives 0 without a
    // read past it.
    auto cont = [p, nLeft](int i) { return i < nLeft && (p[i] & 0xC0) == 0x80; };
    // C0 and C1 could only begin overlong forms of ASCII. C3 A9 gives 3 << 6 | 29 = E9.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        if (!cont(1))
            return 0;
        *pcCode = char32_t(b0 & 0x1F) << 6 | (p[1] & 0x3F);
        return 2;
    }
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        if (!cont(1) || !cont(2))
            return 0;
        // E0 needs A0..BF after it (no overlong form), ED needs 80..9F (no surrogate).
        if ((b0 == 0xE0 && p[1] < 0xA0) || (b0 == 0xED && p[1] > 0x9F))
            return 0;
        *pcCode = char32_t(b0 & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | (p[2] & 0x3F);
        return 3;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3))
            return 0;
        // F0 followed by less than 90 would be overlong; F4 followed by more than 8F would exceed
        // 10FFFF.
        if ((b0 == 0xF0 && p[1] < 0x90) || (b0 == 0xF4 && p[1] > 0x8F))
            return 0;
        *pcCode = char32_t(b0 & 0x07) << 18 | char32_t(p[1] & 0x3F) << 12 | char32_t(p[2] & 0x3F) << 6 | (p[3] & 0x3F);
        return 4;
    }
    return 0;
}

int NextSurrogate(const uchar *p, qsizetype nLeft, char16_t *pcUnit)
{
    if (nLeft < 3 || p[0] != 0xED || p[1] < 0xA0 || p[1] > 0xBF || (p[2] & 0xC0) != 0x80)
        return 0;
    *pcUnit = char16_t(0xD000 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F));
    return 3;
}

void Append(QByteArray *pOut, char32_t cCode)
{
    if (cCode < 0x80) {
        pOut->append(char(cCode));
    } else if (cCode < 0x800) {
        pOut->append(char(0xC0 | cCode >> 6));
        pOut->append(char(0x80 | (cCode & 0x3F)));
    } else if (cCode < 0x10000) {
        // Surrogates come through here unchecked: D800 becomes ED A0 80.
        pOut->append(char(0xE0 | cCode >> 12));
        pOut->append(char(0x80 | ((cCode >> 6) & 0x3F)));
        pOut->append(char(0x80 | (cCode & 0x3F)));
    } else {
        pOut->append(char(0xF0 | cCode >> 18));
        pOut->append(char(0x80 | ((cCode >> 12) & 0x3F)));
        pOut->append(char(0x80 | ((cCode >> 6) & 0x3F)));
        pOut->append(char(0x80 | (cCode & 0x3F)));
    }
}

} // namespace Utf8Step
