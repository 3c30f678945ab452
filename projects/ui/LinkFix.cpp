/*
 * Carries a finished rename or move through to the links that pointed at the old paths.
 * OfferLinkFix first gives open documents their new paths, then has a CLinkRewriter plan the
 * edits, with the text of open pages taken from their editors, and asks the user. On a yes the
 * plan is split by where a page's text came from: editor pages are edited in place, the others go
 * to LinkFix::WritePages, which works under a journal. What failed on either way ends in one
 * warning.
 */
#include "projects/ui/LinkFix.h"
#include "frame/Prompt.h"
#include "frame/WinApp.h"
#include "editor/ui/EditorDoc.h"
#include "editor/ui/EditorView.h"
#include "editor/ui/FileEncoding.h"
#include "projects/core/LinkJournal.h"
#include "projects/core/ProjectPaths.h"
#include "projects/ui/LinkFixDlg.h"
#include "projects/ui/ProjectCommands.h"
#include "projects/ui/ProjectDoc.h"

#include <QDir>
#include <QProgressDialog>

namespace {
// The editor view of the open document of a page, or null.
CEditorView *OpenEditorView(const QString &strPath)
{
    CWinApp *pApp = CWinApp::Get();
    // A page that is open as another kind of document gives null as well, because the cast fails.
    auto *pDoc = pApp ? dynamic_cast<CEditorDoc *>(pApp->DocManager().FindOpenDocument(strPath)) : nullptr;
    return pDoc ? pDoc->GetView() : nullptr;
}

// Open editor documents of what moved take their new paths; a modified one stays modified.
void FollowOpenDocuments(const CLinkRewriter &rewriter)
{
    CWinApp *pApp = CWinApp::Get();
    if (!pApp)
        return;
    for (CDocument *pDoc : pApp->DocManager().AllDocuments()) {
        if (!dynamic_cast<CEditorDoc *>(pDoc) || pDoc->GetPathName().isEmpty())
            continue;
        const QString strPath = QDir::cleanPath(pDoc->GetPathName());
        // Follow gives back the same path when no move touches it, so the comparison below needs
        // the path in its cleaned form.
        const QString strMoved = rewriter.Follow(strPath);
        if (strMoved == strPath)
            continue;
        // The flag is read before SetPathName and set again if it was lost; otherwise unsaved text
        // would pass for saved.
        const bool bModified = pDoc->IsModified();
        pDoc->SetPathName(strMoved, false);
        if (bModified && !pDoc->IsModified())
            pDoc->SetModifiedFlag(true);
    }
}

// Changes the links of a page in its editor as one undoable edit.
bool ChangeInEditor(const CPageLinkFix &fix, QString *pstrError)
{
    const QString strName = QDir::toNativeSeparators(fix.m_strPath);
    CEditorView *pView = OpenEditorView(fix.m_strPath);
    // The edits are byte positions in m_baOld, so a single byte of difference could put them in
    // the wrong place. The whole text is compared, and an editor closed since the planning fails
    // here too.
    if (!pView || pView->GetBytes() != fix.m_baOld) {
        *pstrError = QStringLiteral("%1: the text was changed after its links were read").arg(strName);
        return false;
    }
    if (pView->isReadOnly()) {
        *pstrError = QStringLiteral("%1: the editor window is read-only").arg(strName);
        return false;
    }
    pView->RunEdit({EditRequestOther}, [pView, &fix]() {
        // The undo action groups the replacements, so one Undo takes back the links of the whole
        // page.
        pView->SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
        // From the end, so that the places of the edits before stay where they were planned.
        for (auto it = fix.m_listEdits.crbegin(); it != fix.m_listEdits.crend(); ++it) {
            // Say 5 bytes at 10 become 8 and another edit is planned at 40. Going forwards, the
            // second would have moved to 43; going backwards, 40 is replaced first and 10 is still
            // right. This needs m_listEdits in ascending order of start, without overlaps.
            pView->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, (unsigned long)it->m_nStart,
                                 long(it->m_nStart + it->m_nLength));
            pView->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, (unsigned long)it->m_baText.size(),
                                 it->m_baText.constData());
        }
        pView->SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
    });
    return true;
}
} // namespace

