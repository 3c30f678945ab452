#pragma once
// Contents that catch a file layer which converts, cuts or normalises bytes: every byte value, NUL
// runs, each kind of line end, text that is not valid UTF-8, byte order marks and the empty file.
// Shared by the tests of the editors and of every other writer.
#include <QByteArray>
#include <QList>

#include <utility>

inline QList<std::pair<const char *, QByteArray>> ByteCorpus()
{
    QByteArray all;
    for (int n = 0; n < 3; ++n)
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
    return {
        {"all 256 byte values", all},
        {"NUL runs", QByteArray("a") + QByteArray(1000, '\0') + QByteArray("b\0\0c", 4) + QByteArray(3, '\0')},
        {"CR only", QByteArray("<p>a\rb\rc\r")},
        {"CR LF", QByteArray("<p>a\r\nb\r\n")},
        {"LF", QByteArray("<p>a\nb\n")},
        {"mixed line ends", QByteArray("a\r\nb\nc\rd\n\r\r\n\n")},
        {"no final line end", QByteArray("abc\ndef")},
        {"overlong C0 80", QByteArray("x\xC0\x80y")},
        {"surrogate ED A0 80", QByteArray("x\xED\xA0\x80y")},
        {"lone 80 and FF", QByteArray("\x80 x \xFF")},
        {"cut multi-byte at the end", QByteArray("ab\xE2\x82")},
        {"Latin-1 text", QByteArray("caf\xE9 na\xEFve\r\n")},
        {"UTF-8 BOM", QByteArray("\xEF\xBB\xBF<p>\xC3\xA9</p>\n")},
        {"UTF-16 LE BOM", QByteArray("\xFF\xFE<\0p\0>\0\n\0", 10)},
        {"UTF-16 BE BOM", QByteArray("\xFE\xFF\0<\0p\0>\0\n", 10)},
        {"empty", QByteArray()},
    };
}
