#pragma once
// The run of the Java compiler on a source file: the compiler in the JDK's bin folder, the typed
// switches and the source.
#include "tools/core/ToolCommand.h"

namespace JavaCommand {
// strJavaBin is the bin folder as configured ("/" is added when it does not end in one). The shown
// line opens its triple quote after the first "/". A "> file" among the switches names a file in
// strBaseDir (the runner's working folder) unless its path is absolute. False with the reason when
// the switches cannot be split.
bool Build(const QString &strJavaBin, const QString &strCompiler, const QString &strSwitches, const QString &strSource,
           const QString &strBaseDir, CToolCommand *pCommand, QString *pstrError);
} // namespace JavaCommand
