#pragma once

#include <QByteArrayView>

// The name lists of the mark-up colouring, compiled in from the data files
// resources/markup/html-elements.txt, html-attributes.txt and css-properties.txt
// (one name a line, "#" lines say where the names come from).
namespace MarkupLists {
QByteArrayView HtmlElements();
QByteArrayView HtmlAttributes();
QByteArrayView CssProperties();
} // namespace MarkupLists
