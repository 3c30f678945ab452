/*
 * Carries out recovery jobs one at a time on a low-priority thread. Callers leave jobs in a map,
 * with their keys in order in a list, both under m_mutex; Run takes them out and does the disk
 * work with the mutex released. m_condWork wakes the thread for jobs or quitting, m_condIdle wakes
 * Flush.
 */
#include "base/RecoveryWriter.h"
#include "base/RecoveryStore.h"

#include <QThread>

CRecoveryWriter::CRecoveryWriter()
{
    m_pThread.reset(QThread::create([this]() { Run(); }));
    m_pThread->setObjectName(QStringLiteral("recovery writer"));
    m_pThread->start(QThread::LowPriority);
}

CRecoveryWriter::~CRecoveryWriter()
{
    {
        const QMutexLocker lock(&m_mutex);
        // Run looks at this flag only when the list is empty, so waiting jobs still run before the
        // thread ends.
        m_bQuit = true;
        m_condWork.wakeAll();
    }
    m_pThread->wait();
}

void CRecoveryWriter::Queue(const QString &strKey, CJob job)
{
    const QMutexLocker lock(&m_mutex);
    // A key is in the list at most once. A write and then a removal of one copy, both queued while
    // the thread is busy, leave one key whose job is the removal.
    if (!m_mapJobs.count(strKey))
        m_listOrder.append(strKey);
    m_mapJobs[strKey] = std::move(job);
    m_condWork.wakeAll();
}

void CRecoveryWriter::Write(const CRecoveryEntry &entry, const QByteArray &data)
{
    CJob job;
    job.m_entry = entry;
    job.m_data = data;
    Queue(entry.m_strSessionDir + QLatin1Char('/') + entry.m_strId, std::move(job));
}

void CRecoveryWriter::Remove(const QString &strSessionDir, const QString &strId)
{
    CJob job;
    job.m_bRemove = true;
    job.m_entry.m_strSessionDir = strSessionDir;
    job.m_entry.m_strId = strId;
    Queue(strSessionDir + QLatin1Char('/') + strId, std::move(job));
}

void CRecoveryWriter::Flush()
{
    QMutexLocker lock(&m_mutex);
    // The last job leaves the list before its disk work starts; m_bBusy covers that time.
    while (m_bBusy || !m_listOrder.isEmpty())
        m_condIdle.wait(&m_mutex);
}

int CRecoveryWriter::WrittenCount() const
{
    const QMutexLocker lock(&m_mutex);
    return m_nWritten;
}

QString CRecoveryWriter::LastError() const
{
    const QMutexLocker lock(&m_mutex);
    return m_strLastError;
}

void CRecoveryWriter::Run()
{
    QMutexLocker lock(&m_mutex);
    for (;;) {
        if (m_listOrder.isEmpty()) {
            m_bBusy = false;
            m_condIdle.wakeAll();
            if (m_bQuit)
                return;
            m_condWork.wait(&m_mutex);
            continue;
        }
        m_bBusy = true;
        const QString strKey = m_listOrder.takeFirst();
        CJob job = std::move(m_mapJobs[strKey]);
        m_mapJobs.erase(strKey);
        lock.unlock();
        QString strError;
        bool bWritten = false;
        if (job.m_bRemove)
            CRecoveryStore::RemoveEntry(job.m_entry.m_strSessionDir, job.m_entry.m_strId);
        else
            bWritten = CRecoveryStore::WriteEntry(job.m_entry, job.m_data, &strError);
        // The bytes are let go before the lock is taken again.
        job = CJob();
        lock.relock();
        if (bWritten)
            ++m_nWritten;
        else if (!strError.isEmpty())
            m_strLastError = strError;
    }
}
