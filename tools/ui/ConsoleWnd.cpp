#include "tools/ui/ConsoleWnd.h"
#include "frame/Prompt.h"
#include "editor/ui/FileEncoding.h"
#include "tools/core/ConsoleOutput.h"
#include "tools/core/ExitText.h"
#include "tools/ui/ConsoleOutputView.h"
#include "tools/ui/ConsoleRunner.h"
#include "tools/ui/ToolErrorMarks.h"
#include "tools/ui/ToolSettings.h"

#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <csignal>
#include <unistd.h>

CConsoleWnd::CConsoleWnd(const CToolCommand &command, QWidget *pParent)
    : QDialog(pParent), m_command(command), m_pOutput(std::make_shared<CConsoleOutput>(QDir::currentPath())),
      m_pView(new CConsoleOutputView), m_pStatus(new QLabel(QStringLiteral("Running..."))),
      m_pStop(new QPushButton(QStringLiteral("&Stop"))), m_pInput(new QLineEdit),
      m_pEndInput(new QPushButton(QStringLiteral("&End of input")))
{
    setWindowTitle(QStringLiteral("Console"));
    auto *pCommand = new QLabel(command.m_strShown);
    pCommand->setTextFormat(Qt::PlainText);
    pCommand->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pCommand->setWordWrap(true);
    m_pView->setObjectName(QString::number(IdOutput));
    m_pView->setAccessibleName(QStringLiteral("Output"));
    m_pView->SetOutput(m_pOutput);
    m_pStatus->setObjectName(QString::number(IdStatus));
    m_pStop->setObjectName(QString::number(IdStop));
    m_pStop->setEnabled(false);
    auto *pSave = new QPushButton(QStringLiteral("Save &Output..."));
    pSave->setObjectName(QString::number(IdSave));
    auto *pClose = new QPushButton(QStringLiteral("Close"));
    pClose->setObjectName(QString::number(IdClose));
    // Enter on an output line follows it; it never presses a button.
    for (QPushButton *pButton : {m_pStop, pSave, pClose, m_pEndInput})
        pButton->setAutoDefault(false);
    m_pInput->setObjectName(QString::number(IdInput));
    m_pInput->setAccessibleName(QStringLiteral("Input"));
    m_pInput->installEventFilter(this);
    m_pEndInput->setObjectName(QString::number(IdEndInput));
    auto *pInputLabel = new QLabel(QStringLiteral("&Input:"));
    pInputLabel->setBuddy(m_pInput);
    connect(m_pInput, &QLineEdit::returnPressed, this, [this] {
        SendInput(m_pInput->text());
        m_pInput->clear();
    });
    connect(m_pEndInput, &QPushButton::clicked, this, &CConsoleWnd::EndInput);
    m_killTimer.setSingleShot(true);
    m_killTimer.setInterval(2000);
    connect(&m_killTimer, &QTimer::timeout, this, [this] { SignalGroup(SIGKILL); });
    connect(m_pStop, &QPushButton::clicked, this, &CConsoleWnd::RequestStop);
    connect(pSave, &QPushButton::clicked, this, &CConsoleWnd::SaveOutput);
    connect(pClose, &QPushButton::clicked, this, &CConsoleWnd::reject);
    connect(m_pView, &CConsoleOutputView::LineActivated, this, &CConsoleWnd::FollowLine);

    auto *pButtons = new QHBoxLayout;
    pButtons->addWidget(m_pStatus, 1);
    pButtons->addWidget(m_pStop);
    pButtons->addWidget(pSave);
    pButtons->addWidget(pClose);
    auto *pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pCommand);
    pLayout->addWidget(m_pView, 1);
    auto *pInputRow = new QWidget;
    pInputRow->setObjectName(QStringLiteral("inputRow"));
    auto *pInputLayout = new QHBoxLayout(pInputRow);
    pInputLayout->setContentsMargins(0, 0, 0, 0);
    pInputLayout->addWidget(pInputLabel);
    pInputLayout->addWidget(m_pInput, 1);
    pInputLayout->addWidget(m_pEndInput);
    pInputRow->setVisible(false);
    pLayout->addWidget(pInputRow);
    pLayout->addLayout(pButtons);
    resize(680, 420);
    m_pView->setFocus();

    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // The runner leads a process group of its own, so that Stop reaches whatever the program starts.
    m_process.setChildProcessModifier([] { ::setpgid(0, 0); });
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &CConsoleWnd::ReadOutput);
    connect(&m_process, &QProcess::finished, this, &CConsoleWnd::OnFinished);
}

CConsoleWnd::~CConsoleWnd()
{
    // Done here while the widgets and m_process still exist: ending the process calls OnFinished,
    // which writes to them.
    Stop();
}

bool CConsoleWnd::Start(const QString &strRunner, const QString &strWorkDir)
{
    // With file encodings on, a line that is not UTF-8 is read as Windows-1252.
    m_pOutput = std::make_shared<CConsoleOutput>(strWorkDir, CConsoleLog::kDefaultMemoryBound, FileEncoding::IsOn());
    m_pView->SetOutput(m_pOutput);
    m_process.setWorkingDirectory(strWorkDir);
    m_process.start(strRunner, ToolCommand::RunnerArguments(m_command), QIODevice::ReadWrite | QIODevice::Unbuffered);
    if (!m_process.waitForStarted())
        return false;
    m_nGroup = m_process.processId();
    m_pStop->setEnabled(true);
    if (ToolSettings::IsOn(ToolSettings::RunInput)) {
        findChild<QWidget *>(QStringLiteral("inputRow"))->setVisible(true);
        m_pInput->setFocus();
    } else {
        // A program that reads its input gets an end of file instead of waiting for it.
        m_process.closeWriteChannel();
    }
    return true;
}

