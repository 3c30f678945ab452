/*
 * Lists the pages whose links would change and asks whether to update them. The dialog changes no
 * page itself; the caller acts on the result of running it. The constructor builds everything from
 * its arguments and keeps none of them, with Question wording the text at the top.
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

CLinkFixDlg::CLinkFixDlg(const QString &strProjectDir, const QString &strOldPath, const QString &strNewPath,
                         const QList<CPageLinkFix> &listFixes, bool bSearchCut, QWidget *pParent)
    : QDialog(pParent)
{
    setWindowTitle(QStringLiteral("Update links"));
    setObjectName(QStringLiteral("CLinkFixDlg"));
    auto *pQuestion = new QLabel(Question(strProjectDir, strOldPath, strNewPath), this);
    pQuestion->setObjectName(QStringLiteral("question"));
    // Without this, a name containing something like "<b>" could be taken for rich text and shown
    // wrongly.
    pQuestion->setTextFormat(Qt::PlainText);
    pQuestion->setWordWrap(true);

    auto *pPages = new QTreeWidget(this);
    pPages->setObjectName(QStringLiteral("pages"));
    pPages->setRootIsDecorated(false);
    pPages->setHeaderLabels({QStringLiteral("Page"), QStringLiteral("Links")});
    const QDir dirProject(strProjectDir);
    for (const CPageLinkFix &fix : listFixes) {
        auto *pItem = new QTreeWidgetItem(pPages);
        // Pages are shown relative to the project: for the project C:/site, the page
        // C:/site/news/a.html is listed as news/a.html, with the platform's separators.
        pItem->setText(0, QDir::toNativeSeparators(dirProject.relativeFilePath(fix.m_strPath)));
        pItem->setText(1, QString::number(fix.Links()));
        pItem->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    pPages->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The last column would otherwise be stretched whatever its resize mode, and the page column
    // could not take the spare width.
    pPages->header()->setStretchLastSection(false);
    pPages->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

    auto *pButtons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, this);
    pButtons->button(QDialogButtonBox::Yes)->setText(QStringLiteral("&Yes"));
    pButtons->button(QDialogButtonBox::No)->setText(QStringLiteral("&No"));
    pButtons->button(QDialogButtonBox::Yes)->setDefault(true);
    // Yes ends the dialog as Accepted, which OfferLinkFix tests for; Escape or closing the window
    // rejects it just as No does.
    connect(pButtons->button(QDialogButtonBox::Yes), &QPushButton::clicked, this, &QDialog::accept);
    connect(pButtons->button(QDialogButtonBox::No), &QPushButton::clicked, this, &QDialog::reject);

    auto *pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pQuestion);
    pLayout->addWidget(pPages);
    if (bSearchCut) {
        auto *pCut = new QLabel(QStringLiteral("The project holds too many files to search them all; pages "
                                               "not searched keep their links."),
                                this);
        pCut->setObjectName(QStringLiteral("searchCut"));
        pCut->setWordWrap(true);
        pLayout->addWidget(pCut);
    }
    pLayout->addWidget(pButtons);
    resize(460, 320);
}

QString CLinkFixDlg::Question(const QString &strProjectDir, const QString &strOldPath, const QString &strNewPath)
{
    const QDir dirProject(strProjectDir);
    const QString strOld = QDir::toNativeSeparators(dirProject.relativeFilePath(strOldPath));
    const QString strNew = QDir::toNativeSeparators(dirProject.relativeFilePath(strNewPath));
    // The same parent folder means a rename: a.html to b.html. From a.html to old/b.html counts as
    // a move, although the name changes too.
    const bool bRenamed = QFileInfo(strOldPath).path() == QFileInfo(strNewPath).path();
    // Both names go in with one arg() call, so a "%2" inside the first name is not replaced by the
    // second.
    return (bRenamed ? QStringLiteral("%1 was renamed to %2.") : QStringLiteral("%1 was moved to %2."))
               .arg(strOld, strNew) +
           QStringLiteral(" Update the links in these pages?");
}
