/*
 * Three triggers, the main window becoming active, another child window becoming active and a
 * change to the watched file, end in Request(), as does a retry timer. Request() queues a single
 * Run(), which has the active document look at its file and then points the watcher at that file.
 */
#include "frame/FileCheckOnActivation.h"
#include "frame/Document.h"
#include "frame/MDIChildWnd.h"
#include "frame/MDIFrameWnd.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMdiArea>

CFileCheckOnActivation::CFileCheckOnActivation(CMDIFrameWnd *pFrame)
    : QObject(pFrame), m_pFrame(pFrame), m_pWatcher(new QFileSystemWatcher(this))
{
    pFrame->installEventFilter(this);
    connect(pFrame->MdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *pWindow) {
        if (pWindow)
            Request();
    });
    // A file replaced by renaming another over it is no longer watched: the look watches its name again.
    connect(m_pWatcher, &QFileSystemWatcher::fileChanged, this, [this]() { Request(); });
    // One wait gives one look; Run() starts the timer again only when the document asks for a
    // further wait.
    m_timerAgain.setSingleShot(true);
    connect(&m_timerAgain, &QTimer::timeout, this, &CFileCheckOnActivation::Request);
}

QString CFileCheckOnActivation::ActiveFile() const
{
    CMDIChildWnd *pChild = m_pFrame->MDIGetActive();
    CDocument *pDoc = pChild ? pChild->GetActiveDocument() : nullptr;
    return pDoc ? pDoc->GetPathName() : QString();
}

void CFileCheckOnActivation::WatchActiveFile()
{
    const QString strPath = ActiveFile();
    const QStringList listWatched = m_pWatcher->files();
    // An empty path never equals the watched list, so a document without a path falls through: the
    // old watch is removed and none is added.
    if (listWatched == QStringList(strPath))
        return;
    if (!listWatched.isEmpty())
        m_pWatcher->removePaths(listWatched);
    if (!strPath.isEmpty() && QFileInfo(strPath).isFile())
        m_pWatcher->addPath(strPath);
}

bool CFileCheckOnActivation::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    // ActivationChange also comes when the window loses activation; the isActiveWindow() test lets
    // only the gain through.
    if (pWatched == m_pFrame && pEvent->type() == QEvent::ActivationChange && m_pFrame->isActiveWindow())
        Request();
    return QObject::eventFilter(pWatched, pEvent);
}

void CFileCheckOnActivation::Request()
{
    if (m_bQueued)
        return;
    m_bQueued = true;
    QMetaObject::invokeMethod(this, &CFileCheckOnActivation::Run, Qt::QueuedConnection);
}

void CFileCheckOnActivation::Run()
{
    // Cleared before the look, so that a change reported while the look is running queues another
    // one.
    m_bQueued = false;
    // A look dropped here is not remembered; the next activation or file change asks for it again.
    if (!m_pFrame->isActiveWindow() || QApplication::activeModalWidget())
        return;
    CMDIChildWnd *pChild = m_pFrame->MDIGetActive();
    CDocument *pDoc = pChild ? pChild->GetActiveDocument() : nullptr;
    const int nAgainMs = pDoc ? pDoc->CheckFileOnDisk() : 0;
    if (nAgainMs > 0)
        m_timerAgain.start(nAgainMs);
    // Comes last and asks for the active file afresh, because the look may have changed which
    // document or path is active.
    WatchActiveFile();
}
