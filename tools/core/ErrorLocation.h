#pragma once
// The place a line of tool output points at: the Java compiler's "File.java:12: error: ...", Perl's
// "... at script.pl line 7." and the common "file:line:column:" form. The Java compiler shows the
// column by a caret line ("^" under the place) two lines below its error line.
#include <QString>

struct CErrorLocation
{
    QString m_strFile; // as written in the line
    int m_nLine = 0;   // counted from 1
    int m_nColumn = 0; // counted from 1; 0 when the line gives none
};

namespace ErrorLocation {
// False when the line names no file and line.
bool Parse(const QString &strLine, CErrorLocation *pLocation);
// The column a caret line marks: blanks and tabs, then "^" and nothing but blanks after it (a tab
// counts as one column, as the compiler copies the source line's tabs). 0 for any other line.
int CaretColumn(const QString &strLine);
// Parse, and the file it names (relative names in the folder) is a regular file that exists; its
// absolute path in *pstrPath.
bool Find(const QString &strLine, const QString &strFolder, CErrorLocation *pLocation, QString *pstrPath);
} // namespace ErrorLocation
