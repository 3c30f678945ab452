#pragma once
// The recovery of unsaved work while the program runs: this program's session in the recovery
// folder, the writer thread, and which document kinds are kept. One is active at a time (between
// Start and Stop); documents find it through Active() and write nothing when there is none.
#include "base/RecoveryStore.h"
#include "base/RecoveryWriter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class CRecoveryService
{
public:
    // Begins this program's session for documents of the kinds named; false (and no service) when
    // the folder cannot be made.
    static bool Start(const QStringList &listKinds);
    // A clean end: waits for the writer, then removes the session folder.
    static void Stop();
    static CRecoveryService *Active();

    // How long a document must rest after a change before its copy is written, and how long
    // continuous changes may go on before a copy is written anyway (milliseconds).
    static int IdleDelay();
    static int MaxDelay();
    // Tests shorten the delays; 0 and 0 give the usual ones back.
    static void SetDelays(int nIdleMs, int nMaxMs);
    // How much longer to wait before the copy of a document whose text last changed nRestedMs ago and
    // first changed since its last copy nWaitedMs ago; 0 when the copy is due now.
    static int WaitBeforeCopy(qint64 nRestedMs, qint64 nWaitedMs);

    bool IsKeptKind(const QString &strKind) const { return m_listKinds.contains(strKind); }
    QString NewEntryId() { return m_store.NewEntryId(); }
    // Queues the copy of a document: the entry's id, path, title and kind are the caller's.
    void Write(CRecoveryEntry entry, const QByteArray &data);
    void Remove(const QString &strId);
    CRecoveryStore &Store() { return m_store; }
    CRecoveryWriter &Writer() { return m_writer; }

private:
    explicit CRecoveryService(const QStringList &listKinds);

    QStringList m_listKinds;
    CRecoveryStore m_store;
    CRecoveryWriter m_writer;
};
