#pragma once
// The HTML editor's view: the edit control with the colouring engine, the language lists and the
// preview copy of unsaved text. Its document decides whether it colours (SetColoringLimit).
//
// The engine styles text into a buffer with the tokenizer and writes the buffer to the control in
// bulk; a short range is first compared with the styles it has, and only the runs that differ are
// written, so an unchanged line causes no write. Each edit is announced (OnProtected) and recoloured
// after it by its type (OnChange): a typed key recolours its line, an undo the whole text. A whole
// text larger than one chunk is coloured visible part first, the rest in chunks from the event loop.
//
// Long lines (CDisplaySegmenter::kLongLine bytes or more) are shown in display segments, coloured or
// not, so that the control keeps the widths of their pieces from one layout to the next. After an
// edit a long line is brought up to date when typing pauses (kRestyleDelayMs), from the last clean
// start before the edit to the first place after it where the tokens agree again with those it had;
// only changed colours are written (and the segments of longer new text).
#include "editor/core/ChangeTracking.h"
#include "editor/core/ListWordIndex.h"
#include "editor/core/MarkupTokenizer.h"
#include "editor/core/TagRules.h"
#include "editor/core/PendingRange.h"
#include "editor/core/SyntaxTokenizer.h"
#include "editor/ui/EditorView.h"
#include "editor/ui/TarnbeckDoc.h"

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <QString>
#include <QTimer>
#include <memory>

class CTarnbeckView : public CEditorView
{
    Q_OBJECT
public:
    explicit CTarnbeckView(QWidget *pParent = nullptr);
    ~CTarnbeckView() override;

    CTarnbeckDoc *GetDocument() const;
    void OnInitialUpdate() override;

    // The colouring verdict for the document's file: 1 or more colours, anything else does not.
    void SetColoringLimit(int nLimit);
    void SelectLanguageByFileName(const QString &strFileName);
    // Writes the text to "tempFile.html" beside the document and returns the path to show: the
    // document's own path when it is itself named so (its file is never overwritten), or an empty
    // text when the copy could not be written (the reason is then shown).
    QString WritePreviewCopy(const QString &strDocPath);
    QFont GetEditorFont();

    // Colouring engine.
    void ColorizeRange(long nStart, long nEnd);
    void ColorizeLines(long a, long b);
    void ColorizeAll();
    void AddKeywords(const QString &strList);
    void AddConstants(const QString &strList);
    void SetStringChars(const QString &str);
    int FindKeyword(const QString &strWord);
    int FindConstant(const QString &strWord);
    // Change announcement (before an edit) and recolouring (after it).
    void OnProtected(EEditRequest nRequest);
    void OnChange();
    // True while part of the text still waits to be coloured from the event loop.
    bool IsColoringPending() const { return m_pending.IsPending() || m_follow.IsPending(); }
    // The mark-up colouring ("Settings"/"MarkupColoring" = 1) of pages and style sheets: true when
    // this view colours so.
    bool IsMarkupColoring() const { return m_pMarkup != nullptr; }
    // True when the mark-up colouring colours this text as a style sheet.
    bool IsStyleSheet() const { return m_pMarkup && m_pMarkup->Mode() == CMarkupTokenizer::ModeStyleSheet; }
    // The mark-up tokenizer of the view (null without the mark-up colouring).
    const CMarkupTokenizer *MarkupTokenizer() const { return m_pMarkup.get(); }
    // The mark-up colouring's state at nPos (a CMarkupState, packed), as the tokenizer reaches it:
    // from the state kept at the line's start, or on a long line from the last tag begun before
    // nPos, no more than kStateLook bytes back; from a text's first state beyond that. Where the
    // text is not coloured, from a text's first state at MarkupLookStart(nPos). Only with the
    // mark-up colouring. *pnStyleBefore, when given, takes the mark-up style of the byte before
    // nPos (as MarkupStylesOf tells it; -1 at the text's start), from the same tokenizing.
    quint32 MarkupStateAt(long nPos, int *pnStyleBefore = nullptr);
    static constexpr long kStateLook = 64 * 1024;
    // Where the scans of the mark-up around nPos begin, looking nLook bytes back: at the text's
    // start when that covers the whole text; on a coloured text nLook bytes back; where the text is
    // not coloured (the tokenizer starts there from a text's first state) no more than
    // kUncolouredLook bytes back, at the first line start then (within a longer line, exactly that
    // far back).
    long MarkupLookStart(long nPos, long nLook = kStateLook) const;
    static constexpr long kUncolouredLook = 16 * 1024;
    // The mark-up style of each byte of text (the view's text from nFrom on), long lines' display
    // bits left out: as the colouring styles it, or, where the text is not coloured, as the
    // tokenizer styles the text from a text's first state, as far as it is asked (text should then
    // begin at a MarkupLookStart). Only with the mark-up colouring; text must stay where it is
    // while the function is used.
    using StyleOfFn = std::function<int(qsizetype nOffset)>;
    StyleOfFn MarkupStylesOf(long nFrom, QByteArrayView text) const;
    // The colouring's token style of the byte at nPos: its style in the control, long lines'
    // display variant left out.
    int TokenStyleAt(long nPos) const;
    // Which bytes of text are a tag's "<" or ">", by MarkupStylesOf; by the styles given.
    TagRules::IsTagByteFn TagBytesOf(long nFrom, QByteArrayView text) const;
    static TagRules::IsTagByteFn TagBytesBy(StyleOfFn fnStyle);
    // Takes up the stored choice of colouring in every open HTML view, recolouring those it changes.
    static void ApplyMarkupSettingToAll();
    // Why the page is not coloured, for the status bar, or an empty text.
    QString ColoringNote() const;
    // True while an edited long line waits to be brought up to date.
    bool IsRestylePending() const { return m_edited.IsPending(); }
    // True once the text has had a long line since it was loaded; the longest line met, in bytes.
    bool HasLongLines() const override { return m_bLongLines; }
    bool OffersDocumentWords() const override { return !IsMarkupColoring(); }
    long LongestLine() const { return m_nLongestLine; }
    // Lays out the caret's line when it is long, so that the first paint finds it laid out (the
    // control keeps the layout of every line of a page with long lines and few lines).
    void PrepareDisplay();

