#pragma once
// The one application object: shared state of the program, start-up and exit bookkeeping, and the
// operations that open files in the right kind of window.
#include "app/frame/WinApp.h"

#include <QString>
#include <QStringList>
#include <memory>

class CDocTemplate;
class CDocument;
class CMainFrame;
class CView;
class QApplication;

class CTarnbeckApp : public CWinApp
{
    Q_OBJECT
public:
    CTarnbeckApp();
    ~CTarnbeckApp() override;
    static CTarnbeckApp *Get();

    // Start-up; false when the program cannot start. argv[0] excluded.
    bool InitInstance(const QStringList &listArgs);

    void OpenFileByKind(const QString &strPath, bool bReplaceActive);
    static bool IsPlainTextFile(const QString &strPath);
    int GetSyntaxColoringLimit(const QString &strPath) const;
    void ReopenRecentFiles(int nCount);
    void SaveChildPlacements();
    void SaveStateOnExit();
    void SaveAllDocuments();
    bool TakeOverCopyList();
    QString GetOsName() const;
    int GetBrowserLevel() const;
    int GetShellLevel() const;
    void ShowInBrowser(const QString &strUrl, const QString &strSourcePath);
    // Replaces the selection of an editor view with the text as one edit that can be undone; no view,
    // or a view that is not an editor, is left alone.
    void ReplaceViewSelection(CView *pView, const QByteArray &text);
    void ShowAboutBox();
    // The template of the open documents of a kind, and their documents in open order.
    QList<CDocument *> DocumentsOf(CDocTemplate *pTemplate) const;

    QString DefaultFileFolder() const override;

    // Shared state, in declaration order.
    int m_nSyntaxColoringLimit = -1;
    int m_bMovePending = 0;
    std::unique_ptr<QStringList> m_pPasteList;
    QString m_strBrowserTitle;
    QString m_strPendingPlacement;
    CDocTemplate *m_pHtmlTemplate = nullptr;
    CDocTemplate *m_pBrowserTemplate = nullptr;
    CDocTemplate *m_pProjectTemplate = nullptr;
    CDocTemplate *m_pTextTemplate = nullptr;
    QString m_strProjectPath;
    QString m_strSelectedTreePath;
    QString m_strCurrentFile;
    QString m_strStartDir;
    QString m_strPerlScript;

    // Whether the splash window shows at start (tests turn it off).
    bool m_bShowSplash = true;

    CMainFrame *MainFrame() const;

private:
    void RegisterCommands();
    void RegisterDocTemplates();
    void RunFirstStartStep();
    void OpenCommandLineFiles(const QStringList &listFiles);
};

inline CTarnbeckApp *TheApp() { return CTarnbeckApp::Get(); }
