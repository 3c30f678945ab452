/*
 * Binds the project and project-tree commands to handlers that work on whatever project document
 * and tree exist when a command runs. Register puts the handlers on the target, and they look up
 * the tree or document anew through Tree and FirstProjectDoc, so no pointer is kept between
 * commands. Opening goes through OpenProject, which closes the open documents, lets the project
 * template load the file, and records the path in the application state last. Project Save As
 * relies on that stored path, because it closes the old document before it copies the folder.
 */
#include "projects/ui/ProjectCommands.h"
#include "base/CommandIds.h"
#include "frame/CommandRows.h"
#include "base/FileKinds.h"
#include "base/ProfileStore.h"
#include "frame/AppState.h"
#include "frame/CmdTarget.h"
#include "frame/DocTemplate.h"
#include "frame/MDIFrameWnd.h"
#include "frame/Prompt.h"
#include "frame/WinApp.h"
#include "editor/core/SyntaxDictionary.h"
#include "panes/ui/ShellFileOps.h"
#include "projects/core/ProjectPaths.h"
#include "projects/ui/ProjectBar.h"
#include "projects/ui/ProjectDoc.h"
#include "projects/ui/ProjectTreeCtrl.h"

#include <QDir>
#include <QFileInfo>

namespace ProjectCommands {
namespace {
// A caption and its pattern, separated and ended by bars; the open and the save dialog share it.
const QString kFilter = QStringLiteral(".qvp Files (*.qvp) |*.QVP|");

// Null when there is no application state, so callers test the result before they use it.
CDocTemplate *ProjectTemplate()
{
    CAppState *pState = AppState();
    return pState ? pState->GetProjectTemplate() : nullptr;
}

// Null when the main window has no Project bar; commands and enable handlers then do nothing or
// report false.
CProjectTreeCtrl *Tree()
{
    CProjectBar *pBar = CProjectBar::Get();
    return pBar ? pBar->ProjectTree() : nullptr;
}

// Offers each modified document for saving, then closes them all; false (nothing closed) when the
// user cancels or a save fails.
bool CloseDocuments(const QList<CDocument *> &listDocs)
{
    // The questions all come before the first close. With three modified documents and Cancel at
    // the third, none is closed, though the first two may already have been saved.
    for (CDocument *pDoc : listDocs)
        if (!pDoc->SaveModified())
            return false;
    for (CDocument *pDoc : listDocs)
        pDoc->OnCloseDocument();
    return true;
}

// Gathers the documents into a list of its own, so that closing them later does not change the
// list being walked. A null template adds nothing.
QList<CDocument *> DocumentsOf(std::initializer_list<CDocTemplate *> templates)
{
    QList<CDocument *> listDocs;
    for (CDocTemplate *pTemplate : templates)
        if (pTemplate)
            listDocs += pTemplate->GetDocuments();
    return listDocs;
}

void RepaintProjectBar()
{
    // A tree paints its items on its viewport, a widget of its own, so that is asked to repaint as
    // well as the bar.
    if (CProjectBar *pBar = CProjectBar::Get()) {
        pBar->ProjectTree()->viewport()->update();
        pBar->update();
    }
}

// The result of OpenProject is not needed here: the bar is repainted either way, since a failed
// open may also have changed the tree, to show no project.
void OpenWebProject()
{
    const QString strPath = CPrompt::GetOpenFileName(QStringLiteral("Open"), ProjectsFolder(), kFilter);
    if (strPath.isEmpty() || ProjectPaths::IsWildcardName(strPath))
        return;
    OpenProject(strPath);
    RepaintProjectBar();
}

void SaveProject()
{
    // The message depends on DoFileSave reporting success; with no project open, or after a save
    // that returns false, nothing is said here.
    CProjectDoc *pDoc = FirstProjectDoc();
    if (pDoc && pDoc->DoFileSave())
        CPrompt::MessageBox(QStringLiteral("Project save complete."), QMessageBox::Ok, QMessageBox::Information);
}

// Copies the whole project folder to a new one and opens the copy as the project. The order
// matters: the new folder must exist before the copy, and the copied project file must have its
// new name before it is opened.
void ProjectSaveAs()
{
    // The typed changes are offered for saving first; Cancel keeps the project open.
    if (CProjectDoc *pDoc = FirstProjectDoc()) {
        if (!pDoc->SaveModified())
            return;
        pDoc->OnCloseDocument();
    }
    const QString strChosen = CPrompt::GetSaveFileName(QStringLiteral("Save As"), ProjectsFolder(), kFilter);
    if (strChosen.isEmpty() || ProjectPaths::IsWildcardName(strChosen))
        return;
    const QString strTitle = ProjectPaths::FileTitleOf(strChosen);
    const QString strFolder = ProjectPaths::SaveAsFolderOf(strChosen);
    // The document is closed by now, so the old path is read from the application state, where
    // OpenProject stored it.
    const QString strOldProject = AppState() ? AppState()->GetProjectPath() : QString();
    // QDir::mkdir makes one level and returns false when the folder already exists, so a project
    // is not copied over an existing folder's content.
    if (strFolder.isEmpty() || !QDir().mkdir(strFolder)) {
        CPrompt::MessageBox(QStringLiteral("OOOPs"));
        return;
    }
    // Every entry of the old project's folder, except the new folder when it lies inside it.
    QStringList listFrom;
    if (!strOldProject.isEmpty()) {
        const QDir dirOld(ProjectPaths::ProjectDirOf(strOldProject));
        // Canonical paths make two spellings of one folder compare equal. They are empty for a
        // path that does not exist, so this has to follow mkdir. With the old project in /p/Shop
        // and the new folder /p/Shop/Copy, leaving Copy in the list would copy that folder into
        // itself.
        const QString strNewCanonical = QFileInfo(strFolder).canonicalFilePath();
        for (const QFileInfo &fi :
             dirOld.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            if (fi.canonicalFilePath() != strNewCanonical)
                listFrom << fi.filePath();
    }
    CShellFileOps::ShellCopyFiles(CMDIFrameWnd::Get(), listFrom, strFolder);
    const QString strNewFile = strFolder + QLatin1Char('/') + strTitle + QStringLiteral(".qvp");
    // The old project file arrives in the new folder under its old name. Saving /p/Old/Old.qvp
    // with the title New leaves Old.qvp there, which is renamed to New.qvp; when both names are
    // equal no rename is needed.
    const QString strOldName = strOldProject.mid(strOldProject.lastIndexOf(QLatin1Char('/')) + 1);
    if (!strOldName.isEmpty() && strFolder + QLatin1Char('/') + strOldName != strNewFile)
        CShellFileOps::ShellRenameFiles(CMDIFrameWnd::Get(), strFolder + QLatin1Char('/') + strOldName, strNewFile);
    OpenProject(strNewFile);
    if (CProjectDoc *pDoc = FirstProjectDoc()) {
        pDoc->SetModifiedFlag(true);
        pDoc->DoSave(strNewFile);
    }
}

void CloseWebProject()
{
    // Cancel at the save prompt leaves before the profile entry and the tree are touched. With no
    // project document open, both steps below still run.
    if (CProjectDoc *pDoc = FirstProjectDoc())
        if (!CloseDocuments({pDoc}))
            return;
    WriteProfileString(QStringLiteral("Startup"), QStringLiteral("ProjectOnExit"), QStringLiteral("no"));
    if (CProjectTreeCtrl *pTree = Tree())
        pTree->ResetToNoProject();
}

void ProjectWizard()
{
    // CreateProject is a method of the document, so one is needed to run the wizard: the open
    // project if there is one, else a document requested with an empty path.
    CProjectDoc *pDoc = FirstProjectDoc();
    if (!pDoc && ProjectTemplate())
        pDoc = qobject_cast<CProjectDoc *>(ProjectTemplate()->OpenDocumentFile(QString()));
    if (pDoc)
        pDoc->CreateProject();
}

bool SelectedIsText()
{
    CProjectTreeCtrl *pTree = Tree();
    const QString strPath = pTree ? pTree->SelectedPath() : QString();
    // The extension keeps its dot: "/p/site/index.html" gives ".html". A path without a dot is
    // passed on whole.
    const int nDot = strPath.lastIndexOf(QLatin1Char('.'));
    QString strExt = nDot < 0 ? strPath : strPath.mid(nDot);
    return pTree && pTree->SelectedIsEntry() && CSyntaxDictionary().IsTextFileExtension(strExt);
}

// Used twice for the show-page command: to enable it, and again when it runs, since the selection
// may have changed in between.
bool SelectedIsBrowsable()
{
    CProjectTreeCtrl *pTree = Tree();
    return pTree && pTree->SelectedIsEntry() && FileKinds::IsBrowsable(pTree->SelectedPath());
}

// A command of the project tree: runs the operation when the bar exists.
void OnTreeCommand(CCmdTarget &target, int nID, void (CProjectTreeCtrl::*pfn)())
{
    // The lambda holds just the method pointer and finds the tree at each run, so registering does
    // not need the bar to exist yet.
    target.OnCommand(nID, [pfn]() {
        if (CProjectTreeCtrl *pTree = Tree())
            (pTree->*pfn)();
    });
}
} // namespace

QString ProjectsFolder()
{
    // Without an application state the current directory stands in for the start folder. That
    // directory moves with the tree, which sets it when a project is set or a folder is selected.
    const QString strStart = AppState() ? AppState()->GetStartDir() : QDir::currentPath();
    return strStart + QStringLiteral("/Projects");
}

// OpenProject closes the earlier project documents before it loads one, which is why taking the
// first is enough.
CProjectDoc *FirstProjectDoc()
{
    CDocTemplate *pTemplate = ProjectTemplate();
    if (!pTemplate)
        return nullptr;
    for (CDocument *pDoc : pTemplate->GetDocuments())
        if (auto *pProject = qobject_cast<CProjectDoc *>(pDoc))
            return pProject;
    return nullptr;
}

bool OpenProject(const QString &strPath)
{
    CAppState *pState = AppState();
    if (!pState || !CloseDocuments(DocumentsOf(
                       {pState->GetHtmlTemplate(), pState->GetBrowserTemplate(), pState->GetProjectTemplate()})))
        return false;
    if (!CWinApp::Get()->DocManager().OpenDocumentFile(pState->GetProjectTemplate(), strPath)) {
        // The old project is closed: the tree shows no project.
        if (CProjectTreeCtrl *pTree = Tree())
            pTree->ResetToNoProject();
        return false;
    }
    // Stored after a successful load; when the load fails, this function leaves the earlier path
    // in the application state.
    pState->SetProjectPath(strPath);
    return true;
}

namespace {
// The rows of the project commands and the project tree's, one per line as one reads them.
// clang-format off
const CCommandRow kCommandRows[] = {
    {TARNBECK_COMMAND(ShowPage), "&Show page", "Show in on-board browser\nShow in on-board browser\n", "webpage"},
    {TARNBECK_COMMAND(ProjectOpen), nullptr, "Open Tarnbeck Project\nOpen Project\n", "openproject"},
    {TARNBECK_COMMAND(ProjectOpenButton), nullptr, "Open a project...ctrl+alt+P\nOpen a project...ctrl+alt+P\n", "openproject", "Ctrl+Alt+P"},
    {TARNBECK_COMMAND(ProjectSave), nullptr, "Saves the currently open project"},
    {TARNBECK_COMMAND(ProjectSaveAs)},
    {TARNBECK_COMMAND(ProjectClose), "C&lose Web Project"},
    {TARNBECK_COMMAND(ProjectWizard), "&Project ", "Project Wizard\nProject Wizard\n", "projectwiz"},
    {TARNBECK_COMMAND(TreeEditFile), "&Edit", nullptr, "editdoc"},
    {TARNBECK_COMMAND(TreeNewFolder), "New &Folder", nullptr, "newfolder folder-new"},
    {TARNBECK_COMMAND(TreeCopy), "&Copy", nullptr, "copy edit-copy"},
    {TARNBECK_COMMAND(TreePaste), "&Paste", nullptr, "paste edit-paste"},
    {TARNBECK_COMMAND(TreeRename), "&Rename", nullptr, "label"},
    {TARNBECK_COMMAND(TreeDelete), "&Delete Item", nullptr, "delete edit-delete"},
};
// clang-format on
const CCommandRows kCommandRegistration(kCommandRows);
} // namespace

void Register(CCmdTarget &target)
{
    target.OnCommand(Cmd::ProjectOpen, OpenWebProject);
    target.OnCommand(Cmd::ProjectOpenButton, OpenWebProject);
    target.OnCommand(Cmd::ProjectSave, SaveProject);
    // Save is enabled while the project has unsaved changes; Save As and Close need just an open
    // project.
    target.OnUpdate(Cmd::ProjectSave, [](CCmdUI &ui) {
        CProjectDoc *pDoc = FirstProjectDoc();
        ui.Enable(pDoc && pDoc->IsModified());
    });
    target.OnCommand(Cmd::ProjectSaveAs, ProjectSaveAs);
    target.OnUpdate(Cmd::ProjectSaveAs, [](CCmdUI &ui) { ui.Enable(FirstProjectDoc() != nullptr); });
    target.OnCommand(Cmd::ProjectClose, CloseWebProject);
    target.OnUpdate(Cmd::ProjectClose, [](CCmdUI &ui) { ui.Enable(FirstProjectDoc() != nullptr); });
    target.OnCommand(Cmd::ProjectWizard, ProjectWizard);

    OnTreeCommand(target, Cmd::TreeEditFile, &CProjectTreeCtrl::OpenSelectedFile);
    target.OnUpdate(Cmd::TreeEditFile, [](CCmdUI &ui) { ui.Enable(SelectedIsText()); });
    // Tree() is used without a test because SelectedIsBrowsable is true only when the tree exists.
    target.OnCommand(Cmd::ShowPage, []() {
        if (SelectedIsBrowsable())
            if (CWinApp *pApp = CWinApp::Get())
                pApp->ShowInBrowser(Tree()->SelectedPath(), QString());
    });
    target.OnUpdate(Cmd::ShowPage, [](CCmdUI &ui) { ui.Enable(SelectedIsBrowsable()); });
    // The tree commands from here on have no enable handler; the tree's methods check for
    // themselves that there is a project or a suitable selection.
    OnTreeCommand(target, Cmd::TreeNewFolder, &CProjectTreeCtrl::NewFolder);
    OnTreeCommand(target, Cmd::TreeCopy, &CProjectTreeCtrl::CopyItemPath);
    // PasteFiles returns a bool and so does not fit the method pointer OnTreeCommand takes.
    target.OnCommand(Cmd::TreePaste, []() {
        if (CProjectTreeCtrl *pTree = Tree())
            pTree->PasteFiles();
    });
    OnTreeCommand(target, Cmd::TreeRename, &CProjectTreeCtrl::RenameSelectedItem);
    OnTreeCommand(target, Cmd::TreeDelete, &CProjectTreeCtrl::DeleteSelectedItem);
}
} // namespace ProjectCommands
