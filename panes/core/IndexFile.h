#pragma once
// "Index.txt": the small text file written into every folder a tree creates.
#include <QByteArray>
#include <QString>

namespace IndexFile {
// The file's exact bytes: two lines joined by CR LF, no line end after the second.
QByteArray Text();
// Writes "Index.txt" into the folder through a temporary file renamed over the name (a link of that
// name is replaced, never followed). False, with the reason in *pstrError, when it cannot be written.
bool WriteIndexFile(const QString &strFolder, QString *pstrError = nullptr);
} // namespace IndexFile
