#pragma once
// The tools' settings: where the Perl interpreter and the Java compiler are.
#include <QString>

namespace ToolSettings {
QString PerlPath();
void SetPerlPath(const QString &strPath);
QString JavaPath();
void SetJavaPath(const QString &strPath);
} // namespace ToolSettings
