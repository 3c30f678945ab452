/*
 * Starts the real application object on settings and files in a temporary folder, and takes it
 * down again in the reverse order. The constructor writes the settings before the program reads
 * them and makes the folder current. Frame is null until the application has a main window, so a
 * failed start shows in IsStarted and not as a crash. Open goes through WriteFile and the
 * program's own open.
 */
#include "WizardAppFixture.h"

#include "app/core/ProfileStore.h"
#include "app/frame/Document.h"
#include "app/frame/MDIChildWnd.h"
#include "app/ui/MainFrame.h"
#include "app/ui/TarnbeckApp.h"
#include "editor/ui/TarnbeckView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

CWizardAppFixture::CWizardAppFixture()
    : m_strOldDir(QDir::currentPath())
{
    // The store is redirected before the first write, so the user's own settings are not touched.
    CProfileStore::SetFileName(m_dir.filePath(QStringLiteral("config/Tarnbeck.conf")));
    const QString strSettings = QStringLiteral("Settings");
    WriteProfileInt(strSettings, QStringLiteral("FirstStartDone"), 1);
    WriteProfileInt(strSettings, QStringLiteral("SyntaxColoringOn"), 1);
    WriteProfileInt(strSettings, QStringLiteral("SyntaxFileSize"), 10000);
    CProfileStore::Instance().Sync();
    QDir::setCurrent(m_dir.path());
    m_pApp = std::make_unique<CTarnbeckApp>();
    m_pApp->m_bShowSplash = false;
    if (!m_pApp->InitInstance(QStringList()) || !Frame())
        return;
    Frame()->activateWindow();
    if (!QTest::qWaitForWindowActive(Frame()))
        qWarning("the main window did not become active");
}

CWizardAppFixture::~CWizardAppFixture()
{
    if (CMainFrame *pFrame = Frame()) {
        for (CMDIChildWnd *pChild : pFrame->ChildFrames())
            pChild->CloseWithoutAsking();
        // Deferred deletions are not delivered without a running event loop, so they are sent by
        // hand while the frame still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete pFrame;
        // The frame is gone, so the application must not keep a pointer to it.
        m_pApp->m_pMainWnd = nullptr;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_pApp.reset();
    CProfileStore::SetFileName(QString());
    QDir::setCurrent(m_strOldDir);
}

bool CWizardAppFixture::IsStarted() const
{
    return Frame() && Frame()->isVisible();
}

CMainFrame *CWizardAppFixture::Frame() const
{
    return m_pApp ? m_pApp->MainFrame() : nullptr;
}

QString CWizardAppFixture::WriteFile(const QString &strName, const QByteArray &data) const
{
    const QString strPath = Path(strName);
    QDir().mkpath(QFileInfo(strPath).absolutePath());
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        qFatal("cannot write test file %s", qPrintable(strPath));
    return strPath;
}

QByteArray CWizardAppFixture::ReadFile(const QString &strPath)
{
    QFile file(strPath);
    // The marker text tells a missing file from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

CMDIChildWnd *CWizardAppFixture::Open(const QString &strName, const QByteArray &data)
{
    CDocument *pDoc = m_pApp->OpenDocumentFile(WriteFile(strName, data));
    CMDIChildWnd *pChild = pDoc ? CMDIChildWnd::FromView(pDoc->GetFirstView()) : nullptr;
    if (pChild && !QTest::qWaitFor([&]() { return Frame()->MDIGetActive() == pChild; }))
        qWarning("the window of %s did not become active", qPrintable(strName));
    return pChild;
}

CTarnbeckView *CWizardAppFixture::HtmlView(CMDIChildWnd *pChild)
{
    return pChild ? dynamic_cast<CTarnbeckView *>(pChild->GetActiveView()) : nullptr;
}
