#pragma once
// Progress of a long folder-wide operation that runs in the window's own thread: nothing shows for
// the first half second; after that a modal progress window with Cancel shows how far the work has
// come, and the program's windows keep painting while it runs.
#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>

class QProgressDialog;

class CWorkProgress
{
public:
    explicit CWorkProgress(const QString &strLabel);
    ~CWorkProgress();
    CWorkProgress(const CWorkProgress &) = delete;
    CWorkProgress &operator=(const CWorkProgress &) = delete;

    // Told how far the work has come; false once the user has pressed Cancel.
    bool Update(qsizetype nDone, qsizetype nTotal);
    // Update, as the function the work is handed.
    std::function<bool(qsizetype, qsizetype)> Function()
    {
        return [this](qsizetype nDone, qsizetype nTotal) { return Update(nDone, nTotal); };
    }
    // The window, once it has been shown (for tests).
    QProgressDialog *Dialog() const { return m_pDialog.get(); }

    static constexpr int kShowAfterMs = 500;

private:
    QString m_strLabel;
    QElapsedTimer m_timer;
    qint64 m_nLastUpdate = 0;
    std::unique_ptr<QProgressDialog> m_pDialog;
};
