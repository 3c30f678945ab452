/*
 * Runs the program's application object inside the test process, one run for each test function.
 * Begin() makes a run with a clean folder, settings and prompt recorder and, if the options say
 * so, calls Start(); Stop() takes the program down but keeps the folder, so a test can start it
 * again on the same settings. End() stops it, checks for windows left open and drops the run. The
 * other methods reach through the current run, so they need Begin() first; App() and Frame() give
 * null without one.
 */
#include "ProgramFixture.h"
#include "base/CommandIds.h"
#include "base/ProfileStore.h"
#include "frame/AppState.h"
#include "frame/CommandRouter.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "frame/MDIChildWnd.h"
#include "app/MainFrame.h"
#include "app/TarnbeckApp.h"
#include "editor/ui/TarnbeckView.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QTest>

// What one test function has: its options, folder and settings, prompts and program.
struct CProgramFixture::CRun
{
    explicit CRun(const CProgramOptions &options) : m_options(options), m_prompts(options.m_fnDefaultAnswer) {}
    // A copy: changes made through Options() last for this run and do not reach the fixture's own
    // options.
    CProgramOptions m_options;
    CCleanState m_state;
    CPromptRecorder m_prompts;
    // Declared last so that it is destroyed first, while the prompts, folder and settings file
    // still exist.
    std::unique_ptr<CTarnbeckApp> m_pApp;
};

CProgramOptions &CProgramOptions::BeginWith(Begin nBegin)
{
    m_nBegin = nBegin;
    return *this;
}

// A negative value leaves that setting unwritten at the start, so the program finds whatever the
// settings file has.
CProgramOptions &CProgramOptions::Coloring(int nOn, int nLimit)
{
    m_nColoringOn = nOn;
    m_nColoringLimit = nLimit;
    return *this;
}

CProgramOptions &CProgramOptions::DefaultAnswer(const CPromptRecorder::Answer &fnAnswer)
{
    m_fnDefaultAnswer = fnAnswer;
    return *this;
}

CProgramFixture::CProgramFixture(const CProgramOptions &options) : m_options(options) {}

CProgramFixture::~CProgramFixture()
{
    if (m_pRun)
        End();
}

void CProgramFixture::Begin()
{
    // The old run ends before the new one is built; the assignment alone would build the new state
    // first and drop the old one after.
    if (m_pRun)
        End();
    m_pRun = std::make_unique<CRun>(m_options);
    // A failed check leaves only Begin(), not the test function. The run stays, so End() can still
    // clean up.
    if (m_options.m_nBegin == CProgramOptions::StartProgram)
        QVERIFY2(Start(), "the program did not start");
    else if (m_options.m_nBegin == CProgramOptions::AppObjectOnly)
        m_pRun->m_pApp = std::make_unique<CTarnbeckApp>();
}

void CProgramFixture::End()
{
    if (!m_pRun)
        return;
    Stop();
    // Comes after Stop(), when the program's own windows are gone, so what is still shown was left
    // over. A failure here returns only from the check, and the run is still dropped.
    CCleanState::CheckNoWindowsLeft();
    m_pRun.reset();
}

CProgramOptions &CProgramFixture::Options()
{
    return m_pRun->m_options;
}

