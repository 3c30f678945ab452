/*
 * Shows a file operation's questions, errors and progress in modal windows and hands the user's
 * answers back. The clock starts with construction; Progress stays silent until ProgressDelayMs
 * have passed, then makes its window once and updates it from there on. Its result steers the
 * work: false means that the user cancelled.
 */
#include "panes/ui/FileOpPrompts.h"
#include "frame/Prompt.h"
#include "panes/core/FileOpNames.h"
#include "panes/ui/FileConflictDlg.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressDialog>

CFileOpPrompts::CFileOpPrompts(QWidget *pOwner, const QString &strVerb) : m_pOwner(pOwner), m_strVerb(strVerb)
{
    m_started.start();
}

// Defined here because the unique_ptr needs the complete QProgressDialog, which the header only
// declares.
CFileOpPrompts::~CFileOpPrompts() = default;

QWidget *CFileOpPrompts::Owner() const
{
    return m_pOwner ? m_pOwner : CPrompt::Parent();
}

CConflictAnswer CFileOpPrompts::AskConflict(const CConflictEntry &source, const CConflictEntry &target)
{
    CFileConflictDlg dlg(source, target, Owner());
    CPrompt::Exec(dlg);
    return dlg.Answer();
}

bool CFileOpPrompts::Progress(qint64 nDone, qint64 nTotal, const QString &strPath)
{
    if (!m_pProgress) {
        if (m_started.elapsed() < ProgressDelayMs)
            return true;
        // Application-modal: while events are processed, nothing else can be started or closed.
        m_pProgress = std::make_unique<QProgressDialog>(QString(), QStringLiteral("Cancel"), 0, 1000, Owner());
        m_pProgress->setWindowTitle(m_strVerb);
        m_pProgress->setWindowModality(Qt::ApplicationModal);
        // Without these two, a bar that reaches its maximum would reset and hide itself while the
        // work may still go on.
        m_pProgress->setAutoClose(false);
        m_pProgress->setAutoReset(false);
        m_pProgress->setMinimumDuration(0);
        m_pProgress->setMinimumWidth(400);
        m_pProgress->show();
    } else if (m_lastUpdate.isValid() && m_lastUpdate.elapsed() < 50) {
        // Updates come at least 50 ms apart, so many small files do not slow the work; a cancel
        // already noticed still counts.
        return !m_pProgress->wasCanceled();
    }
    m_lastUpdate.start();
    m_pProgress->setLabelText(
        QStringLiteral("%1 %2").arg(m_strVerb, FileOpNames::Shown(QFileInfo(strPath).fileName())));
    // No total (renames only): the bar just shows that work goes on.
    m_pProgress->setMaximum(nTotal > 0 ? 1000 : 0);
    // For example, 3 MB done of 12 MB gives 250 of 1000; the cap holds the bar at full if more is
    // done than announced.
    m_pProgress->setValue(nTotal > 0 ? int(qMin<qint64>(1000, nDone * 1000 / nTotal)) : 0);
    QCoreApplication::processEvents();
    return !m_pProgress->wasCanceled();
}

void CFileOpPrompts::Error(const QString &strMessage)
{
    CPrompt::MessageBox(strMessage, QMessageBox::Ok, QMessageBox::Warning);
}

bool CFileOpPrompts::ConfirmPermanentDelete(const QString &strPath, const QString &strReason)
{
    const QString strText = QStringLiteral("%1 cannot be moved to the trash: %2.\n\n"
                                           "Delete it for good? It cannot be restored.")
                                .arg(FileOpNames::Shown(strPath), strReason);
    // Closing the box without an answer counts as No.
    return CPrompt::MessageBox(strText, QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning) == QMessageBox::Yes;
}
