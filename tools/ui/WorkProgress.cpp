#include "tools/ui/WorkProgress.h"
#include "frame/Prompt.h"

#include <QCoreApplication>
#include <QProgressDialog>

CWorkProgress::CWorkProgress(const QString &strLabel) : m_strLabel(strLabel)
{
    m_timer.start();
}

CWorkProgress::~CWorkProgress() = default;

bool CWorkProgress::Update(qsizetype nDone, qsizetype nTotal)
{
    const qint64 nNow = m_timer.elapsed();
    // The window is brought up to date about 20 times a second, not at every file.
    if (nNow < kShowAfterMs || nNow - m_nLastUpdate < 50)
        return !m_pDialog || !m_pDialog->wasCanceled();
    m_nLastUpdate = nNow;
    if (!m_pDialog) {
        m_pDialog = std::make_unique<QProgressDialog>(m_strLabel, QStringLiteral("Cancel"), 0, 0, CPrompt::Parent());
        m_pDialog->setWindowModality(Qt::ApplicationModal);
        m_pDialog->setMinimumDuration(0);
        m_pDialog->setAutoReset(false);
        m_pDialog->setAutoClose(false);
        m_pDialog->show();
    }
    // Counts beyond what the bar holds are scaled down.
    const qsizetype nScale = nTotal / INT_MAX + 1;
    m_pDialog->setMaximum(int(nTotal / nScale));
    m_pDialog->setValue(int(nDone / nScale));
    QCoreApplication::processEvents();
    return !m_pDialog->wasCanceled();
}
