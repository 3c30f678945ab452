#include "tools/core/JavaCommand.h"

using namespace ToolCommand;

bool JavaCommand::Build(const QString &strJavaBin, const QString &strCompiler, const QString &strSwitches,
                        const QString &strSource, const QString &strBaseDir, CToolCommand *pCommand, QString *pstrError)
{
    *pCommand = CToolCommand();
    QString strBin = strJavaBin;
    if (!strBin.endsWith(QLatin1Char('/')))
        strBin += QLatin1Char('/');
    const qsizetype nFirst = strBin.indexOf(QLatin1Char('/')) + 1;
    QString &strShown = pCommand->m_strShown;
    strShown = strBin.left(nFirst) + TripleQuote() + strBin.mid(nFirst) + strCompiler + TripleQuote();
    pCommand->m_listArgs << strBin + strCompiler;
    if (!strSwitches.isEmpty()) {
        strShown += QLatin1Char(' ') + strSwitches;
        if (!AppendSwitches(strSwitches, strBaseDir, pCommand, pstrError))
            return false;
    }
    strShown += QLatin1Char(' ') + Quoted(strSource);
    pCommand->m_listArgs << strSource;
    return true;
}
