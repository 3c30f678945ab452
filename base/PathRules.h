#pragma once
// Path pieces as the program uses them: "/" separates folders; an extension runs from the last "."
// of the text to its end (a dot in a folder name counts).
#include <QString>

namespace PathRules {
// From the last "." to the end, as written ("" when there is no dot).
QString Extension(const QString &strPath);
// Extension lower-cased, for the case-insensitive extension tests.
QString LowerExtension(const QString &strPath);
// Up to and including the last "/" ("" when there is none).
QString FolderWithSlash(const QString &strPath);
// The part after the last "/" (the whole text when there is none).
QString FileName(const QString &strPath);
// True when the last 13 characters are exactly "tempFile.html".
bool IsPreviewFile(const QString &strPath);
inline const char *PreviewFileName()
{
    return "tempFile.html";
}
} // namespace PathRules
