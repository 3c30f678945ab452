/*
 * Runs one background search at a time and turns what it finds into rows of a tree. Start puts a
 * run record at the front of m_listRuns and keeps the search in m_pSearch. Poll, called by timer
 * ticks and by queued calls from the workers, moves results from the search into that record and,
 * when the record is the one shown, into the tree. While m_pSearch is set it belongs to
 * m_listRuns.first(), and Stop and Poll rely on that. Rows carry indexes into the shown run's
 * files, so the tree and m_nShown have to change together.
 */
#include "search/ui/SearchResultsPane.h"
#include "frame/PaneDock.h"
#include "frame/Prompt.h"
#include "search/ui/SearchEditors.h"
#include "search/ui/SearchHitDelegate.h"

#include <QComboBox>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString kDockName = QStringLiteral("SearchResults");
// How often the window takes in what the workers found.
constexpr int kPollMs = 25;
} // namespace

CSearchResultsPane::CSearchResultsPane(QWidget *pParent)
    : QWidget(pParent), m_pRuns(new QComboBox), m_pTree(new QTreeWidget), m_pStatus(new QLabel),
      m_pStop(new QPushButton(QStringLiteral("S&top")))
{
    m_pRuns->setObjectName(QString::number(IdRuns));
    m_pRuns->setAccessibleName(QStringLiteral("Searches"));
    m_pRuns->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_pRuns->setMinimumContentsLength(16);
    m_pTree->setObjectName(QString::number(IdTree));
    m_pTree->setAccessibleName(QStringLiteral("Search results"));
    m_pTree->setHeaderHidden(true);
    m_pTree->setUniformRowHeights(true);
    m_pTree->setItemDelegate(new CSearchHitDelegate(m_pTree));
    m_pStatus->setObjectName(QString::number(IdStatus));
    m_pStatus->setTextFormat(Qt::PlainText);
    m_pStatus->setWordWrap(true);
    m_pStop->setObjectName(QString::number(IdStop));
    m_pStop->setEnabled(false);
    auto *pLabel = new QLabel(QStringLiteral("Sea&rch:"));
    pLabel->setBuddy(m_pRuns);
    auto *pTop = new QHBoxLayout;
    pTop->addWidget(pLabel);
    pTop->addWidget(m_pRuns, 1);
    pTop->addWidget(m_pStop);
    auto *pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(2, 2, 2, 2);
    pLayout->addLayout(pTop);
    pLayout->addWidget(m_pTree, 1);
    pLayout->addWidget(m_pStatus);

    m_timer.setInterval(kPollMs);
    connect(&m_timer, &QTimer::timeout, this, &CSearchResultsPane::Poll);
    connect(m_pStop, &QPushButton::clicked, this, &CSearchResultsPane::Stop);
    connect(m_pRuns, &QComboBox::currentIndexChanged, this, &CSearchResultsPane::ShowRun);
    connect(m_pTree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *pItem) { OpenItem(pItem); });
}

// Calls the search's own Stop, not the pane's, so that no Finished signal goes out during
// destruction. The searches in m_listEnding were told to stop before they were put there.
CSearchResultsPane::~CSearchResultsPane()
{
    // No worker calls in from here on.
    if (m_pSearch)
        m_pSearch->Stop();
}

CSearchResultsPane *CSearchResultsPane::Get()
{
    QDockWidget *pDock = PaneDock::Find(kDockName);
    return pDock ? qobject_cast<CSearchResultsPane *>(pDock->widget()) : nullptr;
}

CSearchResultsPane *CSearchResultsPane::Show()
{
    QDockWidget *pDock = PaneDock::Show(kDockName, QStringLiteral("Search Results"), Qt::BottomDockWidgetArea,
                                        [](QWidget *pParent) { return new CSearchResultsPane(pParent); });
    return pDock ? qobject_cast<CSearchResultsPane *>(pDock->widget()) : nullptr;
}

