/*
 * Joins the line end and the blanks before the caret, which LeadingBlanks hands back as a view
 * into the caller's bytes.
 */
#include "editor/core/IndentRule.h"

namespace IndentRule {
QByteArrayView LeadingBlanks(QByteArrayView line)
{
    qsizetype n = 0;
    while (n < line.size() && (line[n] == ' ' || line[n] == '\t'))
        ++n;
    return line.first(n);
}

QByteArray NewLineText(QByteArrayView lineBeforeCaret, QByteArrayView lineEnd)
{
    QByteArray text = lineEnd.toByteArray();
    text += LeadingBlanks(lineBeforeCaret);
    return text;
}
} // namespace IndentRule
