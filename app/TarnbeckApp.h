#pragma once
// The one application object: start-up, exit bookkeeping, the application's own commands, and the
// opening of files in the right kind of window. The state every subsystem shares is in State().
#include "frame/WinApp.h"

#include <QString>
#include <QStringList>

class CMainFrame;

class CTarnbeckApp : public CWinApp
{
    Q_OBJECT
public:
    CTarnbeckApp();
    ~CTarnbeckApp() override;
    static CTarnbeckApp *Get();

    // Start-up; false when the program cannot start. argv[0] excluded.
    bool InitInstance(const QStringList &listArgs);

    void OpenFileByKind(const QString &strPath, bool bReplaceActive) override;
    void ShowInBrowser(const QString &strUrl, const QString &strSourcePath) override;
    bool ChooseDirectory(QWidget *pParent, const QString &strInitialDir, QString *pstrChosen) override;
    // Files handed over by a later start of the program: opened as its command line would open
    // them (relative names from the folder it was started in), then the main window comes to the
    // front.
    void OpenHandedFiles(const QString &strWorkDir, const QStringList &listFiles);
    void ReopenRecentFiles(int nCount);
    void SaveChildPlacements();
    void SaveStateOnExit();
    void SaveAllDocuments();
    QString GetOsName() const;
    int GetBrowserLevel() const;
    void ShowAboutBox();

    // Whether the splash window shows at start (tests turn it off).
    bool m_bShowSplash = true;

    CMainFrame *MainFrame() const;

private:
    void RegisterCommands();
    void RegisterDocTemplates();
    void RunFirstStartStep();
    void OpenCommandLineFiles(const QStringList &listFiles);
    void OpenNamedFiles(const QString &strBaseDir, const QStringList &listFiles);
};

inline CTarnbeckApp *TheApp()
{
    return CTarnbeckApp::Get();
}
