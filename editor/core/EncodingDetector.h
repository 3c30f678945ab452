#pragma once
// The encoding a file's bytes are read in, decided when the file opens: a byte-order mark first
// (UTF-8, UTF-16 LE or BE); then, for a page, a <meta charset> or http-equiv declaration in its
// first 4 KB, and for a style sheet a leading @charset; then text that is valid UTF-8 (pure ASCII
// included) is UTF-8; anything else is Windows-1252, which shows Latin-1's letters the same. One
// pass over the bytes, without copying them.
#include "editor/core/TextEncoding.h"

#include <QByteArray>
#include <QString>

enum class EDeclarationKind {
    None,       // the text declares no encoding
    Markup,     // a page: <meta charset="..."> or <meta http-equiv ... content="...; charset=...">
    StyleSheet, // a style sheet: @charset "..."; at its very start
};

namespace EncodingDetector {
// How a file of this name declares its encoding: pages (.html, .htm) by mark-up, .css by @charset.
EDeclarationKind KindOfPath(const QString &strPath);
// The place of the declared encoding's name in the text (its start and length); false when the
// text declares none where the kind looks.
bool FindDeclaration(const QByteArray &data, EDeclarationKind nKind, qsizetype *pnStart, qsizetype *pnLength);
// True when the bytes are well-formed UTF-8 (ASCII is).
bool IsValidUtf8(const char *p, qsizetype n);
// The length of the byte-order mark at the start of bytes in the encoding (0 when there is none).
int BomLength(const QByteArray &data, ETextEncoding nEncoding);
ETextEncoding Detect(const QByteArray &data, EDeclarationKind nKind);
} // namespace EncodingDetector
