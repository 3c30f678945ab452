/*
 * Runs the program against a temporary folder and gives tests helpers to open files, find their
 * windows and close them again. Start() calls Isolate() first, so that start-up already meets the
 * redirected settings and the prompt handler. Path() and Open() work in the folder that also holds
 * the settings file. The handler adds to the lists behind Messages() and Dialogs(), which keep
 * growing until a test clears them.
 */
#include "FrameFixture.h"
#include "app/core/ProfileStore.h"
#include "app/frame/Document.h"
#include "app/frame/MDIChildWnd.h"
#include "app/frame/Prompt.h"
#include "app/frame/View.h"
#include "app/ui/MainFrame.h"
#include "app/ui/TarnbeckApp.h"

#include <QFile>
#include <QStandardPaths>

namespace FrameFixture {
namespace {
QTemporaryDir &TempDir()
{
    static QTemporaryDir dir;
    return dir;
}
} // namespace

QStringList &Messages()
{
    static QStringList list;
    return list;
}

QStringList &Dialogs()
{
    static QStringList list;
    return list;
}

void Isolate()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(TempDir().isValid());
    CProfileStore::SetFileName(TempDir().filePath(QStringLiteral("settings.conf")));
    WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("FirstStartDone"), 1);
    // A message that offers No is answered No, so a question with Yes and No takes the No branch;
    // one without No gets Ok. Dialogs end with result 0, which Qt uses for a rejected dialog.
    CPrompt::SetHandler([](const CPromptRequest &req) {
        CPromptAnswer answer;
        if (req.m_nKind == CPromptRequest::Message) {
            Messages().append(req.m_strText);
            answer.m_nButton = (req.m_nButtons & QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
        } else if (req.m_nKind == CPromptRequest::Dialog) {
            Dialogs().append(req.m_strText);
        }
        answer.m_nResult = 0;
        return answer;
    });
}

CMainFrame *Start()
{
    Isolate();
    auto *pApp = new CTarnbeckApp;
    pApp->m_bShowSplash = false;
    if (!pApp->InitInstance({}))
        return nullptr;
    CMainFrame *pFrame = pApp->MainFrame();
    pFrame->activateWindow();
    if (!QTest::qWaitForWindowExposed(pFrame))
        return nullptr;
    return pFrame;
}

QString Path(const QString &strName)
{
    return TempDir().filePath(strName);
}

CDocument *Open(const QString &strName, const QByteArray &content)
{
    QFile file(Path(strName));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return nullptr;
    file.close();
    return TheApp()->OpenDocumentFile(Path(strName));
}

CMDIChildWnd *FrameOf(CDocument *pDoc)
{
    return pDoc ? CMDIChildWnd::FromView(pDoc->GetFirstView()) : nullptr;
}

void CloseAll()
{
    for (CMDIChildWnd *pChild : TheApp()->MainFrame()->ChildFrames())
        pChild->CloseWithoutAsking();
    QTRY_VERIFY(TheApp()->MainFrame()->ChildFrames().isEmpty());
    // The event loop would run deferred deletions later; sending them here destroys windows
    // already queued for deletion before returning.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace FrameFixture
