#pragma once
// One step through UTF-8 text: the length of the well-formed sequence that starts at a byte (no
// overlong forms, no surrogates, nothing above U+10FFFF), or 0 when the byte starts none.
#include <QtGlobal>

namespace Utf8Step {
// The sequence's length (1 to 4) and its code point; 0 when the bytes at p form no character.
int Next(const uchar *p, qsizetype nLeft, char32_t *pcCode);
// The length of the bytes at p that carry one UTF-16 surrogate (ED A0..BF 80..BF, as an unpaired
// surrogate of a UTF-16 file is kept in the text) and its code unit; 0 when they do not.
int NextSurrogate(const uchar *p, qsizetype nLeft, char16_t *pcUnit);
// Appends the code point (or an unpaired surrogate) in UTF-8.
void Append(QByteArray *pOut, char32_t cCode);
} // namespace Utf8Step
