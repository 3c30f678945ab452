#pragma once
// Between a file's bytes and the text the edit control holds (UTF-8, where a byte that forms no
// character shows as a blob and is kept). Reading and writing back are exact inverses: the bytes
// of an unedited text are written back as they were read.
//
// - UTF-8: the bytes are the text.
// - Windows-1252 and ISO-8859-1: each byte is its character; a byte the encoding does not define
//   (81, 8D, 8F, 90, 9D in Windows-1252; the control codes 80 to 9F in ISO-8859-1) stays the byte
//   itself in the text, where it forms no character, and is written back as it was.
// - UTF-16: the byte-order mark is left out of the text and written again in front of it; an
//   unpaired surrogate is kept in the text as its three-byte form. A file of odd length cannot be
//   read back exactly and is not read as UTF-16.
#include "editor/core/TextEncoding.h"

#include <QByteArray>
#include <QString>
#include <functional>

// The encoding a file of this name, holding these bytes, is read in; empty stands for the bytes as
// they are (UTF-8).
using EncodingOfFile = std::function<ETextEncoding(const QString &strPath, const QByteArray &data)>;

namespace TextCodec {
// How a character the encoding cannot hold is written.
enum class EUnheld {
    Refuse,        // not at all: the text is not written
    HtmlReference, // as a character reference, "&#8364;"
    CssEscape,     // as a style sheet's escape, "\20AC "
};

// One character of the text the encoding cannot hold.
struct CUnheld
{
    qsizetype m_nPos = 0;    // its place in the text
    qsizetype m_nLength = 0; // its length there
    char32_t m_cCode = 0;    // its code point (0 for a byte that forms no character)
};

// The text for the file's bytes; false when the bytes cannot be read back exactly.
bool Decode(const QByteArray &file, ETextEncoding nEncoding, QByteArray *pText);
// The text of the file's bytes in the encoding, or the bytes themselves (UTF-8) when they cannot be
// read back exactly in it; *pnEncoding becomes the encoding the text was read in.
QByteArray Read(const QByteArray &file, ETextEncoding *pnEncoding);
// The text of a file's bytes in the encoding fnEncodingOf gives for it (see Read); *pnEncoding,
// when given, the encoding it was read in.
QByteArray ReadFile(const QString &strPath, const QByteArray &file, const EncodingOfFile &fnEncodingOf,
                    ETextEncoding *pnEncoding = nullptr);
// The file's bytes for the text; false (and *pUnheld, when given, the first character the
// encoding cannot hold) when nUnheld is Refuse and the text holds such a character, or when it
// holds a byte that forms no character in an encoding that writes no such byte (UTF-16).
bool Encode(const QByteArray &text, ETextEncoding nEncoding, QByteArray *pFile, EUnheld nUnheld = EUnheld::Refuse,
            CUnheld *pUnheld = nullptr);
// The first character at or after nFrom that the encoding cannot hold; false when there is none.
bool FindUnheld(const QByteArray &text, ETextEncoding nEncoding, qsizetype nFrom, CUnheld *pUnheld);
// The reference that stands for the code point: "&#8364;" or "\20AC ".
QByteArray Reference(char32_t cCode, EUnheld nForm);
} // namespace TextCodec
