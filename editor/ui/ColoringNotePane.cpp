#include "editor/ui/ColoringNotePane.h"
#include "frame/MDIFrameWnd.h"
#include "frame/Prompt.h"
#include "frame/View.h"
#include "editor/ui/SyntaxSettingsDlg.h"
#include "editor/ui/TarnbeckView.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStatusBar>

namespace {
const char *const kPaneName = "coloringNote";
}

CColoringNotePane::CColoringNotePane(QWidget *pParent) : QLabel(pParent)
{
    setObjectName(QLatin1String(kPaneName));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Click to change the largest size of a page that is coloured (Settings)."));
}

CColoringNotePane *CColoringNotePane::Find()
{
    CMDIFrameWnd *pMain = CMDIFrameWnd::Get();
    return pMain ? pMain->statusBar()->findChild<CColoringNotePane *>(QLatin1String(kPaneName)) : nullptr;
}

CColoringNotePane *CColoringNotePane::Ensure()
{
    if (CColoringNotePane *pPane = Find())
        return pPane;
    CMDIFrameWnd *pMain = CMDIFrameWnd::Get();
    if (!pMain)
        return nullptr;
    auto *pPane = new CColoringNotePane(pMain->statusBar());
    pPane->hide();
    pMain->statusBar()->insertPermanentWidget(0, pPane);
    // The active view is known once the activation is through.
    connect(pMain->MdiArea(), &QMdiArea::subWindowActivated, pPane, &CColoringNotePane::UpdateForActiveWindow,
            Qt::QueuedConnection);
    return pPane;
}

void CColoringNotePane::ShowFor(const CTarnbeckView *pView)
{
    const QString strNote = pView ? pView->ColoringNote() : QString();
    CColoringNotePane *pPane = strNote.isEmpty() ? Find() : Ensure();
    if (!pPane)
        return;
    pPane->setText(strNote);
    pPane->setVisible(!strNote.isEmpty());
}

void CColoringNotePane::UpdateForActiveWindow()
{
    CMDIFrameWnd *pMain = CMDIFrameWnd::Get();
    CView *pView = pMain ? pMain->GetActiveView() : nullptr;
    ShowFor(dynamic_cast<CTarnbeckView *>(pView));
}

void CColoringNotePane::mousePressEvent(QMouseEvent *pEvent)
{
    if (pEvent->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(pEvent);
        return;
    }
    CSyntaxSettingsDlg dlg(CMDIFrameWnd::Get());
    CPrompt::Exec(dlg);
    UpdateForActiveWindow();
}
