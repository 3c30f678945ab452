#pragma once
// The browser document: the one document behind the on-board browser window.
#include "frame/Document.h"

class CBrowserDoc : public CDocument
{
    Q_OBJECT
};
