#pragma once
// Closing tags as they are typed ("Settings"/"CloseTags"), in pages coloured by their mark-up: the
// ">" of a start tag puts its end tag after the caret, and "</" offers the name of the innermost
// element still open. Not in a comment, a quoted value or a script, as the view's mark-up styles
// tell (the colouring's, or the tokenizer's on a page not coloured): the "<" and the ">" of a real
// tag have the tag style.
#include <QByteArray>
#include <QObject>

class CTarnbeckView;

class CCloseTagAid : public QObject
{
    Q_OBJECT
public:
    explicit CCloseTagAid(CTarnbeckView *pView);
    bool TakesTyped(QChar ch) const;
    void AfterTyped(QChar ch);

private:
    bool IsOn() const;
    // The bytes before nPos from the view's look start for it, at most TagRules::kLook of them.
    QByteArrayView TextBefore(long nPos) const;

    CTarnbeckView *m_pView;
};
