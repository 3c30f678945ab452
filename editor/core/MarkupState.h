#pragma once

#include <QtGlobal>

// Where the mark-up colouring stands at a place in the text: the whole state
// it needs to go on from there, small enough to be kept for every line start
// in one 32-bit number (Pack, Unpack).

// Inside a style sheet: a comment open, the braces open (and how many of them,
// from the outside, hold rules rather than declarations), and whether a value
// or an at-rule's prelude is being read.
struct CCssState
{
    bool m_bComment = false;
    quint8 m_nDepth = 0;     // 0 to 7
    quint8 m_nRuleLists = 0; // 0 to m_nDepth
    bool m_bInValue = false;
    bool m_bInPrelude = false;
    bool m_bNesting = false; // the prelude is that of a rule holding rules (@media and the like)

    static CCssState Inline() // the declarations of a style="..." value
    {
        CCssState state;
        state.m_nDepth = 1;
        return state;
    }
};

// Inside a script: a comment, template literal or string that goes on from the
// line before, and whether a "/" here would begin a regular expression.
struct CJsState
{
    enum ESub : quint8 { Code, BlockComment, Template, StringDq, StringSq };
    quint8 m_nSub = Code;
    bool m_bRegexOk = true;
};

struct CMarkupState
{
    enum EMain : quint8 {
        Text,        // between tags
        Comment,     // <!-- ... -->
        Declaration, // <!DOCTYPE ...>, <!...>, <?...>
        CData,       // <![CDATA[ ... ]]>
        Tag,         // inside a tag, before an attribute
        AfterName,   // after an attribute's name
        BeforeValue, // after an attribute's "="
        ValueDq,     // in an attribute value quoted with "
        ValueSq,     // in an attribute value quoted with '
        Script,      // the content of a script element
        Style,       // the content of a style element
        StyleSheet,  // a style sheet file
    };
    enum ETagKind : quint8 { OrdinaryTag, ScriptStart, StyleStart };

    quint8 m_nMain = Text;
    quint8 m_nTagKind = OrdinaryTag; // the start tag being read opens a script or style element
    bool m_bStyleAttribute = false;  // the attribute being read is style
    CCssState m_css;
    CJsState m_js;

    quint32 Pack() const;
    static CMarkupState Unpack(quint32 nPacked);
};
