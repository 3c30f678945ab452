#pragma once
// The main window base: the MDI area, the walk over its child windows, and the services every
// subsystem asks of the main window (the active child and view, status text, caption).
#include "frame/CmdTarget.h"

#include <QMainWindow>

class CMDIChildWnd;
class CView;
class QMdiArea;
class QMdiSubWindow;

class CMDIFrameWnd : public QMainWindow, public CCmdTarget
{
    Q_OBJECT
public:
    explicit CMDIFrameWnd(QWidget *pParent = nullptr);
    ~CMDIFrameWnd() override;
    static CMDIFrameWnd *Get();

    QMdiArea *MdiArea() const { return m_pMdiArea; }
    // The child windows as tabs, as the setting says.
    class CTabbedDocuments *Tabs() const { return m_pTabs; }
    CMDIChildWnd *MDIGetActive() const;
    // Child windows in the order the MDI area keeps them (creation order).
    QList<CMDIChildWnd *> ChildFrames() const;
    void MDINext();
    // Activates the window (showing it when it was never shown); a window kept hidden stays hidden
    // and inactive.
    void MDIActivate(CMDIChildWnd *pFrame);
    // The active child window's active view (null when no child is active).
    CView *GetActiveView() const;

    // The text of the status bar's message pane.
    virtual void ShowStatusText(const QString &strText);
    virtual QString StatusText() const;
    // Where the caret of the editor with the focus is: line and column, both counted from 1 (the
    // column counts characters, a tab up to its next stop). The main window shows it; the base
    // shows nothing.
    virtual void ShowCaretPosition(int nLine, int nColumn)
    {
        Q_UNUSED(nLine);
        Q_UNUSED(nColumn);
    }
    // Whether the editor with the focus shows long lines in its long-line mode; the main window says
    // so in the status bar, the base shows nothing.
    virtual void ShowLongLines(bool bLongLines) { Q_UNUSED(bLongLines); }
    // Shows a folder's files in the List bar (the trees call it when a folder is selected); the base
    // shows nothing.
    virtual void ShowFolderInListBar(const QString &strPath) { Q_UNUSED(strPath); }
    // A List bar row or a tree item dropped on the main window: the main window opens it when it is
    // a text file; the base opens nothing.
    virtual void OpenDroppedItem(const QString &strPath) { Q_UNUSED(strPath); }
    // The main window's caption ("Tarnbeck - <title>").
    void SetCaptionTitle(const QString &strTitle);

protected:
    // Files dropped from the desktop open as files named on the command line do; the program's own
    // items go to OpenDroppedItem.
    void dragEnterEvent(QDragEnterEvent *pEvent) override;
    void dropEvent(QDropEvent *pEvent) override;

private:
    // A window kept hidden that the MDI area made the active one gives the activation to the window
    // shown and active last before it, or to none.
    void PassOnHiddenActivation(QMdiSubWindow *pWindow);

    QMdiArea *m_pMdiArea;
    class CTabbedDocuments *m_pTabs = nullptr;
};
