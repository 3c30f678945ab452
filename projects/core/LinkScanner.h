#pragma once
// Finds the links in a page's bytes: the values of the HREF, SRC and BACKGROUND attributes (names
// in any case; values in double quotes, single quotes or bare) and the url(...) of style sheets,
// of <style> blocks and of style attributes. Nothing is decoded: each link is a range of the bytes.
#include <QByteArray>
#include <QList>

struct CLinkSpan
{
    qsizetype m_nStart = 0;
    qsizetype m_nLength = 0;
    // The bytes that would end the value where it stands (its quote, or the blanks and brackets
    // that end a bare value); a new link written there must encode them.
    QByteArray m_baStops;
};

class CLinkScanner
{
public:
    // The links of an HTML page, in the order of the text. A page with a BASE element that has an
    // HREF resolves its links elsewhere: *pbHasBase tells it, and that HREF is no link of the page.
    static QList<CLinkSpan> FindInPage(const QByteArray &data, bool *pbHasBase = nullptr);
    // The url(...) values of a style sheet, or of the part [nFrom, nTo) of a text; each value's stops
    // get baOuterStops added (those of the attribute that holds the style).
    static QList<CLinkSpan> FindInStyleSheet(const QByteArray &data, qsizetype nFrom, qsizetype nTo,
                                             const QByteArray &baOuterStops = QByteArray());
};
