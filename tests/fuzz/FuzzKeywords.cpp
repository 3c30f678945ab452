// Keyword files (one snippet per line): any bytes give a list, and a list written and read again is
// the same list.
#include "FuzzCheck.h"
#include "projects/core/KeywordFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    const QByteArray data(reinterpret_cast<const char *>(pData), qsizetype(nSize));
    const QList<QByteArray> listKeywords = CKeywordFile::ParseLines(data);
    FuzzCheck(CKeywordFile::ParseLines(CKeywordFile::Compose(listKeywords)) == listKeywords);
    return 0;
}
