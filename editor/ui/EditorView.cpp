#include "editor/ui/EditorView.h"
#include "base/CommandIds.h"
#include "frame/CommandRows.h"
#include "frame/CommandRouter.h"
#include "frame/Document.h"
#include "frame/MDIFrameWnd.h"
#include "editor/core/ColumnCounter.h"
#include "editor/core/DisplaySegmenter.h"
#include "frame/BusyCursor.h"
#include "editor/core/TextLines.h"
#include "editor/ui/EditorAccessible.h"
#include "editor/ui/FindReplaceDlg.h"
#include "editor/ui/IndentAid.h"
#include "editor/ui/LineNumberAid.h"
#include "editor/ui/MultiCaretAid.h"
#include "editor/ui/WordCompletionAid.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include <algorithm>
#include <cstring>

CEditorView::CEditorView(QWidget *pParent) : QsciScintilla(pParent)
{
    InstallEditorAccessibility();
    SendScintilla(SCI_SETCODEPAGE, SC_CP_UTF8);
    setUtf8(true);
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
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int nPos, int nType, const char *, int nLength, int, int, int, int, int, int) {
                OnBeforeModify(nPos, nType, nLength);
            });
    // The control's own handler of this notification counts the caret's column from the start of
    // its line at every change on the screen; the caret pane gets it counted here instead, only when
    // the caret has moved.
    disconnect(this, SIGNAL(SCN_UPDATEUI(int)), this, SLOT(handleUpdateUI(int)));
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) {
        SendCursorEvent();
        const long nCaret = SendScintilla(SCI_GETCURRENTPOS);
        if (nCaret == m_nReportedCaret)
            return;
        const CMDIFrameWnd *pMain = CMDIFrameWnd::Get();
        if (hasFocus() || (pMain && pMain->GetActiveView() == this))
            ReportCaretPosition();
    });
    RegisterEditCommands();
    new CLineNumberAid(this);
    m_pIndentAid = new CIndentAid(this);
    m_pCaretAid = new CMultiCaretAid(this);
    m_pWordAid = new CWordCompletionAid(this);
}

CEditorView::~CEditorView() = default;

void CEditorView::SetEventMask()
{
    // Only the reports before a change: they say where it happens and how long it is, and they do
    // not run the per-change work that the text notifications cost in a large text.
    SendScintilla(SCI_SETMODEVENTMASK, SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE);
}

void CEditorView::SetBytes(const QByteArray &data)
{
    ++m_nSilent;
    SendScintilla(SCI_SETUNDOCOLLECTION, 0);
    SendScintilla(SCI_CLEARALL);
    // Room for the text and a little typing, so that loading does not leave a grown buffer behind.
    SendScintilla(SCI_ALLOCATE, (unsigned long)(data.size() + 4096));
    SendScintilla(SCI_APPENDTEXT, (unsigned long)data.size(), data.constData());
    SendScintilla(SCI_SETUNDOCOLLECTION, 1);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETSAVEPOINT);
    // The caret goes to the start without scrolling to it, which would lay out the first line with
    // styles that are about to change.
    SendScintilla(SCI_SETEMPTYSELECTION, 0UL);
    SendScintilla(SCI_SETXOFFSET, 0UL);
    MarkTextStyled();
    m_nColumnPos = -1;
    --m_nSilent;
    AdoptLineEnd();
    OnTextReplaced();
    Q_EMIT textEdited();
}

void CEditorView::MarkTextStyled()
{
    SendScintilla(SCI_STARTSTYLING, (unsigned long)SendScintilla(SCI_GETLENGTH), 0xffL);
}

void CEditorView::ForEachTextPiece(long nFrom, long nTo, const std::function<void(const char *, long)> &fn) const
{
    auto piece = [this, &fn](long a, long b) {
        if (a < b)
            fn(reinterpret_cast<const char *>(SendScintilla(SCI_GETRANGEPOINTER, (unsigned long)a, b - a)), b - a);
    };
    const long nGap = SendScintilla(SCI_GETGAPPOSITION);
    if (nGap > nFrom && nGap < nTo) {
        piece(nFrom, nGap);
        piece(nGap, nTo);
    } else {
        piece(nFrom, nTo);
    }
}

