#pragma once
// Links that follow moved files and folders. After files or folders of a web project have been
// renamed or moved (pages, style sheets, pictures, scripts: anything a page may link to), the plan says, for each page of the project (".html", ".htm" and ".css" files in the
// project's folder and its sub-folders), which relative links to change and how: a link that pointed
// at the old place, or into the old folder, points at the new one; a moved page's own links, read
// from where the page was, point where they pointed before. Links between pages that moved together
// stay as they are. Only the link texts change: every other byte of a page stays as it is.
//
// A page file is read in its encoding (SetEncodingOf; without one its bytes are its text) and
// written back in it: a new link is written in the page's encoding where it holds every character
// of the link, and with the characters beyond ASCII percent-encoded (as UTF-8) where it does not.
#include "editor/core/TextCodec.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

// One link to change: the bytes [m_nStart, m_nStart + m_nLength) of the page's text (its bytes
// read in its encoding) become m_baText.
struct CLinkEdit
{
    qsizetype m_nStart = 0;
    qsizetype m_nLength = 0;
    QByteArray m_baText;
};

// The changes to one page.
struct CPageLinkFix
{
    QString m_strPath;            // where the page is now
    QByteArray m_baOld;           // the bytes the changes were planned on
    QByteArray m_baNew;           // those bytes with every link changed
    QList<CLinkEdit> m_listEdits; // in the order of the text
    bool m_bFromSource = false;   // the bytes came from the page source (an open editor), not the file
    int Links() const { return int(m_listEdits.size()); }
};

// A page that was not read or not written, and a sentence naming its file and the reason.
struct CLinkFailure
{
    QString m_strPath;
    QString m_strMessage;
};

// One rename or move: what was at m_strFrom is at m_strTo now.
struct CPathMove
{
    QString m_strFrom;
    QString m_strTo;
};

class CLinkRewriter
{
public:
    // The bytes of a page as an open editor holds them; false when no editor holds the page.
    using PageSource = std::function<bool(const QString &strPath, QByteArray *pData)>;

    // The moves have happened: their new paths are what exists now. Paths are made absolute and
    // clean; a move onto its own place is left out. The moved items lie apart (none inside another).
    CLinkRewriter(const QString &strProjectDir, const QList<CPathMove> &listMoves);
    CLinkRewriter(const QString &strProjectDir, const QString &strOldPath, const QString &strNewPath);

    // The moves as given, absolute and clean.
    const QList<CPathMove> &Moves() const { return m_listMoves; }

    void SetPageSource(const PageSource &fnSource) { m_fnSource = fnSource; }
    // The encoding a page file is read and written in.
    void SetEncodingOf(const EncodingOfFile &fnEncodingOf) { m_fnEncodingOf = fnEncodingOf; }
    // The most files the search looks at, and the largest page file it reads.
    void SetLimits(int nMaxFiles, qint64 nMaxPageBytes);

    // Searches the project's folder and its sub-folders (hidden ones and symbolic links are passed
    // by) and plans each page that has links to change, in the order of the paths.
    QList<CPageLinkFix> Plan();
    // Whether the last Plan() stopped at the file limit, leaving pages unsearched.
    bool WasSearchCut() const { return m_bSearchCut; }
    // The pages the last Plan() could not read (or that were too large to read), in path order.
    const QList<CLinkFailure> &Unread() const { return m_listUnread; }
    // The changes to one page file at its present path, given its bytes; no file is read.
    CPageLinkFix PlanPage(const QString &strPagePath, const QByteArray &data) const;

    // Where a path is after the move of strFrom to strTo (both clean): the moved item and whatever
    // lies inside it have moved, every other path stays.
    static QString Follow(const QString &strPath, const QString &strFrom, const QString &strTo);
    // Where a path is after all the moves, and where a path that is now somewhere was before them.
    QString Follow(const QString &strPath) const { return FollowMoves(strPath, false); }
    QString FollowBack(const QString &strPath) const { return FollowMoves(strPath, true); }

    // Called after each page Apply() wrote or left: nDone of nTotal pages are done.
    using Progress = std::function<void(int nDone, int nTotal)>;
    // Writes each planned page that still holds the bytes it was planned on, through a temporary
    // file renamed over it; every other page is left as it is. Returns the pages not written.
    static QList<CLinkFailure> Apply(const QList<CPageLinkFix> &listFixes, const Progress &fnProgress = Progress());

private:
    QString FollowMoves(const QString &strPath, bool bBack) const;
    // The changes to a page whose bytes are data in nEncoding.
    CPageLinkFix PlanBytes(const QString &strPagePath, const QByteArray &data, ETextEncoding nEncoding) const;

    QString m_strProjectDir;
    QList<CPathMove> m_listMoves;
    PageSource m_fnSource;
    EncodingOfFile m_fnEncodingOf;
    int m_nMaxFiles = 100000;
    qint64 m_nMaxPageBytes = 64 * 1024 * 1024;
    bool m_bSearchCut = false;
    QList<CLinkFailure> m_listUnread;
};
