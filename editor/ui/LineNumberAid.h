#pragma once
// The line numbers of an editor view ("Settings"/"LineNumbers"): a margin whose width follows the
// number of digits of the line count and the view's font. Off, the view has no margin.
#include <QObject>

class CEditorView;

class CLineNumberAid : public QObject
{
    Q_OBJECT
public:
    explicit CLineNumberAid(CEditorView *pView);
    ~CLineNumberAid() override;
    // Shows or hides the margin as the setting says now.
    void Refresh(bool bFontChanged = false);
    // Every view takes up the setting (after View > Line Numbers).
    static void RefreshAll();

private:
    CEditorView *m_pView;
    int m_nDigits = 0; // the digits the margin was made for; 0 while it is hidden
};
