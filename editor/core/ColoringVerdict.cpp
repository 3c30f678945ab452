#include "editor/core/ColoringVerdict.h"

qint64 ColoringVerdict(int nColoringOn, qint64 nSizeLimit, qint64 nFileSize)
{
    if (nColoringOn == 0)
        return 0;
    if (nSizeLimit <= -1)
        return -1;
    if (nSizeLimit == 0)
        return 0;
    return nFileSize < nSizeLimit ? nSizeLimit : 0;
}
