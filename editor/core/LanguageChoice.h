#pragma once

#include <QString>

// The word lists and string quote set that a file name's language profile
// gives an HTML editor view. All three are empty for the "none" profile; the
// quote set is the double quote exactly when the keyword list is not empty.
struct CLanguageLists
{
    QString m_strKeywords;
    QString m_strConstants;
    QString m_strStringChars;
};

// The text from the last "." of the whole name to its end, or the whole name
// when it holds no "." (a dot in a folder name counts). Case is kept.
QString ExtensionOfFileName(const QString &strFileName);

// The profile for a file name: its extension lower-cased, compared exactly
// with ".html", ".htm", ".css", ".perl", ".prl", ".pl", ".cnc", ".vbs" and
// ".java" in that order.
CLanguageLists ChooseLanguageLists(const QString &strFileName);

// The file's kind in the mark-up colouring: 0 a page (".html", ".htm"), 1 a style sheet (".css"),
// -1 none (CMarkupTokenizer::EMode values).
int MarkupModeOfFileName(const QString &strFileName);
