#pragma once
// The place a line of tool output points at: the Java compiler's "File.java:12: error: ...", Perl's
// "... at script.pl line 7." and the common "file:line:column:" form.
#include <QString>

struct CErrorLocation
{
    QString m_strFile; // as written in the line
    int m_nLine = 0;   // counted from 1
};

namespace ErrorLocation {
// False when the line names no file and line.
bool Parse(const QString &strLine, CErrorLocation *pLocation);
} // namespace ErrorLocation
