#include "frame/AppState.h"
#include "frame/WinApp.h"

CAppState *AppState()
{
    CWinApp *pApp = CWinApp::Get();
    return pApp ? &pApp->State() : nullptr;
}
