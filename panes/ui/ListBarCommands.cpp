/*
 * Connects the List bar's commands to handlers and enabling rules on a given target. The handlers
 * capture nothing: each looks up the bar, its list and the selection when it runs, so they can be
 * registered before a bar exists. Without a bar or a selected name, SelectedPath is empty, which
 * disables the commands.
 */
#include "panes/ui/ListBarCommands.h"
#include "base/CommandIds.h"
#include "frame/CommandRows.h"
#include "frame/CmdTarget.h"
#include "frame/WinApp.h"
#include "panes/core/FileListRules.h"
#include "panes/ui/FileListCtrl.h"
#include "panes/ui/ListBar.h"

namespace {
CFileListCtrl *List()
{
    CListBar *pBar = CListBar::Get();
    return pBar ? pBar->List() : nullptr;
}

// The full path of the first selected row ("" when there is none).
QString SelectedPath()
{
    CFileListCtrl *pList = List();
    const QString strName = pList ? pList->GetSelectedName() : QString();
    // A missing list also gives an empty name, so pList is not null wherever FullPath is called.
    return strName.isEmpty() ? QString() : pList->FullPath(strName);
}

bool SelectedIsBrowsable()
{
    const QString strPath = SelectedPath();
    CListBar *pBar = CListBar::Get();
    // The bar is looked up a second time because the rule also needs the extension stored there,
    // which SelectedPath does not return.
    return !strPath.isEmpty() && pBar && FileListRules::IsListBrowsable(strPath, pBar->ExtraBrowseExt());
}

void EnableWithSelection(CCmdTarget &target, int nID)
{
    // The selection is read inside the lambda, at each update, so the state follows the selection
    // rather than staying as it was at registration.
    target.OnUpdate(nID, [](CCmdUI &ui) { ui.Enable(!SelectedPath().isEmpty()); });
}
} // namespace

namespace {
// The rows of the List bar's commands, one per line as one reads them.
// clang-format off
const CCommandRow kCommandRows[] = {
    {TARNBECK_COMMAND(ListEditItem), "&Edit Item", nullptr, "editdoc"},
    {TARNBECK_COMMAND(ListShow), "&Show in Browser", nullptr, "webpage"},
    {TARNBECK_COMMAND(ListCopy), "&Copy", nullptr, "copy edit-copy"},
    {TARNBECK_COMMAND(ListMoveCut), "&Move-Cut", nullptr, "cut edit-cut"},
    {TARNBECK_COMMAND(ListDelete), "&Delete", nullptr, "delete edit-delete"},
};
// clang-format on
const CCommandRows kCommandRegistration(kCommandRows);
} // namespace

void RegisterListBarCommands(CCmdTarget &target)
{
    target.OnCommand(Cmd::ListEditItem, []() {
        // Edit Item opens; only a double-click runs a program.
        const QString strPath = SelectedPath();
        // A command can arrive with nothing selected; an empty path ends it without a message.
        if (!strPath.isEmpty())
            CFileListCtrl::EditItem(strPath);
    });
    target.OnUpdate(Cmd::ListEditItem, [](CCmdUI &ui) {
        const QString strPath = SelectedPath();
        ui.Enable(!strPath.isEmpty() && FileListRules::CanEditItem(strPath));
    });
    target.OnCommand(Cmd::ListShow, []() {
        // Applies the same test that enables the command, so a call that arrives without an update
        // before it still opens only a browsable file.
        if (SelectedIsBrowsable())
            if (CWinApp *pApp = CWinApp::Get())
                pApp->ShowInBrowser(SelectedPath(), QString());
    });
    target.OnUpdate(Cmd::ListShow, [](CCmdUI &ui) { ui.Enable(SelectedIsBrowsable()); });
    target.OnCommand(Cmd::ListCopy, []() {
        if (CFileListCtrl *pList = List())
            pList->CopySelection();
    });
    EnableWithSelection(target, Cmd::ListCopy);
    target.OnCommand(Cmd::ListMoveCut, []() {
        if (CFileListCtrl *pList = List())
            pList->MoveCutSelection();
    });
    EnableWithSelection(target, Cmd::ListMoveCut);
    target.OnCommand(Cmd::ListDelete, []() {
        if (CFileListCtrl *pList = List())
            pList->DeleteSelection(0);
    });
    EnableWithSelection(target, Cmd::ListDelete);
}
