#pragma once
// Keeping the indentation ("Settings"/"AutoIndent"): Enter puts in the file's line end and the
// leading blanks and tabs of the caret's line, as one edit and one undo step. Tab and Shift+Tab
// on lines selected indent and outdent them, as the control does anyway.
#include <QObject>

class CEditorView;
class QKeyEvent;

class CIndentAid : public QObject
{
    Q_OBJECT
public:
    explicit CIndentAid(CEditorView *pView);
    // True when it took the key.
    bool HandleKey(QKeyEvent *pEvent, int nCommand);

private:
    CEditorView *m_pView;
};
