// Saves one file with one of the program's writers, for the save-fault test, which runs it under a
// tracer that fails or kills a chosen system call:
//   tst_savefault_writer <safe|replace|private|keywords|template> <target> <file with the new bytes>
// Exit 0 when saved, 1 (with the message on standard error) when the writer reported a failure.
#include "app/core/FileBytes.h"
#include "projects/core/KeywordFile.h"
#include "wizards/core/TemplateFile.h"

#include <QFile>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    if (argc != 4)
        return 2;
    const QString strTarget = QFile::decodeName(argv[2]);
    QFile input(QFile::decodeName(argv[3]));
    if (!input.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray data = input.readAll();
    QString strError;
    bool bSaved = false;
    if (std::strcmp(argv[1], "safe") == 0)
        bSaved = FileBytes::SaveFileSafely(strTarget, data, &strError);
    else if (std::strcmp(argv[1], "replace") == 0)
        bSaved = FileBytes::ReplaceFile(strTarget, data, &strError);
    else if (std::strcmp(argv[1], "private") == 0)
        bSaved = FileBytes::ReplacePrivateFile(strTarget, data, &strError);
    else if (std::strcmp(argv[1], "keywords") == 0)
        bSaved = CKeywordFile::Write(strTarget, CKeywordFile::ParseLines(data), &strError);
    else if (std::strcmp(argv[1], "template") == 0) {
        const TemplateFile::SaveResult nResult = TemplateFile::Save(strTarget, data);
        bSaved = nResult == TemplateFile::Saved;
        strError = TemplateFile::SaveMessage(nResult);
    } else
        return 2;
    if (bSaved)
        return 0;
    std::fprintf(stderr, "%s\n", qPrintable(strError));
    return 1;
}
