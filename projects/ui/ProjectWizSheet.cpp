/*
 * Builds the two pages in order; both get the sheet as parent and exchange their answers through
 * its public strings, which start empty.
 */
#include "projects/ui/ProjectWizSheet.h"
#include "projects/ui/ProjectWizPage1.h"
#include "projects/ui/ProjectWizPage2.h"

CProjectWizSheet::CProjectWizSheet(QWidget *pParent) : QWizard(pParent)
{
    setWindowTitle(QStringLiteral("Wizard"));
    setWizardStyle(QWizard::ClassicStyle);
    setOption(QWizard::NoBackButtonOnStartPage, false);
    m_pPage1 = new CProjectWizPage1(this);
    m_pPage2 = new CProjectWizPage2(this);
    addPage(m_pPage1);
    addPage(m_pPage2);
}
