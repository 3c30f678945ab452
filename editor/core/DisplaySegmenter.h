#pragma once
// Display styles of long lines.
//
// The edit control lays a line out in segments of one style; it remembers the widths of segments
// shorter than 30 bytes from one layout to the next, and measures longer ones again with the
// font at every layout of their line. On a long line that is most of the time of a keystroke. On
// lines of kLongLine bytes or more each token style is therefore shown in four variants that look
// the same: a run of one token style is cut where words (letters, digits, "_" and bytes from 128
// up) begin and end, and after at most kMaxPiece bytes (never inside a UTF-8 character); the
// variant tells words from the bytes between them and alternates between consecutive pieces of a
// run, so that every piece is a segment of its own.
//
// A cut where a word follows a byte of another class is a clean start: from there on the styles
// do not depend on what came before.
#include <QtGlobal>

class CDisplaySegmenter
{
public:
    static constexpr qsizetype kLongLine = 4096;
    static constexpr int kMaxPiece = 28;
    static constexpr quint8 kWordVariant = 0x08;
    static constexpr quint8 kParityVariant = 0x10;
    static constexpr quint8 kVariantMask = kWordVariant | kParityVariant;

    // The token style shown by a display style.
    static quint8 TokenStyle(quint8 nDisplay) { return nDisplay & quint8(~kVariantMask); }
    // True for the bytes that make up words here.
    static bool IsWordByte(uchar c);
    // True when a line can start over at nPos: the byte before is a plain byte between words and a
    // word begins at nPos.
    static bool IsCleanStart(uchar chBefore, quint8 nTokenBefore, uchar chAt);

    // Rewrites the token styles of a run of text that begins at a line start or a clean start into
    // display styles, in place.
    static void Apply(const char *pText, char *pStyles, qsizetype nLength);
};
