#pragma once
// Link paths for the files that wizards and drops put into SRC=, HREF= and BACKGROUND=.
#include <QString>

// strPath relative to the folder strBaseDir when it lies inside it, else strPath unchanged.
// Case is kept; "inside" means strBaseDir followed by "/". An empty base leaves every path as it is.
QString MakeRelativePath(const QString &strPath, const QString &strBaseDir);

// Percent-encodes the characters of a file name that would break the quoted attribute or the URL
// ('%', '#', '?', '"' and '\'); every other character stays.
QString EncodeLinkPath(const QString &strPath);

// The link for a file chosen with a browse button or dropped on a page: relative, then encoded.
// Texts typed into a wizard's fields never pass through this.
QString MakeLinkPath(const QString &strPath, const QString &strBaseDir);
