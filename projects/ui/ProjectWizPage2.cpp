/*
 * Shows which project file the first page's answers lead to, and asks for a place to copy
 * additional files from. The name and parent folder come from the sheet in initializePage and are
 * only displayed here; validatePage puts them back together with the additional location. Nothing
 * is created by this page.
 */
#include "projects/ui/ProjectWizPage2.h"
#include "frame/Prompt.h"
#include "projects/core/ProjectPaths.h"
#include "frame/WinApp.h"
#include "projects/ui/ProjectWizPage1.h"
#include "projects/ui/ProjectWizSheet.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace {
// Makes a read-only field whose text can be selected with the mouse. The height is a minimum for
// nLines lines plus 6 pixels: with a line spacing of 16, two lines give 38. Only a label of more
// than one line wraps. The parent owns the label.
QLabel *SunkenLabel(QWidget *pParent, const char *pszId, int nLines)
{
    auto *pLabel = new QLabel(pParent);
    pLabel->setObjectName(QLatin1String(pszId));
    pLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pLabel->setWordWrap(nLines > 1);
    pLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pLabel->setMinimumHeight(pLabel->fontMetrics().lineSpacing() * nLines + 6);
    return pLabel;
}
} // namespace

CProjectWizPage2::CProjectWizPage2(CProjectWizSheet *pSheet) : QWizardPage(pSheet), m_pSheet(pSheet)
{
    setTitle(QStringLiteral("Verify project creation settings..."));
    auto *pGrid = new QGridLayout(this);
    m_pFileName = SunkenLabel(this, "1013", 1);
    // A full path can be long, so it gets two lines and wraps.
    m_pFilePath = SunkenLabel(this, "1014", 2);
    auto *pGroup = new QGroupBox(QStringLiteral("Additional Project Files (copies from this location)"), this);
    auto *pRow = new QHBoxLayout(pGroup);
    m_pAdditionalEdit = new QLineEdit(pGroup);
    m_pAdditionalEdit->setObjectName(QStringLiteral("1104"));
    m_pBrowse = new QToolButton(pGroup);
    m_pBrowse->setObjectName(QStringLiteral("1103"));
    m_pBrowse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    m_pBrowse->setToolTip(QStringLiteral("Choose the location of the additional files"));
    pRow->addWidget(m_pAdditionalEdit);
    pRow->addWidget(m_pBrowse);
    pGrid->addWidget(m_pFileName, 0, 0);
    pGrid->addWidget(m_pFilePath, 1, 0);
    pGrid->addWidget(pGroup, 2, 0);
    connect(m_pBrowse, &QToolButton::clicked, this, &CProjectWizPage2::OnBrowse);
}

void CProjectWizPage2::initializePage()
{
    // Shown again each time the user comes here from the first page.
    m_strProjectName = m_pSheet->m_strProjectName;
    m_strParentDir = m_pSheet->m_strParentDir;
    // For the name "Demo" this shows "Demo.qvp". The additional location is not set here, so it
    // keeps its text when the user goes back and forth.
    m_pFileName->setText(m_strProjectName + QStringLiteral(".qvp"));
    m_pFilePath->setText(ProjectPaths::NewProjectFile(m_strParentDir, m_strProjectName));
}

void CProjectWizPage2::OnBrowse()
{
    QString strChosen;
    // A missing application object is treated like a cancel, and the location already entered
    // stays.
    if (!CWinApp::Get() || !CWinApp::Get()->ChooseDirectory(this, QString(), &strChosen)) {
        CPrompt::MessageBox(QStringLiteral("Browse directories canceled"), QMessageBox::Ok, QMessageBox::Information);
        return;
    }
    m_pAdditionalEdit->setText(strChosen);
}

// Accepts whatever the location field holds, an empty text included. The name and folder are the
// copies made in initializePage, which this page gives no way to edit.
bool CProjectWizPage2::validatePage()
{
    m_pSheet->m_strProjectName = m_strProjectName;
    m_pSheet->m_strParentDir = m_strParentDir;
    m_pSheet->m_strAdditionalFiles = m_pAdditionalEdit->text();
    return true;
}
