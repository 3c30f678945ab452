/*
 * Turns file bytes into the UTF-8 text being edited and back. Decoding rewrites each character
 * with Utf8Step::Append; encoding walks the text with Step, which takes one character and either
 * writes its bytes or marks it as not held. Encode and FindUnheld share Step, so the search finds
 * the same characters that Encode refuses. A byte that forms no character passes through the
 * one-byte encodings unchanged both ways, but UTF-16 has no place for one.
 */
#include "editor/core/TextCodec.h"
#include "editor/core/EncodingDetector.h"
#include "editor/core/Utf8Step.h"

namespace {
// The characters of Windows-1252's bytes 80 to 9F; 0 where the byte is not defined.
const char16_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The character of a byte of 80 and above in a one-byte encoding; 0 where it defines none.
char32_t HighCharacter(uchar b, ETextEncoding nEncoding)
{
    // From A0 up both one-byte encodings agree with Unicode (E9 is U+00E9); only 80 to 9F tell
    // them apart.
    if (b >= 0xA0)
        return b;
    return nEncoding == ETextEncoding::Windows1252 ? kWindows1252High[b - 0x80] : 0;
}

// The byte of a character in a one-byte encoding; false when it has none.
bool ByteOf(char32_t c, ETextEncoding nEncoding, uchar *pb)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        *pb = uchar(c);
        return true;
    }
    // Here c is either 80 to 9F, which is its own byte, or above FF, where *pb gets a cut-off
    // value that must not be used.
    if (nEncoding == ETextEncoding::Latin1) {
        *pb = uchar(c);
        return c <= 0xFF;
    }
    // The index gives the byte: U+2122 is entry 25 (hex 19), so it is written as 99.
    for (int i = 0; i < 32; ++i) {
        if (kWindows1252High[i] != 0 && kWindows1252High[i] == c) {
            *pb = uchar(0x80 + i);
            return true;
        }
    }
    return false;
}

bool IsUtf16(ETextEncoding nEncoding)
{
    return nEncoding == ETextEncoding::Utf16LE || nEncoding == ETextEncoding::Utf16BE;
}

// The length of the run of ASCII bytes at p.
qsizetype AsciiRun(const uchar *p, qsizetype n)
{
    qsizetype i = 0;
    while (i < n && p[i] < 0x80)
        ++i;
    return i;
}

// Copies ASCII runs whole and converts only the bytes between them. A byte without a character is
// appended raw; it lies in 80 to 9F, which cannot start a UTF-8 sequence, so Step later meets it
// alone and writes it back.
void DecodeOneByte(const QByteArray &file, ETextEncoding nEncoding, QByteArray *pText)
{
    const auto *p = reinterpret_cast<const uchar *>(file.constData());
    const qsizetype n = file.size();
    pText->clear();
    // Only a guess: a high character grows to two or three bytes, and a text with many of them
    // makes the array grow.
    pText->reserve(n + n / 8);
    qsizetype i = 0;
    while (i < n) {
        const qsizetype nRun = AsciiRun(p + i, n - i);
        pText->append(reinterpret_cast<const char *>(p + i), nRun);
        i += nRun;
        if (i >= n)
            break;
        const char32_t c = HighCharacter(p[i], nEncoding);
        if (c == 0)
            pText->append(char(p[i]));
        else
            Utf8Step::Append(pText, c);
        ++i;
    }
}