    // Colouring state.
    bool m_bColoring = false;
    char m_chComment = CSyntaxTokenizer::DefaultComment;
    QString m_strStringChars;
    QString m_strKeywords;
    QString m_strConstants;
    bool m_bInColoring = false;
    int m_nChangeType = ChangeNone;
    long m_chrgSaved[2] = {0, 0};

    // Files dropped on the view become the text this function makes of each path; a file it makes
    // no text of (and a folder) opens as a file named on the command line does.
    using DropFileTextFn = std::function<QString(const QString &strPath)>;
    static void SetDropFileText(DropFileTextFn fn);
    // A keyword dragged from the keyword library carries its bytes in this format; they are
    // inserted where it is dropped, as one edit.
    static const char *const kKeywordMime;

    // Bytes coloured per step from the event loop, and the most coloured at once.
    static constexpr long kChunk = 512 * 1024;
    static constexpr long kSyncLimit = 1024 * 1024;
    static constexpr int kRestyleDelayMs = 250;
    // New text in a long line longer than this is cut into display segments when it is brought up
    // to date; shorter edits keep the segments they have, so that typing rewrites only colours.
    static constexpr long kSegmentEdit = 64;

protected:
    void AnnounceEdit(EEditRequest nRequest) override { OnProtected(nRequest); }
    void EditFinished() override { OnChange(); }
    void OnTextChanging(long nPos, bool bInsert, long nLength) override;
    void OnTextReplaced() override;
    void OnFontBarReturn() override { setFocus(); }
    void focusInEvent(QFocusEvent *pEvent) override;
    void DefineStyles() override;
    QMenu *CreateContextMenu() override;
    bool TakesTyped(QChar ch) const override;
    void AfterTyped(QChar ch) override;
    void dragEnterEvent(QDragEnterEvent *pEvent) override;
    void dragMoveEvent(QDragMoveEvent *pEvent) override;
    void dropEvent(QDropEvent *pEvent) override;

private:
    static QStringList DroppedFiles(const QMimeData *pMime);
    bool IsKeywordDrop(const QMimeData *pMime) const;
    // Accepts (or, for a keyword on a read-only page, refuses) a drag of files or a keyword; false
    // for any other drag.
    bool TakeDrag(QDropEvent *pEvent);
    // Puts the caret at the point and inserts each text there.
    void InsertAtPoint(const QPoint &pt, const QList<QByteArray> &listTexts);

