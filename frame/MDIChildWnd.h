#pragma once
// A child window inside the main window's MDI area. It holds one view; closing the last frame of a
// modified document asks to save it first.
#include "frame/CmdTarget.h"

#include <QMdiSubWindow>
#include <QPointer>

class CDocTemplate;
class CDocument;
class CView;

class CMDIChildWnd : public QMdiSubWindow, public CCmdTarget
{
    Q_OBJECT
public:
    explicit CMDIChildWnd(QWidget *pParent = nullptr);
    ~CMDIChildWnd() override;

    static CMDIChildWnd *FromView(CView *pView);

    void SetView(CView *pView);
    CView *GetActiveView() const { return m_pView; }
    CDocument *GetActiveDocument() const;
    CDocTemplate *GetDocTemplate() const { return m_pTemplate; }
    void SetDocTemplate(CDocTemplate *pTemplate) { m_pTemplate = pTemplate; }

    // First showing, given the requested show state (-1 asks for no particular state;
    // 0 hidden, 1 normal, 2 minimised, 3 maximised).
    virtual void ActivateFrame(int nCmdShow = -1);
    void ShowWithState(int nCmdShow);
    int ShowState() const;
    // Shown with the hidden state (a project's window): no window command shows or activates it.
    bool IsKeptHidden() const { return m_bKeptHidden; }

    void CloseWithoutAsking();
    // Draws the title bar as if another window were active (until it is cleared), without changing
    // how the window is laid out, maximised or not.
    void DrawCaptionInactive(bool bInactive);
    bool IsCaptionDrawnInactive() const;
    // The rectangle the window has when it is neither maximised nor minimised.
    QRect NormalGeometry() const { return m_rcNormal.isValid() ? m_rcNormal : geometry(); }
    void SetNormalGeometry(const QRect &rc);
    // The rectangle moved, and shrunk where it does not fit, into the MDI area's window area; as it
    // is while the area is still too small to hold a window (before it is first laid out).
    QRect InsideArea(const QRect &rc) const;
    // A window shown in its normal state is moved (and shrunk) into the window area.
    // Whether the area shows its windows as tabs.
    bool IsTab() const;
    void KeepInsideArea();

protected:
    void closeEvent(QCloseEvent *pEvent) override;
    void moveEvent(QMoveEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    virtual void OnFrameClosing() {}

private:
    void UpdateTitle();

    CView *m_pView = nullptr;
    // The document whose changes retitle the window.
    QPointer<CDocument> m_pTitleDoc;
    CDocTemplate *m_pTemplate = nullptr;
    bool m_bForceClose = false;
    bool m_bKeptHidden = false;
    QRect m_rcNormal;
};
