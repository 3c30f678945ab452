/*
 * Wraps a file list in a widget and lends it the clipboard that the bar owns. Folder and stepping
 * calls go straight to the list; for stepping the bar adds the extra extension it stores. Get
 * finds the bar by searching the children of the main frame.
 */
#include "panes/ui/ListBar.h"
#include "frame/MDIFrameWnd.h"
#include "panes/ui/FileListCtrl.h"

#include <QVBoxLayout>

CListBar::CListBar(QWidget *pParent) : QWidget(pParent), m_pList(new CFileListCtrl(this))
{
    auto *pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pList);
    m_pList->SetClipboard(&m_clipboard);
    setMinimumWidth(100);
    setFocusProxy(m_pList);
    // Comes after the layout is made, because SetFloating works on layout(); the bar starts with
    // the docked margin of 4.
    SetFloating(false);
}

CListBar::~CListBar()
{
    // The clipboard goes before the list, which the widget deletes last.
    m_pList->SetClipboard(nullptr);
}

CListBar *CListBar::Get()
{
    CMDIFrameWnd *pFrame = CMDIFrameWnd::Get();
    return pFrame ? pFrame->findChild<CListBar *>() : nullptr;
}

void CListBar::SetFolder(const QString &strFolder)
{
    m_pList->SetFolder(strFolder);
}

const QString &CListBar::Folder() const
{
    return m_pList->Folder();
}

void CListBar::StepAndOpen(const QString &strName, bool bUp, bool bBrowse)
{
    m_pList->StepAndOpen(strName, bUp, bBrowse, m_strExtraBrowseExt);
}

void CListBar::SetFloating(bool bFloating)
{
    const int nMargin = bFloating ? 2 : 4;
    layout()->setContentsMargins(nMargin, nMargin, nMargin, nMargin);
}
