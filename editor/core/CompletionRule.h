#pragma once
// Which completion list fits the place just typed at in a page: element names after "<", the
// attribute names after a blank inside a start tag, property names in a style sheet after a
// "{" or ";" and a blank. The lists come from the mark-up data files, sorted, one name a line.
#include <QByteArray>
#include <QByteArrayView>

namespace CompletionRule {
enum EList { None, Elements, Attributes, Properties };
// The list for the text before the caret, ending in the character just typed; bStyleSheet for a
// style sheet (or a style element's content).
EList ListFor(QByteArrayView textBefore, bool bStyleSheet);
// The names of a list, sorted, separated by "\n" (what the completion list shows).
const QByteArray &Names(EList nList);
} // namespace CompletionRule
