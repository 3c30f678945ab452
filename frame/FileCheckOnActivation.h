#pragma once
// Has the active child window's document look at its file whenever that window becomes the active
// one: the main window activated (the user comes back from another program) or another child
// window activated. The look runs from the event loop, once for any number of activations in the
// meantime, and only while the main window is active and no modal dialog is open, so that a
// question about the file appears over the window it concerns. The active document's file is also
// watched: another program writing it while the window is active asks for the same look. A file
// still being written is looked at again a moment later.
#include <QObject>
#include <QTimer>

class CMDIFrameWnd;
class QFileSystemWatcher;

class CFileCheckOnActivation : public QObject
{
    Q_OBJECT
public:
    explicit CFileCheckOnActivation(CMDIFrameWnd *pFrame);

    // Asks for a look at the active document's file once the events now waiting are handled.
    void Request();

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    void Run();
    // Watches the file of the active window's document (and no other).
    void WatchActiveFile();
    QString ActiveFile() const;

    CMDIFrameWnd *m_pFrame;
    QFileSystemWatcher *m_pWatcher;
    QTimer m_timerAgain;
    bool m_bQueued = false;
};
