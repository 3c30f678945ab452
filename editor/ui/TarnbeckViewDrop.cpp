// Files dragged onto the HTML view from the file panes or a file manager, and keywords dragged from
// the keyword library.
#include "editor/ui/TarnbeckView.h"
#include "base/ItemDrag.h"
#include "frame/WinApp.h"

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

const char *const CTarnbeckView::kKeywordMime = "application/x-tarnbeck-keyword";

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

bool CTarnbeckView::IsKeywordDrop(const QMimeData *pMime) const
{
    return pMime && pMime->hasFormat(QLatin1String(kKeywordMime));
}

void CTarnbeckView::InsertAtPoint(const QPoint &pt, const QList<QByteArray> &listTexts)
{
    const long nPos = SendScintilla(SCI_POSITIONFROMPOINT, (unsigned long)pt.x(), long(pt.y()));
    SendScintilla(SCI_SETEMPTYSELECTION, (unsigned long)nPos);
    setFocus();
    for (const QByteArray &text : listTexts)
        ReplaceSel(text);
}

bool CTarnbeckView::TakeDrag(QDropEvent *pEvent)
{
    const QMimeData *pMime = pEvent->mimeData();
    if (IsKeywordDrop(pMime)) {
        // A keyword is refused by a page that cannot be changed.
        if (isReadOnly())
            pEvent->ignore();
        else
            pEvent->acceptProposedAction();
        return true;
    }
    if (DroppedFiles(pMime).isEmpty())
        return false;
    pEvent->acceptProposedAction();
    return true;
}

void CTarnbeckView::dragEnterEvent(QDragEnterEvent *pEvent)
{
    if (!TakeDrag(pEvent))
        CEditorView::dragEnterEvent(pEvent);
}

void CTarnbeckView::dragMoveEvent(QDragMoveEvent *pEvent)
{
    if (!TakeDrag(pEvent))
        CEditorView::dragMoveEvent(pEvent);
}

void CTarnbeckView::dropEvent(QDropEvent *pEvent)
{
    if (IsKeywordDrop(pEvent->mimeData())) {
        if (isReadOnly()) {
            pEvent->ignore();
            return;
        }
        InsertAtPoint(pEvent->position().toPoint(), {pEvent->mimeData()->data(QLatin1String(kKeywordMime))});
        pEvent->acceptProposedAction();
        return;
    }
    const QStringList listFiles = DroppedFiles(pEvent->mimeData());
    if (listFiles.isEmpty()) {
        CEditorView::dropEvent(pEvent);
        return;
    }
    // Pages and pictures become tags. Of rows dragged from the List bar nothing else is used; from
    // another program every other file, and a folder, opens as from the command line does (a
    // folder then gets the open's message saying it is not a file).
    const bool bListRows = ItemDrag::IsListRows(pEvent->mimeData());
    QList<QByteArray> listTags;
    QStringList listToOpen;
    for (const QString &strPath : listFiles) {
        const QString strTag = TagFor(strPath);
        if (!strTag.isEmpty())
            listTags.append(strTag.toUtf8());
        else if (!bListRows)
            listToOpen.append(strPath);
    }
    // The tags go where the files were dropped.
    if (!listTags.isEmpty())
        InsertAtPoint(pEvent->position().toPoint(), listTags);
    pEvent->acceptProposedAction();
    // As the main window opens files dropped on it.
    for (const QString &strPath : std::as_const(listToOpen))
        if (CWinApp *pApp = CWinApp::Get())
            pApp->OpenDocumentFile(strPath);
}
