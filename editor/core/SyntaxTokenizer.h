#pragma once

#include "editor/core/SyntaxStyle.h"
#include "editor/core/TokenSpan.h"
#include "editor/core/WordSet.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// Splits a range of document bytes into comments, strings, numbers, keywords
// and constants. Built once per language profile from its keyword and
// constant lists (word-list texts), its string quote set and the comment
// character; tokenizing then needs no list scan and no allocation per token.
//
// Rules, at each byte in this order: the comment character starts a comment
// to the line end; a quote starts a string that ends after the same quote or
// before the line end; a digit starts a decimal number (digits, optionally
// "." and digits, optionally e or E, a sign and at least one digit); an ASCII
// letter or "_" starts a word of letters, digits and "_", a keyword or a
// constant when a list holds it (case-sensitive, keywords first) and plain
// otherwise. Every other byte, a zero byte included, is plain. CR, LF and
// CR LF end a line; the end of the range ends every token. No state crosses a
// line end, so a range made of whole lines styles as it does in the whole text.
class CSyntaxTokenizer
{
public:
    static constexpr char DefaultComment = '\x01';

    CSyntaxTokenizer(); // no words and no quotes: only comments are found
    CSyntaxTokenizer(const QString &strKeywords, const QString &strConstants, const QString &strStringChars,
                     char chComment = DefaultComment);

    // Writes one style byte (ESyntaxStyle) per text byte to pStyles.
    void StyleRange(const char *pText, qsizetype nLength, char *pStyles) const;
    QByteArray StyleRange(QByteArrayView text) const;

    // The tokens of the text in order; the bytes between them are plain.
    QList<CTokenSpan> TokenizeRange(QByteArrayView text) const;

private:
    enum EAction : quint8 { ActNone, ActComment, ActString, ActNumber, ActWord };

    template <class TSink> void Walk(const uchar *pText, qsizetype nLength, TSink &sink) const;
    static qsizetype ScanNumber(const uchar *pText, qsizetype nPos, qsizetype nLength);

    CWordSet m_wordSet;
    EAction m_anActions[256];
};