QByteArray CEditorView::GetBytes() const
{
    const long nLength = SendScintilla(SCI_GETLENGTH);
    QByteArray data;
    data.reserve(nLength);
    // Copied in the pieces on either side of the control's gap, which stays where the typing is: a
    // copy taken while the user types (the recovery copy) does not make the next keystroke move the
    // text after the caret.
    ForEachTextPiece(0, nLength, [&data](const char *p, long n) { data.append(p, n); });
    return data;
}

QByteArray CEditorView::LineEnd() const
{
    const long nLength = SendScintilla(SCI_GETLENGTH);
    // The first line end lies within the first line; only that much of the text is looked at.
    const long nFirstLineEnd = SendScintilla(SCI_GETLINEENDPOSITION, 0L);
    const long nLook = qMin(nLength, nFirstLineEnd + 2);
    const char *p = reinterpret_cast<const char *>(SendScintilla(SCI_GETRANGEPOINTER, 0UL, nLook));
    for (long i = 0; i < nLook; ++i) {
        if (p[i] == '\n')
            return QByteArrayLiteral("\n");
        if (p[i] == '\r')
            return (i + 1 < nLength && p[i + 1] == '\n') ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\r");
    }
    return QByteArrayLiteral("\n");
}

void CEditorView::ReplaceSelBytes(const QByteArray &data)
{
    const long nStart = SendScintilla(SCI_GETSELECTIONSTART);
    const long nEnd = SendScintilla(SCI_GETSELECTIONEND);
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_SETTARGETRANGE, nStart, nEnd);
    SendScintilla(SCI_REPLACETARGET, (unsigned long)data.size(), data.constData());
    SendScintilla(SCI_GOTOPOS, (unsigned long)(nStart + data.size()));
    SendScintilla(SCI_ENDUNDOACTION);
}

void CEditorView::ReplaceSel(const QByteArray &text)
{
    QByteArray data = text;
    const QByteArray eol = LineEnd();
    if (eol != "\n")
        data.replace('\n', eol);
    RunEdit({EditRequestReplaceSel}, [this, &data]() { ReplaceSelBytes(data); });
}

void CEditorView::PastePlainText()
{
    const QMimeData *pMime = QApplication::clipboard()->mimeData();
    if (!pMime || !pMime->hasText() || isReadOnly())
        return;
    const QByteArray data = WithLineEnds(pMime->text().toUtf8(), LineEnd());
    RunEdit({EditRequestPaste}, [this, &data]() {
        if (!m_pCaretAid->ReplaceEach(data))
            ReplaceSelBytes(data);
    });
}

void CEditorView::SetEditorFont(const QFont &font)
{
    // The same font again changes nothing, and would throw away the lines laid out so far.
    if (m_bFontApplied && font == m_fontEditor)
        return;
    m_bFontApplied = true;
    m_fontEditor = font;
    // Every style takes the default style's font; then the token styles get their colours back.
    const QByteArray family = font.family().toUtf8();
    SendScintilla(SCI_STYLESETFONT, STYLE_DEFAULT, family.constData());
    SendScintilla(SCI_STYLESETSIZEFRACTIONAL, STYLE_DEFAULT, long(qRound(font.pointSizeF() * SC_FONT_SIZE_MULTIPLIER)));
    SendScintilla(SCI_STYLESETBOLD, STYLE_DEFAULT, 0L);
    SendScintilla(SCI_STYLESETITALIC, STYLE_DEFAULT, 0L);
    SendScintilla(SCI_STYLESETCHARACTERSET, STYLE_DEFAULT, long(SC_CHARSET_DEFAULT));
    SendScintilla(SCI_STYLECLEARALL);
    DefineStyles();
    UpdateTabWidth();
    Q_EMIT fontChanged();
}

