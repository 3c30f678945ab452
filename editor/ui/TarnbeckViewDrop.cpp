// Files dragged onto the HTML view from the file panes or a file manager.
#include "editor/ui/TarnbeckView.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {
CTarnbeckView::DropFileTextFn &DropFileText()
{
    static CTarnbeckView::DropFileTextFn fn;
    return fn;
}
} // namespace

void CTarnbeckView::SetDropFileText(DropFileTextFn fn)
{
    DropFileText() = std::move(fn);
}

QStringList CTarnbeckView::DroppedFiles(const QMimeData *pMime)
{
    QStringList listFiles;
    if (!DropFileText() || !pMime || !pMime->hasUrls())
        return listFiles;
    for (const QUrl &url : pMime->urls())
        if (url.isLocalFile())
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
    // The tags go where the files were dropped.
    const QPoint pt = pEvent->position().toPoint();
    const long nPos = SendScintilla(SCI_POSITIONFROMPOINT, (unsigned long)pt.x(), long(pt.y()));
    SendScintilla(SCI_SETEMPTYSELECTION, (unsigned long)nPos);
    setFocus();
    for (const QString &strPath : listFiles) {
        const QString strText = DropFileText()(strPath);
        if (!strText.isEmpty())
            ReplaceSel(strText.toUtf8());
    }
    pEvent->acceptProposedAction();
}
