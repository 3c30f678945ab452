/*
 * Runs the two table pages in order and joins their texts. The base validateCurrentPage() must go
 * first, since it calls the page's validatePage(), which fills the text joined here; a refused
 * page leaves m_strResult unchanged.
 */
#include "wizards/ui/TableWizSheet.h"

#include "wizards/ui/TableWizPage1.h"
#include "wizards/ui/TableWizPage2.h"

CTableWizSheet::CTableWizSheet(const QString &strProjectPath, const QString &strBaseDir, QWidget *pParent)
    : QWizard(pParent), m_pPage1(new CTableWizPage1(strProjectPath, strBaseDir)), m_pPage2(new CTableWizPage2)
{
    setWindowTitle(QStringLiteral("Wizard"));
    setWizardStyle(QWizard::ClassicStyle);
    setOption(QWizard::NoBackButtonOnStartPage, true);
    addPage(m_pPage1);
    addPage(m_pPage2);
}

bool CTableWizSheet::validateCurrentPage()
{
    if (!QWizard::validateCurrentPage())
        return false;
    m_strResult = m_pPage1->m_strResult + m_pPage2->m_strResult;
    return true;
}
