#pragma once
// The file operations' questions, errors and progress as the user sees them: the conflict dialog, a
// warning message box per error, the question before a permanent delete (all through CPrompt), and,
// once the work has taken longer than a moment, a progress window with Cancel. While that window
// shows, the program keeps painting.
#include "panes/core/FileOpCallback.h"

#include <QElapsedTimer>
#include <QString>
#include <memory>

class QProgressDialog;
class QWidget;

class CFileOpPrompts : public CFileOpCallback
{
public:
    // strVerb names the work in the progress window ("Copying", "Moving", "Deleting"); pOwner is
    // the window it belongs to (null: the active window).
    CFileOpPrompts(QWidget *pOwner, const QString &strVerb);
    ~CFileOpPrompts() override;

    CConflictAnswer AskConflict(const CConflictEntry &source, const CConflictEntry &target) override;
    bool Progress(qint64 nDone, qint64 nTotal, const QString &strPath) override;
    void Error(const QString &strMessage) override;
    bool ConfirmPermanentDelete(const QString &strPath, const QString &strReason) override;

    // How long the work runs before the progress window shows.
    static constexpr int ProgressDelayMs = 400;

private:
    QWidget *Owner() const;

    QWidget *m_pOwner;
    QString m_strVerb;
    QElapsedTimer m_started;
    QElapsedTimer m_lastUpdate;
    std::unique_ptr<QProgressDialog> m_pProgress;
};
