#pragma once
// One Find in Files run on worker threads: a walker lists the files of the folders, workers read
// each in its own encoding and match it; open documents are searched in the text given for them
// (their editor's), never on disk. The files with matches and those that could not be read are
// collected for the window to take (TakeResults) while the search goes on. Stop, or destroying the
// search, ends it at once: every thread looks at the stop flag between files and while matching.
#include "search/core/SearchHit.h"
#include "search/core/SearchOptions.h"

#include <QList>
#include <QSet>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class CTextMatcher;

// An open document's text, searched in place of its file.
struct COpenText
{
    QString m_strPath;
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
    bool m_bListed = false; // every file is listed: m_nFiles is the total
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

    // False (and the reason) when the options cannot be searched for.
    bool Start(QString *pstrError = nullptr);
    void Stop();
    bool IsStopped() const { return m_bStop.load(); }
    QList<CFileHits> TakeResults();
    CSearchProgress Progress() const;

    // The stamp an open document's text is known by.
    static CFileStamp StampOfText(const QByteArray &text);

private:
    void WalkFolders();
    void Work();
    void SearchOpen(const COpenText &open);
    void SearchFile(const QString &strPath);
    void Report(CFileHits &&hits);
    bool NextPath(QString *pstrPath);

    CSearchOptions m_options;
    QStringList m_listFolders;
    QList<COpenText> m_listOpen;
    QSet<QString> m_setOpenPaths;
    std::unique_ptr<CTextMatcher> m_pMatcher;

    std::atomic_bool m_bStop{false};
    std::atomic<qint64> m_nFiles{0}, m_nSearched{0}, m_nBinary{0}, m_nMatches{0}, m_nFilesMatched{0};
    std::atomic_bool m_bListed{false};
    std::atomic<int> m_nWorking{0};

    mutable std::mutex m_mutex;
    std::condition_variable m_cvPaths; // a path was queued, or the walk ended
    std::condition_variable m_cvRoom;  // a path was taken off a full queue
    std::deque<QString> m_queuePaths;
    QList<CFileHits> m_listResults;
    std::vector<std::thread> m_listThreads;

    static constexpr size_t kQueueLimit = 4096;
};
