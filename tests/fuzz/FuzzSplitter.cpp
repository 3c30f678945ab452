// The splitter of typed switches and command lines: any text splits or is refused with a reason,
// no word is empty unless quoted, and words never hold more than the text.
#include "FuzzCheck.h"
#include "tools/core/CommandSplitter.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    const QString strText = QString::fromUtf8(reinterpret_cast<const char *>(pData), qsizetype(nSize));
    CSplitCommand command;
    QString strError;
    if (!CommandSplitter::Split(strText, &command, &strError)) {
        FuzzCheck(!strError.isEmpty());
        return 0;
    }
    qsizetype nChars = command.m_strOutputFile.size();
    for (const QString &strArg : command.m_listArgs)
        nChars += strArg.size();
    FuzzCheck(nChars <= strText.size());
    FuzzCheck(!command.m_bRedirect || !command.m_strOutputFile.isEmpty());
    return 0;
}
