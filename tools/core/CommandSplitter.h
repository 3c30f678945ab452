#pragma once
// Splits text the user typed for a tool (switches, a whole command line) into its arguments. Blanks
// and tabs separate words; text between two triple quotes (""") is taken verbatim, blanks included,
// and joins the text around it into one word; a lone or doubled quote is an ordinary character. A
// standalone ">" outside quotes followed by a word names the file that receives standard output.
// Nothing else is special: "|", "&", ";", "$", "*" and "2>" stay literal, since no shell ever
// sees the words.
#include <QString>
#include <QStringList>

struct CSplitCommand
{
    QStringList m_listArgs;
    bool m_bRedirect = false;
    QString m_strOutputFile; // with m_bRedirect: the file standard output goes to
};

namespace CommandSplitter {
// False with the reason in *pstrError (a triple quote left open, a ">" without a file, two ">");
// then nothing may be started.
bool Split(const QString &strText, CSplitCommand *pResult, QString *pstrError);
} // namespace CommandSplitter
