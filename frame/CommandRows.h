#pragma once
// A subsystem's table of command rows, entered into the program's table (CommandTable.h) when the
// program's library loads:
//     const CCommandRow kCommandRows[] = {{TARNBECK_COMMAND(PerlRun), nullptr, "Compile/Run ..."}, ...};
//     const CCommandRows kCommandRegistration(kCommandRows);
#include "frame/CommandRow.h"

#include <cstddef>

// Enters a subsystem's rows into the program's table; a row in conflict with another stops the
// program at once, naming both.
class CCommandRows
{
public:
    template <std::size_t N> explicit CCommandRows(const CCommandRow (&rows)[N]) { Enter(rows, N); }

private:
    static void Enter(const CCommandRow *pRows, std::size_t nCount);
};
