#pragma once
// What the fuzz targets share: a failed property ends the run as a crash, which the fuzzer keeps.
#include <cstdlib>

inline void FuzzCheck(bool bHolds)
{
    if (!bHolds)
        std::abort();
}
