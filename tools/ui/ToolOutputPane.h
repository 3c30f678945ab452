#pragma once
// The docked "Tool Output" pane: the output of the last tool runs beside the editor, non-modal. It
// lists the runs (newest first, the last ten), and shows the chosen run's command line, how it
// ended (exit status or signal) and its output, whose error lines are links as in the console
// window (a click or Enter opens the file at the line; the pane stays). Save Output writes the
// chosen run's output to a file. The pane is made the first time a run ends, in the List bar's dock
// area (or where the bar layout last had it).
#include <QWidget>

#include <memory>

class CConsoleOutput;
class CConsoleOutputView;
class QComboBox;
class QLabel;

class CToolOutputPane : public QWidget
{
    Q_OBJECT
public:
    enum : int { IdRuns = 1100, IdCommand = 1101, IdStatus = 1102, IdOutput = 1103, IdSave = 1104 };
    static constexpr int kRuns = 10;

    explicit CToolOutputPane(QWidget *pParent = nullptr);

    // The pane of the main window, made and docked when there is none yet; nullptr without a main
    // window. Shows it.
    static CToolOutputPane *Show();
    // The pane when it has been made.
    static CToolOutputPane *Get();

    // Adds an ended run as the newest and shows it.
    void AddRun(const QString &strCommand, const QString &strStatus, std::shared_ptr<CConsoleOutput> pOutput);
    int RunCount() const { return int(m_listRuns.size()); }
    // The run shown (0 the newest).
    void ShowRun(int nRun);
    QString CommandText() const;
    QString StatusText() const;
    QString Output() const;
    CConsoleOutputView *View() const { return m_pView; }

private:
    struct CRun
    {
        QString m_strCommand;
        QString m_strStatus;
        std::shared_ptr<CConsoleOutput> m_pOutput;
    };
    void FollowLine(qint64 nLine);
    void SaveOutput();

    QList<CRun> m_listRuns; // newest first
    QComboBox *m_pRuns;
    QLabel *m_pCommand;
    QLabel *m_pStatus;
    CConsoleOutputView *m_pView;
};
