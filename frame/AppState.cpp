/*
 * Sets up the shared state and finds it through the application object, so a pointer from
 * AppState() must not outlive that object. Template pointers are stored as given.
 */
#include "frame/AppState.h"
#include "frame/WinApp.h"

CAppState::CAppState(const QString &strStartDir)
    : m_strCurrentFile(strStartDir + QStringLiteral("/default.html")), m_strStartDir(strStartDir)
{
}

void CAppState::SetDocTemplates(CDocTemplate *pHtml, CDocTemplate *pBrowser, CDocTemplate *pProject,
                                CDocTemplate *pText)
{
    m_pHtmlTemplate = pHtml;
    m_pBrowserTemplate = pBrowser;
    m_pProjectTemplate = pProject;
    m_pTextTemplate = pText;
}

CAppState *AppState()
{
    CWinApp *pApp = CWinApp::Get();
    return pApp ? &pApp->State() : nullptr;
}
