#include "app/TarnbeckApp.h"
#include "projects/ui/LinkResume.h"
#include "projects/ui/ProjectCommands.h"
#include "base/CommandIds.h"
#include "base/FileKinds.h"
#include "base/FileName.h"
#include "base/EditingAids.h"
#include "base/ProfileStore.h"
#include "base/RecoveryService.h"
#include "frame/CommandRouter.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "frame/Prompt.h"
#include "app/AppDocTemplates.h"
#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/PlainTextChildFrame.h"
#include "app/RecoveryOffer.h"
#include "browser/BrowserLibrary.h"
#include "browser/ShowInBrowser.h"
#include "editor/ui/SyntaxSettingsDlg.h"
#include "panes/ui/ChooseDirDlg.h"
#include "projects/core/RecentProjects.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QTimer>

namespace {
const QString kSettings = QStringLiteral("Settings");
const QString kStartup = QStringLiteral("Startup");
} // namespace

CTarnbeckApp::CTarnbeckApp()
{
    RegisterCommands();
    // The first settings write that fails in a run is reported; later ones are not repeated.
    CProfileStore::SetFailureHandler([](const QString &strPath, const QString &strReason) {
        CPrompt::MessageBox(QStringLiteral("Tarnbeck could not save its settings to %1: %2.\n"
                                           "Settings changed in this session will be lost when Tarnbeck ends.")
                                .arg(QDir::toNativeSeparators(strPath), strReason),
                            QMessageBox::Ok, QMessageBox::Warning);
    });
}

CTarnbeckApp::~CTarnbeckApp()
{
    // The last changes are written while a failure can still be shown.
    CProfileStore::Instance().Sync();
    CProfileStore::SetFailureHandler(nullptr);
    // A clean end: the recovery copies of this run go.
    CRecoveryService::Stop();
}

CTarnbeckApp *CTarnbeckApp::Get()
{
    return static_cast<CTarnbeckApp *>(CWinApp::Get());
}

CMainFrame *CTarnbeckApp::MainFrame() const
{
    return static_cast<CMainFrame *>(m_pMainWnd);
}

bool CTarnbeckApp::InitInstance(const QStringList &listArgs)
{
    // The settings store and the recent-file list come first: everything after reads them.
    CProfileStore::Instance();
    LoadStdProfileSettings(4);
    // A new user is asked about colouring before anything opens.
    RunFirstStartStep();
    // Document kinds, in the order that decides which kind takes an extension.
    RegisterDocTemplates();
    // From here on, the unsaved text of the editors is kept for recovery after a crash.
    CRecoveryService::Start({State().GetHtmlTemplate()->GetDocString(CDocTemplate::docName),
                             State().GetTextTemplate()->GetDocString(CDocTemplate::docName)});
    // The main frame with its bars and menus.
    auto *pFrame = new CMainFrame;
    m_pMainWnd = pFrame;
    if (!pFrame->Create(m_bShowSplash))
        return false;
    // The stored placement of the main window.
    pFrame->RestorePlacement(1);
    // The project that was open at the last Exit.
    if (GetProfileString(kStartup, QStringLiteral("ProjectOnExit"), QStringLiteral("no")) == QLatin1String("yes"))
        ProjectCommands::OpenProject(RecentProjects::LastProject());
    // The files that were open at the last Exit.
    if (GetProfileString(kStartup, QStringLiteral("FilesOnExit"), QStringLiteral("no")) == QLatin1String("yes"))
        ReopenRecentFiles(GetProfileInt(QStringLiteral("StartUp"), QStringLiteral("FilesOpen"), 4));
    // The command line. A file that cannot be opened is reported and the others still open.
    OpenCommandLineFiles(listArgs);
    // The bar layout, then the window shows.
    pFrame->RestoreBarState();
    pFrame->ShowAtStart();
    pFrame->m_nBrowserLevel = GetBrowserLevel();
    State().SetPendingPlacement(QString());
    // Once the window shows: the unsaved work and an unfinished link update of a run that did not
    // end normally.
    QTimer::singleShot(0, this, []() {
        RecoveryOffer::Run();
        LinkResume::Run();
    });
    return true;
}

void CTarnbeckApp::RunFirstStartStep()
{
    if (GetProfileInt(kSettings, QStringLiteral("FirstStartDone"), 0) != 0)
        return;
    WriteProfileInt(kSettings, QStringLiteral("SyntaxFileSize"), 10000);
    WriteProfileInt(kSettings, QStringLiteral("SyntaxColoringOn"), 1);
    WriteProfileInt(kSettings, QStringLiteral("MarkupColoring"), 1);
    WriteProfileInt(kSettings, QStringLiteral("FileEncodings"), 1);
    CSyntaxSettingsDlg::SwitchOnFirstStartOptions();
    for (int i = 0; i < EditingAids::AidCount; ++i)
        EditingAids::SetOn(EditingAids::EAid(i), true);
    WriteProfileInt(kSettings, QStringLiteral("FirstStartDone"), 1);
    CProfileStore::Instance().Sync();
    CSyntaxSettingsDlg dlg;
    CPrompt::Exec(dlg);
}

void CTarnbeckApp::RegisterDocTemplates()
{
    CreateAppDocTemplates(*this);
}

void CTarnbeckApp::OpenCommandLineFiles(const QStringList &listFiles)
{
    // With nothing named on the command line the program starts as File New does.
    if (listFiles.isEmpty()) {
        CCommandRouter::Instance().Execute(Cmd::FileNew);
        return;
    }
    // A relative name is taken from the start folder: a project reopened before may have made its
    // own folder the current one.
    OpenNamedFiles(State().GetStartDir(), listFiles);
}

