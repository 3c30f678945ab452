#pragma once
// The window that shows the program's help topics for the wizard dialogs.
#include <QTextBrowser>

class CWizardHelpWindow : public QTextBrowser
{
    Q_OBJECT

public:
    explicit CWizardHelpWindow(QWidget *pParent = nullptr);

    // Shows the topic of control nControlId, or a note when there is none.
    void ShowTopic(int nControlId);
    int TopicId() const { return m_nTopicId; }

private:
    int m_nTopicId = 0;
};
