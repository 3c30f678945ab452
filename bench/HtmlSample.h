#pragma once
// Generated HTML for the benchmark: a page of tables, links, styles and text, repeated with varying
// numbers and words until it reaches the wanted size. The same size always gives the same bytes.
#include <QByteArray>

QByteArray MakeHtmlSample(qsizetype nBytes);
// The same page minified into one line: each line end becomes a blank, and the text ends without one.
QByteArray MakeOneLineHtmlSample(qsizetype nBytes);
