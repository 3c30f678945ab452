#pragma once
// The program's help: its own HTML pages shipped with it (":/help/"), shown in one help window. The
// window opens centred on the main window (on the screen when there is none); Escape closes it.
#include <QTextBrowser>

class CHelpWnd : public QTextBrowser
{
    Q_OBJECT
public:
    // Shows the help window at the contents page, or at the topic of a context id when the help
    // has a page for it ("<id>.html"); the window is created once and reused.
    static CHelpWnd *ShowTopic(int nContextId = 0);
    static CHelpWnd *Current();

protected:
    explicit CHelpWnd(QWidget *pParent = nullptr);
    void keyPressEvent(QKeyEvent *pEvent) override;

private:
    void CentreOnOwner();
};
