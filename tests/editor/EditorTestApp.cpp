/*
 * Runs the whole program inside a test process and lets a test open files in it and read what it
 * said. Start has to succeed first, since Open and CloseAll go through the running application.
 * The prompt handler it installs fills one shared message list, which TakeMessages hands over and
 * empties.
 */
#include "EditorTestApp.h"
#include "app/core/ProfileStore.h"
#include "app/frame/Document.h"
#include "app/frame/MDIChildWnd.h"
#include "app/frame/Prompt.h"
#include "app/ui/MainFrame.h"
#include "app/ui/TarnbeckApp.h"
#include "editor/ui/EditorView.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTest>

namespace EditorTestApp {
namespace {
QStringList &Messages()
{
    static QStringList s_list;
    return s_list;
}
} // namespace

CTarnbeckApp *Start(const QString &strFolder)
{
    // The settings file is chosen before any value is written, and all of this precedes
    // InitInstance.
    QStandardPaths::setTestModeEnabled(true);
    CProfileStore::SetFileName(strFolder + QStringLiteral("/settings.conf"));
    WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("FirstStartDone"), 1);
    WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("SyntaxColoringOn"), 1);
    WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("SyntaxFileSize"), 100000000);
    CPrompt::SetHandler([](const CPromptRequest &req) {
        CPromptAnswer answer;
        if (req.m_nKind == CPromptRequest::Message) {
            Messages().append(req.m_strText);
            // A message that offers No is answered No, any other gets Ok.
            answer.m_nButton = (req.m_nButtons & QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
        }
        answer.m_nResult = 0;
        return answer;
    });
    auto *pApp = new CTarnbeckApp;
    pApp->m_bShowSplash = false;
    if (!pApp->InitInstance({}))
        return nullptr;
    // The main window must be the active one: the active child window is found through it.
    pApp->MainFrame()->activateWindow();
    if (!QTest::qWaitForWindowActive(pApp->MainFrame()))
        return nullptr;
    return pApp;
}

QStringList TakeMessages()
{
    return std::exchange(Messages(), {});
}

CDocument *Open(const QString &strPath)
{
    return TheApp()->OpenDocumentFile(strPath);
}

CEditorView *ViewOf(CDocument *pDoc)
{
    // Null for a null document, and also when its first view is not an editor view.
    return pDoc ? dynamic_cast<CEditorView *>(pDoc->GetFirstView()) : nullptr;
}

void CloseAll()
{
    for (CMDIChildWnd *pChild : TheApp()->MainFrame()->ChildFrames())
        pChild->CloseWithoutAsking();
    // Frames go first; their documents follow the views.
    for (int i = 0; i < 3; ++i) {
        // Deferred deletes are sent explicitly because processEvents alone does not deliver those
        // posted at this loop level. Several rounds let one deletion post the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}
} // namespace EditorTestApp
