#pragma once
// The Fonts toolbar: a face box of the installed font families and a size box (8 to 14 points). A
// choice is stored as the default for new editor windows ("Startup": "FontFace", "FontSize" in twips)
// and sent to the active editor view, which restyles its whole text; Enter and Escape in the bar
// give the active view the chance to take the focus back. The last item is the button that shows
// or hides the bar (command 32914, handled by the main frame). Ctrl+Shift+F and Ctrl+Shift+P put the
// focus into the face and size boxes; a choice picked from a box's open list (mouse or Enter) hands
// the focus back as Enter in the box does. The face box lists each family once, by its plain name.
#include "editor/core/CharFormat.h"

#include <QToolBar>

class QComboBox;

class CFontToolBar : public QToolBar
{
    Q_OBJECT
public:
    enum { IDC_FACEBOX = 113, IDC_SIZEBOX = 114 };

    CFontToolBar(int nBarId, QWidget *pParent);
    ~CFontToolBar() override;

    void ApplyFace();
    void ApplySize();

    QComboBox *m_wndFaceBox;
    QComboBox *m_wndSizeBox;
    int m_nBarId;

protected:
    // Enter and Escape in the boxes (the bar's PreTranslateMessage).
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    void FillBoxes();
    // Sends a notification to the active editor view; none reaches any other window.
    void SendNotify(int nCode, CCharFormat *pFormat);
    bool IsInside(QObject *pObject, QWidget *pBox) const;
};
