/*
 * Shows the recovery entries in a three-column table and reports the user's choice in two parts:
 * the dialog result says what to do, and Selected says with which entries. The constructor copies
 * the list and fills one row per entry in the same order, and that shared index is what ties a
 * check box to its entry afterwards. The dialog itself restores and deletes nothing; the caller
 * reads the result and then Selected while the dialog object still exists.
 */
#include "app/RecoverDlg.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

CRecoverDlg::CRecoverDlg(const QList<CRecoveryEntry> &listEntries, QWidget *pParent)
    : QDialog(pParent), m_listEntries(listEntries), m_pTable(new QTableWidget(int(listEntries.size()), 3, this))
{
    setWindowTitle(QStringLiteral("Recover Unsaved Work"));
    setObjectName(QStringLiteral("CRecoverDlg"));
    auto *pText =
        new QLabel(QStringLiteral("Tarnbeck did not close normally. These documents had unsaved changes:"), this);
    pText->setWordWrap(true);
    m_pTable->setObjectName(QStringLiteral("documents"));
    m_pTable->setHorizontalHeaderLabels({QStringLiteral("Document"), QStringLiteral("Time"), QStringLiteral("Size")});
    m_pTable->verticalHeader()->hide();
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QLocale locale;
    for (int nRow = 0; nRow < m_listEntries.size(); ++nRow) {
        const CRecoveryEntry &entry = m_listEntries.at(nRow);
        // An entry without a path belongs to an untitled document: a title of Text1 shows as Text1
        // (untitled).
        const QString strName = entry.m_strPath.isEmpty() ? QStringLiteral("%1 (untitled)").arg(entry.m_strTitle)
                                                          : QDir::toNativeSeparators(entry.m_strPath);
        auto *pName = new QTableWidgetItem(strName);
        // A check box shows when the item has a check state, and the user can change it through
        // the user-checkable flag.
        pName->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        pName->setCheckState(Qt::Checked);
        pName->setToolTip(strName);
        m_pTable->setItem(nRow, 0, pName);
        m_pTable->setItem(nRow, 1,
                          new QTableWidgetItem(locale.toString(entry.m_time.toLocalTime(), QLocale::ShortFormat)));
        m_pTable->setItem(nRow, 2, new QTableWidgetItem(locale.formattedDataSize(entry.m_nSize)));
    }
    m_pTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_pTable->resizeColumnToContents(1);
    m_pTable->resizeColumnToContents(2);

    auto *pButtons = new QDialogButtonBox(this);
    QPushButton *pRestore = pButtons->addButton(QStringLiteral("&Restore Selected"), QDialogButtonBox::AcceptRole);
    QPushButton *pDiscard = pButtons->addButton(QStringLiteral("&Discard Selected"), QDialogButtonBox::DestructiveRole);
    QPushButton *pLater = pButtons->addButton(QStringLiteral("&Later"), QDialogButtonBox::RejectRole);
    pRestore->setObjectName(QStringLiteral("restore"));
    pDiscard->setObjectName(QStringLiteral("discard"));
    pLater->setObjectName(QStringLiteral("later"));
    pRestore->setDefault(true);
    // The two actions need results of their own: 2 and 3 differ from QDialog's 0 for rejected and
    // 1 for accepted.
    connect(pRestore, &QPushButton::clicked, this, [this]() { done(Restore); });
    connect(pDiscard, &QPushButton::clicked, this, [this]() { done(Discard); });
    // Reject gives 0, the value of Later, so this button and the Escape key end the dialog the
    // same way.
    connect(pLater, &QPushButton::clicked, this, &QDialog::reject);

    auto *pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pText);
    pLayout->addWidget(m_pTable);
    pLayout->addWidget(pButtons);
    resize(620, 320);
}

int CRecoverDlg::RowCount() const
{
    return m_pTable->rowCount();
}

QString CRecoverDlg::RowText(int nRow, int nColumn) const
{
    const QTableWidgetItem *pItem = m_pTable->item(nRow, nColumn);
    return pItem ? pItem->text() : QString();
}

// A row out of range has no item and counts as not checked.
bool CRecoverDlg::IsChecked(int nRow) const
{
    const QTableWidgetItem *pItem = m_pTable->item(nRow, 0);
    return pItem && pItem->checkState() == Qt::Checked;
}

void CRecoverDlg::SetChecked(int nRow, bool bChecked)
{
    if (QTableWidgetItem *pItem = m_pTable->item(nRow, 0))
        pItem->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
}

// Keeps the order of the rows; with nothing checked the list is empty.
QList<CRecoveryEntry> CRecoverDlg::Selected() const
{
    QList<CRecoveryEntry> list;
    for (int nRow = 0; nRow < m_listEntries.size(); ++nRow)
        if (IsChecked(nRow))
            list.append(m_listEntries.at(nRow));
    return list;
}
