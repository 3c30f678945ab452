/*
 * Runs a search as a pipeline: one walker thread fills a bounded queue of paths, and workers empty
 * it, match the files and collect the hits for TakeResults. Workers search the open documents
 * first, and the walker leaves out files that are open. One mutex guards the queue, the results
 * and the notify function, while the counters and flags are atomic so that Progress needs no lock.
 * The stop flag ends all waits, whether set by Stop or by Report at the limit of matches.
 * SetNotify and SetMatchLimit belong before Start.
 */
#include "search/core/FileSearch.h"
#include "search/core/FileWalker.h"
#include "search/core/SearchFile.h"
#include "search/core/TextMatcher.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

CFileSearch::CFileSearch(const CSearchOptions &options, const QStringList &listFolders,
                         const QList<COpenText> &listOpen)
    : m_options(options), m_listOpen(listOpen), m_pMatcher(std::make_unique<CTextMatcher>(options))
{
    for (const QString &strFolder : listFolders) {
        // The canonical path is empty for a folder that does not exist. The given spelling is then
        // kept, so that the walk can report the failure under it.
        const QString strCanonical = QFileInfo(strFolder).canonicalFilePath();
        m_listFolders.append(strCanonical.isEmpty() ? strFolder : strCanonical);
    }
    for (const COpenText &open : listOpen) {
        if (open.m_strPath.isEmpty())
            continue;
        // Both the given and the canonical spelling are kept, because the walker builds its paths
        // from canonical folders and they are compared byte for byte.
        m_setOpenPaths.insert(QFile::encodeName(open.m_strPath));
        const QString strCanonical = QFileInfo(open.m_strPath).canonicalFilePath();
        if (!strCanonical.isEmpty())
            m_setOpenPaths.insert(QFile::encodeName(strCanonical));
    }
}

// The threads use the members through this, so they must end before the members go. The notify
// function must not destroy the search: it runs on a worker, which would then join itself.
CFileSearch::~CFileSearch()
{
    Stop();
    for (std::thread &thread : m_listThreads)
        thread.join();
}

// The seed is fixed, so that within a run equal texts give equal stamps.
CFileStamp CFileSearch::StampOfText(const QByteArray &text)
{
    return {qint64(text.size()), qint64(qHash(text, 0x7a3b))};
}

bool CFileSearch::Start(QString *pstrError)
{
    if (!m_pMatcher->IsValid()) {
        if (pstrError)
            *pstrError = m_pMatcher->ErrorText();
        return false;
    }
    // One worker a core: most of a search is waiting for the file system, which serves them all at once.
    const int nWorkers = int(qBound(2u, std::thread::hardware_concurrency(), 64u));
    // Both counts are set before a thread starts; otherwise a quick worker could reach zero and
    // announce the end too early. With 8 cores there are 8 workers and 9 threads. An unknown core
    // count is reported as 0 and gives 2 workers.
    m_nWorking = nWorkers;
    m_nThreads = nWorkers + 1;
    m_listThreads.emplace_back([this] { WalkFolders(); });
    for (int i = 0; i < nWorkers; ++i)
        m_listThreads.emplace_back([this] { Work(); });
    return true;
}

void CFileSearch::Stop()
{
    m_bStop = true;
    // Taking the lock waits for a notify call in progress, so none comes after Stop returns. It
    // also keeps the wake-up from falling between a waiting thread's look at the flag and its
    // sleep.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fnNotify = nullptr;
    m_cvPaths.notify_all();
    m_cvRoom.notify_all();
}

void CFileSearch::Notify()
{
    // Called with m_mutex held, so the function must not call TakeResults or Stop itself: the
    // mutex is not recursive. It should only pass the news on.
    if (m_fnNotify)
        m_fnNotify();
}

QList<CFileHits> CFileSearch::TakeResults()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_listResults, {});
}

