#pragma once
// The console window of a tool run: the command line, the program's output and errors as they are
// written, a Stop button that ends the program with every process it started (its process group),
// and at the end the exit status. The window stays until the user closes it; closing it while the
// program runs stops the program first. Output lines that name a file and a line (compiler and
// interpreter errors) are links: a click or Enter on one opens the file in the editor with the caret
// on that line.
#include "tools/core/ToolCommand.h"

#include <QDialog>
#include <QProcess>
#include <QStringDecoder>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class CConsoleWnd : public QDialog
{
    Q_OBJECT
public:
    enum : int { IdOutput = 1000, IdStatus = 1001, IdStop = 1002, IdClose = 1003 };

    explicit CConsoleWnd(const CToolCommand &command, QWidget *pParent = nullptr);
    ~CConsoleWnd() override;

    // Starts the runner with the command's arguments in the folder. False when it could not start.
    bool Start(const QString &strRunner, const QString &strWorkDir);
    bool IsRunning() const;
    // Shows the output of a run that has ended (kept after its window closed), without a program.
    void ShowEnded(const QString &strOutput, const QString &strStatus, const QString &strWorkDir);
    QString WorkDir() const { return m_strWorkDir; }
    // Ends the program and every process of its group, and waits until it has ended.
    void Stop();
    QString Output() const;
    QString Status() const;

    void reject() override;
    // Opens the file the output line names, relative names in the working folder. False when the
    // line names none or the file cannot be opened.
    bool FollowLine(const QString &strLine);

protected:
    bool eventFilter(QObject *pObject, QEvent *pEvent) override;

signals:
    void Ended();

private:
    void ReadOutput();
    void OnFinished(int nExitCode, QProcess::ExitStatus nStatus);
    // Underlines the complete lines not looked at yet that name a file and a line.
    void MarkLinks();

    CToolCommand m_command;
    QProcess m_process;
    QStringDecoder m_decoder;
    QString m_strWorkDir;
    qint64 m_nGroup = 0;
    int m_nMarkedLines = 0;
    bool m_bStopped = false;
    QPlainTextEdit *m_pOutput;
    QLabel *m_pStatus;
    QPushButton *m_pStop;
};
