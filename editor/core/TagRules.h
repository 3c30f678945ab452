#pragma once
// The rules of closing tags: which element a typed ">" opens (and so wants its closing tag after
// the caret), and which element is the innermost one still open before a place, for "</".
#include <QByteArray>
#include <QByteArrayView>

#include <functional>

namespace TagRules {
// A tag from its "<" to its ">" (both included).
struct CTag
{
    QByteArrayView m_name;
    bool m_bEnd = false;
    bool m_bSelfClosed = false;
};
// Reads the tag text "<...>"; false when it is no start or end tag (a comment, declaration, text).
bool ReadTag(QByteArrayView tag, CTag *pTag);
// True for the elements that never have a closing tag (br, img, input, meta, link...).
bool IsVoidElement(QByteArrayView name);
// With the text before the caret ending in the ">" just typed: the name of the element whose start
// tag that ">" ends, as written, when it wants a closing tag; empty for an end tag, a void element,
// a tag closed by "/>", a declaration, a comment, or a ">" inside a quoted value. Both rules look
// back no more than kLook bytes.
QByteArray ElementToClose(QByteArrayView textBefore);
// Tells whether the byte at an offset of the text given is a tag's "<" or ">" as the mark-up
// colouring sees it: none in a comment, a quoted value, a script or a style element's content.
using IsTagByteFn = std::function<bool(qsizetype nOffset)>;
// The last ch before nBefore and at or after nLow that fnIsTag says is a tag's, or -1.
qsizetype PrevTagByte(QByteArrayView text, char ch, qsizetype nBefore, const IsTagByteFn &fnIsTag, qsizetype nLow = 0);
// The innermost element open at the end of textBefore: start tags not matched by an end tag
// after them, void elements and "/>" tags left out, only the tags fnIsTag says. Empty when none.
QByteArray InnermostOpenElement(QByteArrayView textBefore, const IsTagByteFn &fnIsTag);
// The "<" of the innermost start tag open at the end of look (as InnermostOpenElement finds it),
// read into *pTag; -1 when none.
qsizetype InnermostOpenTag(QByteArrayView look, const IsTagByteFn &fnIsTag, CTag *pTag);
// How far back the rules look.
inline constexpr qsizetype kLook = 64 * 1024;
} // namespace TagRules
