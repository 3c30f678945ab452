#pragma once
// Starts the whole program inside a test: its own settings file and working folder in a temporary
// folder, no splash, and every message box, file dialog and modal dialog recorded and answered by
// the test (CPrompt's seam).
#include "app/frame/Prompt.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class CTarnbeckApp;
class CMainFrame;
class CDocument;

class CAppFixture
{
public:
    CAppFixture();
    ~CAppFixture();

    // A new application object and its start-up, as a new process would run it: the settings are
    // read again from the file. bFirstStartDone writes the first-start marker beforehand, so that
    // no Settings dialog comes up.
    bool Start(const QStringList &listArgs = QStringList(), bool bFirstStartDone = true);
    // Closes every window without asking and ends the application object.
    void Stop();

    CTarnbeckApp *App() const { return m_pApp.get(); }
    CMainFrame *Frame() const;
    QString Dir() const { return m_dir.path(); }
    QString StoreFile() const { return m_dir.filePath(QStringLiteral("config/Tarnbeck.conf")); }
    // A file in the temporary folder with the given bytes; its full path.
    QString WriteFile(const QString &strName, const QByteArray &data) const;
    static QByteArray ReadFile(const QString &strPath);

    // What the program asked, in order; the answer function decides each answer (default: Cancel
    // where offered, else the first button; dialogs rejected; file dialogs cancelled).
    QList<CPromptRequest> m_listRequests;
    std::function<CPromptAnswer(const CPromptRequest &)> m_fnAnswer;
    QStringList Messages() const;
    int CountDialogs(const QString &strTitle) const;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<CTarnbeckApp> m_pApp;
    QString m_strOldDir;
};

// Answers a message box with a button.
CPromptAnswer AnswerButton(QMessageBox::StandardButton nButton);
// Answers a file dialog with a path.
CPromptAnswer AnswerFile(const QString &strPath);
