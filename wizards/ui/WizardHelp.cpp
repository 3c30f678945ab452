/*
 * Turns help requests inside a dialog into a topic shown in one shared help window. Install()
 * marks controls with their topic ids and puts an event filter on the dialog and its children. The
 * filter recognises the request, TopicOf() climbs from the widget to the nearest mark, and
 * ShowTopic() makes or reuses the window.
 */
#include "wizards/ui/WizardHelp.h"

#include "wizards/ui/WizardHelpWindow.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWhatsThis>
#include <QWidget>

namespace {
// A widget without this property reads as 0, so 0 stands for "no topic" and cannot serve as a
// control id here.
const char *const HELP_ID_PROPERTY = "wizardHelpId";

// The window deletes itself when closed and also goes with its parent dialog. The QPointer turns
// null in both cases, so no stale pointer is left.
QPointer<CWizardHelpWindow> &HelpWindow()
{
    static QPointer<CWizardHelpWindow> pWindow;
    return pWindow;
}
} // namespace

void CWizardHelp::Install(QWidget *pDialog, std::initializer_list<int> listControlIds)
{
    for (const int nId : listControlIds) {
        QWidget *pControl = pDialog->findChild<QWidget *>(QString::number(nId));
        Q_ASSERT_X(pControl, "CWizardHelp::Install", "a help id names no control");
        if (pControl)
            pControl->setProperty(HELP_ID_PROPERTY, nId);
    }
    // Owned by pDialog, so the filter lives as long as the widgets it watches there.
    auto *pFilter = new CWizardHelp(pDialog);
    pDialog->installEventFilter(pFilter);
    // Covers only the children present now; Install therefore has to be called after the controls
    // are made and laid out.
    for (QWidget *pChild : pDialog->findChildren<QWidget *>())
        pChild->installEventFilter(pFilter);
    pDialog->setWindowFlag(Qt::WindowContextHelpButtonHint, true);
}

void CWizardHelp::ShowTopic(int nControlId)
{
    // A child of the running modal dialog, so that the dialog's modality leaves it usable.
    QWidget *pOwner = QApplication::activeModalWidget();
    QPointer<CWizardHelpWindow> &pWindow = HelpWindow();
    // A window left from another dialog has the wrong parent and is replaced; under the same
    // dialog it is reused. Deleting a null pointer does nothing.
    if (!pWindow || pWindow->parentWidget() != pOwner) {
        delete pWindow;
        pWindow = new CWizardHelpWindow(pOwner);
    }
    pWindow->ShowTopic(nControlId);
    pWindow->show();
    pWindow->raise();
    pWindow->activateWindow();
}

int CWizardHelp::TopicOf(const QWidget *pWidget)
{
    // The window itself is still checked, then the climb ends, so a dialog never picks up a topic
    // from the widget that owns it.
    for (; pWidget; pWidget = pWidget->isWindow() ? nullptr : pWidget->parentWidget()) {
        const int nId = pWidget->property(HELP_ID_PROPERTY).toInt();
        if (nId != 0)
            return nId;
    }
    return 0;
}

CWizardHelpWindow *CWizardHelp::Window()
{
    return HelpWindow();
}

bool CWizardHelp::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    auto *pWidget = qobject_cast<QWidget *>(pWatched);
    if (!pWidget)
        return false;
    switch (pEvent->type()) {
    case QEvent::ContextMenu: {
        // A disabled control passes the click to its parent: find it under the mouse there.
        QWidget *pHit = pWidget->childAt(static_cast<QContextMenuEvent *>(pEvent)->pos());
        return ShowTopicOf(pHit ? pHit : pWidget);
    }
    case QEvent::KeyPress: {
        auto *pKey = static_cast<QKeyEvent *>(pEvent);
        if (pKey->key() != Qt::Key_F1)
            return false;
        if (pKey->modifiers() == Qt::ShiftModifier) {
            QWhatsThis::enterWhatsThisMode();
            return true;
        }
        // F1 with other modifiers, or without a topic, returns false and the key is handled as
        // usual.
        return pKey->modifiers() == Qt::NoModifier && ShowTopicOf(pWidget);
    }
    case QEvent::QueryWhatsThis:
        if (TopicOf(pWidget) == 0)
            return false;
        // Accepting tells Qt that this widget has What's This help.
        pEvent->accept();
        return true;
    case QEvent::WhatsThis: return ShowTopicOf(pWidget);
    default: return false;
    }
}

bool CWizardHelp::ShowTopicOf(const QWidget *pWidget)
{
    const int nId = TopicOf(pWidget);
    if (nId != 0)
        ShowTopic(nId);
    return nId != 0;
}
