// Saves one file with one of the program's writers, for the save-fault test, which runs it under a
// tracer that fails or kills a chosen system call:
//   tst_savefault_writer <safe|replace|private|keywords|template> <target> <file with the new bytes>
// Exit 0 when saved, 1 (with the message on standard error) when the writer reported a failure.
#include "WriterChoice.h"

#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 4)
        return 2;
    const QString strTarget = QFile::decodeName(argv[2]);
    QFile input(QFile::decodeName(argv[3]));
    if (!input.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray data = input.readAll();
    if (!WriterChoice::Names().contains(QString::fromLatin1(argv[1])))
        return 2;
    QString strError;
    const bool bSaved = WriterChoice::Write(QString::fromLatin1(argv[1]), strTarget, data, &strError);
    if (bSaved)
        return 0;
    std::fprintf(stderr, "%s\n", qPrintable(strError));
    return 1;
}
