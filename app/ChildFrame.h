#pragma once
// The HTML editor's child window: it takes back a stored placement when first shown and stores its
// own placement ("QVTypeWindowPos") when it closes.
#include "base/WindowPlacement.h"
#include "frame/MDIChildWnd.h"

class CChildFrame : public CMDIChildWnd
{
    Q_OBJECT
public:
    explicit CChildFrame(QWidget *pParent = nullptr);
    void ActivateFrame(int nCmdShow = -1) override;

    // Placement of any child window: its show state and its normal rectangle in the MDI area.
    static CWindowPlacement ReadPlacement(CMDIChildWnd *pFrame);
    static void ApplyPlacement(CMDIChildWnd *pFrame, const CWindowPlacement &wp);

protected:
    void OnFrameClosing() override;

private:
    int OwnShowState() const;
};
