/*
 * Pushes an override cursor on construction and pops it on destruction, so nested objects unwind
 * in order.
 */
#include "editor/ui/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

CBusyCursor::CBusyCursor(bool bShow) : m_bShown(bShow)
{
    if (!m_bShown)
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QGuiApplication::sync();
}

CBusyCursor::~CBusyCursor()
{
    if (m_bShown)
        QGuiApplication::restoreOverrideCursor();
}
