#include "tools/ui/ConsoleWnd.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <csignal>
#include <unistd.h>

CConsoleWnd::CConsoleWnd(const CToolCommand &command, QWidget *pParent)
    : QDialog(pParent), m_command(command), m_decoder(QStringDecoder::System), m_pOutput(new QPlainTextEdit),
      m_pStatus(new QLabel(QStringLiteral("Running..."))), m_pStop(new QPushButton(QStringLiteral("&Stop")))
{
    setWindowTitle(QStringLiteral("Console"));
    auto *pCommand = new QLabel(command.m_strShown);
    pCommand->setTextFormat(Qt::PlainText);
    pCommand->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pCommand->setWordWrap(true);
    m_pOutput->setObjectName(QString::number(IdOutput));
    m_pOutput->setReadOnly(true);
    m_pOutput->setMaximumBlockCount(20000);
    m_pOutput->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_pOutput->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_pStatus->setObjectName(QString::number(IdStatus));
    m_pStop->setObjectName(QString::number(IdStop));
    m_pStop->setEnabled(false);
    auto *pClose = new QPushButton(QStringLiteral("Close"));
    pClose->setObjectName(QString::number(IdClose));
    connect(m_pStop, &QPushButton::clicked, this, &CConsoleWnd::Stop);
    connect(pClose, &QPushButton::clicked, this, &CConsoleWnd::reject);

    auto *pButtons = new QHBoxLayout;
    pButtons->addWidget(m_pStatus, 1);
    pButtons->addWidget(m_pStop);
    pButtons->addWidget(pClose);
    auto *pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pCommand);
    pLayout->addWidget(m_pOutput, 1);
    pLayout->addLayout(pButtons);
    resize(680, 420);

    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // The runner leads a process group of its own, so that Stop reaches whatever the program starts.
    m_process.setChildProcessModifier([] { ::setpgid(0, 0); });
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &CConsoleWnd::ReadOutput);
    connect(&m_process, &QProcess::finished, this, &CConsoleWnd::OnFinished);
}

CConsoleWnd::~CConsoleWnd()
{
    Stop();
}

bool CConsoleWnd::Start(const QString &strRunner, const QString &strWorkDir)
{
    m_process.setWorkingDirectory(strWorkDir);
    m_process.start(strRunner, ToolCommand::RunnerArguments(m_command), QIODevice::ReadWrite | QIODevice::Unbuffered);
    if (!m_process.waitForStarted())
        return false;
    m_nGroup = m_process.processId();
    // A program that reads its input gets an end of file instead of waiting for it.
    m_process.closeWriteChannel();
    m_pStop->setEnabled(true);
    return true;
}

bool CConsoleWnd::IsRunning() const
{
    return m_process.state() != QProcess::NotRunning;
}

void CConsoleWnd::Stop()
{
    if (!IsRunning())
        return;
    m_bStopped = true;
    if (m_nGroup > 0)
        ::kill(-pid_t(m_nGroup), SIGKILL);
    m_process.kill();
    m_process.waitForFinished(-1);
}

QString CConsoleWnd::Output() const
{
    return m_pOutput->toPlainText();
}

QString CConsoleWnd::Status() const
{
    return m_pStatus->text();
}

void CConsoleWnd::reject()
{
    Stop();
    QDialog::reject();
}

void CConsoleWnd::ReadOutput()
{
    const QString strText = m_decoder.decode(m_process.readAllStandardOutput());
    if (strText.isEmpty())
        return;
    m_pOutput->moveCursor(QTextCursor::End);
    m_pOutput->insertPlainText(strText);
    m_pOutput->moveCursor(QTextCursor::End);
}

void CConsoleWnd::OnFinished(int nExitCode, QProcess::ExitStatus nStatus)
{
    ReadOutput();
    m_pStop->setEnabled(false);
    if (m_bStopped)
        m_pStatus->setText(QStringLiteral("Stopped."));
    else if (nStatus == QProcess::CrashExit)
        m_pStatus->setText(QStringLiteral("The program was ended abnormally."));
    else
        m_pStatus->setText(QStringLiteral("Ended with exit status %1.").arg(nExitCode));
    emit Ended();
}
