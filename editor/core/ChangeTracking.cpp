/*
 * Turns an announced edit into a change type, and that type with two ranges into the spans to
 * recolour.
 */
#include "editor/core/ChangeTracking.h"

int ChangeTypeAfter(int nCurrent, EEditRequest nRequest)
{
    switch (nRequest) {
    case EditRequestCut: return ChangeCut;
    case EditRequestReplaceSel:
    case EditRequestChar: return ChangeInsert;
    case EditRequestBackspace: return ChangeBackspace;
    case EditRequestDelete: return ChangeDelete;
    // A format change keeps the current type, so one between a cut and a paste does not stop the
    // move.
    case EditRequestPaste: return nCurrent == ChangeCut ? ChangeMove : ChangePaste;
    case EditRequestCharFormat: return nCurrent;
    case EditRequestOtherKey:
    case EditRequestOther: break;
    }
    return ChangeOther;
}

bool StoresSelection(EEditRequest nRequest, int nNewType)
{
    return nRequest != EditRequestCharFormat && nNewType != ChangeMove;
}

CRecolourPlan PlanRecolouring(int nType, CCharRange selection, CCharRange saved)
{
    if (nType == ChangeMove && selection.m_nMin == selection.m_nMax)
        nType = ChangePaste;
    CRecolourPlan plan;
    switch (nType) {
    case ChangeInsert:
    case ChangePaste:
        plan.m_nCount = 1;
        plan.m_aLines[0] = CCharRange{saved.m_nMin, selection.m_nMax};
        break;
    case ChangeMove:
        plan.m_nCount = 2;
        plan.m_aLines[0] = selection;
        // An empty range marks where the text was cut. After cutting 10 to 20, a paste at 50
        // leaves that place at 10, but a ten-character paste at 5 pushes it to 20, the saved end.
        plan.m_aLines[1] = selection.m_nMin > saved.m_nMin ? CCharRange{saved.m_nMin, saved.m_nMin}
                                                           : CCharRange{saved.m_nMax, saved.m_nMax};
        break;
    case ChangeOther: plan.m_bAll = true; break;
    default: // ChangeNone, ChangeDelete, ChangeBackspace, ChangeCut
        plan.m_nCount = 1;
        plan.m_aLines[0] = selection;
        break;
    }
    return plan;
}
