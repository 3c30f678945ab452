#pragma once

#include <QByteArrayView>

// The name lists of the mark-up colouring, compiled in from the data files
// resources/markup/html-elements.txt, html-attributes.txt and css-properties.txt
// (one name a line, "#" lines say where the names come from).
namespace MarkupLists {
QByteArrayView HtmlElements();
QByteArrayView HtmlAttributes();
QByteArrayView CssProperties();
// The completion tables, one key a line, "key: name name ...", "#" lines saying where they come
// from: html-element-attributes.txt (an element's own attributes, "*" the global ones),
// html-attribute-values.txt (an attribute's keywords, "element/attribute" for an element's own),
// css-keywords.txt (a property's keywords, "*" those of every property).
QByteArrayView ElementAttributes();
QByteArrayView AttributeValues();
QByteArrayView CssKeywords();
} // namespace MarkupLists
