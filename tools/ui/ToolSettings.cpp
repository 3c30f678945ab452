#include "tools/ui/ToolSettings.h"
#include "base/ProfileStore.h"

namespace {
const QString kSection = QStringLiteral("Settings");
const QString kPerlPath = QStringLiteral("Perl path");
const QString kJavaPath = QStringLiteral("Java path");
} // namespace

QString ToolSettings::PerlPath()
{
    return CProfileStore::Instance().GetProfileString(kSection, kPerlPath);
}

void ToolSettings::SetPerlPath(const QString &strPath)
{
    CProfileStore::Instance().WriteProfileString(kSection, kPerlPath, strPath);
}

QString ToolSettings::JavaPath()
{
    return CProfileStore::Instance().GetProfileString(kSection, kJavaPath);
}

void ToolSettings::SetJavaPath(const QString &strPath)
{
    CProfileStore::Instance().WriteProfileString(kSection, kJavaPath, strPath);
}
