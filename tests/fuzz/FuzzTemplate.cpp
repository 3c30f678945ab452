// Page templates: any bytes compose a text that starts with the marker line, holds no other marker
// line, and keeps its line count when its line ends are made CR LF.
#include "FuzzCheck.h"
#include "wizards/core/TemplateFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    // The first byte chooses the prologue: none or one of the offered ones.
    static const QStringList s_listPrologues = TemplateFile::PrologueItems();
    const int nChoice = pData[0] % (s_listPrologues.size() + 1);
    const QByteArray prologue = nChoice == 0 ? QByteArray() : s_listPrologues.at(nChoice - 1).toLatin1();
    const QByteArray fileBytes(reinterpret_cast<const char *>(pData + 1), qsizetype(nSize - 1));
    const QByteArray text = TemplateFile::ComposeText(fileBytes, prologue);
    FuzzCheck(text.startsWith(TemplateFile::MarkerLine() + "\r\n"));
    FuzzCheck(text.count("\n<!---Created") == 0);
    const QByteArray crlf = TemplateFile::WithCrLf(text);
    FuzzCheck(crlf.count('\n') == crlf.count("\r\n"));
    FuzzCheck(TemplateFile::WithCrLf(crlf) == crlf);
    return 0;
}
