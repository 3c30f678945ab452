#include "tools/ui/ToolErrorMarks.h"
#include "frame/Document.h"
#include "frame/MDIFrameWnd.h"
#include "frame/WinApp.h"
#include "editor/ui/EditorView.h"
#include "tools/core/ConsoleOutput.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPointer>
#include <QTimer>
#include <QToolTip>

namespace {
constexpr int kMarginWidth = 16;

// A marked error: the view that shows it and the marker's handle there.
struct CMark
{
    QPointer<CEditorView> m_pView;
    int m_nHandle = -1;
};

class CErrorMarker : public QObject
{
public:
    CErrorMarker()
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *pNow) {
            for (QWidget *p = pNow; p; p = p->parentWidget())
                if (auto *pView = qobject_cast<CEditorView *>(p)) {
                    MarkView(pView);
                    return;
                }
        });
    }

    CToolErrorList m_list;
    QList<CMark> m_listMarks; // one for each error, in the list's order
    QPointer<CMDIFrameWnd> m_pWatchedMain;

    static QString PathOf(const CEditorView *pView)
    {
        const CDocument *pDoc = pView->GetDocument();
        return pDoc ? pDoc->GetPathName() : QString();
    }

    void Set(const CToolErrorList &list)
    {
        ClearMarks();
        // The errors belong to the main window's run of the program.
        CMDIFrameWnd *pMain = CMDIFrameWnd::Get();
        if (pMain && m_pWatchedMain != pMain) {
            m_pWatchedMain = pMain;
            connect(pMain, &QObject::destroyed, this, [this] { ClearMarks(); });
        }
        m_list = list;
        m_listMarks = QList<CMark>(list.Count());
        if (CWinApp *pApp = CWinApp::Get())
            for (const CDocument *pDoc : pApp->DocManager().AllDocuments())
                for (CView *pView : pDoc->GetViews())
                    if (auto *pEditor = dynamic_cast<CEditorView *>(pView))
                        MarkView(pEditor);
    }

    void ClearMarks()
    {
        for (const CMark &mark : std::as_const(m_listMarks))
            if (mark.m_pView && mark.m_nHandle >= 0)
                mark.m_pView->markerDeleteHandle(mark.m_nHandle);
        m_list = CToolErrorList();
        m_listMarks.clear();
    }

    // Marks the errors of the view's file that are not marked in a view yet.
    void MarkView(CEditorView *pView)
    {
        const QString strPath = PathOf(pView);
        if (strPath.isEmpty())
            return;
        for (int nIndex : m_list.InFile(strPath)) {
            CMark &mark = m_listMarks[nIndex];
            const int nLine = m_list.At(nIndex).m_nLine - 1;
            if (mark.m_pView || nLine >= pView->lines())
                continue;
            Prepare(pView);
            mark.m_pView = pView;
            mark.m_nHandle = pView->markerAdd(nLine, ToolErrorMarks::kMarker);
        }
    }

    // The margin and the marker, and the watch on edits and tooltips, once for each view.
    void Prepare(CEditorView *pView)
    {
        if (pView->property("toolErrorMargin").toBool())
            return;
        pView->setProperty("toolErrorMargin", true);
        using namespace ToolErrorMarks;
        pView->markerDefine(QsciScintilla::Circle, kMarker);
        pView->setMarkerBackgroundColor(QColor(0xd0, 0x20, 0x20), kMarker);
        pView->setMarkerForegroundColor(QColor(0x80, 0x00, 0x00), kMarker);
        // The marker shows in its own margin only.
        for (int nMargin = 0; nMargin < pView->margins(); ++nMargin)
            pView->setMarginMarkerMask(nMargin, pView->marginMarkerMask(nMargin) & ~(1 << kMarker));
        pView->setMarginType(kMargin, QsciScintilla::SymbolMargin);
        pView->setMarginMarkerMask(kMargin, 1 << kMarker);
        pView->setMarginWidth(kMargin, kMarginWidth);
        connect(pView, &QsciScintillaBase::SCN_MODIFIED, this,
                [this, pView](int nPos, int nType, const char *, int nLength, int, int, int, int, int, int) {
                    if (nType & (QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE))
                        OnEdit(pView, nPos, (nType & QsciScintillaBase::SC_MOD_BEFOREDELETE) ? nLength : 0);
                });
        pView->viewport()->installEventFilter(this);
    }

    // An edit is about to touch the lines from nPos to nPos + nLength: their errors go.
    void OnEdit(CEditorView *pView, int nPos, int nLength)
    {
        const int nFirst = int(pView->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, long(nPos)));
        const int nLast = int(pView->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, long(nPos + nLength)));
        QList<int> listHandles;
        for (int i = int(m_listMarks.size()) - 1; i >= 0; --i) {
            const CMark &mark = m_listMarks.at(i);
            if (mark.m_pView != pView || mark.m_nHandle < 0)
                continue;
            const int nLine = pView->markerLine(mark.m_nHandle);
            if (nLine >= nFirst && nLine <= nLast) {
                listHandles.append(mark.m_nHandle);
                m_listMarks.removeAt(i);
                m_list.Remove(i);
            }
        }
        // The control is in the middle of the change: the markers go right after it.
        if (!listHandles.isEmpty())
            QTimer::singleShot(0, pView, [pView, listHandles] {
                for (int nHandle : listHandles)
                    pView->markerDeleteHandle(nHandle);
            });
    }

    int LineAt(CEditorView *pView, int nY) const
    {
        const long nPos = pView->SendScintilla(QsciScintilla::SCI_POSITIONFROMPOINT, 0UL, long(nY));
        return int(pView->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, nPos));
    }

    QString Tip(CEditorView *pView, int nLine) const
    {
        QStringList list;
        for (int i = 0; i < m_listMarks.size(); ++i) {
            const CMark &mark = m_listMarks.at(i);
            if (mark.m_pView == pView && mark.m_nHandle >= 0 && pView->markerLine(mark.m_nHandle) == nLine)
                list.append(m_list.At(i).m_strMessage);
        }
        return list.join(QLatin1Char('\n'));
    }

    bool eventFilter(QObject *pObject, QEvent *pEvent) override
    {
        if (pEvent->type() != QEvent::ToolTip)
            return false;
        auto *pView = qobject_cast<CEditorView *>(pObject->parent());
        if (!pView)
            return false;
        const auto *pHelp = static_cast<QHelpEvent *>(pEvent);
        int nMarginsEnd = 0;
        for (int nMargin = 0; nMargin < pView->margins(); ++nMargin)
            nMarginsEnd += pView->marginWidth(nMargin);
        const QString strTip = pHelp->pos().x() < nMarginsEnd ? Tip(pView, LineAt(pView, pHelp->pos().y())) : QString();
        if (strTip.isEmpty())
            return false;
        QToolTip::showText(pHelp->globalPos(), strTip, pView->viewport());
        return true;
    }

    void Go(int nIndex)
    {
        if (nIndex < 0)
            return;
        const CToolError error = m_list.At(nIndex);
        const CMark mark = m_listMarks.at(nIndex);
        // A marked line may have moved with the edits above it.
        const int nLine =
            mark.m_pView && mark.m_nHandle >= 0 ? mark.m_pView->markerLine(mark.m_nHandle) + 1 : error.m_nLine;
        if (CEditorView *pView = ToolErrorMarks::OpenAt(error.m_strPath, nLine, error.m_nColumn)) {
            MarkView(pView);
            pView->setFocus();
        }
    }
};

