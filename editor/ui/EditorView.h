#pragma once
// The edit control under both editors: QScintilla holding the file's bytes exactly. Valid UTF-8 shows
// as text; other bytes show as blobs and are kept. New line ends follow the file's first line end.
//
// Every edit is announced before it happens: the view runs each kind of edit (typed key, cut, paste,
// programmatic replacement, undo) through RunEdit, which names the request behind it. The control
// reports only "about to insert" and "about to delete" (no text notifications, so typing in a large
// text stays cheap); the first such report of an edit raises the announcement, and when the edit is
// done the view finishes it (the HTML view recolours the touched lines). An edit nobody announced
// counts as "other" and is finished from the event loop.
#include "frame/View.h"
#include "editor/core/ChangeTracking.h"
#include "editor/core/CharFormat.h"
#include "editor/core/FindOptions.h"

#include <Qsci/qsciscintilla.h>

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QMarginsF>
#include <functional>

class CEditorView : public QsciScintilla, public CView
{
    Q_OBJECT
public:
    explicit CEditorView(QWidget *pParent = nullptr);
    ~CEditorView() override;

    QWidget *GetWidget() override { return this; }

    // Replaces the whole text with the bytes; the undo history is emptied and the text is unmodified.
    // Not announced as an edit and not coloured.
    void SetBytes(const QByteArray &data);
    QByteArray GetBytes() const;
    // Replaces the selection as one undoable edit, announced as a replacement by the program; each
    // "\n" becomes the document's line end.
    virtual void ReplaceSel(const QByteArray &text);
    // Replaces the whole text with the bytes exactly, as one undoable edit announced as a replacement
    // by the program (the file read again). The caret stays on its line and the first line shown
    // stays as it was, as far as the new text reaches.
    void ReplaceAllBytes(const QByteArray &data);
    // Inserts the clipboard's plain text (never rich text), its line ends turned into the document's.
    void PastePlainText();
    // The line end in use: that of the first line, LF when there is none.
    QByteArray LineEnd() const;

    // Font: the view's display font, given to every style; it is the view's default format.
    void SetEditorFont(const QFont &font);
    QFont EditorFont() const { return m_fontEditor; }
    // Tab stops every 288 twips, as a whole number of the font's space widths (at least 1).
    void UpdateTabWidth();

    // Font bar notifications (EFontBarCode). Answers 1 when the code was handled.
    int OnFontBarNotify(int nCode, CCharFormat &cf);
    CCharFormat DefaultCharFormat() const;

    // Runs an edit announced with the requests (one, or a cut and a paste for text moved inside the
    // view). Nested edits belong to the outermost one.
    void RunEdit(const QList<EEditRequest> &listRequests, const std::function<void()> &fnEdit);

    // Find and replace on the view's text; each selects what it found.
    bool FindNext(const CFindOptions &options);
    bool ReplaceCurrent(const CFindOptions &options);
    int ReplaceAll(const CFindOptions &options);
    // Opens the Find (or Replace) dialog for this view; Repeat finds the last text again (in the
    // other direction with bReverse). With the usual keys on, a search that meets the end (or start)
    // goes on once from the other end, and the status bar says so.
    void ShowFindDialog(bool bReplace);
    void RepeatFind(bool bReverse = false);
    // Asks for a line number and moves the caret to the start of that line.
    void GotoLine();

    // Printing starts from the program's printer settings (Print Setup): printer, paper,
    // orientation and margins; the document name is the window's.
    void PrintDocument();
    void PrintPreview();

    // Character offsets (code points) for the accessible interface, found through the line
    // character index: no count from the start of the text.
    int PositionToOffset(long nPos) const;
    long OffsetToPosition(int nOffset) const;
    int CharacterCount() const;

    // The edit commands of the control, announced. Copy and Cut put the selected bytes on the
    // clipboard as they are (a zero byte too).
    void copy() override;
    void cut() override;
    void paste() override;
    void undo() override;
    void redo() override;
    void removeSelectedText() override;

    void keyPressEvent(QKeyEvent *pEvent) override;
    // Replaces the selection with text as typing does (one edit, one undo step), the caret after it.
    void InsertTyped(const QByteArray &text);

    // An edit with the caret in a line of this length or more runs under the busy cursor.
    static constexpr long kBusyLine = 2 * 1024 * 1024;

