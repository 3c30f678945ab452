#pragma once
// The program's tests of a file's kind by its extension (taken from the last "." of the path and
// compared without case). Every command and window that decides by extension asks here.
#include <QString>

namespace FileKinds {
bool IsWebPage(const QString &strPath);        // ".html", ".htm"
bool IsWebPageOrStyle(const QString &strPath); // also ".css"
bool IsBrowsable(const QString &strPath);      // ".html", ".htm", ".jpg", ".gif"
bool IsJavaSource(const QString &strPath);     // ".java", ".jav"
// Files the plain-text editor opens when a tree or list opens them by kind: ".txt", ".dat", ".inf",
// ".kwd", ".tpt", ".ini".
bool IsPlainTextFile(const QString &strPath);
} // namespace FileKinds
