#include "frame/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

CBusyCursor::CBusyCursor(bool bShow) : m_bShown(bShow && !IsShown())
{
    if (!m_bShown)
        return;
    // The window system hears of the cursor as it is set. No events are handled here: a key or a
    // click waiting behind the one being handled would otherwise be taken in the middle of it (the
    // release of a click before its press was done, leaving the control selecting as if the button
    // were held).
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

bool CBusyCursor::IsShown()
{
    const QCursor *pCursor = QGuiApplication::overrideCursor();
    return pCursor && pCursor->shape() == Qt::WaitCursor;
}

CBusyCursor::~CBusyCursor()
{
    if (m_bShown)
        QGuiApplication::restoreOverrideCursor();
}
