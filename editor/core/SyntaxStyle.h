#pragma once

#include <QtGlobal>

// Style numbers written by the syntax tokenizer, one per document byte.
// The same five token styles serve every language.
enum ESyntaxStyle : quint8 {
    StylePlain = 0,
    StyleComment = 1,
    StyleNumber = 2,
    StyleString = 3,
    StyleKeyword = 4,
    StyleConstant = 5,
};
