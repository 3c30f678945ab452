#pragma once
// The plain-text editor's child window.
#include "frame/MDIChildWnd.h"

class CPlainTextChildFrame : public CMDIChildWnd
{
    Q_OBJECT
};
