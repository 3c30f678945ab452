/*
 * Shows the matches of a run as rows with check boxes under their files, and gives back which ones
 * stayed checked. The constructor stores in each row the places of its file and hit in the run,
 * and CheckedHits sorts them back into one list for each file. The dialog holds the run by
 * reference, so the run must outlive it and keep its files and hits in place.
 */
#include "search/ui/ReplacePreviewDlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Where a hit's row keeps its file's index and its own index in the run, in column 0; the file
// rows carry neither.
enum : int { FileRole = Qt::UserRole + 1, HitRole };

// Decodes a line for display, each tab as one space. Only the shown text changes, not the hit's
// bytes.
QString Shown(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes).replace(QLatin1Char('\t'), QLatin1Char(' '));
}
} // namespace

CReplacePreviewDlg::CReplacePreviewDlg(const CSearchRun &run, QWidget *pParent)
    : QDialog(pParent), m_pTree(new QTreeWidget), m_run(run)
{
    setWindowTitle(QStringLiteral("Replace in Files"));
    m_pTree->setHeaderLabels({QStringLiteral("Line"), QStringLiteral("Before"), QStringLiteral("After")});
    m_pTree->setAccessibleName(QStringLiteral("Matches to replace"));
    m_pTree->setUniformRowHeights(true);
    int nMatches = 0;
    for (int nFile = 0; nFile < run.m_listFiles.size(); ++nFile) {
        const CFileHits &file = run.m_listFiles.at(nFile);
        // A file without hits gets no row, so a row's position can differ from the file's index:
        // if file 0 has none, the top row belongs to file 1. That is why the index is stored in
        // the rows.
        if (file.m_listHits.isEmpty())
            continue;
        auto *pFileItem = new QTreeWidgetItem(m_pTree, {file.Name()});
        // With the automatic tristate the file's box follows its hits, partly checked when they
        // differ, and a click on it sets them all.
        pFileItem->setFlags(pFileItem->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
        pFileItem->setFirstColumnSpanned(true);
        for (int nHit = 0; nHit < file.m_listHits.size(); ++nHit) {
            const CSearchHit &hit = file.m_listHits.at(nHit);
            QByteArray after = hit.m_excerpt;
            // The match is replaced inside its excerpt by byte position: "a cat sat" with the
            // match at 2, length 3, and "dog" gives "a dog sat". Each row shows its own
            // replacement alone, so two matches on one line give two rows, each with the other
            // match unchanged.
            after.replace(hit.m_nExcerptAt, hit.m_nLength, hit.m_replacement);
            auto *pItem =
                new QTreeWidgetItem(pFileItem, {QString::number(hit.m_nLine), Shown(hit.m_excerpt), Shown(after)});
            pItem->setFlags(pItem->flags() | Qt::ItemIsUserCheckable);
            pItem->setCheckState(0, Qt::Checked);
            pItem->setData(0, FileRole, nFile);
            pItem->setData(0, HitRole, nHit);
            ++nMatches;
        }
        pFileItem->setExpanded(true);
    }
    m_pTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto *pButtons = new QDialogButtonBox;
    m_pReplace = pButtons->addButton(QStringLiteral("&Replace"), QDialogButtonBox::AcceptRole);
    m_pReplace->setDefault(true);
    pButtons->addButton(QDialogButtonBox::Cancel);
    auto *pLayout = new QVBoxLayout(this);
    QString strIntro = QStringLiteral("Replace \"%1\" with \"%2\": %3 matches. Uncheck those to keep.")
                           .arg(run.m_options.m_strFind, run.m_options.m_strReplace)
                           .arg(nMatches);
    // A search that stopped at its limit found only some of the matches: those after are not replaced.
    if (run.m_progress.m_bLimited)
        strIntro += QStringLiteral("\n%1 The matches after them are left as they are.").arg(run.LimitText());
    m_pIntro = new QLabel(strIntro);
    pLayout->addWidget(m_pIntro);
    pLayout->addWidget(m_pTree, 1);
    pLayout->addWidget(pButtons);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(760, 420);
}

QList<QList<int>> CReplacePreviewDlg::CheckedHits() const
{
    // One list for each file of the run, those without rows included, so the positions fit the run
    // as Replace expects.
    QList<QList<int>> list(m_run.m_listFiles.size());
    for (int i = 0; i < m_pTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *pFile = m_pTree->topLevelItem(i);
        for (int j = 0; j < pFile->childCount(); ++j) {
            QTreeWidgetItem *pItem = pFile->child(j);
            // The rows are visited in the order they were added, so the hits of a file keep their
            // order in the run; Apply refuses hits that go backwards.
            if (pItem->checkState(0) == Qt::Checked)
                list[pItem->data(0, FileRole).toInt()].append(pItem->data(0, HitRole).toInt());
        }
    }
    return list;
}
