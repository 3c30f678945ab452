#pragma once
// The accessible text of an editor view for screen readers. Offsets are found through the control's
// line character index, so neither typing nor repainting counts characters from the start of a large
// text. Installed once, ahead of the control's own accessible interface.
#include <QAccessibleWidget>

class CEditorView;

class CEditorAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface
{
public:
    explicit CEditorAccessible(CEditorView *pView);

    void *interface_cast(QAccessible::InterfaceType nType) override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface
    void selection(int nSelectionIndex, int *pnStart, int *pnEnd) const override;
    int selectionCount() const override;
    void addSelection(int nStart, int nEnd) override;
    void removeSelection(int nSelectionIndex) override;
    void setSelection(int nSelectionIndex, int nStart, int nEnd) override;
    int cursorPosition() const override;
    void setCursorPosition(int nPosition) override;
    QString text(int nStart, int nEnd) const override;
    QString textBeforeOffset(int nOffset, QAccessible::TextBoundaryType nType, int *pnStart, int *pnEnd) const override;
    QString textAfterOffset(int nOffset, QAccessible::TextBoundaryType nType, int *pnStart, int *pnEnd) const override;
    QString textAtOffset(int nOffset, QAccessible::TextBoundaryType nType, int *pnStart, int *pnEnd) const override;
    int characterCount() const override;
    QRect characterRect(int nOffset) const override;
    int offsetAtPoint(const QPoint &pt) const override;
    void scrollToSubstring(int nStart, int nEnd) override;
    QString attributes(int nOffset, int *pnStart, int *pnEnd) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int nStart, int nEnd) override;
    void insertText(int nOffset, const QString &strText) override;
    void replaceText(int nStart, int nEnd, const QString &strText) override;

private:
    CEditorView *View() const;
    // The unit of text around a byte position, as byte positions; false when there is none.
    bool Bounds(long nPos, QAccessible::TextBoundaryType nType, long *pnStart, long *pnEnd) const;
    QString Range(long nStart, long nEnd, int *pnStart, int *pnEnd) const;
};

// Puts the editor's accessible interface ahead of the control's own (once per program).
void InstallEditorAccessibility();
