/*
 * Runs the application's start and exit and decides how files are opened. InitInstance works in a
 * fixed order: settings, document kinds, main frame, the project and files of the last run, the
 * command line, and only then the display of the window. SaveStateOnExit stores the child
 * placements that ReopenRecentFiles hands out at the next start. While files are reopened,
 * m_strPendingPlacement carries each placement to the child frame, which reads it when it is
 * activated.
 */
#include "app/ui/TarnbeckApp.h"
#include "app/core/CommandIds.h"
#include "app/core/PathRules.h"
#include "app/core/ProfileStore.h"
#include "app/frame/CommandRouter.h"
#include "app/frame/DocTemplate.h"
#include "app/frame/Document.h"
#include "app/frame/Prompt.h"
#include "app/ui/AppDocTemplates.h"
#include "app/ui/ChildFrame.h"
#include "app/ui/MainFrame.h"
#include "app/ui/PlainTextChildFrame.h"
#include "editor/core/ColoringVerdict.h"
#include "editor/ui/EditorView.h"
#include "editor/ui/PlainTextView.h"
#include "editor/ui/SyntaxSettingsDlg.h"
#include "editor/ui/TarnbeckView.h"
#include "panes/core/FileName.h"
#include "panes/core/PendingCopyList.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

namespace {
const QString kSettings = QStringLiteral("Settings");
const QString kStartup = QStringLiteral("Startup");
}

CTarnbeckApp::CTarnbeckApp()
    : m_strStartDir(QDir::currentPath())
{
    m_strCurrentFile = m_strStartDir + QStringLiteral("/default.html");
    RegisterCommands();
}

CTarnbeckApp::~CTarnbeckApp() = default;

CTarnbeckApp *CTarnbeckApp::Get()
{
    return static_cast<CTarnbeckApp *>(CWinApp::Get());
}

CMainFrame *CTarnbeckApp::MainFrame() const
{
    return static_cast<CMainFrame *>(m_pMainWnd);
}

QString CTarnbeckApp::DefaultFileFolder() const
{
    return m_strStartDir;
}

bool CTarnbeckApp::InitInstance(const QStringList &listArgs)
{
    // 1-2: the store and the recent-file list.
    CProfileStore::Instance();
    LoadStdProfileSettings(4);
    // 5: first start for this user.
    RunFirstStartStep();
    // 6: document kinds, in the order that decides which kind takes an extension.
    RegisterDocTemplates();
    // 7-8: the main frame.
    auto *pFrame = new CMainFrame;
    m_pMainWnd = pFrame;
    if (!pFrame->Create(m_bShowSplash))
        return false;
    // 10: the stored placement of the main window.
    pFrame->RestorePlacement(1);
    // 11: the last project.
    if (GetProfileString(kStartup, QStringLiteral("ProjectOnExit"), QStringLiteral("no")) == QLatin1String("yes")) {
        const QString strProject = GetProfileString(QStringLiteral("Recent Project List"), QStringLiteral("Project1"),
                                                    QStringLiteral("default.html"));
        DocManager().OpenDocumentFile(m_pProjectTemplate, strProject);
    }
    // 12: the last files.
    if (GetProfileString(kStartup, QStringLiteral("FilesOnExit"), QStringLiteral("no")) == QLatin1String("yes"))
        ReopenRecentFiles(GetProfileInt(QStringLiteral("StartUp"), QStringLiteral("FilesOpen"), 4));
    // 13: the command line. A file that cannot be opened is reported and the others still open.
    OpenCommandLineFiles(listArgs);
    // 14-15: bar layout, then show.
    pFrame->RestoreBarState();
    pFrame->ShowAtStart();
    // 16-17.
    pFrame->m_nBrowserLevel = GetBrowserLevel();
    // CChildFrame::ActivateFrame prefers this text to the stored position for new frames, so it is
    // emptied once the start is over.
    m_strPendingPlacement.clear();
    return true;
}

