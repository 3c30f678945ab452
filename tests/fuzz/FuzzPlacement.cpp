// The window placement text of the settings: any text parses or is refused, and a parsed placement
// written again reads back the same.
#include "FuzzCheck.h"
#include "base/WindowPlacement.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    const QString strText = QString::fromUtf8(reinterpret_cast<const char *>(pData), qsizetype(nSize));
    CWindowPlacement placement;
    if (!CWindowPlacement::Parse(strText, &placement))
        return 0;
    CWindowPlacement again;
    FuzzCheck(CWindowPlacement::Parse(placement.Format(), &again));
    FuzzCheck(again == placement);
    return 0;
}
