#include "frame/MDIChildWnd.h"
#include "base/FrameRules.h"
#include "frame/Document.h"
#include "frame/View.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionTitleBar>

namespace {
const char *const kCaptionInactive = "tarnbeckCaptionInactive";

// The child windows' style. A maximised child keeps its own title bar inside the MDI area;
// otherwise Qt moves its buttons into the menu bar and adds " - [document]" to the main window's
// caption, which the program sets itself. A window marked so draws its title bar as inactive.
class CChildWindowStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint nHint, const QStyleOption *pOption, const QWidget *pWidget,
                  QStyleHintReturn *pReturn) const override
    {
        if (nHint == SH_Workspace_FillSpaceOnMaximize)
            return 1;
        return QProxyStyle::styleHint(nHint, pOption, pWidget, pReturn);
    }

    void drawComplexControl(ComplexControl nControl, const QStyleOptionComplex *pOption, QPainter *pPainter,
                            const QWidget *pWidget) const override
    {
        const auto *pTitle = qstyleoption_cast<const QStyleOptionTitleBar *>(pOption);
        if (nControl == CC_TitleBar && pTitle && pWidget && pWidget->property(kCaptionInactive).toBool()) {
            QStyleOptionTitleBar option = *pTitle;
            option.state &= ~State_Active;
            option.titleBarState &= ~int(State_Active);
            option.palette.setCurrentColorGroup(QPalette::Inactive);
            QProxyStyle::drawComplexControl(nControl, &option, pPainter, pWidget);
            return;
        }
        QProxyStyle::drawComplexControl(nControl, pOption, pPainter, pWidget);
    }
};

QStyle *ChildWindowStyle()
{
    static QPointer<CChildWindowStyle> pStyle;
    if (!pStyle) {
        pStyle = new CChildWindowStyle;
        pStyle->setParent(QCoreApplication::instance());
    }
    return pStyle;
}
} // namespace

CMDIChildWnd::CMDIChildWnd(QWidget *pParent) : QMdiSubWindow(pParent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setStyle(ChildWindowStyle());
    // The window's own Close keeps Ctrl+F4, as child windows have on the desktop; Ctrl+W is one of
    // the program's command keys (File Close), and a key with two owners would run neither.
    for (QAction *pAction : systemMenu()->actions()) {
        QList<QKeySequence> keys = pAction->shortcuts();
        if (keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_W)) > 0)
            pAction->setShortcuts(keys);
    }
}

CMDIChildWnd::~CMDIChildWnd()
{
    // The view is deleted with the window's children, after this part of the window is gone; the
    // document it leaves must not retitle the window then.
    if (m_pTitleDoc)
        disconnect(m_pTitleDoc, nullptr, this, nullptr);
}

CMDIChildWnd *CMDIChildWnd::FromView(CView *pView)
{
    if (!pView)
        return nullptr;
    for (QWidget *p = pView->GetWidget(); p; p = p->parentWidget())
        if (auto *pFrame = qobject_cast<CMDIChildWnd *>(p))
            return pFrame;
    return nullptr;
}

void CMDIChildWnd::SetView(CView *pView)
{
    m_pView = pView;
    setWidget(pView->GetWidget());
    if (CDocument *pDoc = pView->GetDocument()) {
        m_pTitleDoc = pDoc;
        connect(pDoc, &CDocument::titleChanged, this, [this]() { UpdateTitle(); });
        connect(pDoc, &CDocument::modifiedChanged, this, [this]() { UpdateTitle(); });
        connect(pDoc, &CDocument::viewsChanged, this, [this]() { UpdateTitle(); });
    }
    UpdateTitle();
}

CDocument *CMDIChildWnd::GetActiveDocument() const
{
    return m_pView ? m_pView->GetDocument() : nullptr;
}

