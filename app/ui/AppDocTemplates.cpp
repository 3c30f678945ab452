/*
 * Creates the four document kinds and registers them with the application. Each template gets a
 * resource id, a string of fields parted by line breaks, and factories for its document, frame and
 * view. The application keeps a pointer to each template besides registering it, so code can ask
 * for a kind directly.
 */
#include "app/ui/AppDocTemplates.h"
#include "app/frame/DocTemplate.h"
#include "app/ui/ChildFrame.h"
#include "app/ui/PlainTextChildFrame.h"
#include "app/ui/TarnbeckApp.h"
#include "browser/BrowserDoc.h"
#include "browser/BrowserView.h"
#include "browser/ChildBrowseFrame.h"
#include "editor/ui/PlainTextDoc.h"
#include "editor/ui/PlainTextView.h"
#include "editor/ui/TarnbeckDoc.h"
#include "editor/ui/TarnbeckView.h"
#include "projects/ChildProjectFrame.h"
#include "projects/ProjectDoc.h"
#include "projects/ProjectView.h"

void CreateAppDocTemplates(CTarnbeckApp &app)
{
    // The string starts with a line break, so its first field is empty and "HTML" is the second.
    app.m_pHtmlTemplate = new CDocTemplate(129,
        QStringLiteral("\nHTML\nWeb Page\nInternet Files (*.html)\n.html\nTarnbeck.Document\nqv Document"),
        [] { return new CTarnbeckDoc; }, [] { return new CChildFrame; },
        [](CDocument *) { return new CTarnbeckView; });
    // The blank in "(*.html )" keeps this filter distinct from the HTML one; the File Open command
    // strips it and then drops the duplicate.
    app.m_pBrowserTemplate = new CDocTemplate(145,
        QStringLiteral("\nBrowser\nFile in Browser\nInternet Files (*.html )\n.html\nInternet.Document\nqv Document"),
        [] { return new CBrowserDoc; }, [] { return new CChildBrowseFrame; },
        [](CDocument *) { return new CBrowserView; });
    app.m_pProjectTemplate = new CDocTemplate(130,
        QStringLiteral("\nProject\nProject Workspace\nTarnbeck Project Files (*.qvp)\n.qvp\nTarnbeck.Document\nqv Document"),
        [] { return new CProjectDoc; }, [] { return new CChildProjectFrame; },
        [](CDocument *) { return new CProjectView; });
    app.m_pTextTemplate = new CDocTemplate(136,
        QStringLiteral("\nText\nText File\nText Files (*.txt)\n.txt\nText.Document\nqv Document"),
        [] { return new CPlainTextDoc; }, [] { return new CPlainTextChildFrame; },
        [](CDocument *) { return new CPlainTextView; });
    // The order matters: HTML and Browser both name .html, and the order decides which kind takes
    // an extension.
    for (CDocTemplate *pTemplate : {app.m_pHtmlTemplate, app.m_pBrowserTemplate, app.m_pProjectTemplate,
                                    app.m_pTextTemplate})
        app.AddDocTemplate(pTemplate);
}
