#pragma once

#include <QtGlobal>

// What the HTML editor learns about an edit before it happens, and which
// lines it recolours after it. The view announces each edit with the kind of
// request that causes it; the announcement sets the change type, the change
// notification that follows consumes it.

enum EChangeType : int {
    ChangeNone = 0,      // nothing announced (also the state after each recolouring)
    ChangeOther = 1,     // any edit not listed below; undo and redo
    ChangeInsert = 2,    // a typed character, or a replacement of the selection by the program
    ChangeDelete = 3,    // the Delete key
    ChangeBackspace = 4, // the Backspace key
    ChangeCut = 5,       // a cut
    ChangePaste = 6,     // a paste
    ChangeMove = 7,      // a paste announced while the last type is still ChangeCut
};

// The request behind an announced edit.
enum EEditRequest : int {
    EditRequestCut,        // cut to the clipboard
    EditRequestReplaceSel, // the program replaces the selection
    EditRequestChar,       // a typed character (Enter and Tab included)
    EditRequestBackspace,  // the Backspace key
    EditRequestDelete,     // the Delete key
    EditRequestOtherKey,   // any other key
    EditRequestPaste,      // paste from the clipboard
    EditRequestCharFormat, // a format change made by the colouring engine
    EditRequestOther,      // anything else: undo, redo, an edit nobody announced
};

// Character positions [m_nMin, m_nMax).
struct CCharRange
{
    qint64 m_nMin = 0;
    qint64 m_nMax = 0;

    friend bool operator==(const CCharRange &a, const CCharRange &b)
    {
        return a.m_nMin == b.m_nMin && a.m_nMax == b.m_nMax;
    }
};

// The change type after an announcement, given the type announced last.
int ChangeTypeAfter(int nCurrent, EEditRequest nRequest);

// Whether the announcement stores the selection as the saved range: every one
// except a format change and one that leads to ChangeMove.
bool StoresSelection(EEditRequest nRequest, int nNewType);

// The recolouring after an edit: the whole text, or up to two line spans, each
// given as the two positions of a ColorizeLines call.
struct CRecolourPlan
{
    bool m_bAll = false;
    int m_nCount = 0;
    CCharRange m_aLines[2];
};

CRecolourPlan PlanRecolouring(int nType, CCharRange selection, CCharRange saved);