    void SetupEditor();
    static void RegisterView(CTarnbeckView *pView, bool bOpen);
    const CSyntaxTokenizer &Tokenizer();
    // Builds or drops the mark-up tokenizer as the stored setting and the file's profile say; true
    // when that changed the view's colouring.
    bool ChooseMarkupColoring();
    // Mark-up colouring of the whole lines from nFrom's to nTo's from the state kept at the first
    // one; with bFollow, the lines after are coloured too until the state at a line start agrees
    // with the one kept there (in the background past kSyncLimit bytes).
    void ColorizeMarkup(long nFrom, long nTo, bool bFollow);
    // Styles [nFrom, nTo) (nFrom a line start) and keeps the state of each line start; stops at a
    // line start from nAgreeFrom on whose kept state is already the new one. Returns where it
    // stopped, *pbAgreed telling whether it stopped so.
    long MarkupPass(long nFrom, long nTo, long nAgreeFrom, bool *pbAgreed);
    quint32 LineStartState(long nLine) const;
    // The styles of a part of the text from a line start or a clean start (token styles, not yet
    // display styles), from the state kept at its line when bFromLineStart, else from a clean start.
    void TokenizeInto(long nPos, const char *pText, long nLength, char *pStyles, bool bFromLineStart);
    // The engine's pass over [nStart, nEnd): token styles when bTokens (plain ones otherwise), in
    // display segments on long lines, written where they differ from the control's.
    void StyleRange(long nStart, long nEnd, bool bTokens);
    // The end of every colouring pass: buffers of a large one let go, the text marked styled.
    void EndColoringPass();
    // Bounds the range to the text; false when nothing is left of it.
    bool ClampToText(long *pnFrom, long *pnTo);
    // Cuts the long lines among the bytes [nFrom, nFrom + nLength) into display segments; nFrom is a
    // line start or a clean start.
    void SegmentLongLines(long nFrom, const char *pText, char *pStyles, long nLength);
    void ApplyStyleBuffer(long nPos, const char *pStyles, long nLength);
    // Writes the runs where pNew differs from pOld (runs a few bytes apart together); true when it
    // wrote any.
    bool WriteChangedRuns(long nPos, const char *pOld, const char *pNew, long nLength);
    void WriteStyles(long nPos, const char *pStyles, long nLength);
    // Long lines: noted when met, shown in segments after a load, brought up to date after edits.
    void NoteLongLine(long nLength);
    void SegmentLoadedLongLines();
    void ScheduleRestyle(long a, long b);
    void RestyleEdited();
    long CleanStartBefore(long nPos, long nLineStart);
    bool IsCleanStartAt(uchar chBefore, quint8 nTokenBefore, uchar chAt, quint8 nTokenAt) const;
    long LineLengthAt(long nPos) const;
    long ChunkEnd(long nFrom, long nLimit) const;
    void ScheduleColoring(long nFrom, long nTo);
    void ColorNextChunk();
    void ColorNextFollowChunk();

    bool m_bFontSet = false;
    std::unique_ptr<CSyntaxTokenizer> m_pTokenizer;
    std::unique_ptr<CMarkupTokenizer> m_pMarkup;
    int m_nMarkupProfile = -1; // the file's profile in the mark-up colouring (EMode), or -1
    CPendingRange m_follow;    // lines after an edit still to be coloured until their state agrees
    CListWordIndex m_indexKeywords;
    CListWordIndex m_indexConstants;
    QByteArray m_baStyles;
    QByteArray m_baOldStyles;
    QTimer m_timerColoring;
    CPendingRange m_pending;
    bool m_bLongLines = false;
    long m_nLongestLine = 0;
    QTimer m_timerRestyle;
    CPendingRange m_edited;
    bool m_bDirtyLineWasLong = false;
    class CCloseTagAid *m_pCloseTagAid = nullptr;
    class CCompletionAid *m_pCompletionAid = nullptr;
    class CMatchTagAid *m_pMatchTagAid = nullptr;
};
