#include "search/core/FileSearch.h"
#include "search/core/FileWalker.h"
#include "search/core/SearchFile.h"
#include "search/core/TextMatcher.h"

#include <QFileInfo>
#include <QHash>

CFileSearch::CFileSearch(const CSearchOptions &options, const QStringList &listFolders,
                         const QList<COpenText> &listOpen)
    : m_options(options), m_listOpen(listOpen), m_pMatcher(std::make_unique<CTextMatcher>(options))
{
    for (const QString &strFolder : listFolders) {
        const QString strCanonical = QFileInfo(strFolder).canonicalFilePath();
        m_listFolders.append(strCanonical.isEmpty() ? strFolder : strCanonical);
    }
    for (const COpenText &open : listOpen) {
        m_setOpenPaths.insert(open.m_strPath);
        const QString strCanonical = QFileInfo(open.m_strPath).canonicalFilePath();
        if (!strCanonical.isEmpty())
            m_setOpenPaths.insert(strCanonical);
    }
}

CFileSearch::~CFileSearch()
{
    Stop();
    for (std::thread &thread : m_listThreads)
        thread.join();
}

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
    const unsigned nCores = std::thread::hardware_concurrency();
    const int nWorkers = int(qBound(2u, nCores, 8u));
    m_nWorking = nWorkers;
    m_listThreads.emplace_back([this] { WalkFolders(); });
    for (int i = 0; i < nWorkers; ++i)
        m_listThreads.emplace_back([this] { Work(); });
    return true;
}

void CFileSearch::Stop()
{
    m_bStop = true;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cvPaths.notify_all();
    m_cvRoom.notify_all();
}

QList<CFileHits> CFileSearch::TakeResults()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_listResults, {});
}

CSearchProgress CFileSearch::Progress() const
{
    CSearchProgress progress;
    progress.m_nFiles = m_nFiles;
    progress.m_nSearched = m_nSearched;
    progress.m_nBinary = m_nBinary;
    progress.m_nMatches = m_nMatches;
    progress.m_nFilesMatched = m_nFilesMatched;
    progress.m_bListed = m_bListed;
    progress.m_bDone = m_nWorking.load() == 0;
    return progress;
}

void CFileSearch::WalkFolders()
{
    // The open documents come first, in the order given.
    m_nFiles += m_listOpen.size();
    const CFileWalker walker(CNamePatterns(m_options.m_strFiles), CNamePatterns(m_options.m_strSkipped));
    for (const QString &strFolder : std::as_const(m_listFolders))
        walker.Walk(
            strFolder,
            [this](const QString &strPath) {
                if (m_setOpenPaths.contains(strPath))
                    return;
                std::unique_lock<std::mutex> lock(m_mutex);
                m_cvRoom.wait(lock, [this] { return m_queuePaths.size() < kQueueLimit || m_bStop; });
                m_queuePaths.push_back(strPath);
                ++m_nFiles;
                m_cvPaths.notify_one();
            },
            [this](const QString &strPath, const QString &strReason) {
                CFileHits hits;
                hits.m_strPath = strPath;
                hits.m_strError = strReason;
                std::lock_guard<std::mutex> lock(m_mutex);
                m_listResults.append(hits);
            },
            &m_bStop);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bListed = true;
    m_cvPaths.notify_all();
}

bool CFileSearch::NextPath(QString *pstrPath)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_cvPaths.wait(lock, [this] { return !m_queuePaths.empty() || m_bListed || m_bStop; });
    if (m_bStop || m_queuePaths.empty())
        return false;
    *pstrPath = std::move(m_queuePaths.front());
    m_queuePaths.pop_front();
    m_cvRoom.notify_one();
    return true;
}

void CFileSearch::Work()
{
    // The open documents are shared out among the workers: each takes the next one not taken.
    for (qsizetype i = 0; i < m_listOpen.size() && !m_bStop; ++i) {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_listOpen[i].m_strPath.isNull())
            continue;
        const COpenText open = m_listOpen[i];
        m_listOpen[i].m_strPath = QString();
        lock.unlock();
        SearchOpen(open);
    }
    QString strPath;
    while (NextPath(&strPath))
        SearchFile(strPath);
    --m_nWorking;
}

void CFileSearch::SearchOpen(const COpenText &open)
{
    CFileHits hits;
    hits.m_strPath = open.m_strPath;
    hits.m_bOpenDocument = true;
    hits.m_nEncoding = open.m_nEncoding;
    hits.m_stamp = StampOfText(open.m_text);
    m_pMatcher->FindAll(open.m_text, &hits.m_listHits, &m_bStop);
    ++m_nSearched;
    Report(std::move(hits));
}

void CFileSearch::SearchFile(const QString &strPath)
{
    const CSearchFile file = CSearchFile::Read(strPath);
    ++m_nSearched;
    CFileHits hits;
    hits.m_strPath = strPath;
    if (file.m_nResult == CSearchFile::Binary) {
        ++m_nBinary;
        return;
    }
    if (file.m_nResult == CSearchFile::Failed) {
        hits.m_strError = file.m_strError;
    } else {
        hits.m_nEncoding = file.m_nEncoding;
        hits.m_stamp = file.m_stamp;
        m_pMatcher->FindAll(file.m_text, &hits.m_listHits, &m_bStop);
    }
    Report(std::move(hits));
}

void CFileSearch::Report(CFileHits &&hits)
{
    if (m_bStop || (hits.m_listHits.isEmpty() && hits.m_strError.isEmpty()))
        return;
    m_nMatches += hits.m_listHits.size();
    if (!hits.m_listHits.isEmpty())
        ++m_nFilesMatched;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_listResults.append(std::move(hits));
}
