// Files dragged onto the HTML view from the file panes or a file manager.
#include "editor/ui/TarnbeckView.h"
#include "app/frame/WinApp.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace {
CTarnbeckView::DropFileTextFn &DropFileText()
{
    static CTarnbeckView::DropFileTextFn fn;
    return fn;
}

// The text a dropped path becomes: empty for a folder and for files that give no tag.
QString TagFor(const QString &strPath)
{
    if (!DropFileText() || QFileInfo(strPath).isDir())
        return QString();
    return DropFileText()(strPath);
}
} // namespace

void CTarnbeckView::SetDropFileText(DropFileTextFn fn)
{
    DropFileText() = std::move(fn);
}

QStringList CTarnbeckView::DroppedFiles(const QMimeData *pMime)
{
    QStringList listFiles;
    if (!pMime || !pMime->hasUrls())
        return listFiles;
    for (const QUrl &url : pMime->urls())
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            listFiles.append(url.toLocalFile());
    return listFiles;
}

void CTarnbeckView::dragEnterEvent(QDragEnterEvent *pEvent)
{
    if (!DroppedFiles(pEvent->mimeData()).isEmpty()) {
        pEvent->acceptProposedAction();
        return;
    }
    CEditorView::dragEnterEvent(pEvent);
}

void CTarnbeckView::dragMoveEvent(QDragMoveEvent *pEvent)
{
    if (!DroppedFiles(pEvent->mimeData()).isEmpty()) {
        pEvent->acceptProposedAction();
        return;
    }
    CEditorView::dragMoveEvent(pEvent);
}

void CTarnbeckView::dropEvent(QDropEvent *pEvent)
{
    const QStringList listFiles = DroppedFiles(pEvent->mimeData());
    if (listFiles.isEmpty()) {
        CEditorView::dropEvent(pEvent);
        return;
    }
    // Pages and pictures become tags; every other file, and a folder, opens as from the command
    // line does (a folder then gets the open's message saying it is not a file).
    QList<QByteArray> listTags;
    QStringList listToOpen;
    for (const QString &strPath : listFiles) {
        const QString strTag = TagFor(strPath);
        if (strTag.isEmpty())
            listToOpen.append(strPath);
        else
            listTags.append(strTag.toUtf8());
    }
    if (!listTags.isEmpty()) {
        // The tags go where the files were dropped.
        const QPoint pt = pEvent->position().toPoint();
        const long nPos = SendScintilla(SCI_POSITIONFROMPOINT, (unsigned long)pt.x(), long(pt.y()));
        SendScintilla(SCI_SETEMPTYSELECTION, (unsigned long)nPos);
        setFocus();
        for (const QByteArray &tag : std::as_const(listTags))
            ReplaceSel(tag);
    }
    pEvent->acceptProposedAction();
    // As the main window opens files dropped on it.
    for (const QString &strPath : std::as_const(listToOpen))
        if (CWinApp *pApp = CWinApp::Get())
            pApp->OpenDocumentFile(strPath);
}
