#pragma once
// One letter per byte for the styles of the colouring, so that tests write expected styles under
// their text.
#include "editor/core/SyntaxStyle.h"

#include <QByteArray>

// "." plain, "c" comment, "n" number, "s" string, "k" keyword, "C" constant; mark-up kinds: "t" tag,
// "u" other tag, "a" attribute, "o" other attribute, "e" character reference, "&" bare &, "d"
// declaration, "x" CDATA, "p" CSS property, "l" selector, "@" at-rule, "#" colour, "f" function,
// "v" custom property, "9" number of a style sheet or script, "j" script keyword, "r" regular
// expression; "?" anything else.
inline char StyleLetter(quint8 nStyle)
{
    switch (nStyle) {
    case StylePlain: return '.';
    case StyleComment: return 'c';
    case StyleNumber: return 'n';
    case StyleString: return 's';
    case StyleKeyword: return 'k';
    case StyleConstant: return 'C';
    case StyleTag: return 't';
    case StyleTagOther: return 'u';
    case StyleAttribute: return 'a';
    case StyleAttributeOther: return 'o';
    case StyleEntity: return 'e';
    case StyleBareAmp: return '&';
    case StyleDoctype: return 'd';
    case StyleCData: return 'x';
    case StyleCssProperty: return 'p';
    case StyleCssSelector: return 'l';
    case StyleCssAtRule: return '@';
    case StyleCssColor: return '#';
    case StyleCssFunction: return 'f';
    case StyleCssVariable: return 'v';
    case StyleMarkupNumber: return '9';
    case StyleJsKeyword: return 'j';
    case StyleJsRegex: return 'r';
    default: return '?';
    }
}

inline QByteArray StyleLetters(const QByteArray &styles)
{
    QByteArray letters;
    letters.reserve(styles.size());
    for (char c : styles)
        letters += StyleLetter(quint8(c));
    return letters;
}
