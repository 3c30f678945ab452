/*
 * Runs the application inside a test process while keeping it away from the user's own state:
 * settings, working directory and prompts are all redirected. The constructor installs the
 * redirections, Start and Stop create and tear down the application as often as a test likes, and
 * the destructor undoes them. Prompts are recorded before they are answered, and the record is not
 * cleared between runs, so a test that restarts the program sees the prompts of both unless it
 * empties the list.
 */
#include "AppFixture.h"
#include "app/core/ProfileStore.h"
#include "app/frame/MDIChildWnd.h"
#include "app/ui/MainFrame.h"
#include "app/ui/TarnbeckApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

CPromptAnswer AnswerButton(QMessageBox::StandardButton nButton)
{
    CPromptAnswer answer;
    answer.m_nButton = nButton;
    return answer;
}

CPromptAnswer AnswerFile(const QString &strPath)
{
    CPromptAnswer answer;
    answer.m_listFiles << strPath;
    return answer;
}

namespace {
// "First button" here means the lowest bit, not the leftmost one on screen: for Yes|No the scan
// meets Yes (0x4000) before No (0x10000).
CPromptAnswer DefaultAnswer(const CPromptRequest &req)
{
    CPromptAnswer answer;
    if (req.m_nKind == CPromptRequest::Message) {
        if (req.m_nButtons & QMessageBox::Cancel)
            answer.m_nButton = QMessageBox::Cancel;
        else
            for (int nBit = QMessageBox::FirstButton; nBit <= QMessageBox::LastButton; nBit <<= 1)
                if (req.m_nButtons & nBit) {
                    answer.m_nButton = QMessageBox::StandardButton(nBit);
                    break;
                }
    }
    answer.m_nResult = 0;
    return answer;
}
} // namespace

CAppFixture::CAppFixture() : m_strOldDir(QDir::currentPath())
{
    QStandardPaths::setTestModeEnabled(true);
    QDir().mkpath(m_dir.filePath(QStringLiteral("config")));
    CProfileStore::SetFileName(StoreFile());
    QDir::setCurrent(m_dir.path());
    // The handler captures this, so the destructor has to remove it. m_fnAnswer is looked up at
    // each prompt and can be changed while the program runs.
    CPrompt::SetHandler([this](const CPromptRequest &req) {
        m_listRequests << req;
        return m_fnAnswer ? m_fnAnswer(req) : DefaultAnswer(req);
    });
}

CAppFixture::~CAppFixture()
{
    // Comes first because closing may still prompt, and because Stop() ends by syncing the store,
    // which must still point at the temporary file.
    Stop();
    CPrompt::SetHandler(nullptr);
    CProfileStore::SetFileName(QString());
    QDir::setCurrent(m_strOldDir);
}

bool CAppFixture::Start(const QStringList &listArgs, bool bFirstStartDone)
{
    Stop();
    CProfileStore::SetFileName(StoreFile());
    if (bFirstStartDone) {
        WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("FirstStartDone"), 1);
        CProfileStore::Instance().Sync();
    }
    // Must precede the constructor, which takes the start folder from the working directory.
    QDir::setCurrent(m_dir.path());
    m_pApp = std::make_unique<CTarnbeckApp>();
    m_pApp->m_bShowSplash = false;
    return m_pApp->InitInstance(listArgs);
}

void CAppFixture::Stop()
{
    if (!m_pApp)
        return;
    if (CMainFrame *pFrame = Frame()) {
        for (CMDIChildWnd *pChild : pFrame->ChildFrames())
            pChild->CloseWithoutAsking();
        // DeferredDelete events are flushed by hand, as no event loop need be running. The child
        // windows are gone before their frame is deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete pFrame;
        m_pApp->m_pMainWnd = nullptr;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_pApp.reset();
    CProfileStore::Instance().Sync();
}

CMainFrame *CAppFixture::Frame() const
{
    return m_pApp ? m_pApp->MainFrame() : nullptr;
}

QString CAppFixture::WriteFile(const QString &strName, const QByteArray &data) const
{
    const QString strPath = m_dir.filePath(strName);
    QDir().mkpath(QFileInfo(strPath).absolutePath());
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        qFatal("cannot write test file %s", qPrintable(strPath));
    return strPath;
}

QByteArray CAppFixture::ReadFile(const QString &strPath)
{
    QFile file(strPath);
    // The marker keeps an unreadable file apart from an empty one in comparisons.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QStringList CAppFixture::Messages() const
{
    QStringList list;
    for (const CPromptRequest &req : m_listRequests)
        if (req.m_nKind == CPromptRequest::Message)
            list << req.m_strText;
    return list;
}

int CAppFixture::CountDialogs(const QString &strTitle) const
{
    int n = 0;
    for (const CPromptRequest &req : m_listRequests)
        if (req.m_nKind == CPromptRequest::Dialog && req.m_strText == strTitle)
            ++n;
    return n;
}
