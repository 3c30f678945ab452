#include "editor/ui/EditorView.h"
#include "app/core/CommandIds.h"
#include "app/frame/CommandRouter.h"
#include "app/frame/Document.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

CEditorView::CEditorView(QWidget *pParent) : QsciScintilla(pParent)
{
    SendScintilla(SCI_SETCODEPAGE, SC_CP_UTF8);
    setUtf8(true);
    setWrapMode(QsciScintilla::WrapNone);
    setEolMode(QsciScintilla::EolUnix);
    setEolVisibility(false);
    setMarginWidth(1, 0);
    setAutoIndent(false);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // The program's keys run before the control's own: Ctrl+arrows sync-scroll, Ctrl+keypad keys
    // cycle and tile; remove the control's bindings of them.
    for (int nKey : {SCK_LEFT, SCK_RIGHT, SCK_UP, SCK_DOWN})
        SendScintilla(SCI_CLEARCMDKEY, nKey + (SCMOD_CTRL << 16));
    for (int nKey : {SCK_ADD, SCK_DIVIDE})
        SendScintilla(SCI_CLEARCMDKEY, nKey + (SCMOD_CTRL << 16));
    connect(this, &QsciScintilla::modificationChanged, this, [this](bool bModified) {
        if (CDocument *pDoc = GetDocument())
            pDoc->SetModifiedFlag(bModified);
    });
    RegisterEditCommands();
}

CEditorView::~CEditorView() = default;

void CEditorView::SetBytes(const QByteArray &data)
{
    SendScintilla(SCI_SETUNDOCOLLECTION, 0);
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_APPENDTEXT, (unsigned long)data.size(), data.constData());
    SendScintilla(SCI_SETUNDOCOLLECTION, 1);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETSAVEPOINT);
    SendScintilla(SCI_GOTOPOS, 0);
    const QByteArray eol = LineEnd();
    setEolMode(eol == "\r\n" ? EolWindows : eol == "\r" ? EolMac : EolUnix);
}

QByteArray CEditorView::GetBytes() const
{
    auto *pThis = const_cast<CEditorView *>(this);
    const long nLength = pThis->SendScintilla(SCI_GETLENGTH);
    const char *p = reinterpret_cast<const char *>(pThis->SendScintilla(SCI_GETCHARACTERPOINTER));
    return QByteArray(p, nLength);
}

QByteArray CEditorView::LineEnd() const
{
    auto *pThis = const_cast<CEditorView *>(this);
    const long nLength = pThis->SendScintilla(SCI_GETLENGTH);
    const char *p = reinterpret_cast<const char *>(pThis->SendScintilla(SCI_GETRANGEPOINTER, 0, nLength));
    for (long i = 0; i < nLength; ++i) {
        if (p[i] == '\n')
            return QByteArrayLiteral("\n");
        if (p[i] == '\r')
            return (i + 1 < nLength && p[i + 1] == '\n') ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\r");
    }
    return QByteArrayLiteral("\n");
}

void CEditorView::ReplaceSel(const QByteArray &text)
{
    QByteArray data = text;
    const QByteArray eol = LineEnd();
    if (eol != "\n")
        data.replace('\n', eol);
    const long nStart = SendScintilla(SCI_GETSELECTIONSTART);
    const long nEnd = SendScintilla(SCI_GETSELECTIONEND);
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_SETTARGETRANGE, nStart, nEnd);
    SendScintilla(SCI_REPLACETARGET, (unsigned long)data.size(), data.constData());
    SendScintilla(SCI_GOTOPOS, (unsigned long)(nStart + data.size()));
    SendScintilla(SCI_ENDUNDOACTION);
}

void CEditorView::PastePlainText()
{
    const QMimeData *pMime = QApplication::clipboard()->mimeData();
    if (!pMime || !pMime->hasText())
        return;
    ReplaceSel(pMime->text().toUtf8());
}

void CEditorView::SetEditorFont(const QFont &font)
{
    m_fontEditor = font;
    ApplyFontToStyles(font);
    UpdateTabWidth();
}

void CEditorView::ApplyFontToStyles(const QFont &font)
{
    setFont(font);
    for (int nStyle = 0; nStyle <= STYLE_DEFAULT; ++nStyle) {
        SendScintilla(SCI_STYLESETFONT, nStyle, font.family().toUtf8().constData());
        SendScintilla(SCI_STYLESETSIZEFRACTIONAL, nStyle, long(font.pointSizeF() * SC_FONT_SIZE_MULTIPLIER));
    }
}

void CEditorView::UpdateTabWidth()
{
    // 288 twips = 14.4 points; the control counts tabs in space widths.
    const QFontMetricsF fm(m_fontEditor);
    const double dSpacePt = fm.horizontalAdvance(QLatin1Char(' ')) * 72.0 / logicalDpiX();
    int nColumns = dSpacePt > 0 ? qRound(14.4 / dSpacePt) : 1;
    setTabWidth(qMax(1, nColumns));
}

void CEditorView::RegisterEditCommands()
{
    OnCommand(Cmd::EditUndo, [this]() { undo(); });
    OnUpdate(Cmd::EditUndo, [this](CCmdUI &ui) { ui.Enable(isUndoAvailable()); });
    OnCommand(Cmd::EditRepeat, [this]() { redo(); });
    OnUpdate(Cmd::EditRepeat, [this](CCmdUI &ui) { ui.Enable(isRedoAvailable()); });
    OnCommand(Cmd::EditCut, [this]() { cut(); });
    OnUpdate(Cmd::EditCut, [this](CCmdUI &ui) { ui.Enable(hasSelectedText() && !isReadOnly()); });
    OnCommand(Cmd::EditCopy, [this]() { copy(); });
    OnUpdate(Cmd::EditCopy, [this](CCmdUI &ui) { ui.Enable(hasSelectedText()); });
    OnCommand(Cmd::EditPaste, [this]() { PastePlainText(); });
    OnUpdate(Cmd::EditPaste, [this](CCmdUI &ui) {
        const QMimeData *pMime = QApplication::clipboard()->mimeData();
        ui.Enable(!isReadOnly() && pMime && pMime->hasText());
    });
    OnCommand(Cmd::EditClear, [this]() { removeSelectedText(); });
    OnUpdate(Cmd::EditClear, [this](CCmdUI &ui) { ui.Enable(hasSelectedText()); });
}

void CEditorView::keyPressEvent(QKeyEvent *pEvent)
{
    if (pEvent->matches(QKeySequence::Paste)) {
        CCommandRouter::Instance().Execute(Cmd::EditPaste);
        return;
    }
    QsciScintilla::keyPressEvent(pEvent);
}

void CEditorView::contextMenuEvent(QContextMenuEvent *pEvent)
{
    QMenu *pMenu = CreateContextMenu();
    if (!pMenu)
        return;
    QPoint pt = pEvent->globalPos();
    if (pEvent->reason() == QContextMenuEvent::Keyboard)
        pt = viewport()->mapToGlobal(QPoint(5, 5));
    CCommandRouter::Instance().UpdateMenu(pMenu);
    pMenu->exec(pt);
    delete pMenu;
}
