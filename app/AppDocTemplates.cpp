/*
 * Describes each document kind as a CDocTemplate made of a menu resource, a description string and
 * three factories for document, frame and view. The templates are then handed to the application's
 * state by role and registered with the application in the same order.
 */
#include "app/AppDocTemplates.h"
#include "frame/DocTemplate.h"
#include "frame/MenuResources.h"
#include "app/ChildFrame.h"
#include "app/PlainTextChildFrame.h"
#include "app/TarnbeckApp.h"
#include "browser/BrowserDoc.h"
#include "browser/BrowserLibrary.h"
#include "browser/ChildBrowseFrame.h"
#include "editor/ui/PlainTextDoc.h"
#include "editor/ui/PlainTextView.h"
#include "editor/ui/TarnbeckDoc.h"
#include "editor/ui/TarnbeckView.h"
#include "projects/ui/ChildProjectFrame.h"
#include "projects/ui/ProjectDoc.h"
#include "projects/ui/ProjectView.h"

void CreateAppDocTemplates(CTarnbeckApp &app)
{
    // The four description strings share one layout of seven fields parted by newlines. The first
    // field is empty, so the leading newline has to stay or the others move up a place.
    auto *pHtml = new CDocTemplate(
        MenuResources::HtmlEditorMenu,
        QStringLiteral("\nHTML\nWeb Page\nInternet Files (*.html)\n.html\nTarnbeck.Document\nqv Document"),
        [] { return new CTarnbeckDoc; }, [] { return new CChildFrame; }, [](CDocument *) { return new CTarnbeckView; });
    // Has the extension .html in common with the HTML kind. Its view comes from
    // BrowserLibrary::CreateView() instead of a view class named here.
    auto *pBrowser = new CDocTemplate(
        MenuResources::BrowserMenu,
        QStringLiteral("\nBrowser\nFile in Browser\nInternet Files (*.html )\n.html\nInternet.Document\nqv Document"),
        [] { return new CBrowserDoc; }, [] { return new CChildBrowseFrame; },
        [](CDocument *) { return BrowserLibrary::CreateView(); });
    auto *pProject = new CDocTemplate(
        MenuResources::ProjectMenu,
        QStringLiteral(
            "\nProject\nProject Workspace\nTarnbeck Project Files (*.qvp)\n.qvp\nTarnbeck.Document\nqv Document"),
        [] { return new CProjectDoc; }, [] { return new CChildProjectFrame; },
        [](CDocument *) { return new CProjectView; });
    auto *pText = new CDocTemplate(
        MenuResources::PlainTextMenu,
        QStringLiteral("\nText\nText File\nText Files (*.txt)\n.txt\nText.Document\nqv Document"),
        [] { return new CPlainTextDoc; }, [] { return new CPlainTextChildFrame; },
        [](CDocument *) { return new CPlainTextView; });
    // The four arguments have the same type, so a swapped pair would still compile; their order
    // alone gives each its role.
    app.State().SetDocTemplates(pHtml, pBrowser, pProject, pText);
    for (CDocTemplate *pTemplate : {pHtml, pBrowser, pProject, pText})
        app.AddDocTemplate(pTemplate);
}
