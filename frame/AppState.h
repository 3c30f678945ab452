#pragma once
// The program's shared state: what the windows, trees, panes and tools of every subsystem read and
// write between them. The application object owns the one instance (AppState()).
#include <QString>

class CDocTemplate;

class CAppState
{
public:
    // The path of the item last opened, selected or dragged (a page, a tree item, a List bar row).
    QString m_strCurrentFile;
    // The working folder at start: base of the Projects, Templates and Keywords folders.
    QString m_strStartDir;
    // The open project's file ("" while no project is open).
    QString m_strProjectPath;
    // The folder last selected in the project or keyword tree.
    QString m_strSelectedTreePath;
    // The caption of the on-board browser's window: the name of the page it shows.
    QString m_strBrowserTitle;
    // A stored placement that the next HTML editor window takes when it first shows.
    QString m_strPendingPlacement;
    // The active editor's path as the Perl command last saw it.
    QString m_strPerlScript;

    // The document kinds, in the order the generic open tries them.
    CDocTemplate *m_pHtmlTemplate = nullptr;
    CDocTemplate *m_pBrowserTemplate = nullptr;
    CDocTemplate *m_pProjectTemplate = nullptr;
    CDocTemplate *m_pTextTemplate = nullptr;
};

// The application's shared state; null while no application object exists.
CAppState *AppState();
