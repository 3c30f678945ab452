#pragma once
// Progress of opening a file whose open takes long: a dialog with the file's name, the step under
// way and Cancel. It shows at the first step after the open has taken longer than a second, or at a
// step said to be long. Each step lets the windows paint and the user press Cancel; a cancelled open
// stops at the next step.
#include <QElapsedTimer>
#include <QString>
#include <memory>

class QProgressDialog;

class COpenProgress
{
public:
    COpenProgress(const QString &strPath, int nSteps);
    ~COpenProgress();
    COpenProgress(const COpenProgress &) = delete;
    COpenProgress &operator=(const COpenProgress &) = delete;

    // The next step begins; bLong shows the dialog now. False once the user has cancelled.
    bool Step(const QString &strWhat, bool bLong = false);

    // How long an open runs before the dialog shows (tests show it at once with 0).
    static void SetShowAfterMs(int nMs);

private:
    QString m_strName;
    int m_nSteps;
    int m_nStep = 0;
    QElapsedTimer m_timer;
    std::unique_ptr<QProgressDialog> m_pDialog;
};
