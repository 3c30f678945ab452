/*
 * Builds the Find in Files dialog, fills it from the search history and turns its fields into
 * search options. Both Find and "Replace..." end in Finish, which checks the entries, notes the
 * button used, keeps the entries in the history and accepts. Options, Folder and InText read the
 * fields as they stand at the call, so the caller asks for them after the dialog was accepted and
 * while it still exists.
 */
#include "search/ui/FindInFilesDlg.h"
#include "frame/Prompt.h"
#include "search/core/SearchHistory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// An editable box with the recent entries in its list and strFirst in its edit line. The box does
// not add typed text to its list by itself (NoInsert); entries come from the history alone.
QComboBox *EntryBox(const QStringList &listEntries, const QString &strFirst, const QString &strName)
{
    auto *pBox = new QComboBox;
    pBox->setEditable(true);
    pBox->setInsertPolicy(QComboBox::NoInsert);
    pBox->setMinimumContentsLength(30);
    pBox->setAccessibleName(strName);
    pBox->addItems(listEntries);
    // Must follow addItems: the first item added to an empty box becomes the current one and would
    // put its own text in the edit line.
    pBox->setEditText(strFirst);
    return pBox;
}
} // namespace

CFindInFilesDlg::CFindInFilesDlg(const QString &strFind, const QString &strIn, QWidget *pParent) : QDialog(pParent)
{
    setWindowTitle(QStringLiteral("Find in Files"));
    const CSearchOptions last = SearchHistory::LastOptions();
    // Text selected in the editor goes before the text of the last search.
    m_pFind = EntryBox(SearchHistory::Entries(SearchHistory::Find), strFind.isEmpty() ? last.m_strFind : strFind,
                       QStringLiteral("Find what"));
    m_pReplace =
        EntryBox(SearchHistory::Entries(SearchHistory::Replace), last.m_strReplace, QStringLiteral("Replace with"));
    QStringList listIn = SearchHistory::Entries(SearchHistory::In);
    // Taken out and added again, so the entry stands once and last, whatever the history holds.
    // With a history of /a, Open documents, /b and strIn /b, the list becomes /b, /a, Open
    // documents.
    listIn.removeAll(OpenDocumentsEntry());
    listIn.append(OpenDocumentsEntry());
    if (!strIn.isEmpty()) {
        listIn.removeAll(strIn);
        listIn.prepend(strIn);
    }
    // Without strIn the first recent entry is offered. The list is never empty here, so with no
    // history that is the open documents entry.
    m_pIn = EntryBox(listIn, strIn.isEmpty() ? listIn.value(0) : strIn, QStringLiteral("In"));
    m_pBrowse = new QPushButton(QStringLiteral("&Browse..."));
    m_pFiles = EntryBox(SearchHistory::Entries(SearchHistory::Files), last.m_strFiles, QStringLiteral("Files"));
    m_pFiles->lineEdit()->setPlaceholderText(QStringLiteral("*.html; *.css (empty: every file)"));
    m_pMatchCase = new QCheckBox(QStringLiteral("Match &case"));
    m_pMatchCase->setChecked(last.m_bMatchCase);
    m_pWholeWord = new QCheckBox(QStringLiteral("&Whole word"));
    m_pWholeWord->setChecked(last.m_bWholeWord);
    m_pRegex = new QCheckBox(QStringLiteral("Regular e&xpression"));
    m_pRegex->setChecked(last.m_bRegex);
    m_pSkipped = new QLineEdit(last.m_strSkipped);
    m_pSkipped->setAccessibleName(QStringLiteral("Skipped folders"));

    auto *pInRow = new QHBoxLayout;
    pInRow->addWidget(m_pIn, 1);
    pInRow->addWidget(m_pBrowse);
    auto *pForm = new QFormLayout;
    pForm->addRow(QStringLiteral("Fi&nd what:"), m_pFind);
    pForm->addRow(QStringLiteral("Re&place with:"), m_pReplace);
    pForm->addRow(QStringLiteral("&In:"), pInRow);
    pForm->addRow(QStringLiteral("&Files:"), m_pFiles);
    pForm->addRow(QStringLiteral("&Skipped folders:"), m_pSkipped);
    auto *pSwitches = new QHBoxLayout;
    pSwitches->addWidget(m_pMatchCase);
    pSwitches->addWidget(m_pWholeWord);
    pSwitches->addWidget(m_pRegex);
    pSwitches->addStretch();

    auto *pButtons = new QDialogButtonBox;
    m_pFindButton = pButtons->addButton(QStringLiteral("Find"), QDialogButtonBox::AcceptRole);
    m_pFindButton->setDefault(true);
    // ActionRole keeps this button from giving the box's accepted signal. That signal is not
    // connected for Find either: both buttons work through clicked, so neither can close the
    // dialog past the checks in Finish.
    m_pReplaceButton = pButtons->addButton(QStringLiteral("&Replace..."), QDialogButtonBox::ActionRole);
    pButtons->addButton(QDialogButtonBox::Cancel);
    auto *pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pForm);
    pLayout->addLayout(pSwitches);
    pLayout->addWidget(pButtons);

    connect(m_pBrowse, &QPushButton::clicked, this, &CFindInFilesDlg::Browse);
    connect(m_pFindButton, &QPushButton::clicked, this, [this] { Finish(false); });
    connect(m_pReplaceButton, &QPushButton::clicked, this, [this] { Finish(true); });
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_pFind->setFocus();
    // The offered text is selected, so typing replaces it at once.
    m_pFind->lineEdit()->selectAll();
}