void CTarnbeckApp::RunFirstStartStep()
{
    if (GetProfileInt(kSettings, QStringLiteral("FirstStartDone"), 0) != 0)
        return;
    WriteProfileInt(kSettings, QStringLiteral("SyntaxFileSize"), 10000);
    WriteProfileInt(kSettings, QStringLiteral("SyntaxColoringOn"), 1);
    // The flag is stored and synced before the dialog runs, so a start cut short in the dialog
    // does not repeat this step and overwrite the settings.
    WriteProfileInt(kSettings, QStringLiteral("FirstStartDone"), 1);
    CProfileStore::Instance().Sync();
    CSyntaxSettingsDlg dlg;
    CPrompt::Exec(dlg);
}

void CTarnbeckApp::RegisterDocTemplates()
{
    CreateAppDocTemplates(*this);
    // Set before InitInstance opens its first file, as the reopened files and those of the command
    // line need it too.
    DocManager().m_fnBeforeOpen = [this](CDocTemplate *pTemplate, const QString &strPath) {
        // Every route into the HTML editor computes the verdict for the file being opened.
        if (pTemplate == m_pHtmlTemplate)
            m_nSyntaxColoringLimit = GetSyntaxColoringLimit(strPath);
    };
}

void CTarnbeckApp::OpenCommandLineFiles(const QStringList &listFiles)
{
    for (const QString &strArg : listFiles) {
        const QString strPath = QFileInfo(strArg).absoluteFilePath();
        OpenDocumentFile(strPath);
    }
}

bool CTarnbeckApp::IsPlainTextFile(const QString &strPath)
{
    static const QStringList kExts = {QStringLiteral(".txt"), QStringLiteral(".dat"), QStringLiteral(".inf"),
                                      QStringLiteral(".kwd"), QStringLiteral(".tpt"), QStringLiteral(".ini")};
    // The list is in lower case with the dot, and the match is exact: .txt is plain text, while
    // .html or no extension is not.
    return kExts.contains(PathRules::LowerExtension(strPath));
}

int CTarnbeckApp::GetSyntaxColoringLimit(const QString &strPath) const
{
    const int nOn = GetProfileInt(kSettings, QStringLiteral("SyntaxColoringOn"), 0);
    const int nLimit = GetProfileInt(kSettings, QStringLiteral("SyntaxFileSize"), -1);
    // A name without a slash is not looked up on disk and counts as 0 bytes.
    const bool bBareName = !strPath.contains(QLatin1Char('/'));
    const qint64 nSize = bBareName ? 0 : CFileName::GetFileSize(strPath);
    return int(ColoringVerdict(nOn, nLimit, nSize));
}

QList<CDocument *> CTarnbeckApp::DocumentsOf(CDocTemplate *pTemplate) const
{
    return pTemplate ? pTemplate->GetDocuments() : QList<CDocument *>();
}

void CTarnbeckApp::OpenFileByKind(const QString &strPath, bool bReplaceActive)
{
    m_strCurrentFile = strPath;
    if (bReplaceActive) {
        // Only an active HTML or plain-text window leads to a close; with any other window, or
        // none, pKind stays null and the new file is simply added.
        CMDIChildWnd *pActive = MainFrame() ? MainFrame()->MDIGetActive() : nullptr;
        CDocTemplate *pKind = nullptr;
        if (qobject_cast<CChildFrame *>(pActive))
            pKind = m_pHtmlTemplate;
        else if (qobject_cast<CPlainTextChildFrame *>(pActive))
            pKind = m_pTextTemplate;
        if (pKind && !pKind->GetDocuments().isEmpty()) {
            // The first-opened document of the active window's kind gives way to the new file.
            CDocument *pFirst = pKind->GetDocuments().first();
            // The check comes before the close: when it returns false, the old document stays and
            // the new file is not opened.
            if (!pFirst->SaveModified())
                return;
            pFirst->OnCloseDocument();
        }
    }
    // The colouring verdict for an HTML editor file is set by the document manager's open hook.
    if (IsPlainTextFile(strPath))
        DocManager().OpenDocumentFile(m_pTextTemplate, strPath);
    else
        OpenDocumentFile(strPath);
}