CSearchProgress CFileSearch::Progress() const
{
    // Each counter is read by itself, so the numbers can come from slightly different moments.
    CSearchProgress progress;
    progress.m_nFiles = m_nFiles;
    progress.m_nSearched = m_nSearched;
    progress.m_nBinary = m_nBinary;
    progress.m_nMatches = m_nMatches;
    progress.m_nFilesMatched = m_nFilesMatched;
    progress.m_bListed = m_bListed;
    progress.m_bLimited = m_bLimited;
    progress.m_bDone = m_nWorking.load() == 0;
    return progress;
}

void CFileSearch::ThreadEnded()
{
    --m_nThreads;
}

void CFileSearch::Queue(std::vector<QByteArray> *pBatch)
{
    if (pBatch->empty())
        return;
    std::unique_lock<std::mutex> lock(m_mutex);
    // Holds the walker back while the workers are behind. The room is checked before a whole batch
    // goes in, so the queue can reach 8191 + 64 paths.
    m_cvRoom.wait(lock, [this] { return m_queuePaths.size() < kQueueLimit || m_bStop; });
    for (QByteArray &path : *pBatch)
        m_queuePaths.push_back(std::move(path));
    m_nFiles += qint64(pBatch->size());
    pBatch->clear();
    m_cvPaths.notify_all();
}

void CFileSearch::WalkFolders()
{
    // The open documents come first, in the order given.
    m_nFiles += m_listOpen.size();
    const CFileWalker walker(CNamePatterns(m_options.m_strFiles), CNamePatterns(m_options.m_strSkipped));
    // The paths are handed to the workers a few at a time, each lot under one lock.
    std::vector<QByteArray> listBatch;
    listBatch.reserve(kBatch);
    for (const QString &strFolder : std::as_const(m_listFolders))
        walker.Walk(
            strFolder,
            [this, &listBatch](const QByteArray &path) {
                if (!m_setOpenPaths.isEmpty() && m_setOpenPaths.contains(path))
                    return;
                listBatch.push_back(path);
                if (listBatch.size() >= kBatch)
                    Queue(&listBatch);
            },
            [this](const QString &strPath, const QString &strReason) {
                CFileHits hits;
                hits.m_strPath = strPath;
                hits.m_strError = strReason;
                Report(std::move(hits));
            },
            &m_bStop);
    Queue(&listBatch);
    {
        // The flag is set under the lock, or a worker that had just found the queue empty could
        // miss the wake-up and sleep on.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bListed = true;
        m_cvPaths.notify_all();
    }
    ThreadEnded();
}

bool CFileSearch::NextPaths(std::vector<QByteArray> *pBatch)
{
    // A few paths at a time, fewer when the queue runs short, so that the work stays shared out.
    pBatch->clear();
    std::unique_lock<std::mutex> lock(m_mutex);
    m_cvPaths.wait(lock, [this] { return !m_queuePaths.empty() || m_bListed || m_bStop; });
    if (m_bStop || m_queuePaths.empty())
        return false;
    // An eighth of the queue, from 1 to 16 paths: 40 waiting give 5, 200 give 16. The queue is not
    // empty here, so taking one is possible.
    const size_t nTake = qBound(size_t(1), m_queuePaths.size() / 8, kTake);
    for (size_t i = 0; i < nTake; ++i) {
        pBatch->push_back(std::move(m_queuePaths.front()));
        m_queuePaths.pop_front();
    }
    m_cvRoom.notify_one();
    return true;
}

