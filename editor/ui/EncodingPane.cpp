/*
 * Shows the encoding and line-end kind of the active editor window's document in the status bar,
 * and opens a menu on a left click to change either. UpdateForActiveWindow looks up the document,
 * follows its signals and fills the labels; the pane hides when there is no editor view. The menu
 * looks the document up afresh and leaves the work to it, and the document's encodingChanged
 * signal refreshes the labels.
 */
#include "editor/ui/EncodingPane.h"
#include "frame/MDIFrameWnd.h"
#include "frame/StatusPane.h"
#include "editor/ui/EditorDoc.h"
#include "editor/ui/EditorView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QStatusBar>

namespace {
const char *const kPaneName = "encodingPane";

// Anything other than CR LF or a lone CR reads as LF, an empty array included.
QString LineEndName(const QByteArray &eol)
{
    return eol == "\r\n" ? QStringLiteral("CR LF") : eol == "\r" ? QStringLiteral("CR") : QStringLiteral("LF");
}
} // namespace

CEncodingPane::CEncodingPane(QWidget *pParent) : QWidget(pParent)
{
    setObjectName(QLatin1String(kPaneName));
    auto *pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    for (QLabel **ppLabel : {&m_pEncoding, &m_pLineEnd}) {
        *ppLabel = new QLabel(this);
        (*ppLabel)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pLayout->addWidget(*ppLabel);
    }
    m_pEncoding->setObjectName(QStringLiteral("encodingName"));
    m_pLineEnd->setObjectName(QStringLiteral("lineEndKind"));
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Click to reopen or save the file with another encoding, or to convert its line ends."));
}

CEncodingPane *CEncodingPane::Find()
{
    return StatusPane::Find<CEncodingPane>(kPaneName);
}

CEncodingPane *CEncodingPane::Ensure()
{
    return StatusPane::Ensure<CEncodingPane>(kPaneName);
}

CEditorDoc *CEncodingPane::ActiveDocument()
{
    CMDIFrameWnd *pMain = CMDIFrameWnd::Get();
    CView *pView = pMain ? pMain->GetActiveView() : nullptr;
    // A cast of a null pointer gives null, so a missing main window, a missing view and a view of
    // another kind all end in null, and the document is asked for only from an editor view.
    return dynamic_cast<CEditorView *>(pView) ? dynamic_cast<CEditorDoc *>(pView->GetDocument()) : nullptr;
}

void CEncodingPane::UpdateForActiveWindow()
{
    CEditorDoc *pDoc = ActiveDocument();
    // Connections change only with the document; connecting on each call would pile up duplicates,
    // since encodingChanged itself leads back here.
    if (pDoc != m_pShown) {
        if (m_pShown)
            disconnect(m_pShown, nullptr, this, nullptr);
        m_pShown = pDoc;
        if (pDoc) {
            connect(pDoc, &CEditorDoc::encodingChanged, this, &CEncodingPane::UpdateForActiveWindow);
            connect(pDoc, &QObject::destroyed, this, [this]() {
                // Cleared before the update, so that the call does not try to disconnect from the
                // object being destroyed.
                m_pShown = nullptr;
                UpdateForActiveWindow();
            });
        }
    }
    CEditorView *pView = pDoc ? pDoc->GetView() : nullptr;
    setVisible(pView != nullptr);
    if (!pView)
        return;
    m_pEncoding->setText(TextEncoding::Name(pDoc->Encoding()));
    m_pLineEnd->setText(LineEndName(pView->LineEnd()));
}

// Returns null without an active editor document; otherwise the caller disposes of the menu.
QMenu *CEncodingPane::CreateMenu()
{
    CEditorDoc *pDoc = ActiveDocument();
    if (!pDoc)
        return nullptr;
    const QPointer<CEditorDoc> pGuard(pDoc);
    auto *pMenu = new QMenu(this);
    QMenu *pReopen = pMenu->addMenu(QStringLiteral("&Reopen with Encoding"));
    // A document without a path has no file to read again, so only saving is offered.
    pReopen->setEnabled(!pDoc->GetPathName().isEmpty());
    QMenu *pSave = pMenu->addMenu(QStringLiteral("&Save with Encoding"));
    for (ETextEncoding nEncoding : TextEncoding::All()) {
        for (QMenu *pSub : {pReopen, pSave}) {
            QAction *pAction = pSub->addAction(TextEncoding::Name(nEncoding));
            pAction->setCheckable(true);
            pAction->setChecked(nEncoding == pDoc->Encoding());
            const bool bReopen = pSub == pReopen;
            // The menu runs its own event loop, during which the document may go away; the guard
            // is therefore checked when the action fires.
            connect(pAction, &QAction::triggered, pDoc, [pGuard, nEncoding, bReopen]() {
                if (pGuard)
                    bReopen ? pGuard->ReopenWithEncoding(nEncoding) : pGuard->SaveWithEncoding(nEncoding);
            });
        }
    }
    QMenu *pLineEnds = pMenu->addMenu(QStringLiteral("&Convert Line Ends"));
    // Without a view this stays empty and equals none of the three kinds, so no entry is checked.
    const QByteArray eolNow = pDoc->GetView() ? pDoc->GetView()->LineEnd() : QByteArray();
    for (const QByteArray &eol : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r")}) {
        QAction *pAction = pLineEnds->addAction(LineEndName(eol));
        pAction->setCheckable(true);
        pAction->setChecked(eol == eolNow);
        connect(pAction, &QAction::triggered, pDoc, [pGuard, eol]() {
            if (pGuard)
                pGuard->ConvertLineEnds(eol);
        });
    }
    return pMenu;
}

void CEncodingPane::mousePressEvent(QMouseEvent *pEvent)
{
    if (pEvent->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(pEvent);
        return;
    }
    QMenu *pMenu = CreateMenu();
    if (!pMenu)
        return;
    // Opens upwards, its bottom edge at the pane's top: a pane at screen height 1000 and a menu 90
    // high give 910.
    pMenu->exec(mapToGlobal(QPoint(0, 0)) - QPoint(0, pMenu->sizeHint().height()));
    pMenu->deleteLater();
}
