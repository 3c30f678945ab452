#include "tools/ui/ConsoleWnd.h"
#include "base/FileBytes.h"
#include "frame/Document.h"
#include "frame/Prompt.h"
#include "frame/WinApp.h"
#include "editor/ui/EditorView.h"
#include "tools/core/ConsoleOutput.h"
#include "tools/ui/ConsoleOutputView.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <csignal>
#include <unistd.h>

CConsoleWnd::CConsoleWnd(const CToolCommand &command, QWidget *pParent)
    : QDialog(pParent), m_command(command), m_pOutput(std::make_shared<CConsoleOutput>(QDir::currentPath())),
      m_pView(new CConsoleOutputView), m_pStatus(new QLabel(QStringLiteral("Running..."))),
      m_pStop(new QPushButton(QStringLiteral("&Stop")))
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
    for (QPushButton *pButton : {m_pStop, pSave, pClose})
        pButton->setAutoDefault(false);
    connect(m_pStop, &QPushButton::clicked, this, &CConsoleWnd::Stop);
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
    Stop();
}

bool CConsoleWnd::Start(const QString &strRunner, const QString &strWorkDir)
{
    m_pOutput = std::make_shared<CConsoleOutput>(strWorkDir);
    m_pView->SetOutput(m_pOutput);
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
    CErrorLocation location;
    QString strPath;
    CWinApp *pApp = CWinApp::Get();
    if (!pApp || !m_pOutput->Location(nLine, &location, &strPath))
        return false;
    const CDocument *pDoc = pApp->OpenDocumentFile(strPath);
    auto *pView = pDoc ? dynamic_cast<CEditorView *>(pDoc->GetFirstView()) : nullptr;
    if (!pView)
        return false;
    const int nEditorLine = location.m_nLine - 1;
    // The column is kept inside the line (its line end not counted).
    QString strText = pView->text(nEditorLine);
    while (strText.endsWith(QLatin1Char('\n')) || strText.endsWith(QLatin1Char('\r')))
        strText.chop(1);
    pView->setCursorPosition(nEditorLine, qBound(0, location.m_nColumn - 1, int(strText.size())));
    pView->ensureLineVisible(nEditorLine);
    return true;
}

void CConsoleWnd::SaveOutput()
{
    const QString strPath = CPrompt::GetSaveFileName(QStringLiteral("Save Output"),
                                                     QDir(m_pOutput->WorkDir()).filePath(QStringLiteral("output.txt")),
                                                     QStringLiteral("Text files (*.txt);;All files (*)"));
    if (strPath.isEmpty())
        return;
    QString strError;
    if (!FileBytes::SaveFileSafely(strPath, m_pOutput->Log().All(), &strError))
        CPrompt::MessageBox(strError, QMessageBox::Ok, QMessageBox::Warning);
}

void CConsoleWnd::OnFinished(int nExitCode, QProcess::ExitStatus nStatus)
{
    ReadOutput();
    m_pOutput->Finish();
    m_pView->OutputChanged();
    m_pStop->setEnabled(false);
    QString strStatus;
    if (m_bStopped)
        strStatus = QStringLiteral("Stopped.");
    else if (nStatus == QProcess::CrashExit)
        strStatus = QStringLiteral("The program was ended abnormally.");
    else
        strStatus = QStringLiteral("Ended with exit status %1.").arg(nExitCode);
    if (!m_pOutput->Log().SpillError().isEmpty())
        strStatus += QStringLiteral(" The output is kept in memory: %1").arg(m_pOutput->Log().SpillError());
    m_pStatus->setText(strStatus);
    emit Ended();
}
