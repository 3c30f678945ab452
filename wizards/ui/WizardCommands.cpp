/*
 * Connects the seven wizard commands to their dialogs and to the rule that enables them. Each
 * handler builds a fresh dialog on the stack, so folders and project path are those of the moment
 * the command runs, and RunWizard then shows it and inserts its text. The update handlers look up
 * the active HTML view each time they are called. RegisterWizardCommands sets all this up on one
 * target, together with the text for dropped files.
 */
#include "wizards/ui/WizardCommands.h"

#include "base/CommandIds.h"
#include "frame/CommandRows.h"
#include "frame/AppState.h"
#include "frame/CmdTarget.h"
#include "frame/Document.h"
#include "frame/MDIFrameWnd.h"
#include "frame/Prompt.h"
#include "editor/ui/TarnbeckView.h"
#include "wizards/core/LinkTagBuilder.h"
#include "wizards/core/WizardCommandTable.h"
#include "wizards/ui/BodyTagDlg.h"
#include "wizards/ui/ColorTagDlg.h"
#include "wizards/ui/FontTagDlg.h"
#include "wizards/ui/ImageTagDlg.h"
#include "wizards/ui/ListWizardDlg.h"
#include "wizards/ui/PositionalDlg.h"
#include "wizards/ui/TableWizSheet.h"
#include "wizards/ui/WizardInsertion.h"

namespace {
// Runs the command's dialog; when it ends as the command requires, its text goes into the page.
template <class TDialog> void RunWizard(int nId, TDialog &dlg)
{
    // TDialog needs two things: CPrompt::Exec must accept it, and it must have a public
    // m_strResult. The dialogs share no base class with that member, hence the template.
    const CWizardCommand &command = WizardCommand(nId);
    // Exec returns only when the dialog has ended, so m_strResult is already built when it is
    // read. The table entry decides which ends count, since not every command insists on OK.
    if (InsertsOnEnd(command, CPrompt::Exec(dlg)))
        InsertIntoActiveEditor(dlg.m_strResult, QLatin1String(command.m_pszNoWindow));
}

QWidget *DialogParent()
{
    return CMDIFrameWnd::Get();
}

void UpdateWizard(const CWizardCommand &command, CCmdUI &ui)
{
    const CTarnbeckView *pView = ActiveHtmlView();
    const CDocument *pDoc = pView ? pView->GetDocument() : nullptr;
    // With no active HTML view pDoc is null; the && then stops before GetPathName and the command
    // is disabled.
    ui.Enable(pDoc && IsWizardEnabledFor(command, pDoc->GetPathName()));
}
} // namespace

namespace {
// The rows of the wizard commands, one per line as one reads them.
// clang-format off
const CCommandRow kCommandRows[] = {
    {TARNBECK_COMMAND(WizBody), nullptr, "Body Wizard\nBody Wizard\n", "tagbody"},
    {TARNBECK_COMMAND(WizFont), nullptr, "Font Wizard\nFont Wizard\n", "tagfont"},
    {TARNBECK_COMMAND(WizTable), nullptr, "Table Wizard\nTable Wizard\n", "table"},
    {TARNBECK_COMMAND(WizImage), nullptr, "Image wizard\nImage wizard", "image"},
    {TARNBECK_COMMAND(WizColor), nullptr, "Colors\nColors\n ", "color"},
    {TARNBECK_COMMAND(WizAlign), nullptr, "Positional parameters\nPositional parameters\n", "align"},
    {TARNBECK_COMMAND(WizList), nullptr, "Opens the List tag builder\nOpens the List tag builder\n", "list"},
};
// clang-format on
const CCommandRows kCommandRegistration(kCommandRows);
} // namespace

void RegisterWizardCommands(CCmdTarget &target)
{
    // Pages and pictures dropped on a page become links or image tags relative to the base folder.
    CTarnbeckView::SetDropFileText(
        [](const QString &strPath) { return CLinkTagBuilder(GetWizardBaseDir()).BuildTag(strPath); });
    target.OnCommand(Cmd::WizBody, [] {
        // Body takes the folder of the first HTML page, unlike the Table and Image wizards, which
        // take GetWizardBaseDir.
        CBodyTagDlg dlg(FirstHtmlPageFolder(), DialogParent());
        RunWizard(Cmd::WizBody, dlg);
    });
    target.OnCommand(Cmd::WizFont, [] {
        CFontTagDlg dlg(DialogParent());
        RunWizard(Cmd::WizFont, dlg);
    });
    target.OnCommand(Cmd::WizTable, [] {
        // Without an application state the project path is passed as an empty string.
        CTableWizSheet sheet(AppState() ? AppState()->GetProjectPath() : QString(), GetWizardBaseDir(), DialogParent());
        RunWizard(Cmd::WizTable, sheet);
    });
    target.OnCommand(Cmd::WizImage, [] {
        CImageTagDlg dlg(GetWizardBaseDir(), DialogParent());
        RunWizard(Cmd::WizImage, dlg);
    });
    target.OnCommand(Cmd::WizColor, [] {
        CColorTagDlg dlg(DialogParent());
        RunWizard(Cmd::WizColor, dlg);
    });
    target.OnCommand(Cmd::WizAlign, [] {
        CPositionalDlg dlg(DialogParent());
        RunWizard(Cmd::WizAlign, dlg);
    });
    target.OnCommand(Cmd::WizList, [] {
        CListWizardDlg dlg(DialogParent());
        RunWizard(Cmd::WizList, dlg);
    });
    // The lambda captures a reference to the list's own entry, not a copy. WizardCommands returns
    // its list by reference, and that list must outlive the handlers and stay unchanged, or the
    // references would dangle.
    for (const CWizardCommand &command : WizardCommands())
        target.OnUpdate(command.m_nId, [&command](CCmdUI &ui) { UpdateWizard(command, ui); });
}