bool CSearchResultsPane::Start(const CSearchOptions &options, const QStringList &listFolders,
                               const QList<COpenText> &listOpen, const QString &strIn, bool bReplace)
{
    // Ending the old search first keeps m_pSearch and the front run a pair, and emits
    // Finished(true) for the old run. If the start below fails, the list of runs stays as it was.
    Stop();
    auto pSearch = std::make_unique<CFileSearch>(options, listFolders, listOpen);
    // What the workers find is taken in as soon as it is there (and on the timer's ticks).
    pSearch->SetNotify([this] { QMetaObject::invokeMethod(this, &CSearchResultsPane::Poll, Qt::QueuedConnection); });
    QString strError;
    if (!pSearch->Start(&strError)) {
        CPrompt::MessageBox(strError, QMessageBox::Ok, QMessageBox::Warning);
        return false;
    }
    auto pRun = std::make_shared<CSearchRun>();
    pRun->m_options = options;
    pRun->m_strIn = strIn;
    pRun->m_bReplace = bReplace;
    pRun->m_nMatchLimit = pSearch->MatchLimit();
    m_listRuns.prepend(pRun);
    while (m_listRuns.size() > kRuns)
        m_listRuns.removeLast();
    m_pSearch = std::move(pSearch);
    {
        // Clearing and refilling the list changes its current index, which would call ShowRun and
        // fill the tree once more than the explicit call below.
        const QSignalBlocker block(m_pRuns);
        m_pRuns->clear();
        for (const auto &run : std::as_const(m_listRuns))
            m_pRuns->addItem(run->Title());
    }
    ShowRun(0);
    m_pStop->setEnabled(true);
    m_timer.start();
    return true;
}

void CSearchResultsPane::Stop()
{
    if (!m_pSearch)
        return;
    m_timer.stop();
    m_pSearch->Stop();
    // The progress has to be read before the search is moved away below; the move leaves m_pSearch
    // null, which is what IsRunning tests.
    m_listRuns.first()->m_progress = m_pSearch->Progress();
    m_listRuns.first()->m_bStopped = true;
    // Its threads end by themselves, each after the file it reads.
    m_listEnding.push_back(std::move(m_pSearch));
    m_pStop->setEnabled(false);
    if (m_nShown == 0)
        m_pStatus->setText(m_listRuns.first()->StatusText());
    // Sent last, so that a slot finds IsRunning() false and the run marked as stopped.
    Q_EMIT Finished(true);
}

void CSearchResultsPane::Poll()
{
    // Destroys stopped searches whose threads have ended. This comes before the test of m_pSearch,
    // as a queued call can arrive when no search runs.
    m_listEnding.erase(std::remove_if(m_listEnding.begin(), m_listEnding.end(),
                                      [](const std::unique_ptr<CFileSearch> &p) { return p->IsFinished(); }),
                       m_listEnding.end());
    if (!m_pSearch)
        return;
    CSearchRun &run = *m_listRuns.first();
    // Taken after the progress, so that a search seen done has handed over everything.
    const CSearchProgress progress = m_pSearch->Progress();
    const QList<CFileHits> listNew = m_pSearch->TakeResults();
    // Index of the first new file: with 5 files held and 2 taken, AddFiles makes rows for 5 and 6
    // only and the rows already there stay.
    const int nFirst = int(run.m_listFiles.size());
    run.m_listFiles.append(listNew);
    run.m_progress = progress;
    if (m_nShown == 0) {
        AddFiles(m_pTree->invisibleRootItem(), run.m_listFiles, nFirst);
        m_pStatus->setText(run.StatusText());
    }
    if (!progress.m_bDone)
        return;
    m_timer.stop();
    m_pSearch.reset();
    m_pStop->setEnabled(false);
    if (m_nShown == 0) {
        AddLimitRow(run);
        m_pStatus->setText(run.StatusText());
    }
    Q_EMIT Finished(false);
}

// Adds a top-level row for each file from nFirst on, with its matches as children. FileRole holds
// the place in the whole list, and since files are only appended, rows made earlier keep pointing
// at the right file.
void CSearchResultsPane::AddFiles(QTreeWidgetItem *pRoot, const QList<CFileHits> &listFiles, int nFirst)
{
    for (int nFile = nFirst; nFile < listFiles.size(); ++nFile) {
        const CFileHits &file = listFiles.at(nFile);
        auto *pFileItem = new QTreeWidgetItem;
        if (!file.m_strError.isEmpty()) {
            pFileItem->setText(0, QStringLiteral("Not read: %1").arg(file.m_strError));
            pRoot->addChild(pFileItem);
            continue;
        }
        pFileItem->setText(0, QStringLiteral("%1 (%2)").arg(file.Name()).arg(file.m_listHits.size()));
        pFileItem->setData(0, FileRole, nFile);
        QList<QTreeWidgetItem *> listItems;
        listItems.reserve(file.m_listHits.size());
        for (int nHit = 0; nHit < file.m_listHits.size(); ++nHit) {
            const CSearchHit &hit = file.m_listHits.at(nHit);
            const QString strPrefix = QStringLiteral("%1: ").arg(hit.m_nLine);
            const QString strBefore = QString::fromUtf8(hit.m_excerpt.left(hit.m_nExcerptAt));
            const QString strMatch = QString::fromUtf8(hit.m_excerpt.mid(hit.m_nExcerptAt, hit.m_nLength));
            const QString strAfter = QString::fromUtf8(hit.m_excerpt.mid(hit.m_nExcerptAt + hit.m_nLength));
            auto *pItem = new QTreeWidgetItem;
            // A tab becomes exactly one space, so the lengths measured from the parts still fit
            // the text.
            pItem->setText(
                0, QString(strPrefix + strBefore + strMatch + strAfter).replace(QLatin1Char('\t'), QLatin1Char(' ')));
            pItem->setData(0, FileRole, nFile);
            pItem->setData(0, HitRole, nHit);
            pItem->setData(0, CSearchHitDelegate::HitStartRole, int(strPrefix.size() + strBefore.size()));
            pItem->setData(0, CSearchHitDelegate::HitLengthRole, int(strMatch.size()));
            listItems.append(pItem);
        }
        pFileItem->addChildren(listItems);
        pRoot->addChild(pFileItem);
        // A row can be expanded only once it is in a tree, hence after addChild.
        pFileItem->setExpanded(true);
    }
}