CErrorMarker &Marker()
{
    static auto *pMarker = new CErrorMarker;
    return *pMarker;
}
} // namespace

CEditorView *ToolErrorMarks::OpenAt(const QString &strPath, int nLine, int nColumn)
{
    CWinApp *pApp = CWinApp::Get();
    const CDocument *pDoc = pApp ? pApp->OpenDocumentFile(strPath) : nullptr;
    auto *pView = pDoc ? dynamic_cast<CEditorView *>(pDoc->GetFirstView()) : nullptr;
    if (!pView)
        return nullptr;
    const int nEditorLine = nLine - 1;
    // The column is kept inside the line (its line end not counted).
    QString strText = pView->text(nEditorLine);
    while (strText.endsWith(QLatin1Char('\n')) || strText.endsWith(QLatin1Char('\r')))
        strText.chop(1);
    pView->setCursorPosition(nEditorLine, qBound(0, nColumn - 1, int(strText.size())));
    pView->ensureLineVisible(nEditorLine);
    return pView;
}

bool ToolErrorMarks::FollowLine(const CConsoleOutput &output, qint64 nLine)
{
    CErrorLocation location;
    QString strPath;
    return output.Location(nLine, &location, &strPath) && OpenAt(strPath, location.m_nLine, location.m_nColumn);
}

void ToolErrorMarks::SetErrors(const CToolErrorList &listErrors)
{
    Marker().Set(listErrors);
}

void ToolErrorMarks::Clear()
{
    Marker().ClearMarks();
}

const CToolErrorList &ToolErrorMarks::Errors()
{
    return Marker().m_list;
}

void ToolErrorMarks::GoNext()
{
    Marker().Go(Marker().m_list.Next());
}

void ToolErrorMarks::GoPrevious()
{
    Marker().Go(Marker().m_list.Previous());
}

QList<int> ToolErrorMarks::MarkedLines(CEditorView *pView)
{
    QList<int> list;
    for (int nLine = pView->markerFindNext(0, 1 << kMarker); nLine >= 0;
         nLine = pView->markerFindNext(nLine + 1, 1 << kMarker))
        list.append(nLine);
    return list;
}

QString ToolErrorMarks::MarkTip(CEditorView *pView, int nLine)
{
    return Marker().Tip(pView, nLine);
}