void CEditorView::UpdateTabWidth()
{
    // 288 twips = 14.4 points; the control counts tabs in space widths.
    const QFontMetricsF fm(m_fontEditor);
    const double dSpacePt = fm.horizontalAdvance(QLatin1Char(' ')) * 72.0 / logicalDpiX();
    const int nColumns = dSpacePt > 0 ? qRound(14.4 / dSpacePt) : 1;
    setTabWidth(qMax(1, nColumns));
}

CCharFormat CEditorView::DefaultCharFormat() const
{
    CCharFormat cf;
    cf.m_dwMask = CCharFormat::CFM_FACE | CCharFormat::CFM_SIZE;
    cf.m_strFaceName = m_fontEditor.family();
    cf.m_yHeight = qRound(m_fontEditor.pointSizeF() * 20);
    return cf;
}

int CEditorView::OnFontBarNotify(int nCode, CCharFormat &cf)
{
    switch (nCode) {
    case FontBarGetDefault: cf = DefaultCharFormat(); return 1;
    case FontBarApplyFormat: {
        // The whole text takes the format, which becomes the default; caret, selection and the
        // first visible line stay as they were.
        const long nAnchor = SendScintilla(SCI_GETANCHOR);
        const long nCaret = SendScintilla(SCI_GETCURRENTPOS);
        const long nFirstLine = SendScintilla(SCI_GETFIRSTVISIBLELINE);
        QFont font = m_fontEditor;
        if ((cf.m_dwMask & CCharFormat::CFM_FACE) && !cf.m_strFaceName.isEmpty())
            font.setFamily(cf.m_strFaceName);
        if ((cf.m_dwMask & CCharFormat::CFM_SIZE) && cf.m_yHeight > 0)
            font.setPointSizeF(cf.m_yHeight / 20.0);
        SetEditorFont(font);
        SendScintilla(SCI_SETSEL, nAnchor, nCaret);
        SendScintilla(SCI_SETFIRSTVISIBLELINE, nFirstLine);
        return 1;
    }
    case FontBarReturn: OnFontBarReturn(); return 0;
    default: return 0;
    }
}

void CEditorView::RunEdit(const QList<EEditRequest> &listRequests, const std::function<void()> &fnEdit)
{
    const CBusyCursor busy(m_nEditDepth == 0 && EditTakesAWhile(listRequests));
    if (m_nEditDepth == 0 && !m_bAnnounced)
        m_listRequests = listRequests;
    ++m_nEditDepth;
    fnEdit();
    --m_nEditDepth;
    if (m_nEditDepth == 0)
        FinishEdit();
}

void CEditorView::OnBeforeModify(int nPos, int nType, int nLength)
{
    // A change before the position whose column is known changes that column.
    if (nPos < m_nColumnPos)
        m_nColumnPos = -1;
    if (m_nSilent)
        return;
    const bool bUndoRedo = (nType & (SC_PERFORMED_UNDO | SC_PERFORMED_REDO)) != 0;
    if (!m_bAnnounced) {
        if (m_nEditDepth == 0) {
            // Nobody announced this edit: it is "other", finished once the control is done.
            m_listRequests = {EditRequestOther};
            if (!m_bFinishQueued) {
                m_bFinishQueued = true;
                QMetaObject::invokeMethod(
                    this, [this]() { FinishEdit(); }, Qt::QueuedConnection);
            }
        }
        if (bUndoRedo || m_listRequests.isEmpty())
            m_listRequests = {EditRequestOther};
        m_bAnnounced = true;
        for (EEditRequest nRequest : std::as_const(m_listRequests)) {
            AnnounceEdit(nRequest);
            m_bOtherAnnounced = nRequest == EditRequestOther;
        }
    } else if (bUndoRedo && !m_bOtherAnnounced) {
        AnnounceEdit(EditRequestOther);
        m_bOtherAnnounced = true;
    }
    const bool bInsert = (nType & SC_MOD_BEFOREINSERT) != 0;
    OnTextChanging(nPos, bInsert, nLength);
    if (QAccessible::isActive())
        RecordTextEvent(bInsert, nPos, nLength);
}

