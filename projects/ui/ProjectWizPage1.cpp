/*
 * Collects a new project's name and parent folder and hands them to the wizard sheet, whose
 * strings carry them to the next page. The constructor builds the fields, initializePage copies
 * the sheet's strings into the page's members, and validatePage writes the fields' text to the
 * sheet when the user moves on. Browsing changes this page alone, so the sheet learns of a chosen
 * folder only in validatePage.
 */
#include "projects/ui/ProjectWizPage1.h"
#include "frame/AppState.h"
#include "frame/Prompt.h"
#include "frame/WinApp.h"
#include "projects/ui/ProjectWizSheet.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

CProjectWizPage1::CProjectWizPage1(CProjectWizSheet *pSheet) : QWizardPage(pSheet), m_pSheet(pSheet)
{
    setTitle(QStringLiteral("Name and Directory of new project..."));
    auto *pGrid = new QGridLayout(this);
    auto *pNameLabel =
        new QLabel(QStringLiteral("Name  (The name you give here will also be the projects main directory)"), this);
    m_pNameEdit = new QLineEdit(this);
    // The object names repeat the numbers noted beside the members in the header. A lookup by
    // findChild or a style sheet would go by them, so keep the two in step.
    m_pNameEdit->setObjectName(QStringLiteral("1009"));
    pNameLabel->setBuddy(m_pNameEdit);
    auto *pParentLabel = new QLabel(QStringLiteral("Choose a - Parent - directory for the Project directory"), this);
    m_pBrowse = new QToolButton(this);
    m_pBrowse->setObjectName(QStringLiteral("1003"));
    m_pBrowse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    m_pBrowse->setToolTip(QStringLiteral("Choose the parent directory"));
    m_pParentEdit = new QLineEdit(this);
    m_pParentEdit->setObjectName(QStringLiteral("1007"));
    pParentLabel->setBuddy(m_pParentEdit);
    auto *pHint1 = new QLabel(
        QStringLiteral(
            "If you want to make a project in an existing directory, name your project the same as that "
            "dir. When finished creating the new Project,  place the Project File (.qvp file) in that dir. "),
        this);
    pHint1->setWordWrap(true);
    auto *pHint2 = new QLabel(
        QStringLiteral("Now all the files and sub-folders of that dir. will be part of the new project."), this);
    pHint2->setWordWrap(true);
    pGrid->addWidget(pNameLabel, 0, 0, 1, 2);
    pGrid->addWidget(m_pNameEdit, 1, 0, 1, 2);
    pGrid->addWidget(pParentLabel, 2, 0);
    pGrid->addWidget(m_pBrowse, 2, 1);
    pGrid->addWidget(m_pParentEdit, 3, 0, 1, 2);
    pGrid->addWidget(pHint1, 4, 0, 1, 2);
    pGrid->addWidget(pHint2, 5, 0, 1, 2);
    connect(m_pBrowse, &QToolButton::clicked, this, &CProjectWizPage1::OnBrowse);
    // The parent folder starts as the projects folder; the name field has the focus.
    const QString strStart = AppState() ? AppState()->GetStartDir() : QString();
    m_pParentEdit->setText(strStart + QStringLiteral("/Projects"));
}

void CProjectWizPage1::initializePage()
{
    m_strParentDir = m_pSheet->m_strParentDir;
    m_strProjectName = m_pSheet->m_strProjectName;
    // The wizard calls initializePage just before it shows the page, so the focus is set from the
    // event loop afterwards. With the edit as context, the call is dropped if the edit is
    // destroyed first.
    QTimer::singleShot(0, m_pNameEdit, [this] { m_pNameEdit->setFocus(); });
}

void CProjectWizPage1::OnBrowse()
{
    // The typed text is taken first, so that the chooser is given the folder now in the field.
    m_strProjectName = m_pNameEdit->text();
    m_strParentDir = m_pParentEdit->text();
    QString strChosen;
    // A missing application object counts as a cancel. The answer goes into a local string, so a
    // cancel leaves the typed folder as it was.
    if (!CWinApp::Get() || !CWinApp::Get()->ChooseDirectory(this, m_strParentDir, &strChosen)) {
        CPrompt::MessageBox(QStringLiteral("Browse directories canceled"), QMessageBox::Ok, QMessageBox::Information);
        return;
    }
    m_strParentDir = strChosen;
    m_pParentEdit->setText(strChosen);
}

// Reads the fields and not the page's own strings: those change only in initializePage and
// OnBrowse, so later typing would be lost.
bool CProjectWizPage1::validatePage()
{
    // Nothing is checked: what was typed goes on as it is.
    m_pSheet->m_strParentDir = m_pParentEdit->text();
    m_pSheet->m_strProjectName = m_pNameEdit->text();
    return true;
}
