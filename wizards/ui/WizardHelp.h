#pragma once
// Context help of the wizard dialogs. A right click on a control, F1 on the control that has the
// focus, and What's This on a control all show the help topic whose id is the control's id.
#include <QObject>
#include <initializer_list>

class QWidget;
class CWizardHelpWindow;

class CWizardHelp : public QObject
{
    Q_OBJECT

public:
    // Gives the controls of pDialog named by these ids (see SetControlId) their help topics and
    // routes the help requests inside pDialog.
    static void Install(QWidget *pDialog, std::initializer_list<int> listControlIds);

    // Shows the topic of control nControlId in the help window.
    static void ShowTopic(int nControlId);

    // The topic of pWidget or of the nearest control around it that has one; 0 when none has.
    static int TopicOf(const QWidget *pWidget);

    // The help window, once a topic has been shown.
    static CWizardHelpWindow *Window();

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    using QObject::QObject;
    // Shows the topic of pWidget (see TopicOf); false when it has none.
    static bool ShowTopicOf(const QWidget *pWidget);
};