void CEditorView::FinishEdit()
{
    m_bFinishQueued = false;
    if (!m_bAnnounced || m_nEditDepth > 0)
        return;
    m_bAnnounced = false;
    m_bOtherAnnounced = false;
    m_listRequests.clear();
    EditFinished();
    MarkTextStyled();
    SendTextEvents();
    Q_EMIT textEdited();
}

EEditRequest CEditorView::RequestForKey(QKeyEvent *pEvent, int *pnCommand) const
{
    const int nModifiers =
        int(pEvent->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const QsciCommand *pCommand = standardCommands()->boundTo(pEvent->key() | nModifiers);
    *pnCommand = pCommand ? int(pCommand->command()) : 0;
    switch (*pnCommand) {
    case 0:
        return (!pEvent->text().isEmpty() && pEvent->text().at(0).isPrint()) ? EditRequestChar : EditRequestOtherKey;
    case SCI_CUT:
    case SCI_LINECUT: return EditRequestCut;
    case SCI_PASTE: return EditRequestPaste;
    case SCI_DELETEBACK:
    case SCI_DELETEBACKNOTLINE:
    case SCI_DELWORDLEFT:
    case SCI_DELLINELEFT: return EditRequestBackspace;
    case SCI_CLEAR:
    case SCI_DELWORDRIGHT:
    case SCI_DELWORDRIGHTEND:
    case SCI_DELLINERIGHT: return EditRequestDelete;
    case SCI_NEWLINE:
    case SCI_TAB: return EditRequestChar;
    default: return EditRequestOtherKey;
    }
}

void CEditorView::keyPressEvent(QKeyEvent *pEvent)
{
    int nCommand = 0;
    const EEditRequest nRequest = RequestForKey(pEvent, &nCommand);
    if (nCommand == SCI_PASTE || pEvent->matches(QKeySequence::Paste)) {
        // Paste is the command's: plain text only.
        CCommandRouter::Instance().Execute(Cmd::EditPaste);
        pEvent->accept();
        return;
    }
    if (nCommand == SCI_COPY || nCommand == SCI_CUT) {
        // Copy and Cut keep the selected bytes as they are.
        nCommand == SCI_COPY ? copy() : cut();
        pEvent->accept();
        return;
    }
    if (nCommand == SCI_DELETEBACK && DeleteBackInLongLine()) {
        pEvent->accept();
        return;
    }
    // While a completion list is open its keys are the list's.
    const bool bList = SendScintilla(SCI_AUTOCACTIVE) != 0;
    if (!bList && (m_pCaretAid->HandleKey(pEvent, nCommand) || m_pIndentAid->HandleKey(pEvent, nCommand))) {
        pEvent->accept();
        return;
    }
    const QChar ch =
        (nRequest == EditRequestChar && nCommand == 0 && !pEvent->text().isEmpty()) ? pEvent->text().at(0) : QChar();
    const bool bJoined = !ch.isNull() && TakesTyped(ch);
    if (bJoined)
        SendScintilla(SCI_BEGINUNDOACTION);
    {
        const QScopedValueRollback<int> key(m_nKeyCommand, nCommand);
        RunEdit({nRequest}, [this, pEvent]() { QsciScintilla::keyPressEvent(pEvent); });
    }
    if (!ch.isNull()) {
        AfterTyped(ch);
        m_pWordAid->AfterTyped(ch);
    }
    if (bJoined)
        SendScintilla(SCI_ENDUNDOACTION);
}

void CEditorView::InsertTyped(const QByteArray &text)
{
    RunEdit({EditRequestChar}, [this, &text]() {
        ReplaceSelBytes(text);
        SendScintilla(SCI_SCROLLCARET);
        SendScintilla(SCI_CHOOSECARETX);
    });
}

long CEditorView::CaretLineLength() const
{
    const long nLine = SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)SendScintilla(SCI_GETCURRENTPOS));
    return SendScintilla(SCI_GETLINEENDPOSITION, (unsigned long)nLine) -
           SendScintilla(SCI_POSITIONFROMLINE, (unsigned long)nLine);
}

