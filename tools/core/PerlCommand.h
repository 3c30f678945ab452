#pragma once
// The run of the Perl interpreter on a script: the fields of the arguments dialog turned into the
// shown command line and the argument list.
#include "tools/core/ToolCommand.h"

struct CPerlRun
{
    QString m_strPerl;     // the interpreter as configured
    QString m_strSwitches; // typed
    QString m_strScript;   // the script's full path
    QString m_strWorkFile;
    QString m_strOutputFile; // with a work file an argument; without one "> file" sends the output there
    QString m_strBaseDir;    // where relative work and output files are (the runner's working folder)
};

namespace PerlCommand {
// False with the reason when the switches cannot be split (nothing may run then).
bool Build(const CPerlRun &run, CToolCommand *pCommand, QString *pstrError);
} // namespace PerlCommand
