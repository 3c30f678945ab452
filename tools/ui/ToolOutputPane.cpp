#include "tools/ui/ToolOutputPane.h"
#include "frame/PaneDock.h"
#include "tools/core/ConsoleOutput.h"
#include "tools/ui/ConsoleOutputView.h"
#include "tools/ui/ConsoleRunner.h"
#include "tools/ui/ToolErrorMarks.h"

#include <QComboBox>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kDockName = QStringLiteral("ToolOutput");
} // namespace

CToolOutputPane::CToolOutputPane(QWidget *pParent)
    : QWidget(pParent), m_pRuns(new QComboBox), m_pCommand(new QLabel), m_pStatus(new QLabel),
      m_pView(new CConsoleOutputView)
{
    m_pRuns->setObjectName(QString::number(IdRuns));
    m_pRuns->setAccessibleName(QStringLiteral("Runs"));
    m_pRuns->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_pRuns->setMinimumContentsLength(12);
    m_pCommand->setObjectName(QString::number(IdCommand));
    m_pCommand->setTextFormat(Qt::PlainText);
    m_pCommand->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pCommand->setWordWrap(true);
    m_pStatus->setObjectName(QString::number(IdStatus));
    m_pStatus->setTextFormat(Qt::PlainText);
    m_pView->setObjectName(QString::number(IdOutput));
    m_pView->setAccessibleName(QStringLiteral("Tool output"));
    auto *pSave = new QPushButton(QStringLiteral("Save &Output..."));
    pSave->setObjectName(QString::number(IdSave));
    auto *pRunsLabel = new QLabel(QStringLiteral("&Run:"));
    pRunsLabel->setBuddy(m_pRuns);

    auto *pTop = new QHBoxLayout;
    pTop->addWidget(pRunsLabel);
    pTop->addWidget(m_pRuns, 1);
    pTop->addWidget(pSave);
    auto *pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(2, 2, 2, 2);
    pLayout->addLayout(pTop);
    pLayout->addWidget(m_pCommand);
    pLayout->addWidget(m_pView, 1);
    pLayout->addWidget(m_pStatus);

    connect(m_pRuns, &QComboBox::currentIndexChanged, this, &CToolOutputPane::ShowRun);
    connect(m_pView, &CConsoleOutputView::LineActivated, this, &CToolOutputPane::FollowLine);
    connect(pSave, &QPushButton::clicked, this, &CToolOutputPane::SaveOutput);
}

CToolOutputPane *CToolOutputPane::Get()
{
    QDockWidget *pDock = PaneDock::Find(kDockName);
    return pDock ? qobject_cast<CToolOutputPane *>(pDock->widget()) : nullptr;
}

CToolOutputPane *CToolOutputPane::Show()
{
    QDockWidget *pDock = PaneDock::Show(kDockName, QStringLiteral("Tool Output"), Qt::LeftDockWidgetArea,
                                        [](QWidget *pParent) { return new CToolOutputPane(pParent); });
    return pDock ? qobject_cast<CToolOutputPane *>(pDock->widget()) : nullptr;
}

void CToolOutputPane::AddRun(const QString &strCommand, const QString &strStatus,
                             std::shared_ptr<CConsoleOutput> pOutput)
{
    m_listRuns.prepend({strCommand, strStatus, std::move(pOutput)});
    while (m_listRuns.size() > kRuns)
        m_listRuns.removeLast();
    const QSignalBlocker block(m_pRuns);
    m_pRuns->clear();
    for (const CRun &run : std::as_const(m_listRuns))
        m_pRuns->addItem(run.m_strCommand);
    m_pRuns->setCurrentIndex(0);
    ShowRun(0);
}

void CToolOutputPane::ShowRun(int nRun)
{
    if (nRun < 0 || nRun >= m_listRuns.size())
        return;
    const CRun &run = m_listRuns.at(nRun);
    if (m_pRuns->currentIndex() != nRun)
        m_pRuns->setCurrentIndex(nRun);
    m_pCommand->setText(run.m_strCommand);
    m_pStatus->setText(run.m_strStatus);
    m_pView->SetOutput(run.m_pOutput);
    m_pView->SetCurrentLine(0);
}

QString CToolOutputPane::CommandText() const
{
    return m_pCommand->text();
}

QString CToolOutputPane::StatusText() const
{
    return m_pStatus->text();
}

QString CToolOutputPane::Output() const
{
    const int nRun = m_pRuns->currentIndex();
    return nRun < 0 ? QString() : m_listRuns.at(nRun).m_pOutput->Text();
}

void CToolOutputPane::FollowLine(qint64 nLine)
{
    const int nRun = m_pRuns->currentIndex();
    if (nRun >= 0)
        ToolErrorMarks::FollowLine(*m_listRuns.at(nRun).m_pOutput, nLine);
}

void CToolOutputPane::SaveOutput()
{
    const int nRun = m_pRuns->currentIndex();
    if (nRun >= 0)
        ConsoleRunner::SaveOutput(*m_listRuns.at(nRun).m_pOutput);
}
