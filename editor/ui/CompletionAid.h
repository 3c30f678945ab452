#pragma once
// Completion lists in pages coloured by their mark-up ("Settings"/"Completion"): element names
// after "<" typed in text, the element's attributes after a blank in a start tag, an attribute's
// values after its `="`, property names and a property's keywords in a style sheet (a file, a
// page's style element or style="..." value: where the colouring's state at the caret says so). The list narrows as the user types; Enter or Tab takes the name, Escape closes it. It
// never opens where the colouring says the place is a comment, a quoted value or a script.
#include <QObject>

class CTarnbeckView;

class CCompletionAid : public QObject
{
    Q_OBJECT
public:
    explicit CCompletionAid(CTarnbeckView *pView);
    void AfterTyped(QChar ch);

private:
    CTarnbeckView *m_pView;
};
