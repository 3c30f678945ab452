/*
 * Carries a Find in Files command from the dialog to the search and, for a replacement, on to the
 * preview and the writing. FindInFolder starts the search in the results pane; OfferReplace waits
 * for the pane's Finished signal, shows the preview and passes the checked hits to Replace.
 * Replace takes the files of the run by index, changes each through its open editor or on disk,
 * and gathers one summary. Hits travel as indices into the run, so the preview and Replace must be
 * given the same run.
 */
#include "search/ui/FindInFilesCommands.h"
#include "base/CommandIds.h"
#include "editor/ui/EditorView.h"
#include "frame/AppState.h"
#include "frame/CmdTarget.h"
#include "frame/CommandRows.h"
#include "frame/Document.h"
#include "frame/MDIFrameWnd.h"
#include "frame/Prompt.h"
#include "frame/WinApp.h"
#include "panes/core/FolderTreeRules.h"
#include "panes/ui/DesktopTreeCtrl.h"
#include "projects/ui/ProjectTreeCtrl.h"
#include "search/core/NamePatterns.h"
#include "search/core/TextReplacer.h"
#include "search/ui/FindInFilesDlg.h"
#include "search/ui/ReplacePreviewDlg.h"
#include "search/ui/SearchEditors.h"
#include "search/ui/SearchResultsPane.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Looks the tree up by its type among the main window's children; nullptr when there is no main
// window or no such tree in it.
CProjectTreeCtrl *ProjectTree()
{
    CMDIFrameWnd *pMain = CMDIFrameWnd::Get();
    return pMain ? pMain->findChild<CProjectTreeCtrl *>() : nullptr;
}

// The folder of the project tree's selected item when it is a folder.
QString SelectedTreeFolder()
{
    // isDir is also false for a path that is gone from disk, so such a selection gives an empty
    // string, which disables Find in This Folder.
    CProjectTreeCtrl *pTree = ProjectTree();
    const QString strPath = pTree ? pTree->SelectedPath() : QString();
    return !strPath.isEmpty() && QFileInfo(strPath).isDir() ? strPath : QString();
}

// Where a search starts when no folder is given: the open project's folder, else the folder of the
// active document, else the start folder.
QString DefaultFolder()
{
    // A project folder that no longer exists is passed over, and the active document is tried
    // next.
    if (CProjectTreeCtrl *pTree = ProjectTree())
        if (!pTree->ProjectDirectory().isEmpty() && QFileInfo(pTree->ProjectDirectory()).isDir())
            return pTree->ProjectDirectory();
    CMDIFrameWnd *pMain = CMDIFrameWnd::Get();
    const CView *pView = pMain ? pMain->GetActiveView() : nullptr;
    const CDocument *pDoc = pView ? pView->GetDocument() : nullptr;
    // A document not saved to a file yet has no path to take a folder from, so it falls through to
    // the start folder.
    if (pDoc && !pDoc->GetPathName().isEmpty())
        return QFileInfo(pDoc->GetPathName()).absolutePath();
    CWinApp *pApp = CWinApp::Get();
    return pApp ? pApp->State().GetStartDir() : QDir::homePath();
}

// The selected text of the active editor when it is on one line: the text Find what offers.
QString SelectedWord()
{
    CMDIFrameWnd *pMain = CMDIFrameWnd::Get();
    auto *pView = pMain ? dynamic_cast<CEditorView *>(pMain->GetActiveView()) : nullptr;
    const QString str = pView ? pView->selectedText() : QString();
    // A match never reaches over a line end, so a selection of several lines could not be found as
    // a literal text; nothing is offered then.
    return str.contains(QLatin1Char('\n')) || str.contains(QLatin1Char('\r')) ? QString() : str;
}

// The open documents a search of the folder takes in: those in it whose names match.
QList<COpenText> OpenTextsIn(const QString &strFolder, const CSearchOptions &options)
{
    QList<COpenText> list = SearchEditors::OpenTexts();
    // No folder means the open documents alone: all of them are returned, and the name patterns
    // are not looked at here.
    if (strFolder.isEmpty())
        return list;
    // Both sides are compared as canonical paths, so a document opened through a symbolic link
    // still counts as inside the folder its file really lies in.
    const QString strRoot = QFileInfo(strFolder).canonicalFilePath();
    const CNamePatterns patterns(options.m_strFiles);
    QList<COpenText> listIn;
    for (const COpenText &open : std::as_const(list)) {
        const QFileInfo info(open.m_strPath);
        const QString strCanonical = info.canonicalFilePath();
        // The canonical path is empty for a document without a file and for a file that no longer
        // exists, so neither belongs to a folder's search.
        if (!strCanonical.isEmpty() && FolderTreeRules::IsSameOrBelow(strCanonical, strRoot) &&
            patterns.Matches(info.fileName()))
            listIn.append(open);
    }
    return listIn;
}

