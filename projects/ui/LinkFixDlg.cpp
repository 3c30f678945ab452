/*
 * Builds the dialog that asks whether links should follow a move, and the sentences that go with
 * it. The constructor stacks the question, the pages with their link counts, the unread pages and
 * the note on a cut search where they apply, and the buttons. It changes no page: the caller
 * learns the answer from the dialog's result and acts on it. MoveSentence and Question are static,
 * so callers can word a message before there is a dialog, or without one.
 */
#include "projects/ui/LinkFixDlg.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QString Shown(const QDir &dirProject, const QString &strPath)
{
    // With the project in /web, /web/pages/a.html shows as pages/a.html with the platform's
    // separators; a path outside the project begins with "..".
    return QDir::toNativeSeparators(dirProject.relativeFilePath(strPath));
}

QLabel *Sentence(const QString &strText, const QString &strName, QWidget *pParent)
{
    auto *pLabel = new QLabel(strText, pParent);
    pLabel->setObjectName(strName);
    // The text holds file names, which may contain characters such as < or &. QLabel's automatic
    // detection could take them for markup.
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setWordWrap(true);
    return pLabel;
}

// A list of two columns: the page, relative to the project, and its number or reason.
QTreeWidget *PageList(const QStringList &listHeader, const QString &strName, QWidget *pParent)
{
    auto *pPages = new QTreeWidget(pParent);
    pPages->setObjectName(strName);
    pPages->setRootIsDecorated(false);
    pPages->setHeaderLabels(listHeader);
    // A stretched last section would override the resize mode set for column 1, and the numbers
    // would take space from the page names.
    pPages->header()->setStretchLastSection(false);
    pPages->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    pPages->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    return pPages;
}
} // namespace

CLinkFixDlg::CLinkFixDlg(const QString &strQuestion, const QString &strProjectDir, const QList<CPageLinkFix> &listFixes,
                         const QList<CLinkFailure> &listUnread, bool bSearchCut, bool bOfferLater, QWidget *pParent)
    : QDialog(pParent)
{
    setWindowTitle(QStringLiteral("Update links"));
    setObjectName(QStringLiteral("CLinkFixDlg"));
    const QDir dirProject(strProjectDir);
    auto *pLayout = new QVBoxLayout(this);
    pLayout->addWidget(Sentence(strQuestion, QStringLiteral("question"), this));

    QTreeWidget *pPages = PageList({QStringLiteral("Page"), QStringLiteral("Links")}, QStringLiteral("pages"), this);
    for (const CPageLinkFix &fix : listFixes) {
        // The tree given as parent takes the row in and owns it, so nothing needs to delete it.
        auto *pItem = new QTreeWidgetItem(pPages, {Shown(dirProject, fix.m_strPath), QString::number(fix.Links())});
        pItem->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    pLayout->addWidget(pPages);
    if (!listUnread.isEmpty()) {
        pLayout->addWidget(Sentence(QStringLiteral("These pages could not be read; their links are not updated:"),
                                    QStringLiteral("unreadHeading"), this));
        QTreeWidget *pUnread =
            PageList({QStringLiteral("Page"), QStringLiteral("Reason")}, QStringLiteral("unread"), this);
        for (const CLinkFailure &failure : listUnread) {
            QString strReason = failure.m_strMessage;
            // The first column names the page already, so "C:\web\a.html: access denied" is cut to
            // "access denied". A message that does not begin with this path is shown whole.
            const QString strPrefix = QDir::toNativeSeparators(failure.m_strPath) + QStringLiteral(": ");
            if (strReason.startsWith(strPrefix))
                strReason = strReason.mid(strPrefix.size());
            new QTreeWidgetItem(pUnread, {Shown(dirProject, failure.m_strPath), strReason});
        }
        pLayout->addWidget(pUnread);
    }
    if (bSearchCut)
        pLayout->addWidget(Sentence(QStringLiteral("The project holds too many files to search them all; pages "
                                                   "not searched keep their links."),
                                    QStringLiteral("searchCut"), this));

    auto *pButtons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, this);
    pButtons->button(QDialogButtonBox::Yes)->setText(QStringLiteral("&Yes"));
    pButtons->button(QDialogButtonBox::No)->setText(QStringLiteral("&No"));
    pButtons->button(QDialogButtonBox::Yes)->setDefault(true);
    // Closing the window or pressing Escape also rejects, so callers cannot tell that from a click
    // on No.
    connect(pButtons->button(QDialogButtonBox::Yes), &QPushButton::clicked, this, &QDialog::accept);
    connect(pButtons->button(QDialogButtonBox::No), &QPushButton::clicked, this, &QDialog::reject);
    if (bOfferLater) {
        QPushButton *pLater = pButtons->addButton(QStringLiteral("Ask &Later"), QDialogButtonBox::ActionRole);
        pLater->setObjectName(QStringLiteral("later"));
        // An ActionRole button does not close the dialog by itself, so done is called here. Its
        // result 2 is distinct from Rejected (0) and Accepted (1).
        connect(pLater, &QPushButton::clicked, this, [this]() { done(Later); });
    }
    pLayout->addWidget(pButtons);
    resize(480, listUnread.isEmpty() ? 320 : 420);
}

QString CLinkFixDlg::MoveSentence(const QString &strProjectDir, const QList<CPathMove> &listMoves)
{
    const QDir dirProject(strProjectDir);
    // The folder named is that of the first move, so the sentence fits a list whose items went to
    // the same place. An empty list gives a count of 0 and no folder.
    if (listMoves.size() != 1)
        return QStringLiteral("%1 items were moved to %2.")
            .arg(listMoves.size())
            .arg(listMoves.isEmpty() ? QString() : Shown(dirProject, QFileInfo(listMoves[0].m_strTo).path()));
    const CPathMove &move = listMoves[0];
    // The same parent folder means a rename: /web/a.html to /web/b.html. From /web/a.html to
    // /web/pages/b.html counts as moved, though the name changed too.
    const bool bRenamed = QFileInfo(move.m_strFrom).path() == QFileInfo(move.m_strTo).path();
    // Both names go into one arg call, which fills the places in a single pass; a file name that
    // itself contains "%2" stays as it is.
    return (bRenamed ? QStringLiteral("%1 was renamed to %2.") : QStringLiteral("%1 was moved to %2."))
        .arg(Shown(dirProject, move.m_strFrom), Shown(dirProject, move.m_strTo));
}

QString CLinkFixDlg::Question(const QString &strProjectDir, const QList<CPathMove> &listMoves)
{
    return MoveSentence(strProjectDir, listMoves) + QStringLiteral(" Update the links in these pages?");
}
