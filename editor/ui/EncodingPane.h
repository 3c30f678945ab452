#pragma once
// The status bar panes of the active editor's document: its encoding ("Windows-1252") and its line
// ends ("CR LF"). A click on either offers Reopen with Encoding, Save with Encoding and Convert Line
// Ends. Made in the main window's status bar, before the caret's pane, while file encodings are on
// (FileEncoding); hidden while the active window is no editor.
#include <QWidget>

class CEditorDoc;
class QLabel;
class QMenu;

namespace StatusPane {
template <class TPane> TPane *Ensure(const char *pszName);
}

class CEncodingPane : public QWidget
{
    Q_OBJECT
public:
    // The pane, made when there is none. Without a main window, none.
    static CEncodingPane *Ensure();
    static CEncodingPane *Find();
    // The menu a click opens, for the active editor's document (none when there is none).
    QMenu *CreateMenu();

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;

private:
    // Made and found as a status bar pane.
    friend CEncodingPane *StatusPane::Ensure<CEncodingPane>(const char *);
    explicit CEncodingPane(QWidget *pParent);
    // Shows the active window's document, and follows its changes.
    void UpdateForActiveWindow();
    static CEditorDoc *ActiveDocument();

    QLabel *m_pEncoding;
    QLabel *m_pLineEnd;
    CEditorDoc *m_pShown = nullptr;
};