bool CEditorView::TabFollows(long nPos) const
{
    const long nLineEnd =
        SendScintilla(SCI_GETLINEENDPOSITION, (unsigned long)SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)nPos));
    if (nLineEnd <= nPos)
        return false;
    const char *p =
        reinterpret_cast<const char *>(SendScintilla(SCI_GETRANGEPOINTER, (unsigned long)nPos, nLineEnd - nPos));
    return std::memchr(p, '\t', size_t(nLineEnd - nPos)) != nullptr;
}

bool CEditorView::EditTakesAWhile(const QList<EEditRequest> &listRequests) const
{
    // An edit that makes the control lay out a very long line again takes a while; so does one that
    // replaces a selection of that size, and an undo or redo in a page of that size (what it brings
    // back is not known before it is done).
    if (CaretLineLength() >= kBusyLine && EditLaysOutLine(listRequests))
        return true;
    // (Keys that move the caret only drop the selection.)
    if (!listRequests.contains(EditRequestOtherKey) &&
        SendScintilla(SCI_GETSELECTIONEND) - SendScintilla(SCI_GETSELECTIONSTART) >= kBusyLine)
        return true;
    return (m_nKeyCommand == SCI_UNDO || m_nKeyCommand == SCI_REDO) && SendScintilla(SCI_GETLENGTH) >= kBusyLine;
}

bool CEditorView::EditLaysOutLine(const QList<EEditRequest> &listRequests) const
{
    // After a typed character or a deletion within a long line the control measures only what
    // changed; line ends that come or go, or a tab after the change, make it lay the whole line out.
    const bool bWithinLine = std::all_of(listRequests.begin(), listRequests.end(), [](EEditRequest nRequest) {
        return nRequest == EditRequestChar || nRequest == EditRequestBackspace || nRequest == EditRequestDelete;
    });
    if (!bWithinLine || m_nKeyCommand == SCI_NEWLINE || SendScintilla(SCI_GETSELECTIONS) != 1)
        return true;
    const long nStart = SendScintilla(SCI_GETSELECTIONSTART);
    const long nEnd = SendScintilla(SCI_GETSELECTIONEND);
    const long nLine = SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)nStart);
    if (SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)nEnd) != nLine)
        return true;
    if (nStart == nEnd) {
        if (listRequests.contains(EditRequestBackspace) &&
            nStart == SendScintilla(SCI_POSITIONFROMLINE, (unsigned long)nLine))
            return true;
        if (listRequests.contains(EditRequestDelete) &&
            nEnd == SendScintilla(SCI_GETLINEENDPOSITION, (unsigned long)nLine))
            return true;
    }
    return TabFollows(nStart);
}

bool CEditorView::DeleteBackInLongLine()
{
    // The control's own Backspace counts the caret's column from the start of its line before it
    // deletes; in a long line the character before the caret is deleted here instead, as that
    // command deletes it. At a line start, with a selection or in virtual space the control does it.
    if (isReadOnly() || SendScintilla(SCI_GETSELECTIONS) != 1 || !SendScintilla(SCI_GETSELECTIONEMPTY) ||
        SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, 0UL) > 0 || CaretLineLength() < CDisplaySegmenter::kLongLine)
        return false;
    const long nCaret = SendScintilla(SCI_GETCURRENTPOS);
    const long nLineStart =
        SendScintilla(SCI_POSITIONFROMLINE, (unsigned long)SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)nCaret));
    if (nCaret == nLineStart)
        return false;
    const long nBefore = SendScintilla(SCI_POSITIONBEFORE, (unsigned long)nCaret);
    RunEdit({EditRequestBackspace}, [this, nBefore, nCaret]() {
        SendScintilla(SCI_DELETERANGE, (unsigned long)nBefore, nCaret - nBefore);
        SendScintilla(SCI_SCROLLCARET);
        SendScintilla(SCI_CHOOSECARETX);
    });
    return true;
}

