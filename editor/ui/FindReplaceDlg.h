#pragma once
// The Find and Replace dialog of the editors: modeless, it works on the editor view that opened it.
// Match case, whole word, direction up or down, Find Next, Replace and Replace All.
#include "editor/core/FindOptions.h"

#include <QDialog>
#include <QPointer>

class CEditorView;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CFindReplaceDlg : public QDialog
{
    Q_OBJECT
public:
    CFindReplaceDlg(CEditorView *pView, bool bReplace);

    // The one dialog of the program (null when none is open), and the last search made with it.
    static CFindReplaceDlg *Current();
    static CFindOptions &LastSearch();
    // Opens the dialog for the view (a dialog of the other kind is closed first).
    static CFindReplaceDlg *Open(CEditorView *pView, bool bReplace);

    bool IsReplace() const { return m_bReplace; }
    CFindOptions Options() const;

    QLineEdit *m_pFindEdit;
    QLineEdit *m_pReplaceEdit = nullptr;
    QCheckBox *m_pWholeWord;
    QCheckBox *m_pMatchCase;
    QRadioButton *m_pUp;
    QRadioButton *m_pDown;
    QPushButton *m_pFindNext;
    QPushButton *m_pReplace = nullptr;
    QPushButton *m_pReplaceAll = nullptr;

    void OnFindNext();
    void OnReplace();
    void OnReplaceAll();

private:
    void UpdateButtons();

    QPointer<CEditorView> m_pView;
    bool m_bReplace;
};
