// The browser's commands, handled by the application object.
#include "browser/BrowserCommands.h"
#include "app/core/CommandIds.h"
#include "app/frame/DocTemplate.h"
#include "app/frame/Document.h"
#include "app/frame/MDIChildWnd.h"
#include "app/frame/Prompt.h"
#include "app/ui/MainFrame.h"
#include "app/ui/TarnbeckApp.h"
#include "browser/BrowserView.h"
#include "browser/ChildBrowseFrame.h"

#include <QDir>

namespace {
CBrowserView *FirstBrowserView(CTarnbeckApp &app)
{
    CDocument *pDoc = app.m_pBrowserTemplate ? app.m_pBrowserTemplate->GetDocuments().value(0) : nullptr;
    return pDoc ? dynamic_cast<CBrowserView *>(pDoc->GetFirstView()) : nullptr;
}

bool ActiveViewIsBrowser(CTarnbeckApp &app)
{
    return app.MainFrame() && dynamic_cast<CBrowserView *>(app.MainFrame()->GetActiveView());
}

// The first open HTML editor document whose title is the browser's caption (compared with case).
CDocument *DocumentOfBrowserTitle(CTarnbeckApp &app)
{
    const QList<CDocument *> docs = app.m_pHtmlTemplate ? app.m_pHtmlTemplate->GetDocuments() : QList<CDocument *>();
    for (CDocument *pDoc : docs)
        if (pDoc->GetTitle() == app.m_strBrowserTitle)
            return pDoc;
    return nullptr;
}

void OpenInBrowser(CTarnbeckApp &app)
{
    QDir::setCurrent(app.m_strStartDir);
    const QString strPath = CPrompt::GetOpenFileName(
        QStringLiteral("Open"), app.m_strStartDir,
        QStringLiteral(".html Files (*.html) |*.HTML|.htm Files (*.htm) |*.HTM|all Files (*.*) |*.*||"));
    if (!strPath.isEmpty())
        app.ShowInBrowser(strPath, strPath);
}

void EditDocument(CTarnbeckApp &app)
{
    CDocument *pDoc = DocumentOfBrowserTitle(app);
    CMDIChildWnd *pFrame = pDoc ? CMDIChildWnd::FromView(pDoc->GetFirstView()) : nullptr;
    if (pFrame && app.MainFrame())
        app.MainFrame()->MDIActivate(pFrame);
}
} // namespace

void RegisterBrowserCommands(CTarnbeckApp &app)
{
    app.OnCommand(Cmd::BrowserOpen, [&app]() { OpenInBrowser(app); });
    app.OnCommand(Cmd::EditDocument, [&app]() { EditDocument(app); });
    app.OnUpdate(Cmd::EditDocument, [&app](CCmdUI &ui) {
        CMDIChildWnd *pActive = app.MainFrame() ? app.MainFrame()->MDIGetActive() : nullptr;
        ui.Enable(qobject_cast<CChildBrowseFrame *>(pActive) && DocumentOfBrowserTitle(app));
    });
    app.OnCommand(Cmd::BrowserBack, [&app]() {
        if (CBrowserView *pView = FirstBrowserView(app))
            pView->back();
    });
    app.OnCommand(Cmd::BrowserForward, [&app]() {
        if (CBrowserView *pView = FirstBrowserView(app))
            pView->forward();
    });
    for (int nID : {int(Cmd::BrowserBack), int(Cmd::BrowserForward)})
        app.OnUpdate(nID, [&app](CCmdUI &ui) { ui.Enable(ActiveViewIsBrowser(app)); });
}