bool OfferLinkFix(QWidget *pOwner, const QString &strProjectDir, const QList<CPathMove> &listMoves)
{
    CLinkRewriter rewriter(strProjectDir, listMoves);
    // This comes before Plan, because the page source below finds an editor by its path. A moved
    // page that is open must already be known by its new path, or its unsaved text would be
    // missed.
    FollowOpenDocuments(rewriter);
    rewriter.SetEncodingOf(FileEncoding::Of);
    // False means that no editor holds the page, so the source has no text to give for it.
    rewriter.SetPageSource([](const QString &strPath, QByteArray *pData) {
        CEditorView *pView = OpenEditorView(strPath);
        if (pView)
            *pData = pView->GetBytes();
        return pView != nullptr;
    });
    const QList<CPageLinkFix> listFixes = rewriter.Plan();
    if (listFixes.isEmpty()) {
        // Nothing to change in the pages that were read; the others may hold links to what moved.
        if (!rewriter.Unread().isEmpty())
            CPrompt::MessageBox(CLinkFixDlg::MoveSentence(strProjectDir, rewriter.Moves()) +
                                    QStringLiteral(" These pages could not be read, so their links were not "
                                                   "updated:\n") +
                                    LinkFix::Messages(rewriter.Unread()).join(QLatin1Char('\n')),
                                QMessageBox::Ok, QMessageBox::Warning);
        return false;
    }
    // Later is not offered here: the journal is begun only in WritePages, so a postponed update
    // would leave nothing to resume from.
    CLinkFixDlg dlg(CLinkFixDlg::Question(strProjectDir, rewriter.Moves()), strProjectDir, listFixes, rewriter.Unread(),
                    rewriter.WasSearchCut(), false, pOwner ? pOwner : CPrompt::Parent());
    // On No the open documents still keep the new paths they were given above, since the files
    // have moved whatever happens to the links.
    if (CPrompt::Exec(dlg) != QDialog::Accepted)
        return false;

    QList<CPageLinkFix> listOnDisk;
    QStringList listErrors;
    int nChanged = 0;
    // A page planned from its editor must be changed there, as its text may differ from the file
    // on disk. The other pages are collected first and written together under one journal.
    for (const CPageLinkFix &fix : listFixes) {
        QString strError;
        if (!fix.m_bFromSource)
            listOnDisk.append(fix);
        else if (ChangeInEditor(fix, &strError))
            ++nChanged;
        else
            listErrors << strError;
    }
    const QList<CLinkFailure> listFailures = LinkFix::WritePages(strProjectDir, rewriter.Moves(), listOnDisk);
    // WritePages returns the pages it did not write, so 5 pages with 2 failures add 3. The sum
    // relies on one failure at most for a page.
    nChanged += int(listOnDisk.size() - listFailures.size());
    listErrors += LinkFix::Messages(listFailures);
    LinkFix::ReportPages(rewriter.Unread(), listErrors);
    return nChanged > 0;
}

bool OfferLinkFix(QWidget *pOwner, const QString &strProjectDir, const QString &strOldPath, const QString &strNewPath)
{
    return OfferLinkFix(pOwner, strProjectDir, QList<CPathMove>{{strOldPath, strNewPath}});
}

bool OfferProjectLinkFix(QWidget *pOwner, const QList<CPathMove> &listMoves)
{
    CProjectDoc *pProject = ProjectCommands::FirstProjectDoc();
    if (!pProject || pProject->GetPathName().isEmpty())
        return false;
    const QString strDir = QDir::cleanPath(ProjectPaths::ProjectDirOf(pProject->GetPathName()));
    const auto fnInside = [&strDir](const QString &strPath) {
        const QString strClean = QDir::cleanPath(strPath);
        // The slash keeps out neighbours that share the beginning of the name: with the project in
        // /web/site, /web/site2/a.html is not inside.
        return strClean == strDir || strClean.startsWith(strDir + QLatin1Char('/'));
    };
    QList<CPathMove> listInside;
    for (const CPathMove &move : listMoves)
        if (fnInside(move.m_strFrom) || fnInside(move.m_strTo))
            listInside.append(move);
    return !listInside.isEmpty() && OfferLinkFix(pOwner, strDir, listInside);
}

namespace LinkFix {
QList<CPathMove> MovesInto(const QStringList &listFrom, const QString &strFolder)
{
    QList<CPathMove> listMoves;
    for (const QString &strFrom : listFrom) {
        // Cleaning drops a closing slash; without it "pics/" would have an empty file name and the
        // target would be the folder itself.
        const QString strTo = QDir(strFolder).filePath(QFileInfo(QDir::cleanPath(strFrom)).fileName());
        // A source that is still there was copied or skipped, not moved. QFileInfo::exists follows
        // symbolic links and is false for a broken one, hence the extra test for a link that still
        // stands in its old place.
        if (!QFileInfo(strFrom).exists() && !QFileInfo(strFrom).isSymLink() && QFileInfo(strTo).exists())
            listMoves.append({strFrom, strTo});
    }
    return listMoves;
}

QStringList Messages(const QList<CLinkFailure> &listFailures)
{
    QStringList list;
    for (const CLinkFailure &failure : listFailures)
        list << failure.m_strMessage;
    return list;
}

QList<CLinkFailure> WritePages(const QString &strProjectDir, const QList<CPathMove> &listMoves,
                               const QList<CPageLinkFix> &listFixes)
{
    if (listFixes.isEmpty())
        return {};
    // Without a journal (the state folder cannot be written) the update still runs.
    CLinkJournal journal;
    // Begin comes before the first page is written and End after the last, so a program that dies
    // in between leaves a journal for LinkResume to find.
    journal.Begin(CLinkJournal::DefaultFolder(), strProjectDir, listMoves, listFixes);
    // The null button text leaves out the Cancel button, so the dialog offers no way to stop
    // halfway through the pages.
    QProgressDialog progress(QStringLiteral("Updating links..."), QString(), 0, int(listFixes.size()),
                             CPrompt::Parent());
    progress.setWindowTitle(QStringLiteral("Update links"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    const QList<CLinkFailure> listFailures =
        CLinkRewriter::Apply(listFixes, [&progress](int nDone, int) { progress.setValue(nDone); });
    journal.End();
    return listFailures;
}

void ReportPages(const QList<CLinkFailure> &listUnread, const QStringList &listNotChanged)
{
    const QStringList listAll = Messages(listUnread) + listNotChanged;
    if (!listAll.isEmpty())
        CPrompt::MessageBox(QStringLiteral("The links of these pages were not updated:\n") + listAll.join('\n'),
                            QMessageBox::Ok, QMessageBox::Warning);
}
} // namespace LinkFix
