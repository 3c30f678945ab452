#pragma once

#include <QtGlobal>

#include <array>

namespace ByteClassTable {

enum : quint8 { Letter = 1, Digit = 2, Underscore = 4, LineEnd = 8 };

constexpr std::array<quint8, 256> MakeClasses()
{
    std::array<quint8, 256> anClasses{};
    for (int c = 'A'; c <= 'Z'; ++c)
        anClasses[c] = Letter;
    for (int c = 'a'; c <= 'z'; ++c)
        anClasses[c] = Letter;
    for (int c = '0'; c <= '9'; ++c)
        anClasses[c] = Digit;
    anClasses['_'] = Underscore;
    anClasses['\r'] = LineEnd;
    anClasses['\n'] = LineEnd;
    return anClasses;
}

inline constexpr std::array<quint8, 256> s_anClasses = MakeClasses();

} // namespace ByteClassTable

// Classes of document bytes for the syntax tokenizer. Letters are the ASCII
// letters only and digits are 0 to 9: bytes from 128 upward are neither.
// CR and LF each end a line (a CR LF pair ends one line).
class CByteClass
{
public:
    static bool IsDigit(uchar c) { return Has(c, ByteClassTable::Digit); }
    static bool IsWordStart(uchar c) { return Has(c, ByteClassTable::Letter | ByteClassTable::Underscore); }
    static bool IsWordChar(uchar c)
    {
        return Has(c, ByteClassTable::Letter | ByteClassTable::Underscore | ByteClassTable::Digit);
    }
    static bool IsLineEnd(uchar c) { return Has(c, ByteClassTable::LineEnd); }

private:
    static bool Has(uchar c, int nClasses) { return (ByteClassTable::s_anClasses[c] & nClasses) != 0; }
};
