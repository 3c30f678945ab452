#pragma once
// The Image wizard's text: an IMG tag, a text and an anchor around them, in the order the wizard uses.
#include <QString>

struct CImageTagOptions
{
    QString m_strImage;  // 1088 "Image"
    QString m_strBorder; // 1106 "Border"
    QString m_strAlign;  // 1086 "Align"
    QString m_strLinkTo; // 1089 "Link to"
    QString m_strText;   // 1091 "Text"
};

// With a link the picture comes before the text; without one the text comes first.
// All three fields empty give an empty text.
QString BuildImageTag(const CImageTagOptions &opt);