void CMDIChildWnd::UpdateTitle()
{
    CDocument *pDoc = GetActiveDocument();
    if (!pDoc)
        return;
    // The windows of a document shown more than once are told apart by their number (":1", ":2").
    QString strTitle = pDoc->GetTitle();
    if (pDoc->GetViews().size() > 1)
        strTitle += QStringLiteral(":%1").arg(pDoc->GetViews().indexOf(m_pView) + 1);
    setWindowTitle(strTitle + (pDoc->IsModified() ? QStringLiteral(" *") : QString()));
}

void CMDIChildWnd::ShowWithState(int nCmdShow)
{
    m_bKeptHidden = nCmdShow == 0;
    switch (nCmdShow) {
    case 0: hide(); break;
    case 2: showMinimized(); break;
    case 3: showMaximized(); break;
    default:
        // As a tab the window fills the area (its normal placement is kept for the windows view).
        if (IsTab()) {
            showMaximized();
            break;
        }
        // The area has placed the window now; where it does not fit, it goes inside.
        showNormal();
        KeepInsideArea();
        break;
    }
    if (nCmdShow != 0 && mdiArea())
        mdiArea()->setActiveSubWindow(this);
}

int CMDIChildWnd::ShowState() const
{
    if (!isVisible() && !isMinimized())
        return 0;
    if (isMinimized())
        return 2;
    if (isMaximized())
        return 3;
    return 1;
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    ShowWithState(nCmdShow < 0 ? 1 : nCmdShow);
    if (m_pView && !m_bKeptHidden)
        m_pView->GetWidget()->setFocus();
}

void CMDIChildWnd::CloseWithoutAsking()
{
    m_bForceClose = true;
    close();
}

void CMDIChildWnd::closeEvent(QCloseEvent *pEvent)
{
    CDocument *pDoc = GetActiveDocument();
    if (!m_bForceClose && pDoc && pDoc->GetViews().size() == 1 && !pDoc->SaveModified()) {
        pEvent->ignore();
        return;
    }
    OnFrameClosing();
    QMdiSubWindow::closeEvent(pEvent);
    // The last window of a document is going: the document is no longer open from now on.
    if (pEvent->isAccepted() && pDoc && pDoc->GetViews().size() == 1)
        pDoc->DetachFromTemplate();
}

void CMDIChildWnd::DrawCaptionInactive(bool bInactive)
{
    if (property(kCaptionInactive).toBool() == bInactive)
        return;
    setProperty(kCaptionInactive, bInactive);
    update();
}

bool CMDIChildWnd::IsCaptionDrawnInactive() const
{
    return property(kCaptionInactive).toBool();
}

void CMDIChildWnd::SetNormalGeometry(const QRect &rc)
{
    m_rcNormal = rc;
    if (!isMaximized() && !isMinimized())
        setGeometry(rc);
}

QRect CMDIChildWnd::InsideArea(const QRect &rc) const
{
    if (!mdiArea())
        return rc;
    const QRect area = mdiArea()->viewport()->rect();
    if (area.width() <= 50 || area.height() <= 50)
        return rc;
    return FrameRules::ClampRect(rc, area, QSize(100, 60));
}

bool CMDIChildWnd::IsTab() const
{
    return mdiArea() && mdiArea()->viewMode() == QMdiArea::TabbedView;
}

void CMDIChildWnd::KeepInsideArea()
{
    if (isHidden() || isMinimized() || isMaximized() || IsTab())
        return;
    const QRect rcInside = InsideArea(geometry());
    if (rcInside != geometry())
        SetNormalGeometry(rcInside);
}

void CMDIChildWnd::moveEvent(QMoveEvent *pEvent)
{
    QMdiSubWindow::moveEvent(pEvent);
    if (!isMaximized() && !isMinimized() && isVisible())
        m_rcNormal = geometry();
}

void CMDIChildWnd::resizeEvent(QResizeEvent *pEvent)
{
    QMdiSubWindow::resizeEvent(pEvent);
    if (!isMaximized() && !isMinimized() && isVisible())
        m_rcNormal = geometry();
}
