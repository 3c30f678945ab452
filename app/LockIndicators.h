#pragma once
// The CAP, NUM and SCRL panes of the status bar. They show the real lock states where the display
// server tells them (XKB on X11) and stay blank where it does not, never a stale guess.
#include <QObject>

class QLabel;
class QStatusBar;

class CLockIndicators : public QObject
{
    Q_OBJECT
public:
    enum Lock { CapsLock, NumLock, ScrollLock };
    explicit CLockIndicators(QStatusBar *pBar);

    // Reads the lock states and updates the panes.
    void Update();
    QLabel *Pane(Lock nLock) const { return m_pPanes[nLock]; }
    // The pane text of a lock: its name when the lock is on, blank when it is off or unknown.
    static QString PaneText(Lock nLock, int nState);

private:
    // 1 on, 0 off, -1 unknown.
    int ReadState(Lock nLock);

    QLabel *m_pPanes[3];
};
