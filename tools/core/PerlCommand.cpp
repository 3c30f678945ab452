/*
 * Builds a Perl run as an argument list and a shown line, in the order interpreter, switches,
 * script, work file, output. The shown line keeps file names as given, while the arguments pass
 * through AbsoluteIn with the base folder.
 */
#include "tools/core/PerlCommand.h"

using namespace ToolCommand;

bool PerlCommand::Build(const CPerlRun &run, CToolCommand *pCommand, QString *pstrError)
{
    *pCommand = CToolCommand();
    QString &strShown = pCommand->m_strShown;
    strShown = run.m_strPerl + QLatin1Char(' ');
    pCommand->m_listArgs << run.m_strPerl;
    if (!run.m_strSwitches.isEmpty()) {
        strShown += run.m_strSwitches + QLatin1Char(' ');
        if (!AppendSwitches(run.m_strSwitches, run.m_strBaseDir, pCommand, pstrError))
            return false;
    }
    strShown += Quoted(run.m_strScript) + QLatin1Char(' ');
    pCommand->m_listArgs << AbsoluteIn(run.m_strBaseDir, run.m_strScript);
    const bool bWorkFile = !run.m_strWorkFile.isEmpty();
    if (bWorkFile) {
        strShown += Quoted(run.m_strWorkFile);
        pCommand->m_listArgs << AbsoluteIn(run.m_strBaseDir, run.m_strWorkFile);
    }
    if (run.m_strOutputFile.isEmpty())
        return true;
    // After a work file the output name is one more argument for the script, even if it starts
    // with ">".
    if (bWorkFile) {
        strShown += QLatin1Char(' ') + Quoted(run.m_strOutputFile);
        pCommand->m_listArgs << AbsoluteIn(run.m_strBaseDir, run.m_strOutputFile);
    } else if (run.m_strOutputFile.startsWith(QLatin1Char('>'))) {
        // Without a work file, a leading ">" redirects standard output: ">  out.txt" gives
        // "out.txt".
        QString strFile = run.m_strOutputFile.mid(1);
        while (strFile.startsWith(QLatin1Char(' ')))
            strFile.remove(0, 1);
        strShown += QStringLiteral(" > ") + Quoted(strFile);
        // A lone ">" still appears in the shown line but sets no output file.
        if (!strFile.isEmpty())
            pCommand->m_strOutputFile = AbsoluteIn(run.m_strBaseDir, strFile);
    }
    return true;
}
