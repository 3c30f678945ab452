#pragma once

#include "editor/core/CssScanner.h"
#include "editor/core/JsScanner.h"
#include "editor/core/MarkupState.h"
#include "editor/core/NameSet.h"
#include "editor/core/SyntaxStyle.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <functional>

// The mark-up colouring: styles pages by their structure, in any case. Tags
// (the names of known elements and of all others apart, the brackets), their
// attributes (known ones, data-*, aria-*, event handlers, and others apart)
// and values, comments, declarations, CDATA sections, character references
// and a bare "&" that begins none; the text between tags stays plain. The
// content of style elements and style="..." values is a style sheet, that of
// script elements a script. A style sheet file is coloured as a style sheet.
//
// A comment, a tag, an attribute value, a style or script element and a
// template literal go on over line ends: the tokenizer gives the state at each
// line start, and a range of whole lines begun with the state of its first line
// styles exactly as in the whole text. CR, LF and CR LF end a line; line ends
// are plain.
class CMarkupTokenizer
{
public:
    enum EMode { ModePage, ModeStyleSheet };

    explicit CMarkupTokenizer(EMode nMode);
    EMode Mode() const { return m_nMode; }
    // The state at the start of the text.
    quint32 InitialState() const;

    // Told the state at each line start after the first, with its offset in the range (the range's
    // end too when a line end ends the range, which the caller makes a line start); returns true to
    // stop there.
    using LineStartFn = std::function<bool(qsizetype nOffset, quint32 nState)>;
    struct CResult
    {
        qsizetype m_nEnd = 0; // where styling stopped: the range's end, or a line start told to stop
        quint32 m_nState = 0; // the state there
    };
    // Writes one style byte per text byte of [0, m_nEnd) to pStyles, from the state at the range's start.
    CResult StyleRange(const char *pText, qsizetype nLength, char *pStyles, quint32 nState,
                       const LineStartFn &fnLineStart = {}) const;
    // The styles of a whole text.
    QByteArray StyleText(QByteArrayView text) const;
    // The states at the start of each line of a whole text (the first line's included).
    QList<quint32> LineStartStates(QByteArrayView text) const;

    // True when colouring can start over at nPos in the page state Text, whatever came before: a tag's
    // "<" (styled StyleTag) begins there.
    static bool IsCleanStart(uchar chAt, quint8 nTokenAt) { return chAt == '<' && nTokenAt == StyleTag; }

    const CNameSet &Elements() const { return m_setElements; }
    const CNameSet &Attributes() const { return m_setAttributes; }
    const CNameSet &Properties() const { return m_css.Properties(); }

private:
    void ScanLine(const uchar *p, qsizetype n, char *s, CMarkupState &st) const;
    qsizetype ScanMarkupStart(const uchar *p, qsizetype i, qsizetype n, char *s, CMarkupState &st) const;
    qsizetype ScanInTag(const uchar *p, qsizetype i, qsizetype n, char *s, CMarkupState &st) const;
    qsizetype ScanValue(const uchar *p, qsizetype i, qsizetype n, char *s, CMarkupState &st) const;
    static qsizetype ScanReference(const uchar *p, qsizetype i, qsizetype n, char *s, bool bMarkBare);
    bool IsKnownAttribute(const uchar *p, qsizetype nLength) const;

    EMode m_nMode;
    CNameSet m_setElements;
    CNameSet m_setAttributes;
    CCssScanner m_css;
    CJsScanner m_js;
};
