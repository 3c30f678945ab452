#pragma once
// The status bar pane that says why the active HTML editor's page is not coloured ("Not coloured:
// larger than the 10000-byte limit"); a click on it opens the Settings dialog. Made in the main
// window's status bar when first needed, before the caret's pane; hidden while the active window
// shows no such page.
#include <QLabel>

class CTarnbeckView;

namespace StatusPane {
template <class TPane> TPane *Ensure(const char *pszName);
}

class CColoringNotePane : public QLabel
{
    Q_OBJECT
public:
    // Shows the note of the view (hides the pane when it has none). Without a main window, nothing.
    static void ShowFor(const CTarnbeckView *pView);
    // The pane, when it has been made.
    static CColoringNotePane *Find();

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;

private:
    // Made and found as a status bar pane.
    friend CColoringNotePane *StatusPane::Ensure<CColoringNotePane>(const char *);
    explicit CColoringNotePane(QWidget *pParent);
    static CColoringNotePane *Ensure();
    // The note of the active window's view.
    void UpdateForActiveWindow();
};
