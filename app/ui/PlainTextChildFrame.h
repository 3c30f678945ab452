#pragma once
// The plain-text editor's child window.
#include "app/frame/MDIChildWnd.h"

class CPlainTextChildFrame : public CMDIChildWnd
{
    Q_OBJECT
};
