/*
 * Shows a child process's output live, or the kept text of an ended run, and turns lines that name
 * a file into links. Start launches the runner; its signals then drive ReadOutput, which appends
 * text and has MarkLinks look at the new complete lines, and OnFinished, which sets the final
 * status. Closing, destroying and the Stop button all go through Stop, which returns only when the
 * process has ended. ShowEnded takes the place of Start and needs no process.
 */
#include "tools/ui/ConsoleWnd.h"
#include "app/frame/Document.h"
#include "app/frame/WinApp.h"
#include "editor/ui/EditorView.h"
#include "tools/core/ErrorLocation.h"

#include <QDir>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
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
    // Nothing can be stopped until Start succeeds, and in a window filled by ShowEnded the button
    // stays disabled.
    m_pStop->setEnabled(false);
    auto *pClose = new QPushButton(QStringLiteral("Close"));
    pClose->setObjectName(QString::number(IdClose));
    // Enter on an output line follows it; it never presses a button.
    m_pStop->setAutoDefault(false);
    pClose->setAutoDefault(false);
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

    // Errors and normal output arrive as one stream, so ReadOutput needs to read only standard
    // output.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // The runner leads a process group of its own, so that Stop reaches whatever the program starts.
    m_process.setChildProcessModifier([] { ::setpgid(0, 0); });
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &CConsoleWnd::ReadOutput);
    connect(&m_process, &QProcess::finished, this, &CConsoleWnd::OnFinished);
    // Keys arrive at the text field but mouse events at its viewport, so eventFilter has to watch
    // both.
    m_pOutput->installEventFilter(this);
    m_pOutput->viewport()->installEventFilter(this);
}

CConsoleWnd::~CConsoleWnd()
{
    // Done here while the widgets and m_process still exist: ending the process calls OnFinished,
    // which writes to them.
    Stop();
}

bool CConsoleWnd::Start(const QString &strRunner, const QString &strWorkDir)
{
    m_strWorkDir = strWorkDir;
    m_process.setWorkingDirectory(strWorkDir);
    m_process.start(strRunner, ToolCommand::RunnerArguments(m_command), QIODevice::ReadWrite | QIODevice::Unbuffered);
    if (!m_process.waitForStarted())
        return false;
    // The child makes itself a group leader before the runner is executed, so its process id is
    // also the group id that Stop signals.
    m_nGroup = m_process.processId();
    // A program that reads its input gets an end of file instead of waiting for it.
    m_process.closeWriteChannel();
    m_pStop->setEnabled(true);
    return true;
}

void CConsoleWnd::ShowEnded(const QString &strOutput, const QString &strStatus, const QString &strWorkDir)
{
    m_strWorkDir = strWorkDir;
    m_pOutput->setPlainText(strOutput);
    m_pOutput->moveCursor(QTextCursor::End);
    m_pStatus->setText(strStatus);
    // MarkLinks starts again from the first line, and with no process running it takes the last
    // line as complete too.
    m_nMarkedLines = 0;
    MarkLinks();
}

bool CConsoleWnd::IsRunning() const
{
    return m_process.state() != QProcess::NotRunning;
}

void CConsoleWnd::Stop()
{
    if (!IsRunning())
        return;
    // Set before the kill, because OnFinished runs during the wait below and chooses its status
    // text by this flag.
    m_bStopped = true;
    // A negative id addresses the whole group. Zero has to be kept out, since kill(0) would signal
    // this program's own group.
    if (m_nGroup > 0)
        ::kill(-pid_t(m_nGroup), SIGKILL);
    m_process.kill();
    // No time limit: callers rely on the process having ended, and on the final output having been
    // read, when Stop returns.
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
    // The decoder keeps its state between reads, so a character whose bytes are split over two
    // chunks appears once the rest arrives; until then the text may be empty.
    const QString strText = m_decoder.decode(m_process.readAllStandardOutput());
    if (strText.isEmpty())
        return;
    // The user may have clicked or selected elsewhere; moving to the end first keeps new text from
    // landing there or replacing the selection. The second move scrolls it into view.
    m_pOutput->moveCursor(QTextCursor::End);
    m_pOutput->insertPlainText(strText);
    m_pOutput->moveCursor(QTextCursor::End);
    MarkLinks();
}

void CConsoleWnd::MarkLinks()
{
    QTextDocument *pDoc = m_pOutput->document();
    // The last block is still being written (or empty) unless the program has ended.
    const int nComplete = IsRunning() ? pDoc->blockCount() - 1 : pDoc->blockCount();
    QTextCharFormat link;
    link.setFontUnderline(true);
    link.setForeground(palette().link());
    CErrorLocation location;
    for (; m_nMarkedLines < nComplete; ++m_nMarkedLines) {
        const QTextBlock block = pDoc->findBlockByNumber(m_nMarkedLines);
        if (!ErrorLocation::Parse(block.text(), &location))
            continue;
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(link);
    }
}

bool CConsoleWnd::FollowLine(const QString &strLine)
{
    CErrorLocation location;
    CWinApp *pApp = CWinApp::Get();
    if (!pApp || !ErrorLocation::Parse(strLine, &location))
        return false;
    // Relative names count from the folder the run used, which ShowEnded restores for a kept run.
    const CDocument *pDoc = pApp->OpenDocumentFile(QDir(m_strWorkDir).absoluteFilePath(location.m_strFile));
    auto *pView = pDoc ? dynamic_cast<CEditorView *>(pDoc->GetFirstView()) : nullptr;
    if (!pView)
        return false;
    pView->setCursorPosition(location.m_nLine - 1, 0);
    pView->ensureLineVisible(location.m_nLine - 1);
    return true;
}

bool CConsoleWnd::eventFilter(QObject *pObject, QEvent *pEvent)
{
    if (pObject == m_pOutput->viewport() && pEvent->type() == QEvent::MouseButtonRelease) {
        const auto *pMouse = static_cast<QMouseEvent *>(pEvent);
        // A release that ends a drag leaves a selection, which is meant for copying and follows no
        // link.
        if (pMouse->button() == Qt::LeftButton && !m_pOutput->textCursor().hasSelection())
            FollowLine(m_pOutput->cursorForPosition(pMouse->position().toPoint()).block().text());
    } else if (pObject == m_pOutput && pEvent->type() == QEvent::KeyPress) {
        const int nKey = static_cast<QKeyEvent *>(pEvent)->key();
        // Enter is swallowed only when a file was opened; otherwise the event takes its normal
        // way.
        if ((nKey == Qt::Key_Return || nKey == Qt::Key_Enter) && FollowLine(m_pOutput->textCursor().block().text()))
            return true;
    }
    return QDialog::eventFilter(pObject, pEvent);
}

void CConsoleWnd::OnFinished(int nExitCode, QProcess::ExitStatus nStatus)
{
    ReadOutput();
    // Needed even after ReadOutput, which returns early when no text is left: only now does the
    // last line count as complete.
    MarkLinks();
    m_pStop->setEnabled(false);
    // Tested first, because a process killed by Stop also reports CrashExit.
    if (m_bStopped)
        m_pStatus->setText(QStringLiteral("Stopped."));
    else if (nStatus == QProcess::CrashExit)
        m_pStatus->setText(QStringLiteral("The program was ended abnormally."));
    else
        m_pStatus->setText(QStringLiteral("Ended with exit status %1.").arg(nExitCode));
    emit Ended();
}
