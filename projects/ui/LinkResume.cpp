/*
 * Settles link updates whose journals were left by a program that ended too early. Run claims
 * those journals and passes them one by one to Offer, which clears leftovers of broken saves,
 * sorts the pages by their present state and asks about the ones still to do. The edits are
 * planned anew from the bytes now on disk and the journal's moves.
 */
#include "projects/ui/LinkResume.h"
#include "base/FileBytes.h"
#include "frame/Prompt.h"
#include "editor/ui/FileEncoding.h"
#include "projects/core/LinkJournal.h"
#include "projects/ui/LinkFix.h"
#include "projects/ui/LinkFixDlg.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace LinkResume {
namespace {
// Finishes, forgets or keeps one interrupted update.
void Offer(CLinkJournal &journal)
{
    // A set, so that a folder holding many of the pages is cleaned once.
    QSet<QString> setFolders;
    for (const CJournalPage &page : journal.Pages())
        setFolders.insert(QFileInfo(page.m_strPath).path());
    for (const QString &strFolder : std::as_const(setFolders))
        FileBytes::RemoveStraySaves(strFolder);

    CLinkRewriter rewriter(journal.ProjectDir(), journal.Moves());
    rewriter.SetEncodingOf(FileEncoding::Of);
    QList<CPageLinkFix> listLeft;
    QList<CLinkFailure> listChanged;
    for (const CJournalPage &page : journal.Pages()) {
        QByteArray data;
        const CJournalPage::State nState = page.StateNow();
        // The state decides: Left pages are planned again, while Changed ones are only listed with
        // a reason, because their text is no longer what the update began with.
        if (nState == CJournalPage::Left && FileBytes::ReadRegularFile(page.m_strPath, &data, nullptr))
            listLeft.append(rewriter.PlanPage(page.m_strPath, data));
        else if (nState == CJournalPage::Changed)
            listChanged.append({page.m_strPath, QStringLiteral("%1: the file was changed after the update began")
                                                    .arg(QDir::toNativeSeparators(page.m_strPath))});
    }
    if (listLeft.isEmpty()) {
        journal.End();
        return;
    }
    const QString strQuestion = QStringLiteral("A link update did not finish: ") +
                                CLinkFixDlg::MoveSentence(journal.ProjectDir(), journal.Moves()) +
                                QStringLiteral(" These pages still have their old links. Update them now?");
    CLinkFixDlg dlg(strQuestion, journal.ProjectDir(), listLeft, listChanged, false, true, CPrompt::Parent());
    const int nAnswer = CPrompt::Exec(dlg);
    if (nAnswer == CLinkFixDlg::Later) {
        // Released, not ended, so that the journal stays and can be claimed at a later start.
        journal.Release();
        return;
    }
    if (nAnswer == QDialog::Accepted) {
        const QList<CLinkFailure> listFailures = LinkFix::WritePages(journal.ProjectDir(), journal.Moves(), listLeft);
        LinkFix::ReportPages(listChanged, LinkFix::Messages(listFailures));
    }
    // Yes and No both end here. After a Yes this comes last: WritePages keeps a journal of its
    // own, so a second interruption still leaves a record.
    journal.End();
}
} // namespace

void Run()
{
    for (const auto &pJournal : CLinkJournal::ClaimStale())
        Offer(*pJournal);
}
} // namespace LinkResume
