/*
 * Builds the dialog around a path box and a folder tree and keeps the two in step. A folder
 * selected in the tree is written into the box, and "->" opens the tree at the text of the box.
 * The tree is filled at the first show, after the caller has set the start values, and OK copies
 * the box into m_strPath.
 */
#include "panes/ui/ChooseDirDlg.h"
#include "panes/ui/FolderTreeCtrl.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

CChooseDirDlg::CChooseDirDlg(QWidget *pParent) : QDialog(pParent), m_pPath(new QComboBox), m_pTree(new CFolderTreeCtrl)
{
    setWindowTitle(QStringLiteral("Choose Directory"));
    setWindowIcon(QApplication::windowIcon());

    m_pPath->setObjectName(QStringLiteral("1006"));
    m_pPath->setEditable(true);
    // Enter in an editable combo box would otherwise add the typed text to its list.
    m_pPath->setInsertPolicy(QComboBox::NoInsert);
    m_pPath->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pTree->setObjectName(QStringLiteral("1002"));
    auto *pGo = new QPushButton(QStringLiteral("->"));
    pGo->setObjectName(QStringLiteral("1012"));
    // Without this the button could become the one that Enter presses while it has the focus.
    pGo->setAutoDefault(false);
    connect(pGo, &QPushButton::clicked, this, &CChooseDirDlg::OnGo);
    connect(m_pTree, &CFolderTreeCtrl::FolderSelected, this, &CChooseDirDlg::OnFolderSelected);

    auto *pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // accept is virtual, so OK runs the override below, which stores the path first.
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *pPathRow = new QHBoxLayout;
    pPathRow->addWidget(m_pPath);
    pPathRow->addWidget(pGo);
    auto *pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pPathRow);
    pLayout->addWidget(m_pTree, 1);
    pLayout->addWidget(pButtons);
    resize(420, 460);
}

void CChooseDirDlg::accept()
{
    m_strPath = m_pPath->currentText();
    QDialog::accept();
}

void CChooseDirDlg::showEvent(QShowEvent *pEvent)
{
    // The caller sets the start folder between construction and running the dialog.
    if (!m_bInitDone) {
        m_bInitDone = true;
        OnInitDialog();
    }
    QDialog::showEvent(pEvent);
}

void CChooseDirDlg::OnInitDialog()
{
    m_pTree->FillRoot();
    // Set before the tree opens, so a folder selected by TunnelTree can replace the text through
    // OnFolderSelected.
    m_pPath->setEditText(m_strPath);
    if (!m_strInitialDir.isEmpty())
        m_pTree->TunnelTree(m_strInitialDir);
}

void CChooseDirDlg::OnGo()
{
    // Goes back to its old value on leaving the function, so later selections reach the path box
    // again.
    QScopedValueRollback<bool> going(m_bGoing, true);
    m_pTree->TunnelTree(m_pPath->currentText());
}

void CChooseDirDlg::OnFolderSelected(const QString &strPath)
{
    if (!m_bGoing)
        m_pPath->setEditText(strPath);
}
