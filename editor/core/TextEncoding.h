#pragma once
// The encodings a file's bytes are read and written in, their names as the status bar shows them,
// and the names pages and style sheets declare them by.
#include <QByteArray>
#include <QList>
#include <QString>

enum class ETextEncoding {
    Utf8,        // the bytes as they are (the control's own encoding)
    Windows1252, // one byte a character; 81, 8D, 8F, 90 and 9D are not defined
    Latin1,      // ISO-8859-1: one byte a character; 80 to 9F are control codes, kept as bytes
    Utf16LE,     // two bytes a unit, low byte first, with its byte-order mark
    Utf16BE,     // two bytes a unit, high byte first, with its byte-order mark
};

namespace TextEncoding {
// Every encoding, in the order the menus offer them.
QList<ETextEncoding> All();
// "UTF-8", "Windows-1252", "ISO-8859-1", "UTF-16 LE", "UTF-16 BE".
QString Name(ETextEncoding nEncoding);
// The name a page declares it by ("utf-8", "windows-1252", "iso-8859-1", "utf-16le", "utf-16be").
QByteArray Label(ETextEncoding nEncoding);
// The encoding a declared name stands for (compared without case, blanks around it ignored);
// false for a name of none of them. "us-ascii" is read as Windows-1252, as browsers read it.
bool FromLabel(const QByteArray &label, ETextEncoding *pnEncoding);
// True for the encodings that write every character (UTF-8 and UTF-16).
bool HoldsEveryCharacter(ETextEncoding nEncoding);
} // namespace TextEncoding
