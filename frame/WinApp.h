#pragma once
// The application base: the document kinds, the recent-file list, the program's shared state and
// the last target of commands.
#include "base/RecentFileList.h"
#include "frame/AppState.h"
#include "frame/CmdTarget.h"
#include "frame/DocManager.h"

#include <QObject>

class CMDIFrameWnd;
class QWidget;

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

    // The folder a Save As dialog starts in when the document has no path yet: the start folder.
    QString DefaultFileFolder() const;

    CAppState &State() { return m_state; }
    const CAppState &State() const { return m_state; }

    // Opens a file in the window of its kind: plain-text files in the plain-text editor, the others
    // as the generic open does. With bReplaceActive the first-opened document of the active
    // window's kind gives way to it (after the save prompt; Cancel opens nothing).
    virtual void OpenFileByKind(const QString &strPath, bool bReplaceActive);
    // Shows the address or local file in the on-board browser window (opened when there is none);
    // strSourcePath names the page a preview copy was made from ("": the address is the page).
    virtual void ShowInBrowser(const QString &strUrl, const QString &strSourcePath) = 0;
    // Lets the user pick a folder in the Choose Directory dialog, started at strInitialDir (or
    // nowhere): true with the chosen folder in *pstrChosen, false when the user cancelled.
    virtual bool ChooseDirectory(QWidget *pParent, const QString &strInitialDir, QString *pstrChosen) = 0;

    // 2 when the desktop trash can take the user's files, else 1: below 2 deleting folders from the
    // trees is refused.
    int GetShellLevel() const;

    CMDIFrameWnd *m_pMainWnd = nullptr;

Q_SIGNALS:
    void recentFilesChanged();

private:
    CDocManager m_docManager;
    CRecentFileList m_recentFiles;
    CAppState m_state;
};