// Runs the preview and the replacement once, when the search just started ends. The pane is also
// the connection's context, so the connection goes when the pane does.
void OfferReplace(CSearchResultsPane *pPane)
{
    // The lambda must hold the connection that is made from it, which does not exist yet when it
    // captures. The shared pointer is filled by the assignment and read when the signal comes.
    auto pConnection = std::make_shared<QMetaObject::Connection>();
    *pConnection = QObject::connect(pPane, &CSearchResultsPane::Finished, pPane, [pPane, pConnection](bool bStopped) {
        // Disconnected before anything else, since the dialogs below run their own event loops: a
        // Finished signal of a later search must not come back into this handler.
        QObject::disconnect(*pConnection);
        const CSearchRun *pRun = pPane->ShownRun();
        // A stopped search has seen only part of the files, and the run now shown need not be one
        // for replacing; neither leads to a preview.
        if (bStopped || !pRun || !pRun->m_bReplace)
            return;
        if (!pPane->HasResults()) {
            CPrompt::MessageBox(QStringLiteral("Cannot find \"%1\".").arg(pRun->m_options.m_strFind));
            return;
        }
        CReplacePreviewDlg dlg(*pRun, CPrompt::Parent());
        if (CPrompt::Exec(dlg) != QDialog::Accepted)
            return;
        // The checked places are indices into pRun's files and hits, so Replace gets the very run
        // the dialog was built from.
        CPrompt::MessageBox(FindInFilesCommands::Replace(*pRun, dlg.CheckedHits()), QMessageBox::Ok,
                            QMessageBox::Information, QStringLiteral("Replace in Files"));
    });
}
} // namespace

void FindInFilesCommands::FindInFolder(const QString &strFolder)
{
    CFindInFilesDlg dlg(SelectedWord(), QDir::toNativeSeparators(strFolder.isEmpty() ? DefaultFolder() : strFolder),
                        CPrompt::Parent());
    if (CPrompt::Exec(dlg) != QDialog::Accepted)
        return;
    CSearchResultsPane *pPane = CSearchResultsPane::Show();
    if (!pPane)
        return;
    const CSearchOptions options = dlg.Options();
    const QString strSearched = dlg.Folder();
    // When Start returns false, OfferReplace must not be reached: its connection would stay and
    // answer the end of some later search.
    if (!pPane->Start(options, strSearched.isEmpty() ? QStringList() : QStringList{strSearched},
                      OpenTextsIn(strSearched, options), dlg.InText(), dlg.WantsReplace()))
        return;
    if (dlg.WantsReplace())
        OfferReplace(pPane);
}

