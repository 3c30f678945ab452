#pragma once
// The console window of a tool run: the command line, the program's output and errors as they are
// written, a Stop button that ends the program with every process it started (its process group),
// and at the end the exit status. The window stays until the user closes it; closing it while the
// program runs stops the program first. All output is kept (CConsoleOutput) and Save Output writes
// it to a file. Output lines that name an existing file and a line (compiler and interpreter errors)
// are links: a click or Enter on one opens the file in the editor with the caret on that line, and
// on the column when the line gives one.
//
// With the tools' input on, the window has an input line while the program runs, with the keyboard
// focus: Enter sends the line with a line feed to the program's standard input, "End of input" (or
// Ctrl+D in the line) closes it; otherwise the program's input is closed at once. With the gentle
// stop on, Stop asks the program's group to end (SIGTERM) and ends it two seconds later (SIGKILL),
// and closing the window while the program runs asks first. When the program ends, whatever else
// of its group still runs is ended. With its setting on, the window closes by itself after a run
// that ended with exit status 0 (ToolSettings).
#include "tools/core/ToolCommand.h"

#include <QDialog>
#include <QProcess>
#include <QTimer>

#include <memory>

class CConsoleOutput;
class CConsoleOutputView;
class QLabel;
class QLineEdit;
class QPushButton;

class CConsoleWnd : public QDialog
{
    Q_OBJECT
public:
    enum : int {
        IdOutput = 1000,
        IdStatus = 1001,
        IdStop = 1002,
        IdClose = 1003,
        IdSave = 1004,
        IdInput = 1005,
        IdEndInput = 1006
    };

    explicit CConsoleWnd(const CToolCommand &command, QWidget *pParent = nullptr);
    ~CConsoleWnd() override;

    // Starts the runner with the command's arguments in the folder. False when it could not start.
    bool Start(const QString &strRunner, const QString &strWorkDir);
    bool IsRunning() const;
    // Shows the output of a run that has ended (kept after its window closed), without a program.
    void ShowEnded(std::shared_ptr<CConsoleOutput> pOutput, const QString &strStatus);
    std::shared_ptr<CConsoleOutput> OutputLog() const { return m_pOutput; }
    // Ends the program and every process of its group, and waits until it has ended.
    void Stop();
    // The Stop button: as Stop, or with the gentle stop on, SIGTERM to the group now and SIGKILL two
    // seconds later.
    void RequestStop();
    // Sends a line (with a line feed, in the console's encoding) to the program; closes its input.
    void SendInput(const QString &strLine);
    void EndInput();
    // How the program ended: by a signal (its number as the code) or with an exit status.
    bool EndedBySignal() const { return m_bSignalled; }
    int ExitCode() const { return m_nExitCode; }
    QString Output() const;
    QString Status() const;
    // The output's lines as the window shows them, and whether a line is a link to a file.
    qint64 LineCount() const;
    QString ShownLine(qint64 nLine) const;
    bool IsLink(qint64 nLine) const;
    // Puts the keyboard's place in the output on the line.
    void SetCurrentLine(qint64 nLine);

    void reject() override;
    // Opens the file the output line points at. False when it is no link or the file cannot be
    // opened.
    bool FollowLine(qint64 nLine);
    // Save Output: asks for a file and writes every byte of the output to it.
    void SaveOutput();

signals:
    void Ended();

protected:
    bool eventFilter(QObject *pObject, QEvent *pEvent) override;

private:
    void SignalGroup(int nSignal);
    void ReadOutput();
    void OnFinished(int nExitCode, QProcess::ExitStatus nStatus);

    CToolCommand m_command;
    QProcess m_process;
    std::shared_ptr<CConsoleOutput> m_pOutput;
    qint64 m_nGroup = 0;
    bool m_bStopped = false;
    bool m_bSignalled = false;
    int m_nExitCode = 0;
    // The window was asked to close while the program ran: it closes once the program has ended.
    bool m_bCloseWhenEnded = false;
    QTimer m_killTimer;
    CConsoleOutputView *m_pView;
    QLabel *m_pStatus;
    QPushButton *m_pStop;
    QLineEdit *m_pInput;
    QPushButton *m_pEndInput;
};
