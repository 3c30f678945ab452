/*
 * Turns typed text and dialog fields into a program path and an argument list without a shell.
 * AppendSwitches adds to a CToolCommand in place, and RunnerArguments later lays that command out
 * in the form runcon reads. ResolveProgram and AppendSwitches report failure by returning false
 * with a reason.
 */
#include "tools/core/ToolCommand.h"
#include "tools/core/CommandSplitter.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString ToolCommand::TripleQuote()
{
    return QStringLiteral("\"\"\"");
}

QString ToolCommand::Quoted(const QString &strText)
{
    return TripleQuote() + strText + TripleQuote();
}

bool ToolCommand::ResolveProgram(const QString &strName, QString *pstrPath, QString *pstrError)
{
    // A name with a slash is not searched for: "/usr/bin/perl" is taken as it is, without a look
    // at the disk, and "bin/perl" is refused.
    if (strName.contains(QLatin1Char('/'))) {
        if (!QDir::isAbsolutePath(strName)) {
            *pstrError = QStringLiteral("could not start %1: give the program's full path").arg(strName);
            return false;
        }
        *pstrPath = strName;
        return true;
    }
    // Empty and relative entries would stand for the working folder, so "/usr/bin::." leaves only
    // "/usr/bin". An empty list must not reach findExecutable, which would then search the whole
    // PATH itself.
    QStringList listFolders;
    const QStringList listPath = QString::fromLocal8Bit(qgetenv("PATH")).split(QLatin1Char(':'));
    for (const QString &strFolder : listPath)
        if (QDir::isAbsolutePath(strFolder))
            listFolders << strFolder;
    *pstrPath =
        strName.isEmpty() || listFolders.isEmpty() ? QString() : QStandardPaths::findExecutable(strName, listFolders);
    if (pstrPath->isEmpty()) {
        *pstrError = QStringLiteral("could not start %1: no such program in the folders of PATH").arg(strName);
        return false;
    }
    return true;
}

bool ToolCommand::AppendSwitches(const QString &strSwitches, const QString &strFolder, CToolCommand *pCommand,
                                 QString *pstrError)
{
    CSplitCommand split;
    if (!CommandSplitter::Split(strSwitches, &split, pstrError))
        return false;
    pCommand->m_listArgs << split.m_listArgs;
    if (split.m_bRedirect)
        pCommand->m_strOutputFile = AbsoluteIn(strFolder, split.m_strOutputFile);
    return true;
}

QStringList ToolCommand::RunnerArguments(const CToolCommand &command)
{
    QStringList listArgs;
    if (!command.m_strOutputFile.isEmpty())
        listArgs << QStringLiteral("-o") << command.m_strOutputFile;
    // The "--" ends the runner's own options, so a program argument that is itself "-o" still
    // reaches the program.
    listArgs << QStringLiteral("--") << command.m_listArgs;
    return listArgs;
}

int ToolCommand::LeadingNumber(const QString &strText)
{
    qsizetype i = 0;
    while (i < strText.size() && strText.at(i).isSpace())
        ++i;
    qint64 nValue = 0;
    // Capping at each step keeps a long run of digits from overflowing: "101 x" gives 101, "-5"
    // gives 0.
    for (; i < strText.size() && strText.at(i) >= QLatin1Char('0') && strText.at(i) <= QLatin1Char('9'); ++i)
        nValue = qMin<qint64>(nValue * 10 + (strText.at(i).unicode() - '0'), INT_MAX);
    return int(nValue);
}

QString ToolCommand::AbsoluteIn(const QString &strFolder, const QString &strPath)
{
    return QDir::isAbsolutePath(strPath) ? strPath : QDir(strFolder).absoluteFilePath(strPath);
}
