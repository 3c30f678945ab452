#pragma once
// Which completion list fits the place just typed at: in a page, element names after "<", the
// attributes the element takes (the global ones and its own) after a blank inside a start tag, an
// attribute's values after its `="`; in a style sheet (a file, a page's style element or a
// style="..." value), property names after a "{" or ";" and a blank, a property's keywords after
// its ":" (and a blank). The names come from the mark-up data
// files, sorted, one name a line. In other text, the words of the document.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QtGlobal>

namespace CompletionRule {
enum EList { None, Elements, Attributes, Values, Properties, Keywords };
struct CPlace
{
    EList m_nList = None;
    QByteArray m_element; // the tag's element, lower case (Attributes, Values)
    QByteArray m_name;    // the attribute (Values) or the property (Keywords), lower case
};
// The place of the text before the caret, ending in the character just typed; nState is the mark-up
// colouring's state at the caret (CMarkupState, packed): a style sheet file, the content of a
// style element and a style="..." value take the style sheet's lists, alike.
CPlace PlaceFor(QByteArrayView textBefore, quint32 nState);
// The names the place offers, sorted, separated by "\n" (what the completion list shows); empty
// when there are none.
QByteArray Names(const CPlace &place);

// Words: letters, digits, "_" and the bytes of characters beyond ASCII.
bool IsWordByte(char ch);
// A word typed this long opens the list of the document's words.
inline constexpr int kWordPrefix = 3;
// The words of the text (given in pieces) that begin with prefix and are longer, each once,
// sorted, separated by "\n".
QByteArray DocumentWords(const QList<QByteArrayView> &listPieces, QByteArrayView prefix);
} // namespace CompletionRule