void CEditorView::inputMethodEvent(QInputMethodEvent *pEvent)
{
    RunEdit({EditRequestChar}, [this, pEvent]() { QsciScintilla::inputMethodEvent(pEvent); });
}

void CEditorView::dropEvent(QDropEvent *pEvent)
{
    // Text dragged within the view moves: it is cut and pasted in one edit.
    const bool bMove =
        (pEvent->source() == this || pEvent->source() == viewport()) && pEvent->dropAction() == Qt::MoveAction;
    const QList<EEditRequest> listRequests =
        bMove ? QList<EEditRequest>{EditRequestCut, EditRequestPaste} : QList<EEditRequest>{EditRequestPaste};
    RunEdit(listRequests, [this, pEvent]() { QsciScintilla::dropEvent(pEvent); });
}

void CEditorView::mousePressEvent(QMouseEvent *pEvent)
{
    // The middle button pastes the desktop's selection.
    const EEditRequest nRequest = pEvent->button() == Qt::MiddleButton ? EditRequestPaste : EditRequestOther;
    RunEdit({nRequest}, [this, pEvent]() {
        if (!m_pCaretAid->MousePress(pEvent, [this](QMouseEvent *p) { QsciScintilla::mousePressEvent(p); }))
            QsciScintilla::mousePressEvent(pEvent);
    });
}

void CEditorView::focusInEvent(QFocusEvent *pEvent)
{
    QsciScintilla::focusInEvent(pEvent);
    ReportCaretPosition();
}

void CEditorView::ReportCaretPosition()
{
    CMDIFrameWnd *pMain = CMDIFrameWnd::Get();
    if (!pMain)
        return;
    const long nPos = SendScintilla(SCI_GETCURRENTPOS);
    m_nReportedCaret = nPos;
    const long nLine = SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)nPos);
    pMain->ShowCaretPosition(int(nLine) + 1, int(CaretColumn(nPos)) + 1);
    pMain->ShowLongLines(HasLongLines());
}

long CEditorView::CaretColumn(long nPos)
{
    const long nLineStart =
        SendScintilla(SCI_POSITIONFROMLINE, (unsigned long)SendScintilla(SCI_LINEFROMPOSITION, (unsigned long)nPos));
    const int nTabWidth = int(SendScintilla(SCI_GETTABWIDTH));
    long nFrom = nLineStart;
    long nStartColumn = 0;
    if (m_nColumnPos >= nLineStart && m_nColumnPos <= nPos && m_nColumnTabWidth == nTabWidth) {
        nFrom = m_nColumnPos;
        nStartColumn = m_nColumnValue;
    }
    CColumnCounter counter(nTabWidth, nStartColumn);
    ForEachTextPiece(nFrom, nPos, [&counter](const char *p, long n) { counter.Add(p, n); });
    m_nColumnPos = nPos;
    m_nColumnValue = long(counter.Column());
    m_nColumnTabWidth = nTabWidth;
    return m_nColumnValue;
}

bool CEditorView::CopySelectedBytes()
{
    if (SendScintilla(SCI_GETSELECTIONS) != 1 || SendScintilla(SCI_SELECTIONISRECTANGLE))
        return false;
    const long nStart = SendScintilla(SCI_GETSELECTIONSTART);
    const long nLength = SendScintilla(SCI_GETSELECTIONEND) - nStart;
    if (nLength <= 0)
        return true;
    // The control's own copy ends the text at a zero byte; the bytes go as they are instead.
    const char *p = reinterpret_cast<const char *>(SendScintilla(SCI_GETRANGEPOINTER, nStart, nLength));
    auto *pMime = new QMimeData;
    pMime->setData(QStringLiteral("text/plain"), QByteArray(p, nLength));
    QApplication::clipboard()->setMimeData(pMime);
    return true;
}