bool DecodeUtf16(const QByteArray &file, bool bLittle, QByteArray *pText)
{
    const auto *p = reinterpret_cast<const uchar *>(file.constData());
    const qsizetype n = file.size();
    // An odd length would lose half a unit, and a file without its mark would gain one on writing,
    // since Encode puts it in front in every case. *pText is left untouched on failure.
    if (n % 2 != 0 || EncodingDetector::BomLength(file, bLittle ? ETextEncoding::Utf16LE : ETextEncoding::Utf16BE) != 2)
        return false;
    auto unit = [p, bLittle](qsizetype i) { return char16_t(bLittle ? p[i] | p[i + 1] << 8 : p[i] << 8 | p[i + 1]); };
    pText->clear();
    pText->reserve(n / 2 + n / 8);
    for (qsizetype i = 2; i < n; i += 2) {
        const char16_t u = unit(i);
        // The low half would occupy bytes i + 2 and i + 3, so both must lie inside the file.
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < n) {
            const char16_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // D83D DE00 gives 10000 + (3D << 10) + 200 = 1F600 (all hex).
                Utf8Step::Append(pText, 0x10000 + (char32_t(u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        // An unpaired surrogate too: its three-byte form, which forms no character in the text.
        Utf8Step::Append(pText, u);
    }
    return true;
}

void AppendUnit(QByteArray *pOut, char16_t u, bool bLittle)
{
    const char lo = char(u & 0xFF);
    const char hi = char(u >> 8);
    pOut->append(bLittle ? lo : hi);
    pOut->append(bLittle ? hi : lo);
}

// One step of the text in the encoding: the length taken, and either the bytes written for it or
// the character it cannot hold. The whole rule of writing, for Encode and FindUnheld.
struct CStep
{
    int m_nLength = 1;
    bool m_bHeld = true;
    char32_t m_cCode = 0;
};

// Needs nLeft of at least 1. A null pOut gives the same result without writing. The length
// returned is at least 1, even for a stray byte, so the callers' loops advance.
CStep Step(const uchar *p, qsizetype nLeft, ETextEncoding nEncoding, QByteArray *pOut)
{
    CStep step;
    char32_t c = 0;
    step.m_nLength = Utf8Step::Next(p, nLeft, &c);
    if (IsUtf16(nEncoding)) {
        const bool bLittle = nEncoding == ETextEncoding::Utf16LE;
        char16_t unit = 0;
        // Next turns surrogates down, so an unpaired one is tried here: ED A0 80 goes back as the
        // unit D800.
        if (step.m_nLength == 0 && (step.m_nLength = Utf8Step::NextSurrogate(p, nLeft, &unit)) > 0) {
            if (pOut)
                AppendUnit(pOut, unit, bLittle);
        } else if (step.m_nLength == 0) {
            // No unit can stand for a stray byte. Its code stays 0, which Encode refuses in every
            // mode.
            step.m_nLength = 1;
            step.m_bHeld = false;
        } else if (pOut && c >= 0x10000) {
            // The reverse of DecodeUtf16: 1F600 less 10000 is F600, whose upper bits 3D give D83D
            // and whose lower ten bits 200 give DE00.
            AppendUnit(pOut, char16_t(0xD800 + ((c - 0x10000) >> 10)), bLittle);
            AppendUnit(pOut, char16_t(0xDC00 + ((c - 0x10000) & 0x3FF)), bLittle);
        } else if (pOut) {
            AppendUnit(pOut, char16_t(c), bLittle);
        }
        step.m_cCode = c;
        return step;
    }
    // A one-byte encoding: a byte that forms no character is written as it is.
    uchar b = p[0];
    // b already holds the raw byte, so a length of 0 just leaves it; ByteOf replaces it only for a
    // real character.
    if (step.m_nLength == 0)
        step.m_nLength = 1;
    else if (!ByteOf(c, nEncoding, &b))
        step.m_bHeld = false;
    if (step.m_bHeld && pOut)
        pOut->append(char(b));
    step.m_cCode = c;
    return step;
}
} // namespace

namespace TextCodec {

bool Decode(const QByteArray &file, ETextEncoding nEncoding, QByteArray *pText)
{
    switch (nEncoding) {
    case ETextEncoding::Utf8: *pText = file; return true;
    case ETextEncoding::Windows1252:
    case ETextEncoding::Latin1: DecodeOneByte(file, nEncoding, pText); return true;
    case ETextEncoding::Utf16LE:
    case ETextEncoding::Utf16BE: return DecodeUtf16(file, nEncoding == ETextEncoding::Utf16LE, pText);
    }
    return false;
}

QByteArray Read(const QByteArray &file, ETextEncoding *pnEncoding)
{
    QByteArray text;
    // The encoding must change together with the text: raw bytes still labelled UTF-16 would be
    // converted on writing instead of being given back as they are.
    if (Decode(file, *pnEncoding, &text))
        return text;
    *pnEncoding = ETextEncoding::Utf8;
    return file;
}

QByteArray ReadFile(const QString &strPath, const QByteArray &file, const EncodingOfFile &fnEncodingOf,
                    ETextEncoding *pnEncoding)
{
    // A local copy, because Read needs an encoding to start from and the caller's pointer may be
    // null.
    ETextEncoding nEncoding = fnEncodingOf ? fnEncodingOf(strPath, file) : ETextEncoding::Utf8;
    const QByteArray text = Read(file, &nEncoding);
    if (pnEncoding)
        *pnEncoding = nEncoding;
    return text;
}

// The result is built apart and assigned at the end, so a refusal leaves *pFile as it was.
bool Encode(const QByteArray &text, ETextEncoding nEncoding, QByteArray *pFile, EUnheld nUnheld, CUnheld *pUnheld)
{
    if (nEncoding == ETextEncoding::Utf8) {
        *pFile = text;
        return true;
    }
    const auto *p = reinterpret_cast<const uchar *>(text.constData());
    const qsizetype n = text.size();
    QByteArray out;
    if (IsUtf16(nEncoding)) {
        // An upper bound: a byte of text yields at most one two-byte unit, and the mark adds two.
        out.reserve(2 * n + 2);
        out.append(nEncoding == ETextEncoding::Utf16LE ? "\xFF\xFE" : "\xFE\xFF", 2);
    } else {
        out.reserve(n);
    }
    qsizetype i = 0;
    while (i < n) {
        // ASCII bytes are the same in the one-byte encodings and can be copied as a run; UTF-16
        // must widen each of them.
        if (!IsUtf16(nEncoding)) {
            const qsizetype nRun = AsciiRun(p + i, n - i);
            out.append(reinterpret_cast<const char *>(p + i), nRun);
            i += nRun;
            if (i >= n)
                break;
        }
        const CStep step = Step(p + i, n - i, nEncoding, &out);
        if (!step.m_bHeld) {
            // A code of 0 is a byte that forms no character, so no reference could name it,
            // whatever nUnheld asks for.
            if (nUnheld == EUnheld::Refuse || step.m_cCode == 0) {
                if (pUnheld)
                    *pUnheld = CUnheld{i, step.m_nLength, step.m_cCode};
                return false;
            }
            out.append(Reference(step.m_cCode, nUnheld));
        }
        i += step.m_nLength;
    }
    *pFile = out;
    return true;
}

// nFrom must be the start of a character: from inside one, its remaining bytes count as stray,
// which UTF-16 reports as not held. To go on after a find, pass its position plus its length.
// Unlike in Encode, pUnheld must not be null.
bool FindUnheld(const QByteArray &text, ETextEncoding nEncoding, qsizetype nFrom, CUnheld *pUnheld)
{
    if (nEncoding == ETextEncoding::Utf8)
        return false;
    const auto *p = reinterpret_cast<const uchar *>(text.constData());
    const qsizetype n = text.size();
    for (qsizetype i = nFrom; i < n;) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const CStep step = Step(p + i, n - i, nEncoding, nullptr);
        if (!step.m_bHeld) {
            *pUnheld = CUnheld{i, step.m_nLength, step.m_cCode};
            return true;
        }
        i += step.m_nLength;
    }
    return false;
}

QByteArray Reference(char32_t cCode, EUnheld nForm)
{
    // The blank ends the escape; without it a following digit or letter A to F would be read as
    // part of the number.
    if (nForm == EUnheld::CssEscape)
        return '\\' + QByteArray::number(uint(cCode), 16).toUpper() + ' ';
    return "&#" + QByteArray::number(uint(cCode)) + ';';
}

} // namespace TextCodec