void CTarnbeckApp::ReopenRecentFiles(int nCount)
{
    // Each open moves its file to the top of the list; the entries are taken as they were.
    const QStringList listFiles = RecentFileList().Files();
    for (int i = 0; i < nCount; ++i) {
        // value() gives an empty string past the end, so a count larger than the list ends the
        // loop early.
        const QString strEntry = listFiles.value(i);
        if (strEntry.isEmpty())
            break;
        // Keys run from w1 to w4: index 0 gives w1, index 3 gives w4, and index 5 gives w4 again.
        const QString strKey = QStringLiteral("w%1").arg(qMin(i, 3) + 1);
        m_strPendingPlacement = GetProfileString(kSettings, strKey, QString());
        OpenDocumentFile(strEntry);
    }
}

void CTarnbeckApp::SaveChildPlacements()
{
    CMainFrame *pFrame = MainFrame();
    if (!pFrame)
        return;
    const int n = int(m_pHtmlTemplate->GetDocuments().size());
    CMDIChildWnd *pActive = pFrame->MDIGetActive();
    // Nothing is written, and older entries stay, unless an HTML editor window is active.
    if (!qobject_cast<CChildFrame *>(pActive))
        return;
    // The walk starts at the active window and moves the activation on with MDINext, so w1 is the
    // window that was active when it began. With 6 HTML documents it ends after 4 steps.
    for (int i = 0; i < n && i < 4 && pActive; ++i) {
        WriteProfileString(kSettings, QStringLiteral("w%1").arg(i + 1), CChildFrame::ReadPlacement(pActive).Format());
        pFrame->MDINext();
        pActive = pFrame->MDIGetActive();
    }
}

void CTarnbeckApp::SaveStateOnExit()
{
    // Must run while the documents are still open, since the entries below are taken from the
    // document lists.
    SaveChildPlacements();
    WriteProfileString(kStartup, QStringLiteral("ProjectOnExit"),
                       m_pProjectTemplate->GetDocuments().isEmpty() ? QStringLiteral("no") : QStringLiteral("yes"));
    const int nHtml = int(m_pHtmlTemplate->GetDocuments().size());
    if (nHtml > 0) {
        WriteProfileString(kStartup, QStringLiteral("FilesOnExit"), QStringLiteral("yes"));
        // Capped at 4, the number of placements stored: 6 open documents store 4.
        WriteProfileInt(kStartup, QStringLiteral("FilesOpen"), qMin(nHtml, 4));
    } else {
        WriteProfileString(kStartup, QStringLiteral("FilesOnExit"), QStringLiteral("no"));
    }
    CProfileStore::Instance().Sync();
}

void CTarnbeckApp::SaveAllDocuments()
{
    for (CDocTemplate *pTemplate : {m_pTextTemplate, m_pHtmlTemplate, m_pBrowserTemplate, m_pProjectTemplate}) {
        // The loop goes over its own copy of the list. DoSave's result is not used, so a cancelled
        // save does not keep the next document from its turn.
        const QList<CDocument *> docs = pTemplate->GetDocuments();
        for (CDocument *pDoc : docs)
            if (pDoc->IsModified())
                pDoc->DoSave(pDoc->GetPathName()); // no path yet: Save As for that one document
    }
}

void CTarnbeckApp::ReplaceViewSelection(CView *pView, const QByteArray &text)
{
    if (auto *pEditor = dynamic_cast<CEditorView *>(pView))
        pEditor->ReplaceSel(text);
}

bool CTarnbeckApp::TakeOverCopyList()
{
    CPendingCopyList &pending = CPendingCopyList::Instance();
    const bool bWasValid = pending.m_bCopyListValid != 0;
    if (bWasValid) {
        // The list changes hands once: the pending one is emptied and marked invalid, so a second
        // call returns false and leaves m_pPasteList as the first call set it.
        m_pPasteList = std::make_unique<QStringList>(pending.m_pCopyList);
        pending.m_pCopyList.clear();
        pending.m_bCopyListValid = 0;
    }
    return bWasValid;
}

QString CTarnbeckApp::GetOsName() const
{
    const QString strName = QSysInfo::prettyProductName();
    // The message is only a notice; the caller still gets the empty name.
    if (strName.isEmpty())
        CPrompt::MessageBox(QStringLiteral("Failed to get correct Operating System."));
    return strName;
}

int CTarnbeckApp::GetBrowserLevel() const
{
    // The embedded web engine is always part of the program.
    return 2;
}

int CTarnbeckApp::GetShellLevel() const
{
    return CFileName::TrashAvailable() ? 2 : 1;
}
