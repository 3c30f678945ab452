/*
 * Reads single tags and works out from the text before a place which element to close there.
 * ReadTag splits one tag into its name and flags; ElementToClose applies it to the last tag,
 * InnermostOpenTag to one tag after another, going back with PrevTagByte. InnermostOpenElement
 * runs that walk on a limited stretch of text. The name in a CTag is a view of the text read, so
 * functions that return a name copy it.
 */
#include "editor/core/TagRules.h"

#include <QList>

namespace TagRules {
namespace {
bool IsNameStart(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

bool IsNameChar(char ch)
{
    return IsNameStart(ch) || (ch >= '0' && ch <= '9') || ch == '-' || ch == ':' || ch == '_' || ch == '.';
}

QByteArray Lower(QByteArrayView name)
{
    return name.toByteArray().toLower();
}
} // namespace

bool ReadTag(QByteArrayView tag, CTag *pTag)
{
    // Takes for granted that the first byte is "<" and the last is ">"; neither is tested. On
    // false, *pTag may be partly written.
    qsizetype i = 1;
    pTag->m_bEnd = i < tag.size() && tag[i] == '/';
    if (pTag->m_bEnd)
        ++i;
    if (i >= tag.size() || !IsNameStart(tag[i]))
        return false;
    const qsizetype nStart = i;
    while (i < tag.size() && IsNameChar(tag[i]))
        ++i;
    pTag->m_name = tag.sliced(nStart, i - nStart);
    // The name must run up to a blank, a "/" or the final byte, so "<a@b>" is no tag.
    if (i < tag.size() - 1 && tag[i] != ' ' && tag[i] != '\t' && tag[i] != '\r' && tag[i] != '\n' && tag[i] != '/')
        return false;
    // A ">" inside a quoted value does not end the tag.
    char chQuote = 0;
    for (; i < tag.size() - 1; ++i) {
        if (chQuote) {
            if (tag[i] == chQuote)
                chQuote = 0;
        } else if (tag[i] == '"' || tag[i] == '\'') {
            chQuote = tag[i];
        }
    }
    // A quote still open means that the last ">" belongs to a value, as in <a title="x>.
    if (chQuote)
        return false;
    pTag->m_bSelfClosed = tag.size() >= 2 && tag[tag.size() - 2] == '/';
    return true;
}

bool IsVoidElement(QByteArrayView name)
{
    static const char *const kVoid[] = {"area",   "base", "br",   "col",   "embed",  "hr",    "img", "input",
                                        "keygen", "link", "meta", "param", "source", "track", "wbr"};
    // The table is in lower case, so the name is lowered to find "BR" as well.
    const QByteArray lower = Lower(name);
    for (const char *psz : kVoid)
        if (lower == psz)
            return true;
    return false;
}

QByteArray ElementToClose(QByteArrayView textBefore)
{
    if (!textBefore.endsWith('>'))
        return QByteArray();
    const QByteArrayView look = textBefore.last(qMin(textBefore.size(), kLook));
    const qsizetype nOpen = look.lastIndexOf('<');
    if (nOpen < 0)
        return QByteArray();
    CTag tag;
    if (!ReadTag(look.sliced(nOpen), &tag) || tag.m_bEnd || tag.m_bSelfClosed || IsVoidElement(tag.m_name))
        return QByteArray();
    return tag.m_name.toByteArray();
}

qsizetype PrevTagByte(QByteArrayView text, char ch, qsizetype nBefore, const IsTagByteFn &fnIsTag, qsizetype nLow)
{
    qsizetype i = nBefore > nLow ? text.first(nBefore).lastIndexOf(ch) : -1;
    // An offset below nLow, -1 included, ends the loop before fnIsTag is asked about it.
    while (i >= nLow && !fnIsTag(i))
        i = i > nLow ? text.first(i).lastIndexOf(ch) : -1;
    return i >= nLow ? i : -1;
}

qsizetype InnermostOpenTag(QByteArrayView look, const IsTagByteFn &fnIsTag, CTag *pTag)
{
    // Walking back from the end: each end tag waits for its start tag; the first start tag nobody
    // waits for is the innermost open element.
    QList<QByteArray> listWaiting;
    for (qsizetype nClose = PrevTagByte(look, '>', look.size(), fnIsTag); nClose >= 0;) {
        const qsizetype nOpen = PrevTagByte(look, '<', nClose, fnIsTag);
        if (nOpen < 0)
            break;
        const qsizetype nTagEnd = nClose + 1;
        // Moves on before the tests below, so that a continue goes to the tag before this one.
        nClose = PrevTagByte(look, '>', nOpen, fnIsTag);
        CTag &tag = *pTag;
        if (!ReadTag(look.sliced(nOpen, nTagEnd - nOpen), &tag) || tag.m_bSelfClosed || IsVoidElement(tag.m_name))
            continue;
        const QByteArray name = Lower(tag.m_name);
        if (tag.m_bEnd) {
            // In "<div><p>x</p>" the "</p>" waits here, "<p>" takes it off again, and "<div>"
            // finds nothing waiting, so its offset 0 is returned.
            listWaiting.append(name);
        } else if (!listWaiting.isEmpty() && listWaiting.last() == name) {
            listWaiting.removeLast();
        } else if (listWaiting.contains(name)) {
            // An element left open inside the one closed later (<p> in a <div>): skipped.
            continue;
        } else {
            return nOpen;
        }
    }
    return -1;
}

QByteArray InnermostOpenElement(QByteArrayView textBefore, const IsTagByteFn &fnIsTag)
{
    CTag tag;
    const qsizetype nSkipped = textBefore.size() - qMin(textBefore.size(), kLook);
    const QByteArrayView look = textBefore.sliced(nSkipped);
    // fnIsTag counts from the start of textBefore: of 70000 bytes 4464 are skipped, and offset 10
    // of look is asked as 4474.
    const auto fnInLook = [&fnIsTag, nSkipped](qsizetype i) { return fnIsTag(nSkipped + i); };
    return InnermostOpenTag(look, fnInLook, &tag) >= 0 ? tag.m_name.toByteArray() : QByteArray();
}
} // namespace TagRules