void CTarnbeckApp::OpenNamedFiles(const QString &strBaseDir, const QStringList &listFiles)
{
    for (const QString &strArg : listFiles)
        OpenDocumentFile(QDir(strBaseDir).absoluteFilePath(strArg));
}

void CTarnbeckApp::OpenHandedFiles(const QString &strWorkDir, const QStringList &listFiles)
{
    OpenNamedFiles(strWorkDir, listFiles);
    CMainFrame *pFrame = MainFrame();
    if (!pFrame)
        return;
    if (pFrame->isMinimized())
        pFrame->showNormal();
    pFrame->raise();
    pFrame->activateWindow();
}

void CTarnbeckApp::ShowInBrowser(const QString &strUrl, const QString &strSourcePath)
{
    ::ShowInBrowser(strUrl, strSourcePath);
}

bool CTarnbeckApp::ChooseDirectory(QWidget *pParent, const QString &strInitialDir, QString *pstrChosen)
{
    CChooseDirDlg dlg(pParent);
    dlg.m_strInitialDir = strInitialDir;
    if (CPrompt::Exec(dlg) != QDialog::Accepted)
        return false;
    *pstrChosen = dlg.m_strPath;
    return true;
}

void CTarnbeckApp::OpenFileByKind(const QString &strPath, bool bReplaceActive)
{
    CAppState &state = State();
    state.SetCurrentFile(strPath);
    if (bReplaceActive) {
        CMDIChildWnd *pActive = MainFrame() ? MainFrame()->MDIGetActive() : nullptr;
        CDocTemplate *pKind = nullptr;
        if (qobject_cast<CChildFrame *>(pActive))
            pKind = state.GetHtmlTemplate();
        else if (qobject_cast<CPlainTextChildFrame *>(pActive))
            pKind = state.GetTextTemplate();
        if (pKind && !pKind->GetDocuments().isEmpty()) {
            // The first-opened document of the active window's kind gives way to the new file.
            CDocument *pFirst = pKind->GetDocuments().first();
            if (!pFirst->SaveModified())
                return;
            pFirst->OnCloseDocument();
        }
    }
    if (FileKinds::IsPlainTextFile(strPath))
        DocManager().OpenDocumentFile(state.GetTextTemplate(), strPath);
    else
        OpenDocumentFile(strPath);
}

void CTarnbeckApp::ReopenRecentFiles(int nCount)
{
    // Each open moves its file to the top of the list; the entries are taken as they were.
    const QStringList listFiles = RecentFileList().Files();
    for (int i = 0; i < nCount; ++i) {
        const QString strEntry = listFiles.value(i);
        if (strEntry.isEmpty())
            break;
        const QString strKey = QStringLiteral("w%1").arg(qMin(i, 3) + 1);
        State().SetPendingPlacement(GetProfileString(kSettings, strKey, QString()));
        OpenDocumentFile(strEntry);
    }
}

void CTarnbeckApp::SaveChildPlacements()
{
    CMainFrame *pFrame = MainFrame();
    if (!pFrame)
        return;
    const int n = int(State().GetHtmlTemplate()->GetDocuments().size());
    CMDIChildWnd *pActive = pFrame->MDIGetActive();
    if (!qobject_cast<CChildFrame *>(pActive))
        return;
    for (int i = 0; i < n && i < 4 && pActive; ++i) {
        WriteProfileString(kSettings, QStringLiteral("w%1").arg(i + 1), CChildFrame::ReadPlacement(pActive).Format());
        pFrame->MDINext();
        pActive = pFrame->MDIGetActive();
    }
}

void CTarnbeckApp::SaveStateOnExit()
{
    SaveChildPlacements();
    const CAppState &state = State();
    WriteProfileString(kStartup, QStringLiteral("ProjectOnExit"),
                       state.GetProjectTemplate()->GetDocuments().isEmpty() ? QStringLiteral("no")
                                                                            : QStringLiteral("yes"));
    const int nHtml = int(state.GetHtmlTemplate()->GetDocuments().size());
    if (nHtml > 0) {
        WriteProfileString(kStartup, QStringLiteral("FilesOnExit"), QStringLiteral("yes"));
        WriteProfileInt(kStartup, QStringLiteral("FilesOpen"), qMin(nHtml, 4));
    } else {
        WriteProfileString(kStartup, QStringLiteral("FilesOnExit"), QStringLiteral("no"));
    }
    CProfileStore::Instance().Sync();
}

void CTarnbeckApp::SaveAllDocuments()
{
    const CAppState &state = State();
    for (CDocTemplate *pTemplate :
         {state.GetTextTemplate(), state.GetHtmlTemplate(), state.GetBrowserTemplate(), state.GetProjectTemplate()}) {
        const QList<CDocument *> docs = pTemplate->GetDocuments();
        for (CDocument *pDoc : docs)
            if (pDoc->IsModified())
                pDoc->DoSave(pDoc->GetPathName()); // no path yet: Save As for that one document
    }
}

QString CTarnbeckApp::GetOsName() const
{
    const QString strName = QSysInfo::prettyProductName();
    if (strName.isEmpty())
        CPrompt::MessageBox(QStringLiteral("Failed to get correct Operating System."));
    return strName;
}

int CTarnbeckApp::GetBrowserLevel() const
{
    // The embedded web engine is there when its library is beside the program (it is loaded only
    // when a page is first shown).
    return BrowserLibrary::IsPresent() ? 2 : 0;
}