bool CProgramFixture::Start(const QStringList &listArgs)
{
    Stop();
    const CProgramOptions &options = m_pRun->m_options;
    const QString strSettings = QStringLiteral("Settings");
    m_pRun->m_state.ReadStoreAgain();
    // When off, nothing is written and the value in the file stands; a test of the first start
    // puts its 0 there beforehand.
    if (options.m_bFirstStartDone)
        WriteProfileInt(strSettings, QStringLiteral("FirstStartDone"), 1);
    if (options.m_nColoringOn >= 0)
        WriteProfileInt(strSettings, QStringLiteral("SyntaxColoringOn"), options.m_nColoringOn);
    if (options.m_nColoringLimit >= 0)
        WriteProfileInt(strSettings, QStringLiteral("SyntaxFileSize"), options.m_nColoringLimit);
    m_pRun->m_state.ReadStoreAgain();
    QDir::setCurrent(Dir());
    m_pRun->m_pApp = std::make_unique<CTarnbeckApp>();
    m_pRun->m_pApp->m_bShowSplash = options.m_bSplash;
    const int nRequestsBefore = int(Prompts().m_listRequests.size());
    if (!m_pRun->m_pApp->InitInstance(listArgs))
        return false;
    if (!options.m_bKeepStartPage) {
        // The start-up "New" chooser is not the test's: it leaves no record.
        QList<CPromptRequest> &requests = Prompts().m_listRequests;
        // Goes backwards so that a removal does not shift entries still to be looked at, and stops
        // at this start's first request, so earlier records stay.
        for (int i = int(requests.size()) - 1; i >= nRequestsBefore; --i)
            if (requests[i].m_nKind == CPromptRequest::Dialog && requests[i].m_strText == QLatin1String("New"))
                requests.removeAt(i);
        // Only untitled, unchanged documents are closed; files opened from listArgs have a path
        // and stay.
        for (CDocument *pDoc : m_pRun->m_pApp->DocManager().AllDocuments())
            if (pDoc->GetPathName().isEmpty() && !pDoc->IsModified())
                pDoc->OnCloseDocument();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The active child window is found through the main window, so that one must be active.
    if (CMainFrame *pFrame = Frame()) {
        pFrame->activateWindow();
        return QTest::qWaitForWindowActive(pFrame);
    }
    return true;
}

void CProgramFixture::Stop()
{
    if (!m_pRun || !m_pRun->m_pApp)
        return;
    if (CMainFrame *pFrame = Frame()) {
        for (CMDIChildWnd *pChild : pFrame->ChildFrames())
            pChild->CloseWithoutAsking();
        // Closed child windows are deleted while the main window still exists; after that the
        // frame goes and the app's pointer to it is cleared, so nothing is left dangling.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete pFrame;
        m_pRun->m_pApp->m_pMainWnd = nullptr;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_pRun->m_pApp.reset();
    // Follows the end of the app, so settings stored during its shutdown are covered too.
    CProfileStore::Instance().Sync();
}

CTarnbeckApp *CProgramFixture::App() const
{
    return m_pRun ? m_pRun->m_pApp.get() : nullptr;
}

CMainFrame *CProgramFixture::Frame() const
{
    return App() ? App()->MainFrame() : nullptr;
}

CPromptRecorder &CProgramFixture::Prompts() const
{
    return m_pRun->m_prompts;
}

QString CProgramFixture::Dir() const
{
    return m_pRun->m_state.Dir();
}

QString CProgramFixture::Path(const QString &strName) const
{
    return m_pRun->m_state.Path(strName);
}

QString CProgramFixture::WriteFile(const QString &strName, const QByteArray &data) const
{
    return m_pRun->m_state.WriteFile(strName, data);
}

CDocument *CProgramFixture::Open(const QString &strName, const QByteArray &data)
{
    return App()->OpenDocumentFile(WriteFile(strName, data));
}

CDocument *CProgramFixture::NewEmptyPage()
{
    // Both answers are queued before the command runs, because its dialogs come up inside
    // Execute(). The first accepts the chooser, the second cancels a dialog that follows.
    Prompts().QueueDialog([](QDialog *pChooser) {
        pChooser->accept();
        return pChooser->result();
    });
    Prompts().QueueDialog([](QDialog *) { return int(QDialog::Rejected); });
    if (!CCommandRouter::Instance().Execute(Cmd::FileNew))
        return nullptr;
    const QList<CDocument *> docs = App()->State().GetHtmlTemplate()->GetDocuments();
    // A last document with a path came from a file and is not the new page, so the result is null.
    return docs.isEmpty() || !docs.last()->GetPathName().isEmpty() ? nullptr : docs.last();
}

CMDIChildWnd *CProgramFixture::OpenWindow(const QString &strName, const QByteArray &data)
{
    CMDIChildWnd *pChild = FrameOf(Open(strName, data));
    // Waits because activation arrives through events. On a timeout it only warns, and the caller
    // still gets the window.
    if (pChild && !QTest::qWaitFor([&]() { return Frame()->MDIGetActive() == pChild; }))
        qWarning("the window of %s did not become active", qPrintable(strName));
    return pChild;
}

CMDIChildWnd *CProgramFixture::FrameOf(CDocument *pDoc)
{
    return pDoc ? CMDIChildWnd::FromView(pDoc->GetFirstView()) : nullptr;
}

CTarnbeckView *CProgramFixture::HtmlView(CMDIChildWnd *pChild)
{
    return pChild ? dynamic_cast<CTarnbeckView *>(pChild->GetActiveView()) : nullptr;
}

void CProgramFixture::CloseAll()
{
    for (CMDIChildWnd *pChild : Frame()->ChildFrames())
        pChild->CloseWithoutAsking();
    QTRY_VERIFY(Frame()->ChildFrames().isEmpty());
    // Windows go first; their documents follow the views.
    for (int i = 0; i < 3; ++i) {
        // Several rounds, since handling one deletion can post the next: first windows, then
        // views, then documents.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}
