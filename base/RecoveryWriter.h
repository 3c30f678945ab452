#pragma once
// Writes and removes recovery copies on a thread of its own, so that the disk never holds up the
// window. Jobs for one document run in the order they were given; a job still waiting is replaced
// by a newer one for the same document, so that a slow disk never piles up copies of the text.
#include "base/RecoveryEntry.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QWaitCondition>
#include <map>
#include <memory>

class QThread;

class CRecoveryWriter
{
public:
    CRecoveryWriter();
    // Finishes the waiting jobs, then the thread ends.
    ~CRecoveryWriter();
    CRecoveryWriter(const CRecoveryWriter &) = delete;
    CRecoveryWriter &operator=(const CRecoveryWriter &) = delete;

    // Writes the bytes as the entry's copy (CRecoveryStore::WriteEntry).
    void Write(const CRecoveryEntry &entry, const QByteArray &data);
    // Removes the copy of the id from the session folder.
    void Remove(const QString &strSessionDir, const QString &strId);
    // Waits until every job given so far is done.
    void Flush();
    // The number of copies written so far, and the last failure (empty when none).
    int WrittenCount() const;
    QString LastError() const;

private:
    struct CJob
    {
        bool m_bRemove = false;
        CRecoveryEntry m_entry;
        QByteArray m_data;
    };
    void Queue(const QString &strKey, CJob job);
    void Run();

    mutable QMutex m_mutex;
    QWaitCondition m_condWork;
    QWaitCondition m_condIdle;
    std::map<QString, CJob> m_mapJobs;
    QStringList m_listOrder;
    bool m_bBusy = false;
    bool m_bQuit = false;
    int m_nWritten = 0;
    QString m_strLastError;
    std::unique_ptr<QThread> m_pThread;
};