void CFileSearch::Work()
{
    // The open documents are shared out among the workers: each takes the next one not taken.
    for (qsizetype i = m_nNextOpen++; i < m_listOpen.size() && !m_bStop; i = m_nNextOpen++)
        SearchOpen(m_listOpen.at(i));
    // One buffer for the bytes of every file this worker reads.
    QByteArray buffer;
    std::vector<QByteArray> listBatch;
    listBatch.reserve(kTake);
    while (NextPaths(&listBatch))
        for (const QByteArray &path : listBatch) {
            if (m_bStop)
                break;
            SearchFile(path, &buffer);
            // The room a very large file took is given back.
            if (buffer.capacity() > kKeptBuffer)
                buffer = QByteArray();
        }
    // The end is announced even when results are already waiting. This thread is still counted in
    // m_nThreads then, so IsFinished may turn true only a little later.
    if (--m_nWorking == 0) {
        // The last worker: the search has ended.
        std::lock_guard<std::mutex> lock(m_mutex);
        Notify();
    }
    ThreadEnded();
}

void CFileSearch::SearchOpen(const COpenText &open)
{
    CFileHits hits;
    hits.m_strPath = open.m_strPath;
    hits.m_strTitle = open.m_strTitle;
    hits.m_bOpenDocument = true;
    hits.m_nEncoding = open.m_nEncoding;
    hits.m_stamp = StampOfText(open.m_text);
    m_pMatcher->FindAll(open.m_text, &hits.m_listHits, &m_bStop, MatchesWanted());
    ++m_nSearched;
    Report(std::move(hits));
}

// Binary and unreadable files count as searched too. The quick look at the bytes is skipped for a
// file with a UTF-16 mark, where even an ASCII letter takes two bytes; such a file is decoded
// first.
void CFileSearch::SearchFile(const QByteArray &path, QByteArray *pBuffer)
{
    CSearchFile file;
    file.ReadBytes(path, pBuffer);
    ++m_nSearched;
    if (file.m_nResult == CSearchFile::Binary) {
        ++m_nBinary;
        return;
    }
    CFileHits hits;
    if (file.m_nResult == CSearchFile::Failed) {
        hits.m_strPath = QFile::decodeName(path);
        hits.m_strError = file.m_strError;
        Report(std::move(hits));
        return;
    }
    // Most files are passed over on a look at their bytes, without reading them in their encoding.
    if (!CSearchFile::HasUtf16Mark(*pBuffer) && !m_pMatcher->MayMatch(pBuffer->constData(), pBuffer->size()))
        return;
    hits.m_strPath = QFile::decodeName(path);
    file.Decode(*pBuffer, hits.m_strPath);
    hits.m_nEncoding = file.m_nEncoding;
    hits.m_stamp = file.m_stamp;
    m_pMatcher->FindAll(file.m_text, &hits.m_listHits, &m_bStop, MatchesWanted());
    Report(std::move(hits));
}

void CFileSearch::Report(CFileHits &&hits)
{
    if (m_bStop || (hits.m_listHits.isEmpty() && hits.m_strError.isEmpty()))
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Looked at again under the lock, as another worker may have reached the limit or Stop may
    // have run in the meantime.
    if (m_bStop)
        return;
    // Up to the limit: the search stops at a match beyond it (the matcher looks for one more).
    const qint64 nRoom = m_nMatchLimit - m_nMatches;
    // With a limit of 20000 and 19990 found, a file is searched for 11 matches. If it has them, 10
    // are kept and the search stops. The room is worked out again here because other workers may
    // have added matches since.
    if (hits.m_listHits.size() > nRoom) {
        hits.m_listHits.resize(nRoom);
        m_bLimited = true;
        m_bStop = true;
        m_cvPaths.notify_all();
        m_cvRoom.notify_all();
    }
    // With no room left, the cut leaves an empty list, and such a file is neither counted nor
    // handed over.
    if (hits.m_listHits.isEmpty() && hits.m_strError.isEmpty())
        return;
    m_nMatches += hits.m_listHits.size();
    if (!hits.m_listHits.isEmpty())
        ++m_nFilesMatched;
    // One notice covers all results until they are taken, so whoever takes them must take the
    // whole list.
    const bool bWaiting = !m_listResults.isEmpty();
    m_listResults.append(std::move(hits));
    if (!bWaiting)
        Notify();
}
