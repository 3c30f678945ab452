#pragma once
// The application base: the document kinds, the recent-file list, and the last target of commands.
#include "app/core/RecentFileList.h"
#include "app/frame/CmdTarget.h"
#include "app/frame/DocManager.h"

#include <QObject>

class CMDIFrameWnd;

class CWinApp : public QObject, public CCmdTarget
{
    Q_OBJECT
public:
    CWinApp();
    ~CWinApp() override;
    static CWinApp *Get();

    CDocManager &DocManager() { return m_docManager; }
    void AddDocTemplate(CDocTemplate *pTemplate) { m_docManager.AddDocTemplate(pTemplate); }
    CDocument *OpenDocumentFile(const QString &strPath) { return m_docManager.OpenDocumentFile(strPath); }

    // The recent-file list ("Recent File List", File1..File4), most recent first.
    void LoadStdProfileSettings(int nMaxMRU = 4);
    CRecentFileList &RecentFileList() { return m_recentFiles; }
    virtual void AddToRecentFileList(const QString &strPath);

    // The folder a Save As dialog starts in when the document has no path yet.
    virtual QString DefaultFileFolder() const;

    CMDIFrameWnd *m_pMainWnd = nullptr;

Q_SIGNALS:
    void recentFilesChanged();

private:
    CDocManager m_docManager;
    CRecentFileList m_recentFiles;
};
