#include "wizards/ui/WizardHelpWindow.h"

#include <QFile>

// The help pages are compiled into the wizards' library; a static library needs its resources
// registered by hand, outside any namespace.
static void InitWizardHelpResource()
{
    Q_INIT_RESOURCE(WizardHelp);
}

CWizardHelpWindow::CWizardHelpWindow(QWidget *pParent) : QTextBrowser(pParent)
{
    static const bool bResourceReady = (InitWizardHelpResource(), true);
    Q_UNUSED(bResourceReady);
    setWindowFlag(Qt::Window, true);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setWindowTitle(QStringLiteral("Tarnbeck Help"));
    resize(440, 320);
}

void CWizardHelpWindow::ShowTopic(int nControlId)
{
    m_nTopicId = nControlId;
    const QString strPage = QStringLiteral(":/wizards/help/%1.html").arg(nControlId);
    if (QFile::exists(strPage))
        setSource(QUrl(QStringLiteral("qrc") + strPage));
    else
        setHtml(QStringLiteral("<p>No help topic is associated with this item.</p>"));
}
