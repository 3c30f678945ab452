#pragma once
// The state the application object holds for the windows, trees, panes and tools of every
// subsystem: each value is read through its Get and changed through its Set, by the operations that
// own the change (the trees set the current item and folder, the project's open sets the project,
// the browser's showing sets its caption). The application object owns the one instance
// (AppState()).
#include <QString>

class CDocTemplate;

class CAppState
{
public:
    // The current item starts as "default.html" in the start folder.
    explicit CAppState(const QString &strStartDir);

    // The path of the item last opened, selected or dragged (a page, a tree item, a List bar row).
    const QString &GetCurrentFile() const { return m_strCurrentFile; }
    void SetCurrentFile(const QString &strPath) { m_strCurrentFile = strPath; }
    // The working folder at start: base of the Projects, Templates and Keywords folders.
    const QString &GetStartDir() const { return m_strStartDir; }
    // The open project's file ("" while no project was opened).
    const QString &GetProjectPath() const { return m_strProjectPath; }
    void SetProjectPath(const QString &strPath) { m_strProjectPath = strPath; }
    // The folder last selected in the project, keyword or Desktop tree.
    const QString &GetSelectedTreePath() const { return m_strSelectedTreePath; }
    void SetSelectedTreePath(const QString &strPath) { m_strSelectedTreePath = strPath; }
    // The caption of the on-board browser's window: the name of the page it shows.
    const QString &GetBrowserTitle() const { return m_strBrowserTitle; }
    void SetBrowserTitle(const QString &strTitle) { m_strBrowserTitle = strTitle; }
    // A stored placement that the next HTML editor window takes when it first shows.
    const QString &GetPendingPlacement() const { return m_strPendingPlacement; }
    void SetPendingPlacement(const QString &strPlacement) { m_strPendingPlacement = strPlacement; }

    // The document kinds, in the order the generic open tries them; made once at start.
    CDocTemplate *GetHtmlTemplate() const { return m_pHtmlTemplate; }
    CDocTemplate *GetBrowserTemplate() const { return m_pBrowserTemplate; }
    CDocTemplate *GetProjectTemplate() const { return m_pProjectTemplate; }
    CDocTemplate *GetTextTemplate() const { return m_pTextTemplate; }
    void SetDocTemplates(CDocTemplate *pHtml, CDocTemplate *pBrowser, CDocTemplate *pProject, CDocTemplate *pText);

private:
    QString m_strCurrentFile;
    QString m_strStartDir;
    QString m_strProjectPath;
    QString m_strSelectedTreePath;
    QString m_strBrowserTitle;
    QString m_strPendingPlacement;
    CDocTemplate *m_pHtmlTemplate = nullptr;
    CDocTemplate *m_pBrowserTemplate = nullptr;
    CDocTemplate *m_pProjectTemplate = nullptr;
    CDocTemplate *m_pTextTemplate = nullptr;
};

// The application's shared state; null while no application object exists.
CAppState *AppState();
