/*
 * Turns typed text into arguments and an optional output file in two passes. Words cuts the text
 * and marks the words that had quotes, then Split walks them in order and takes out the
 * redirection. On failure the result may already hold some arguments.
 */
#include "tools/core/CommandSplitter.h"

#include <QList>

namespace {
struct CWord
{
    QString m_strText;
    // Keeps a quoted ">" an ordinary argument, since Split takes only an unquoted one as
    // redirection.
    bool m_bQuoted = false; // some part of it was between triple quotes
};

QList<CWord> Words(const QString &strText, bool *pbOpen)
{
    static const QString kTriple = QStringLiteral("\"\"\"");
    QList<CWord> words;
    CWord word;
    bool bInWord = false;
    bool bQuoted = false;
    for (qsizetype i = 0; i < strText.size();) {
        // Near the end mid returns fewer than three characters, so the comparison fails without
        // reading past the text.
        if (QStringView(strText).mid(i, 3) == kTriple) {
            bQuoted = !bQuoted;
            // A quote starts a word even with nothing inside, so six quotes in a row give one
            // empty argument.
            bInWord = true;
            word.m_bQuoted = true;
            i += 3;
            continue;
        }
        const QChar c = strText.at(i++);
        if (!bQuoted && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
            if (bInWord)
                words << word;
            word = CWord();
            bInWord = false;
            continue;
        }
        word.m_strText += c;
        bInWord = true;
    }
    if (bInWord)
        words << word;
    *pbOpen = bQuoted;
    return words;
}
} // namespace

bool CommandSplitter::Split(const QString &strText, CSplitCommand *pResult, QString *pstrError)
{
    *pResult = CSplitCommand();
    bool bOpen = false;
    const QList<CWord> words = Words(strText, &bOpen);
    if (bOpen) {
        *pstrError = QStringLiteral("A triple quote (\"\"\") is not closed.");
        return false;
    }
    for (qsizetype i = 0; i < words.size(); ++i) {
        const CWord &word = words.at(i);
        if (word.m_bQuoted || word.m_strText != QLatin1String(">")) {
            pResult->m_listArgs << word.m_strText;
            continue;
        }
        // An empty quoted word names no file either.
        if (i + 1 == words.size() || words.at(i + 1).m_strText.isEmpty()) {
            *pstrError = QStringLiteral("\">\" is not followed by the name of a file.");
            return false;
        }
        if (pResult->m_bRedirect) {
            *pstrError = QStringLiteral("Only one \">\" may name the file for the output.");
            return false;
        }
        pResult->m_bRedirect = true;
        // Steps over the file name; later words are arguments again, so "a > b c" gives a and c,
        // with output to b.
        pResult->m_strOutputFile = words.at(++i).m_strText;
    }
    return true;
}
