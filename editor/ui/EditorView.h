#pragma once
// The edit control under both editors: QScintilla holding the file's bytes exactly. Valid UTF-8 shows
// as text; other bytes show as blobs and are kept. New line ends follow the file's first line end.
#include "app/frame/View.h"

#include <Qsci/qsciscintilla.h>

#include <QByteArray>
#include <QFont>

class CEditorView : public QsciScintilla, public CView
{
    Q_OBJECT
public:
    explicit CEditorView(QWidget *pParent = nullptr);
    ~CEditorView() override;

    QWidget *GetWidget() override { return this; }

    // Replaces the whole text with the bytes; the undo history is emptied and the text is unmodified.
    void SetBytes(const QByteArray &data);
    QByteArray GetBytes() const;
    // Replaces the selection as one undoable edit; each "\n" becomes the document's line end.
    virtual void ReplaceSel(const QByteArray &text);
    // Inserts the clipboard's plain text (never rich text).
    void PastePlainText();
    // The line end in use: that of the first line, LF when there is none.
    QByteArray LineEnd() const;

    // Font: the view's display font; set as the font of every style.
    void SetEditorFont(const QFont &font);
    QFont EditorFont() const { return m_fontEditor; }
    // Tab stops every 288 twips, as a whole number of the font's space widths (at least 1).
    void UpdateTabWidth();

    // Context menu built by the subclass.
    virtual QMenu *CreateContextMenu() { return nullptr; }

    void keyPressEvent(QKeyEvent *pEvent) override;

protected:
    void contextMenuEvent(QContextMenuEvent *pEvent) override;
    void RegisterEditCommands();
    virtual void ApplyFontToStyles(const QFont &font);

    QFont m_fontEditor;
};
