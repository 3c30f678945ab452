#pragma once
// One Find in Files run on worker threads: a walker lists the files of the folders, workers read
// each in its own encoding and match it; open documents are searched in the text given for them
// (their editor's), never on disk. The files with matches and those that could not be read are
// collected for the window to take (TakeResults) while the search goes on, up to a number of
// matches (MatchLimit), where the search stops. Stop, or destroying the search, ends it at once:
// nothing found is handed over after it, and every thread looks at the stop flag between files and
// while matching.
#include "search/core/SearchHit.h"
#include "search/core/SearchOptions.h"

#include <QList>
#include <QSet>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class CTextMatcher;

// An open document's text, searched in place of its file.
struct COpenText
{
    QString m_strPath;  // empty for a document without a file
    QString m_strTitle; // the name such a document is shown by
    QByteArray m_text;
    ETextEncoding m_nEncoding = ETextEncoding::Utf8;
};

struct CSearchProgress
{
    qint64 m_nFiles = 0;    // files listed for the search so far
    qint64 m_nSearched = 0; // of those, searched
    qint64 m_nBinary = 0;   // of those, skipped as binary
    qint64 m_nMatches = 0;
    qint64 m_nFilesMatched = 0;
    bool m_bListed = false;  // every file is listed: m_nFiles is the total
    bool m_bLimited = false; // stopped at the limit of matches
    bool m_bDone = false;
};

class CFileSearch
{
public:
    // Searches the folders (none: the open documents alone) and the open documents.
    CFileSearch(const CSearchOptions &options, const QStringList &listFolders, const QList<COpenText> &listOpen);
    ~CFileSearch();
    CFileSearch(const CFileSearch &) = delete;
    CFileSearch &operator=(const CFileSearch &) = delete;

    // The most matches kept; the search stops at it.
    static constexpr qint64 kMatchLimit = 20000;
    qint64 MatchLimit() const { return m_nMatchLimit; }
    void SetMatchLimit(qint64 nLimit) { m_nMatchLimit = nLimit; }
    // Called on a worker thread when results come to be taken (none were waiting) and when the
    // search ends, never after Stop has returned. Set before Start.
    void SetNotify(std::function<void()> fnNotify) { m_fnNotify = std::move(fnNotify); }

    // False (and the reason) when the options cannot be searched for.
    bool Start(QString *pstrError = nullptr);
    void Stop();
    bool IsStopped() const { return m_bStop.load(); }
    // Whether every thread of the search has ended (after Stop, soon).
    bool IsFinished() const { return m_nThreads.load() == 0; }
    QList<CFileHits> TakeResults();
    CSearchProgress Progress() const;

    // The stamp an open document's text is known by.
    static CFileStamp StampOfText(const QByteArray &text);

private:
    void WalkFolders();
    void Work();
    void SearchOpen(const COpenText &open);
    void SearchFile(const QByteArray &path, QByteArray *pBuffer);
    void Report(CFileHits &&hits);
    // The matches a text is searched for: one more than there is room for, which shows Report that
    // the limit is reached.
    qint64 MatchesWanted() const { return m_nMatchLimit - m_nMatches + 1; }
    void Queue(std::vector<QByteArray> *pBatch);
    bool NextPaths(std::vector<QByteArray> *pBatch);
    void Notify();
    void ThreadEnded();

    CSearchOptions m_options;
    QStringList m_listFolders;
    QList<COpenText> m_listOpen;
    QSet<QByteArray> m_setOpenPaths; // as the file system spells them
    std::unique_ptr<CTextMatcher> m_pMatcher;
    qint64 m_nMatchLimit = kMatchLimit;

    std::atomic_bool m_bStop{false};
    std::atomic<qint64> m_nFiles{0}, m_nSearched{0}, m_nBinary{0}, m_nMatches{0}, m_nFilesMatched{0};
    std::atomic_bool m_bListed{false}, m_bLimited{false};
    std::atomic<int> m_nWorking{0};        // workers not ended
    std::atomic<int> m_nThreads{0};        // threads not ended, the walker's included
    std::atomic<qsizetype> m_nNextOpen{0}; // the open document the next worker free takes

    mutable std::mutex m_mutex;
    std::condition_variable m_cvPaths; // paths were queued, or the walk ended
    std::condition_variable m_cvRoom;  // paths were taken off a full queue
    std::deque<QByteArray> m_queuePaths;
    QList<CFileHits> m_listResults;
    std::function<void()> m_fnNotify;
    std::vector<std::thread> m_listThreads;

    static constexpr size_t kQueueLimit = 8192;
    static constexpr size_t kBatch = 64;                       // paths the walker queues at a time
    static constexpr size_t kTake = 16;                        // paths a worker takes at a time, at most
    static constexpr qsizetype kKeptBuffer = 16 * 1024 * 1024; // a worker's buffer kept from file to file, at most
};
