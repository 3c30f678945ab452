/*
 * Sets the two clashing entries side by side, adds the check box and four buttons, and turns the
 * way the dialog ended into a CConflictAnswer. Each button ends the dialog with its own id as the
 * result code, so a click reaches Answer() through result(), while the check box is read directly.
 * Answer() therefore has meaning only after the dialog has ended.
 */
#include "panes/ui/FileConflictDlg.h"
#include "panes/core/FileOpNames.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString Details(const CConflictEntry &entry)
{
    const QString strDate = QLocale().toString(entry.m_mtime, QLocale::ShortFormat);
    // One arg() call with several values replaces all places at once, so a "%2" inside a path
    // stays text.
    if (entry.m_bFolder)
        return QStringLiteral("%1\nFolder, changed %2").arg(FileOpNames::Shown(entry.m_strPath), strDate);
    return QStringLiteral("%1\n%2 bytes, changed %3")
        .arg(FileOpNames::Shown(entry.m_strPath), QLocale().toString(entry.m_nSize), strDate);
}

QLabel *PlainLabel(const QString &strText)
{
    // File names may contain markup characters, which a label left on automatic format could show
    // as rich text.
    auto *pLabel = new QLabel(strText);
    pLabel->setTextFormat(Qt::PlainText);
    return pLabel;
}
} // namespace

CFileConflictDlg::CFileConflictDlg(const CConflictEntry &source, const CConflictEntry &target, QWidget *pParent)
    : QDialog(pParent)
{
    setWindowTitle(QStringLiteral("Name Conflict"));
    auto *pLayout = new QVBoxLayout(this);
    pLayout->addWidget(PlainLabel(
        QStringLiteral("\"%1\" already exists.").arg(FileOpNames::Shown(QFileInfo(target.m_strPath).fileName()))));
    auto *pGrid = new QGridLayout;
    pGrid->addWidget(PlainLabel(QStringLiteral("Existing:")), 0, 0, Qt::AlignTop);
    pGrid->addWidget(PlainLabel(Details(target)), 0, 1);
    pGrid->addWidget(PlainLabel(QStringLiteral("Replace with:")), 1, 0, Qt::AlignTop);
    pGrid->addWidget(PlainLabel(Details(source)), 1, 1);
    pLayout->addLayout(pGrid);
    if (source.m_bFolder && target.m_bFolder)
        pLayout->addWidget(PlainLabel(QStringLiteral("Overwrite puts the content of both folders together.")));
    m_pForAll = new QCheckBox(QStringLiteral("&Apply to all"));
    m_pForAll->setObjectName(QString::number(IdForAll));
    pLayout->addWidget(m_pForAll);

    auto *pButtons = new QDialogButtonBox;
    const struct
    {
        CConflictAnswer::Choice m_nChoice;
        const char *m_pszText;
    } buttons[] = {{CConflictAnswer::Overwrite, "&Overwrite"},
                   {CConflictAnswer::Skip, "&Skip"},
                   {CConflictAnswer::Rename, "&Rename"},
                   {CConflictAnswer::Cancel, "Cancel"}};
    for (const auto &button : buttons) {
        QPushButton *pButton = pButtons->addButton(QString::fromLatin1(button.m_pszText), QDialogButtonBox::ActionRole);
        const int nId = ButtonId(button.m_nChoice);
        pButton->setObjectName(QString::number(nId));
        // Enter skips: the answer that changes nothing.
        pButton->setAutoDefault(false);
        // Push buttons in a dialog are auto-default unless told otherwise, and the one with the
        // focus would take Enter away from Skip.
        pButton->setDefault(button.m_nChoice == CConflictAnswer::Skip);
        connect(pButton, &QPushButton::clicked, this, [this, nId] { done(nId); });
    }
    pLayout->addWidget(pButtons);
}

CConflictAnswer CFileConflictDlg::Answer() const
{
    CConflictAnswer answer;
    // Closing the dialog without a button gives result 0, outside 1001 to 1004, so the choice
    // keeps its default. A result of 1002 gives 1002 - 1001 = 1, undoing what ButtonId() added.
    if (result() >= IdOverwrite && result() <= IdCancel)
        answer.m_nChoice = CConflictAnswer::Choice(result() - IdOverwrite);
    answer.m_bForAll = m_pForAll->isChecked();
    return answer;
}
