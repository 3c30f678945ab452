#pragma once
// The words of the document as a completion list ("Settings"/"Completion") in every text the
// mark-up lists do not serve (the plain-text editor, files the HTML editor does not colour by
// their mark-up): once a word typed reaches CompletionRule::kWordPrefix characters, the longer
// words of the text that begin so are offered. The list narrows as the user types; Enter or Tab
// takes the word, Escape closes it.
#include <QObject>

class CEditorView;

class CWordCompletionAid : public QObject
{
    Q_OBJECT
public:
    explicit CWordCompletionAid(CEditorView *pView);
    void AfterTyped(QChar ch);

private:
    CEditorView *m_pView;
};
