#pragma once
// Several carets ("Settings"/"MultipleCarets"): Ctrl+click adds a caret, Alt+drag selects a
// rectangle, Ctrl+D adds the next occurrence of the selection (instead of duplicating it); typing,
// Backspace, Delete and paste act at every caret as one undo step; Escape goes back to the main
// caret. Off, the view has one selection as before and Ctrl+D duplicates.
#include <QByteArray>
#include <QObject>

#include <functional>

class CEditorView;
class QKeyEvent;
class QMouseEvent;

class CMultiCaretAid : public QObject
{
    Q_OBJECT
public:
    explicit CMultiCaretAid(CEditorView *pView);
    // Puts the control's selection modes in line with the setting (before a key or a click).
    void Apply();
    // True when it took the key.
    bool HandleKey(QKeyEvent *pEvent, int nCommand);
    // True when it took the press: Ctrl+click adds a caret; Alt+press starts a rectangle, passed on
    // to the control as the press it makes a rectangle of (with Control, one selection).
    bool MousePress(QMouseEvent *pEvent, const std::function<void(QMouseEvent *)> &fnPass);
    // Replaces every selection with the bytes, as one undo step, leaving a caret after each; false
    // (and nothing done) when there is only one selection or the aid is off.
    bool ReplaceEach(const QByteArray &data);

private:
    // Drops every selection but the main one.
    void KeepMainSelection();

    CEditorView *m_pView;
    int m_nApplied = -1; // the setting the control's modes were last put in line with
};
