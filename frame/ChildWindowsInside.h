#pragma once
// Keeps the child windows of an MDI area inside its window area. The area has no scroll bars, so a
// window that lies partly outside it cannot be reached there. The area takes its real size only once
// the main window is laid out and shown (a window opened at start is placed before that), and it
// changes size with the main window and its docks: each time, once the events of that change are
// through, every window shown in its normal state is moved, and shrunk where it does not fit, into
// the area. Maximised, minimised and hidden windows are left as they are.
#include <QObject>

class QMdiArea;

class CChildWindowsInside : public QObject
{
    Q_OBJECT
public:
    explicit CChildWindowsInside(QMdiArea *pArea);

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    void KeepInside();

    QMdiArea *m_pArea;
    // Kept from the start: while the area goes, its events still come here and it can no longer
    // be asked for its viewport.
    QObject *m_pViewport;
    bool m_bPending = false;
};
