/*
 * Counts the steps of an open and creates its dialog only when a step finds the open slow or is
 * called long. The caller calls Step before each piece of work and stops when it returns false.
 */
#include "editor/ui/OpenProgress.h"
#include "base/PathRules.h"
#include "frame/Prompt.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace {
int s_nShowAfterMs = 1000;
} // namespace

void COpenProgress::SetShowAfterMs(int nMs)
{
    s_nShowAfterMs = nMs;
}

COpenProgress::COpenProgress(const QString &strPath, int nSteps)
    : m_strName(PathRules::FileName(strPath)), m_nSteps(nSteps)
{
    m_timer.start();
}

// Defined here because the unique_ptr needs the complete QProgressDialog to delete it.
COpenProgress::~COpenProgress() = default;

bool COpenProgress::Step(const QString &strWhat, bool bLong)
{
    if (!m_pDialog && (bLong || m_timer.elapsed() >= s_nShowAfterMs)) {
        m_pDialog = std::make_unique<QProgressDialog>(CPrompt::Parent());
        m_pDialog->setObjectName(QStringLiteral("openProgress"));
        m_pDialog->setWindowTitle(QStringLiteral("Opening %1").arg(m_strName));
        m_pDialog->setWindowModality(Qt::ApplicationModal);
        m_pDialog->setAutoClose(false);
        m_pDialog->setAutoReset(false);
        // The delay is judged above, so Qt's own is switched off.
        m_pDialog->setMinimumDuration(0);
        m_pDialog->setRange(0, m_nSteps);
        m_pDialog->show();
    }
    if (m_pDialog) {
        m_pDialog->setLabelText(strWhat);
        // A modal dialog lets the event loop run here: it paints and hears Cancel.
        m_pDialog->setValue(m_nStep);
        QCoreApplication::processEvents();
        if (m_pDialog->wasCanceled())
            return false;
    }
    // Counted without a dialog too, so one that first appears at the third step starts at 2.
    ++m_nStep;
    return true;
}
