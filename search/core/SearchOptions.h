#pragma once
// What Find in Files looks for and where: the text, the replacement, how the text matches, the file
// name patterns and the folders left out.
#include <QString>
#include <QStringList>

struct CSearchOptions
{
    QString m_strFind;
    QString m_strReplace;
    bool m_bMatchCase = false;
    bool m_bWholeWord = false;
    bool m_bRegex = false;
    // Name patterns of the files searched ("*.html; *.css"); empty for every file.
    QString m_strFiles;
    // Names of the folders not entered, with the same pattern syntax.
    QString m_strSkipped;

    // The folders left out when the user has changed nothing.
    static QString DefaultSkipped()
    {
        return QStringLiteral(".git; .svn; .hg; node_modules; bower_components; .sass-cache; __pycache__; .cache");
    }
};
