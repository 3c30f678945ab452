#pragma once
// Keeping the indentation: the text that Enter puts in, the line end of the file followed by the
// leading blanks and tabs of the line the caret is in (no more than stand before the caret).
#include <QByteArray>
#include <QByteArrayView>

namespace IndentRule {
// The leading blanks and tabs of a line (given from its start).
QByteArrayView LeadingBlanks(QByteArrayView line);
// What Enter inserts with the caret after lineBeforeCaret (its line's text from the line start).
QByteArray NewLineText(QByteArrayView lineBeforeCaret, QByteArrayView lineEnd);
} // namespace IndentRule