// listChecked runs parallel to run.m_listFiles. With {{0, 2}, {}} the first file gets its first
// and third hits replaced and the second file is skipped without a word in the summary. The hit
// indices must be valid for their file, as at() does not allow others.
QString FindInFilesCommands::Replace(const CSearchRun &run, const QList<QList<int>> &listChecked)
{
    int nMatches = 0;
    QStringList listDone, listChanged, listFailed;
    for (int nFile = 0; nFile < run.m_listFiles.size() && nFile < listChecked.size(); ++nFile) {
        const CFileHits &file = run.m_listFiles.at(nFile);
        QList<CSearchHit> listHits;
        for (int nHit : listChecked.at(nFile))
            listHits.append(file.m_listHits.at(nHit));
        if (listHits.isEmpty())
            continue;
        QString strError;
        bool bReplaced = false;
        // Looked up now and not taken from the run, because a file may have been opened or closed
        // since the search. An open editor goes first, as its text may hold changes that are not
        // on disk.
        if (CEditorView *pView = SearchEditors::ViewOf(file)) {
            // A file opened since the search is compared by its matches' bytes alone.
            CFileHits searched = file;
            // The stamp in the run was taken for the closed file. With the stamp of the editor's
            // present text in its place, the stamp test in ReplaceInView passes and Apply's
            // comparison of the bytes decides.
            if (!file.m_bOpenDocument)
                searched.m_stamp = CFileSearch::StampOfText(pView->GetBytes());
            bReplaced = SearchEditors::ReplaceInView(pView, searched, listHits);
        } else if (!file.m_strPath.isEmpty()) {
            // A closed file through the safe save (a document without a file closed since counts as changed).
            const TextReplacer::EOutcome nOutcome = TextReplacer::ReplaceInFile(file, listHits, &strError);
            bReplaced = nOutcome == TextReplacer::Replaced;
            // Failed brings its own message and is done here. Changed falls through with bReplaced
            // still false and is listed below, as is a document without a file whose editor is
            // gone.
            if (nOutcome == TextReplacer::Failed) {
                listFailed << strError;
                continue;
            }
        }
        if (!bReplaced) {
            listChanged << file.Name();
            continue;
        }
        // Counted only once the change is made, so the totals leave out changed and failed files.
        nMatches += int(listHits.size());
        listDone << QStringLiteral("%1: %2").arg(file.Name()).arg(listHits.size());
    }
    // With 3 hits replaced in one file and 1 in another this reads "Replaced 4 matches in 2
    // files.", followed by a line for each file with its own count.
    QString str = QStringLiteral("Replaced %1 %2 in %3 %4.")
                      .arg(nMatches)
                      .arg(nMatches == 1 ? QStringLiteral("match") : QStringLiteral("matches"))
                      .arg(listDone.size())
                      .arg(listDone.size() == 1 ? QStringLiteral("file") : QStringLiteral("files"));
    if (!listDone.isEmpty())
        str += QLatin1Char('\n') + listDone.join(QLatin1Char('\n'));
    if (!listChanged.isEmpty())
        str +=
            QStringLiteral("\n\nChanged since the search, left as they are:\n") + listChanged.join(QLatin1Char('\n'));
    if (!listFailed.isEmpty())
        str += QStringLiteral("\n\nNot replaced:\n") + listFailed.join(QLatin1Char('\n'));
    return str;
}

namespace {
// The rows of the Find in Files commands, one per line as one reads them.
// clang-format off
const CCommandRow kCommandRows[] = {
    {TARNBECK_COMMAND(FindInFiles), "Find in F&iles...\tCtrl+Alt+F", "Finds or replaces a text in the files of a folder or in the open documents\nFind in Files", "find system-search", "Ctrl+Alt+F"},
    {TARNBECK_COMMAND(FindInFolder), "Find in This F&older", "Finds or replaces a text in the files of this folder\nFind in This Folder"},
    {TARNBECK_COMMAND(NextResult), "Next Resul&t\tF8", "Goes to the next result of the last Find in Files\nNext result", nullptr, "F8"},
    {TARNBECK_COMMAND(PrevResult), "Previous Res&ult\tShift+F8", "Goes to the previous result of the last Find in Files\nPrevious result", nullptr, "Shift+F8"},
};
// clang-format on
const CCommandRows kCommandRegistration(kCommandRows);
} // namespace

void FindInFilesCommands::Register(CCmdTarget &target)
{
    target.OnCommand(Cmd::FindInFiles, [] { FindInFolder(QString()); });
    // The selection is read when the command runs, by the same test as the enable rule below, so
    // both agree on what counts as a folder.
    target.OnCommand(Cmd::FindInFolder, [] { FindInFolder(SelectedTreeFolder()); });
    target.OnUpdate(Cmd::FindInFolder, [](CCmdUI &ui) { ui.Enable(!SelectedTreeFolder().isEmpty()); });
    target.OnCommand(Cmd::NextResult, [] {
        if (CSearchResultsPane *pPane = CSearchResultsPane::Get())
            pPane->Go(1);
    });
    target.OnCommand(Cmd::PrevResult, [] {
        if (CSearchResultsPane *pPane = CSearchResultsPane::Get())
            pPane->Go(-1);
    });
    // Both commands share one rule: without a pane, or with a pane that has no results, there is
    // nowhere to go.
    for (int nID : {int(Cmd::NextResult), int(Cmd::PrevResult)})
        target.OnUpdate(nID, [](CCmdUI &ui) {
            const CSearchResultsPane *pPane = CSearchResultsPane::Get();
            ui.Enable(pPane && pPane->HasResults());
        });
    // The Desktop tree passes its folder straight in, since the command itself looks only at the
    // project tree's selection.
    CDesktopTreeCtrl::SetFindInFolder([](const QString &strFolder) { FindInFolder(strFolder); });
}