CSearchOptions CFindInFilesDlg::Options() const
{
    CSearchOptions options;
    // The find and replace texts are taken as typed, since spaces at their ends are part of what
    // is matched or written; patterns and skipped folders are trimmed.
    options.m_strFind = m_pFind->currentText();
    options.m_strReplace = m_pReplace->currentText();
    options.m_strFiles = m_pFiles->currentText().trimmed();
    options.m_strSkipped = m_pSkipped->text().trimmed();
    options.m_bMatchCase = m_pMatchCase->isChecked();
    options.m_bWholeWord = m_pWholeWord->isChecked();
    options.m_bRegex = m_pRegex->isChecked();
    return options;
}

QString CFindInFilesDlg::InText() const
{
    return m_pIn->currentText().trimmed();
}

QString CFindInFilesDlg::Folder() const
{
    // The entry is compared exactly, so "open documents" in small letters counts as a folder's
    // name. An empty field also gives an empty string, and so means the open documents too.
    return InText() == OpenDocumentsEntry() ? QString() : InText();
}

void CFindInFilesDlg::Browse()
{
    const QString strFolder = CPrompt::GetExistingDirectory(QStringLiteral("In"), Folder());
    // An empty path means nothing was chosen; the field then keeps its text.
    if (!strFolder.isEmpty())
        m_pIn->setEditText(QDir::toNativeSeparators(strFolder));
}

void CFindInFilesDlg::Finish(bool bReplace)
{
    if (m_pFind->currentText().isEmpty()) {
        CPrompt::MessageBox(QStringLiteral("Type the text to find."), QMessageBox::Ok, QMessageBox::Information);
        return;
    }
    // An empty folder stands for the open documents, so there is nothing to look up on disk. After
    // either message the dialog stays open with its entries.
    if (!Folder().isEmpty() && !QFileInfo(Folder()).isDir()) {
        CPrompt::MessageBox(QStringLiteral("The folder \"%1\" does not exist.").arg(Folder()), QMessageBox::Ok,
                            QMessageBox::Warning);
        return;
    }
    m_bReplace = bReplace;
    // Only entries that passed the checks are kept. InText goes in rather than Folder, which would
    // turn the open documents entry into an empty string.
    SearchHistory::Keep(Options(), InText());
    accept();
}