void CEditorView::copy()
{
    if (!CopySelectedBytes())
        QsciScintilla::copy();
}

void CEditorView::cut()
{
    if (isReadOnly())
        return;
    RunEdit({EditRequestCut}, [this]() {
        if (CopySelectedBytes())
            QsciScintilla::removeSelectedText();
        else
            QsciScintilla::cut();
    });
}

void CEditorView::paste()
{
    PastePlainText();
}

void CEditorView::undo()
{
    const QScopedValueRollback<int> command(m_nKeyCommand, int(SCI_UNDO));
    RunEdit({EditRequestOther}, [this]() { QsciScintilla::undo(); });
}

void CEditorView::redo()
{
    const QScopedValueRollback<int> command(m_nKeyCommand, int(SCI_REDO));
    RunEdit({EditRequestOther}, [this]() { QsciScintilla::redo(); });
}

void CEditorView::removeSelectedText()
{
    // Edit > Clear and Delete: not the Delete key, so "other".
    RunEdit({EditRequestOther}, [this]() { QsciScintilla::removeSelectedText(); });
}

namespace {
// The rows of the editors' own commands, one per line as one reads them (the usual Edit commands
// are the frame's: frame/SharedCommands.cpp).
// clang-format off
const CCommandRow kCommandRows[] = {
    {TARNBECK_COMMAND(FindPrevious), "Find Pre&vious\tShift+F3", "Find the previous occurrence of the last text\nFind Previous", nullptr, "Shift+F3 ?UsualKeys"},
    {TARNBECK_COMMAND(GotoLine), "&Go to Line...\tCtrl+G", "Move the caret to a line of the text\nGo to Line", nullptr, "Ctrl+G ?UsualKeys"},
};
// clang-format on
const CCommandRows kCommandRegistration(kCommandRows);
} // namespace

void CEditorView::RegisterEditCommands()
{
    OnCommand(Cmd::EditUndo, [this]() { undo(); });
    OnUpdate(Cmd::EditUndo, [this](CCmdUI &ui) { ui.Enable(isUndoAvailable()); });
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
    OnUpdate(Cmd::EditClear, [this](CCmdUI &ui) { ui.Enable(hasSelectedText() && !isReadOnly()); });
    // Find, Replace and Repeat (find the last text again).
    OnCommand(Cmd::EditFind, [this]() { ShowFindDialog(false); });
    OnCommand(Cmd::EditReplace, [this]() { ShowFindDialog(true); });
    OnUpdate(Cmd::EditReplace, [this](CCmdUI &ui) { ui.Enable(!isReadOnly()); });
    OnCommand(Cmd::EditRepeat, [this]() { RepeatFind(); });
    OnUpdate(Cmd::EditRepeat, [](CCmdUI &ui) { ui.Enable(!CFindReplaceDlg::LastSearch().m_strFind.isEmpty()); });
    // The usual keys' commands: Redo, Find Previous, Go to Line.
    OnCommand(Cmd::EditRedo, [this]() { redo(); });
    OnUpdate(Cmd::EditRedo, [this](CCmdUI &ui) { ui.Enable(isRedoAvailable() && !isReadOnly()); });
    OnCommand(Cmd::FindPrevious, [this]() { RepeatFind(true); });
    OnUpdate(Cmd::FindPrevious, [](CCmdUI &ui) { ui.Enable(!CFindReplaceDlg::LastSearch().m_strFind.isEmpty()); });
    OnCommand(Cmd::GotoLine, [this]() { GotoLine(); });
    // Printing.
    OnCommand(Cmd::FilePrint, [this]() { PrintDocument(); });
    OnCommand(Cmd::FilePrintPreview, [this]() { PrintPreview(); });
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
