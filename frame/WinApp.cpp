/*
 * Keeps the one application object reachable through a global pointer, and passes recent-file
 * changes on to the profile store and then to whoever listens to the signal.
 */
#include "frame/WinApp.h"
#include "base/FileName.h"
#include "base/ProfileStore.h"

#include <QDir>

namespace {
CWinApp *g_pApp = nullptr;
}

CWinApp::CWinApp()
    : m_recentFiles(QStringLiteral("Recent File List"), QStringLiteral("File%d"), 4), m_state(QDir::currentPath())
{
    g_pApp = this;
}

CWinApp::~CWinApp()
{
    // An object that is no longer the registered one must not clear the pointer of its successor.
    if (g_pApp == this)
        g_pApp = nullptr;
}

CWinApp *CWinApp::Get()
{
    return g_pApp;
}

void CWinApp::LoadStdProfileSettings(int nMaxMRU)
{
    // Replaces the whole list, since the limit is given at construction; the stored entries are
    // read in afterwards.
    m_recentFiles = CRecentFileList(QStringLiteral("Recent File List"), QStringLiteral("File%d"), nMaxMRU);
    m_recentFiles.ReadList(CProfileStore::Instance());
}

void CWinApp::AddToRecentFileList(const QString &strPath)
{
    m_recentFiles.Add(strPath);
    m_recentFiles.WriteList(CProfileStore::Instance());
    CProfileStore::Instance().Sync();
    Q_EMIT recentFilesChanged();
}

QString CWinApp::DefaultFileFolder() const
{
    return m_state.GetStartDir();
}

void CWinApp::OpenFileByKind(const QString &strPath, bool bReplaceActive)
{
    Q_UNUSED(bReplaceActive);
    m_state.SetCurrentFile(strPath);
    OpenDocumentFile(strPath);
}

int CWinApp::GetShellLevel() const
{
    return CFileName::TrashAvailable() ? 2 : 1;
}
