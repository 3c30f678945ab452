/*
 * Builds the pages in memory by appending whole table-and-paragraph blocks to a fixed head; the
 * one-line form is made from the finished page, so both have the same length.
 */
#include "HtmlSample.h"

QByteArray MakeHtmlSample(qsizetype nBytes)
{
    static const char *const s_apszWords[] = {"alpha", "TABLE",  "Red",  "colour", "width", "SPAN",
                                              "Blue",  "data_2", "line", "TD",     "value", "HREF"};
    QByteArray text;
    text.reserve(nBytes + 256);
    text += "<HTML>\n<HEAD>\n<TITLE>Sample page</TITLE>\n</HEAD>\n<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\">\n";
    quint32 nSeed = 12345;
    int nRow = 0;
    // The size is tested only between blocks, so the page ends somewhat above nBytes; even 0 gives
    // the head and the closing tags.
    while (text.size() < nBytes) {
        // Unsigned arithmetic wraps at 32 bits, which keeps the word order repeatable; the word
        // comes from the upper bits because the low ones repeat quickly.
        nSeed = nSeed * 1103515245u + 12345u;
        const char *pszWord = s_apszWords[(nSeed >> 16) % 12];
        const QByteArray row = QByteArray::number(++nRow);
        text += "<TABLE BORDER=\"1\" WIDTH=\"" + QByteArray::number(50 + nRow % 50) + "%\" CELLPADDING=2>\n";
        text += "  <TR><TD ALIGN=\"left\">Row " + row + " of the " + pszWord + " list, 12.5e3 items</TD>\n";
        text += "  <TD><A HREF=\"page" + row + ".html\">Link " + row + "</A> <FONT COLOR=\"Red\" SIZE=2>" + pszWord +
                "</FONT></TD></TR>\n";
        text += "</TABLE>\n<P>Some plain text with words like table, red and TABLES that stay plain; "
                "x = " +
                QByteArray::number(nRow * 7 % 1000) + ".25;</P>\n";
    }
    text += "</BODY>\n</HTML>\n";
    return text;
}

QByteArray MakeOneLineHtmlSample(qsizetype nBytes)
{
    QByteArray text = MakeHtmlSample(nBytes);
    text.replace('\n', ' ');
    return text;
}
