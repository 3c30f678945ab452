#include "tools/ui/PerlArgsDlg.h"
#include "frame/Prompt.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace {
QToolButton *NewBrowseButton(int nId)
{
    auto *pButton = new QToolButton;
    pButton->setObjectName(QString::number(nId));
    pButton->setIcon(pButton->style()->standardIcon(QStyle::SP_DirOpenIcon));
    return pButton;
}
} // namespace

CPerlArgsDlg::CPerlArgsDlg(const QString &strPerlPath, QWidget *pParent)
    : CFieldDlg(QStringLiteral("Enter command line parameters"), QStringLiteral("Add arguments to PERL script"),
                pParent),
      m_strPerlPath(strPerlPath)
{
    AddField(QStringLiteral("Switches"), IdSwitches, nullptr, QStringLiteral("Perl switches"));
    AddNote(QStringLiteral("files need full path"));
    QToolButton *pBrowseWork = NewBrowseButton(IdBrowseWork);
    AddField(QStringLiteral("Work file"), IdWorkFile, pBrowseWork, QStringLiteral("Perl work file"));
    QToolButton *pBrowseOutput = NewBrowseButton(IdBrowseOutput);
    AddField(QStringLiteral("Output file (if no work file, use > )"), IdOutputFile, pBrowseOutput,
             QStringLiteral("Perl output file"));
    auto *pPath = new QLabel(m_strPerlPath);
    pPath->setObjectName(QString::number(IdPerlPath));
    pPath->setTextFormat(Qt::PlainText);
    AddRow(QStringLiteral("full .exe path"), pPath);
    AddButtons(QStringLiteral("&Run"));
    connect(pBrowseWork, &QToolButton::clicked, this, [this] { Browse(IdWorkFile, &m_strWorkFile); });
    connect(pBrowseOutput, &QToolButton::clicked, this, [this] { Browse(IdOutputFile, &m_strOutputFile); });
}

void CPerlArgsDlg::Browse(int nField, QString *pstrMember)
{
    *pstrMember = CPrompt::GetOpenFileName(
        QStringLiteral("Open"), QStringLiteral("*.TXT"),
        QStringLiteral(".txt Files (*.txt) |*.TXT|.html Files (*.html) |*.HTML|.htm Files (*.htm) |*.HTM|all Files "
                       "(*.*) |*.*||"));
    Field(nField)->setText(*pstrMember);
}

void CPerlArgsDlg::accept()
{
    m_strSwitches = Field(IdSwitches)->text();
    m_strWorkFile = Field(IdWorkFile)->text();
    m_strOutputFile = Field(IdOutputFile)->text();
    CFieldDlg::accept();
}
