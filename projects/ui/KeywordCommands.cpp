/*
 * Connects the keyword tree's command numbers to the tree's methods and gives the commands their
 * menu texts, hints and icons. The rows are handed over by a static object, whereas the handlers
 * exist only after Register has run on a target. Handlers do not hold the tree: they look it up
 * through the Project bar whenever they are called, so registration can come before the bar
 * exists. Without a bar a command does nothing and shows as disabled.
 */
#include "projects/ui/KeywordCommands.h"
#include "base/CommandIds.h"
#include "frame/CommandRows.h"
#include "frame/CmdTarget.h"
#include "projects/ui/KeywordTreeCtrl.h"
#include "projects/ui/ProjectBar.h"

namespace KeywordCommands {
namespace {
// Null while there is no Project bar; the callers test for that.
CKeywordTreeCtrl *Tree()
{
    CProjectBar *pBar = CProjectBar::Get();
    return pBar ? pBar->KeywordTree() : nullptr;
}

// A command of the keyword tree: runs the operation when the bar exists; always available then.
template <typename Result> void OnTreeCommand(CCmdTarget &target, int nID, Result (CKeywordTreeCtrl::*pfn)())
{
    // Only the method pointer is captured, never a tree pointer that could outlive its tree.
    // Result is a template parameter so that methods returning void and bool both fit; the value
    // is dropped.
    target.OnCommand(nID, [pfn]() {
        if (CKeywordTreeCtrl *pTree = Tree())
            (pTree->*pfn)();
    });
    target.OnUpdate(nID, [](CCmdUI &ui) { ui.Enable(Tree() != nullptr); });
}
} // namespace

namespace {
// The rows of the keyword tree's commands, one per line as one reads them.
// clang-format off
const CCommandRow kCommandRows[] = {
    {TARNBECK_COMMAND(KwdNewFolder), "New &Folder", nullptr, "kwdfolder"},
    {TARNBECK_COMMAND(KwdNewKeyword), "New &Keyword", "add a new keyword\nAdd a new keyword", "keyword"},
    {TARNBECK_COMMAND(KwdNewFile), "New &Keywords File", "Opens a wizard for new file\nNew Keywords file", "kwdfile"},
    {TARNBECK_COMMAND(KwdCopy), "&Copy", nullptr, "copy edit-copy"},
    {TARNBECK_COMMAND(KwdPaste), "&Paste", nullptr, "paste edit-paste"},
    {TARNBECK_COMMAND(KwdEditLabel), "Edit &Label", "Edit item's label\nEdit item's label\n", "label"},
    {TARNBECK_COMMAND(KwdDelete), "&Delete Item", nullptr, "delete edit-delete"},
};
// clang-format on
const CCommandRows kCommandRegistration(kCommandRows);
} // namespace

void Register(CCmdTarget &target)
{
    OnTreeCommand(target, Cmd::KwdNewFolder, &CKeywordTreeCtrl::NewFolder);
    OnTreeCommand(target, Cmd::KwdNewKeyword, &CKeywordTreeCtrl::NewKeyword);
    OnTreeCommand(target, Cmd::KwdNewFile, &CKeywordTreeCtrl::NewKeywordsFile);
    OnTreeCommand(target, Cmd::KwdCopy, &CKeywordTreeCtrl::CopyItemPath);
    OnTreeCommand(target, Cmd::KwdEditLabel, &CKeywordTreeCtrl::EditSelectedLabel);
    OnTreeCommand(target, Cmd::KwdDelete, &CKeywordTreeCtrl::DeleteSelectedItem);
    // Enabled whenever the tree exists, even with nothing to paste: what the clipboard holds is
    // looked at only in PasteInto.
    target.OnCommand(Cmd::KwdPaste, []() {
        if (CKeywordTreeCtrl *pTree = Tree())
            pTree->PasteFiles();
    });
    target.OnUpdate(Cmd::KwdPaste, [](CCmdUI &ui) { ui.Enable(Tree() != nullptr); });
}
} // namespace KeywordCommands