    // Tells the main window where the caret is (CMDIFrameWnd::ShowCaretPosition) when it moves in
    // the view with the focus or the active window's view, and when the view gets the focus.
    void ReportCaretPosition();
    // True when the view shows long lines in its long-line mode (the HTML view); the status bar says so.
    virtual bool HasLongLines() const { return false; }
    // True when completion offers the words of the document here (the HTML view with the mark-up
    // colouring offers its lists instead).
    virtual bool OffersDocumentWords() const { return true; }
    // Calls fn with the bytes of [nFrom, nTo) in at most two pieces, without moving the control's
    // gap (which would copy the text after it).
    void ForEachTextPiece(long nFrom, long nTo, const std::function<void(const char *, long)> &fn) const;
    // The column of a position as the caret pane shows it (from 0). Counted from the last position
    // asked for when the text before that one has not changed since, so that moving along a long
    // line costs what the caret passed over.
    long CaretColumn(long nPos);

Q_SIGNALS:
    // The text changed: an edit is finished, or SetBytes replaced the whole text.
    void textEdited();
    // The display font changed (SetEditorFont).
    void fontChanged();

protected:
    // Hooks of the edit announcement, for the HTML view's colouring.
    virtual void AnnounceEdit(EEditRequest) {}
    virtual void EditFinished() {}
    virtual void OnTextChanging(long, bool, long) {}
    virtual void OnTextReplaced() {}
    virtual void OnFontBarReturn() {}
    // The styles after a font change: the HTML view gives its token styles their colours.
    virtual void DefineStyles() {}
    // The editing aids that act on a typed character: TakesTyped says whether the aid would add to
    // it (the character and the addition are then one undo step), AfterTyped runs once it is in.
    virtual bool TakesTyped(QChar) const { return false; }
    virtual void AfterTyped(QChar) {}
    // Context menu built by the subclass; the caller deletes it.
    virtual QMenu *CreateContextMenu() { return nullptr; }

    void SetEventMask();
    // Tells the control that the whole text has its styles, so that it never asks for styles and
    // never checks a laid-out line against its styles again because of such a request.
    void MarkTextStyled();
    void contextMenuEvent(QContextMenuEvent *pEvent) override;
    void inputMethodEvent(QInputMethodEvent *pEvent) override;
    void dropEvent(QDropEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void focusInEvent(QFocusEvent *pEvent) override;

    QFont m_fontEditor;

private:
    struct CTextEvent
    {
        bool m_bInsert = false;
        long m_nPos = 0;
        long m_nLength = 0;
        int m_nOffset = 0;
        QString m_strText;
    };

    void RegisterEditCommands();
    long CaretLineLength() const;
    bool TabFollows(long nPos) const;
    bool EditLaysOutLine(const QList<EEditRequest> &listRequests) const;
    bool EditTakesAWhile(const QList<EEditRequest> &listRequests) const;
    bool DeleteBackInLongLine();
    void ReplaceSelBytes(const QByteArray &data);
    // New line ends follow the text's first line end.
    void AdoptLineEnd();
    // Puts the one plain selection's bytes on the clipboard; false for a rectangular or multiple
    // selection, which the control copies itself.
    bool CopySelectedBytes();
    EEditRequest RequestForKey(QKeyEvent *pEvent, int *pnCommand) const;
    void OnBeforeModify(int nPos, int nType, int nLength);
    void FinishEdit();
    void EnsureCharacterIndex() const;
    void RecordTextEvent(bool bInsert, long nPos, long nLength);
    void CompleteInsertText();
    void SendTextEvents();
    void SendCursorEvent();
    bool SearchFrom(const QByteArray &pattern, int nFlags, long nFrom, long nTo, long *pnStart, long *pnEnd);

    int m_nEditDepth = 0;
    int m_nKeyCommand = 0; // the control's command of the key (or of Undo, Redo) being handled
    QList<EEditRequest> m_listRequests;
    bool m_bAnnounced = false;
    bool m_bOtherAnnounced = false;
    bool m_bFinishQueued = false;
    int m_nSilent = 0;
    QList<CTextEvent> m_listTextEvents;
    int m_nCursorOffset = -1;
    long m_nReportedCaret = -1;
    long m_nColumnPos = -1;
    long m_nColumnValue = 0;
    int m_nColumnTabWidth = 0;
    bool m_bFontApplied = false;
    class CIndentAid *m_pIndentAid = nullptr;
    class CMultiCaretAid *m_pCaretAid = nullptr;
    class CWordCompletionAid *m_pWordAid = nullptr;
};
