/*
 * Holds the one active recovery service and works out when a changed document is due for a copy.
 * Start ends any earlier service, opens a session in the store and only then shows the service
 * through Active; Write and Remove pass their work to the writer with that session's folder.
 */
#include "base/RecoveryService.h"

#include <QDateTime>
#include <memory>

namespace {
// A crash loses at most about the last second of typing after a pause, and at most five seconds
// of typing that goes on without one.
constexpr int kIdleDelay = 1000;
constexpr int kMaxDelay = 5000;
int s_nIdleDelay = kIdleDelay;
int s_nMaxDelay = kMaxDelay;

std::unique_ptr<CRecoveryService> &ActiveService()
{
    static std::unique_ptr<CRecoveryService> s_pService;
    return s_pService;
}
} // namespace

CRecoveryService::CRecoveryService(const QStringList &listKinds) : m_listKinds(listKinds) {}

bool CRecoveryService::Start(const QStringList &listKinds)
{
    Stop();
    std::unique_ptr<CRecoveryService> pService(new CRecoveryService(listKinds));
    QString strError;
    if (!pService->m_store.BeginSession(&strError)) {
        qWarning("recovery copies are off: %s", qPrintable(strError));
        return false;
    }
    ActiveService() = std::move(pService);
    return true;
}

void CRecoveryService::Stop()
{
    // Taken out of the static first, so Active gives null from here on. The flush must come before
    // EndSession, or a queued copy could be written after its folder is gone.
    std::unique_ptr<CRecoveryService> pService = std::move(ActiveService());
    if (!pService)
        return;
    pService->m_writer.Flush();
    pService->m_store.EndSession();
}

CRecoveryService *CRecoveryService::Active()
{
    return ActiveService().get();
}

int CRecoveryService::IdleDelay()
{
    return s_nIdleDelay;
}

int CRecoveryService::MaxDelay()
{
    return s_nMaxDelay;
}

void CRecoveryService::SetDelays(int nIdleMs, int nMaxMs)
{
    s_nIdleDelay = nIdleMs > 0 ? nIdleMs : kIdleDelay;
    s_nMaxDelay = nMaxMs > 0 ? nMaxMs : kMaxDelay;
}

int CRecoveryService::WaitBeforeCopy(qint64 nRestedMs, qint64 nWaitedMs)
{
    if (nRestedMs >= s_nIdleDelay || nWaitedMs >= s_nMaxDelay)
        return 0;
    // The nearer limit decides. With delays of 1000 and 5000, a text at rest for 300 ms and
    // waiting for 4600 ms gets min(700, 400) = 400.
    return int(qMin(s_nIdleDelay - nRestedMs, s_nMaxDelay - nWaitedMs));
}

void CRecoveryService::Write(CRecoveryEntry entry, const QByteArray &data)
{
    entry.m_strSessionDir = m_store.SessionDir();
    entry.m_time = QDateTime::currentDateTimeUtc();
    m_writer.Write(entry, data);
}

void CRecoveryService::Remove(const QString &strId)
{
    m_writer.Remove(m_store.SessionDir(), strId);
}