void CSearchResultsPane::AddLimitRow(const CSearchRun &run)
{
    // A run can be at its limit before its search is done. Waiting for m_bDone keeps the row from
    // being added twice, by FillTree when the run is picked and again by the last Poll.
    if (run.m_progress.m_bLimited && run.m_progress.m_bDone)
        m_pTree->addTopLevelItem(new QTreeWidgetItem(QStringList{run.LimitText()}));
}

void CSearchResultsPane::FillTree()
{
    m_pTree->clear();
    if (const CSearchRun *pRun = ShownRun()) {
        AddFiles(m_pTree->invisibleRootItem(), pRun->m_listFiles, 0);
        AddLimitRow(*pRun);
        m_pStatus->setText(pRun->StatusText());
    } else {
        m_pStatus->clear();
    }
}

void CSearchResultsPane::ShowRun(int nRun)
{
    // Also rejects the -1 that a combo box reports when it has no current entry.
    if (nRun < 0 || nRun >= m_listRuns.size())
        return;
    m_nShown = nRun;
    // When the call came from the list itself, the index is equal already; otherwise the signal is
    // blocked so that this method is not entered again.
    if (m_pRuns->currentIndex() != nRun) {
        const QSignalBlocker block(m_pRuns);
        m_pRuns->setCurrentIndex(nRun);
    }
    FillTree();
}

const CSearchRun *CSearchResultsPane::ShownRun() const
{
    return m_nShown >= 0 && m_nShown < m_listRuns.size() ? m_listRuns.at(m_nShown).get() : nullptr;
}

QString CSearchResultsPane::StatusText() const
{
    return m_pStatus->text();
}

bool CSearchResultsPane::HasResults() const
{
    const CSearchRun *pRun = ShownRun();
    if (!pRun)
        return false;
    for (const CFileHits &file : pRun->m_listFiles)
        if (!file.m_listHits.isEmpty())
            return true;
    return false;
}

bool CSearchResultsPane::Go(int nStep)
{
    // The rows in the tree's order; the current one, when it is a result, is where the step starts.
    QList<QTreeWidgetItem *> listRows;
    for (int i = 0; i < m_pTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *pFile = m_pTree->topLevelItem(i);
        for (int j = 0; j < pFile->childCount(); ++j)
            listRows.append(pFile->child(j));
    }
    if (listRows.isEmpty())
        return false;
    // indexOf gives -1 when the current item is not a result row; a step forward then starts at
    // the first result and a step back at the last. Otherwise the step wraps round: at row 0 of 5,
    // a step of -1 gives (0 - 1 + 5) % 5 = 4.
    const qsizetype nAt = listRows.indexOf(m_pTree->currentItem());
    qsizetype nNext = 0;
    if (nAt < 0)
        nNext = nStep > 0 ? 0 : listRows.size() - 1;
    else
        nNext = (nAt + nStep + listRows.size()) % listRows.size();
    QTreeWidgetItem *pItem = listRows.at(nNext);
    m_pTree->setCurrentItem(pItem);
    m_pTree->scrollToItem(pItem);
    OpenItem(pItem);
    return true;
}

void CSearchResultsPane::OpenItem(QTreeWidgetItem *pItem)
{
    const CSearchRun *pRun = ShownRun();
    // Only match rows carry HitRole: activating a file row, or the row of a file that was not
    // read, opens nothing.
    if (!pRun || !pItem || !pItem->data(0, HitRole).isValid())
        return;
    const CFileHits &file = pRun->m_listFiles.at(pItem->data(0, FileRole).toInt());
    SearchEditors::OpenAt(file, file.m_listHits.at(pItem->data(0, HitRole).toInt()));
}
