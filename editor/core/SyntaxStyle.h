#pragma once

#include <QtGlobal>

// Style numbers written by the syntax tokenizers, one per document byte.
// The same five token styles serve every language in the word-list colouring;
// the mark-up colouring adds the kinds of mark-up, style sheets and scripts.
// Bits 3 and 4 are left free for the display variants of long lines, and no
// kind falls among the control's own styles (32 to 39).
enum ESyntaxStyle : quint8 {
    StylePlain = 0,
    StyleComment = 1,
    StyleNumber = 2,
    StyleString = 3,
    StyleKeyword = 4,
    StyleConstant = 5,
    // Mark-up colouring.
    StyleTag = 6,          // a known element's name, and the brackets of every tag
    StyleTagOther = 7,     // any other element name (custom elements such as my-widget)
    StyleAttribute = 0x40, // a known attribute name, data-*, aria-*, an event handler
    StyleAttributeOther = 0x41,
    StyleEntity = 0x42,      // a character reference: &amp; &#233; &#xE9;
    StyleBareAmp = 0x43,     // an & that begins no character reference
    StyleDoctype = 0x44,     // <!DOCTYPE ...>, other declarations, <?...?>
    StyleCData = 0x45,       // <![CDATA[ ... ]]>
    StyleCssProperty = 0x46, // a property of current CSS
    StyleCssSelector = 0x47,
    StyleCssAtRule = 0x80,    // @media, @import, !important
    StyleCssColor = 0x81,     // #rgb, #rrggbb and the like
    StyleCssFunction = 0x82,  // var( url( calc( ...
    StyleCssVariable = 0x83,  // --name
    StyleMarkupNumber = 0x84, // numbers of style sheets and scripts, a CSS unit included
    StyleJsKeyword = 0x85,
    StyleJsRegex = 0x86,
};

// The colour and weight of each style, in one table: the five token styles
// and the plain style with their values of old, the mark-up kinds in colours
// of the same family, each readable on white.
struct CSyntaxStyleLook
{
    quint8 m_nStyle;
    quint8 m_nRed, m_nGreen, m_nBlue;
    bool m_bBold;
};

inline constexpr CSyntaxStyleLook s_aSyntaxStyleLooks[] = {
    {StylePlain, 0, 0, 0, false},           {StyleComment, 96, 128, 0, false},
    {StyleNumber, 0, 0, 0, false},          {StyleString, 120, 100, 50, false},
    {StyleKeyword, 0, 0, 255, false},       {StyleConstant, 0, 0, 0, true},
    {StyleTag, 0, 0, 192, false},           {StyleTagOther, 0, 112, 160, false},
    {StyleAttribute, 128, 0, 128, false},   {StyleAttributeOther, 150, 80, 150, false},
    {StyleEntity, 128, 80, 0, false},       {StyleBareAmp, 200, 0, 0, true},
    {StyleDoctype, 96, 96, 96, false},      {StyleCData, 72, 72, 128, false},
    {StyleCssProperty, 0, 64, 208, false},  {StyleCssSelector, 112, 48, 0, false},
    {StyleCssAtRule, 128, 0, 64, false},    {StyleCssColor, 0, 112, 112, false},
    {StyleCssFunction, 0, 96, 96, false},   {StyleCssVariable, 96, 64, 160, false},
    {StyleMarkupNumber, 176, 64, 0, false}, {StyleJsKeyword, 0, 0, 255, false},
    {StyleJsRegex, 160, 0, 80, false},
};