void CConsoleWnd::ShowEnded(std::shared_ptr<CConsoleOutput> pOutput, const QString &strStatus)
{
    m_pOutput = std::move(pOutput);
    m_pView->SetOutput(m_pOutput);
    m_pView->SetCurrentLine(m_pOutput->LineCount() - 1);
    m_pStatus->setText(strStatus);
}

bool CConsoleWnd::IsRunning() const
{
    return m_process.state() != QProcess::NotRunning;
}

void CConsoleWnd::SignalGroup(int nSignal)
{
    if (m_nGroup > 0)
        ::kill(-pid_t(m_nGroup), nSignal);
}

void CConsoleWnd::Stop()
{
    if (!IsRunning())
        return;
    m_bStopped = true;
    SignalGroup(SIGKILL);
    m_process.kill();
    m_process.waitForFinished(-1);
}

void CConsoleWnd::RequestStop()
{
    if (!ToolSettings::IsOn(ToolSettings::RunGentleStop)) {
        Stop();
        return;
    }
    if (!IsRunning() || m_killTimer.isActive())
        return;
    m_bStopped = true;
    SignalGroup(SIGTERM);
    m_killTimer.start();
    m_pStatus->setText(QStringLiteral("Stopping..."));
}

void CConsoleWnd::SendInput(const QString &strLine)
{
    if (IsRunning() && m_process.isWritable())
        m_process.write(strLine.toLocal8Bit() + '\n');
}

void CConsoleWnd::EndInput()
{
    if (IsRunning())
        m_process.closeWriteChannel();
    m_pInput->setEnabled(false);
    m_pEndInput->setEnabled(false);
}

bool CConsoleWnd::eventFilter(QObject *pObject, QEvent *pEvent)
{
    if (pObject == m_pInput && pEvent->type() == QEvent::KeyPress) {
        const auto *pKey = static_cast<QKeyEvent *>(pEvent);
        if (pKey->key() == Qt::Key_D && pKey->modifiers() == Qt::ControlModifier) {
            EndInput();
            return true;
        }
    }
    return QDialog::eventFilter(pObject, pEvent);
}

QString CConsoleWnd::Output() const
{
    return m_pOutput->Text();
}

QString CConsoleWnd::Status() const
{
    return m_pStatus->text();
}

qint64 CConsoleWnd::LineCount() const
{
    return m_pOutput->LineCount();
}

QString CConsoleWnd::ShownLine(qint64 nLine) const
{
    return m_pOutput->ShownLine(nLine);
}

bool CConsoleWnd::IsLink(qint64 nLine) const
{
    return m_pOutput->IsLink(nLine);
}

void CConsoleWnd::SetCurrentLine(qint64 nLine)
{
    m_pView->SetCurrentLine(nLine);
}

void CConsoleWnd::reject()
{
    if (IsRunning() && ToolSettings::IsOn(ToolSettings::RunGentleStop)) {
        if (CPrompt::MessageBox(QStringLiteral("The tool is still running. Stop it and close the console window?"),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Question) != QMessageBox::Yes)
            return;
        m_bCloseWhenEnded = true;
        RequestStop();
        return;
    }
    Stop();
    QDialog::reject();
}

void CConsoleWnd::ReadOutput()
{
    const QByteArray data = m_process.readAllStandardOutput();
    if (data.isEmpty())
        return;
    m_pOutput->Append(data);
    m_pView->OutputChanged();
}

bool CConsoleWnd::FollowLine(qint64 nLine)
{
    return ToolErrorMarks::FollowLine(*m_pOutput, nLine);
}

void CConsoleWnd::SaveOutput()
{
    ConsoleRunner::SaveOutput(*m_pOutput);
}

void CConsoleWnd::OnFinished(int nExitCode, QProcess::ExitStatus nStatus)
{
    m_killTimer.stop();
    // What the program left running in its group ends with it.
    SignalGroup(SIGKILL);
    ReadOutput();
    m_pOutput->Finish();
    m_pView->OutputChanged();
    m_pStop->setEnabled(false);
    m_pInput->setEnabled(false);
    m_pEndInput->setEnabled(false);
    m_bSignalled = nStatus == QProcess::CrashExit;
    m_nExitCode = nExitCode;
    QString strStatus =
        ExitText::Status(m_bStopped, m_bSignalled, nExitCode, ToolSettings::IsOn(ToolSettings::RunGentleStop));
    if (!m_pOutput->Log().SpillError().isEmpty())
        strStatus += QStringLiteral(" The output is kept in memory: %1").arg(m_pOutput->Log().SpillError());
    m_pStatus->setText(strStatus);
    emit Ended();
    if (m_bCloseWhenEnded)
        QDialog::reject();
    else if (!m_bStopped && !m_bSignalled && nExitCode == 0 && ToolSettings::IsOn(ToolSettings::RunCloseOnSuccess))
        accept();
}
