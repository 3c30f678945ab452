#include "frame/AppState.h"
#include "frame/WinApp.h"

bool CAppState::TakeOverCopyList()
{
    const bool bWasValid = m_bCopyListValid;
    if (bWasValid) {
        m_pPasteList = std::make_unique<QStringList>(m_pCopyList ? *m_pCopyList : QStringList());
        m_pCopyList.reset();
        m_bCopyListValid = false;
    }
    return bWasValid;
}

CAppState *AppState()
{
    CWinApp *pApp = CWinApp::Get();
    return pApp ? &pApp->State() : nullptr;
}
