/*
 * Shows in the status bar why a page is not coloured, and opens the syntax settings on a left
 * click. ShowFor asks the view for its note and shows or hides the pane by it; the click handler
 * runs the same path again for the active view once the dialog closes.
 */
#include "editor/ui/ColoringNotePane.h"
#include "frame/MDIFrameWnd.h"
#include "frame/StatusPane.h"
#include "frame/Prompt.h"
#include "frame/View.h"
#include "editor/ui/SyntaxSettingsDlg.h"
#include "editor/ui/TarnbeckView.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStatusBar>

namespace {
// Both the pane's object name and the name it is looked up by, so the two must stay the same.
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
    return StatusPane::Find<CColoringNotePane>(kPaneName);
}

CColoringNotePane *CColoringNotePane::Ensure()
{
    return StatusPane::Ensure<CColoringNotePane>(kPaneName);
}

void CColoringNotePane::ShowFor(const CTarnbeckView *pView)
{
    const QString strNote = pView ? pView->ColoringNote() : QString();
    // An empty note only looks for an existing pane, so none is made just to be hidden.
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
    // Another kind of view, or none, gives null here, which hides the pane.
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
    // The dialog's result is not looked at; the note is read again in case the size limit changed.
    UpdateForActiveWindow();
}
