#pragma once
// The main window base: the MDI area and the walk over its child windows.
#include "app/frame/CmdTarget.h"

#include <QMainWindow>

class CMDIChildWnd;
class QMdiArea;

class CMDIFrameWnd : public QMainWindow, public CCmdTarget
{
    Q_OBJECT
public:
    explicit CMDIFrameWnd(QWidget *pParent = nullptr);
    ~CMDIFrameWnd() override;
    static CMDIFrameWnd *Get();

    QMdiArea *MdiArea() const { return m_pMdiArea; }
    CMDIChildWnd *MDIGetActive() const;
    // Child windows in the order the MDI area keeps them (creation order).
    QList<CMDIChildWnd *> ChildFrames() const;
    void MDINext();
    void MDIActivate(CMDIChildWnd *pFrame);

protected:
    // Files dropped from the desktop open as files named on the command line do.
    void dragEnterEvent(QDragEnterEvent *pEvent) override;
    void dropEvent(QDropEvent *pEvent) override;

private:
    QMdiArea *m_pMdiArea;
};
