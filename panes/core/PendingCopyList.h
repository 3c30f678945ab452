#pragma once
// The List bar's pending copy list: paths chosen with Copy or Move-Cut, waiting for a Paste in a tree.
#include <QStringList>

struct CPendingCopyList
{
    QStringList m_pCopyList;
    int m_bCopyListValid = 0;

    static CPendingCopyList &Instance()
    {
        static CPendingCopyList list;
        return list;
    }
};
