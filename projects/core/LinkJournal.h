#pragma once
// The journal of a link update in progress. Before the pages of an update are written, a small file
// in the user's private state folder (beside the recovery copies) names the project, the moves that
// were done and every page to be rewritten with the hash of its bytes before and after. A lock file
// beside it is held while the update runs. The journal goes when the update ends; a journal whose
// lock is free was left by a program that ended during its update (a crash, a kill). Each page's
// present bytes then tell whether it still has to be written (the old hash), was written (the new
// hash) or was changed since by someone else (neither): a page is never rewritten twice, even when
// the program ended between writing it and anything else.
//
// The text: lines "key=value", values percent-encoded UTF-8: "update=1" first, then "project=",
// a "move=<from> <to>" line per move and a "page=<path> <old hash> <new hash>" line per page
// (SHA-256 in hex), and "end=" last; a text without its last line is no journal.
#include "projects/core/LinkRewriter.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

class QLockFile;

struct CJournalPage
{
    enum State { Left, Done, Changed };
    QString m_strPath;
    QByteArray m_baOldHash;
    QByteArray m_baNewHash;
    // The state of the page as its file is now (a missing or unreadable file counts as changed).
    State StateNow() const;
};

class CLinkJournal
{
public:
    CLinkJournal();
    // Releases the lock. A journal that was not ended stays on disk for the next start.
    ~CLinkJournal();
    CLinkJournal(const CLinkJournal &) = delete;
    CLinkJournal &operator=(const CLinkJournal &) = delete;

    // "link-updates" beside the folder of the recovery copies.
    static QString DefaultFolder();
    static QByteArray Hash(const QByteArray &data);

    // Takes a new lock and writes the journal of an update that is about to write these pages.
    bool Begin(const QString &strFolder, const QString &strProjectDir, const QList<CPathMove> &listMoves,
               const QList<CPageLinkFix> &listFixes, QString *pstrError = nullptr);
    // The update has ended: the journal and its lock go.
    void End();
    // Leaves the journal for a later start and releases its lock.
    void Release();

    // The journals in the folder whose programs no longer run, each with its lock now taken.
    static std::vector<std::unique_ptr<CLinkJournal>> ClaimStale(const QString &strFolder = DefaultFolder());

    const QString &ProjectDir() const { return m_strProjectDir; }
    const QList<CPathMove> &Moves() const { return m_listMoves; }
    const QList<CJournalPage> &Pages() const { return m_listPages; }

    QByteArray Format() const;
    bool Parse(const QByteArray &text);

private:
    QString m_strFile;
    std::unique_ptr<QLockFile> m_pLock;
    QString m_strProjectDir;
    QList<CPathMove> m_listMoves;
    QList<CJournalPage> m_listPages;
};
