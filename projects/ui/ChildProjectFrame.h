#pragma once
// The project's child window: hidden when no particular show state is asked for.
#include "frame/MDIChildWnd.h"

class CChildProjectFrame : public CMDIChildWnd
{
    Q_OBJECT
public:
    void ActivateFrame(int nCmdShow = -1) override { CMDIChildWnd::ActivateFrame(nCmdShow < 0 ? 0 : nCmdShow); }
};
