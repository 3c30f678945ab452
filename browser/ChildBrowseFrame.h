#pragma once
// The browser's child window: maximised when no particular show state is asked for.
#include "frame/MDIChildWnd.h"

class CChildBrowseFrame : public CMDIChildWnd
{
    Q_OBJECT
public:
    void ActivateFrame(int nCmdShow = -1) override { CMDIChildWnd::ActivateFrame(nCmdShow < 0 ? 3 : nCmdShow); }
};
