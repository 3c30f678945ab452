#include "tools/ui/ToolSettings.h"
#include "base/ProfileStore.h"
#include "tools/core/EntryHistory.h"

namespace {
const QString kSection = QStringLiteral("Settings");
const QString kHistorySection = QStringLiteral("Tool history");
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

QString ToolSettings::OptionKey(ERunOption nOption)
{
    switch (nOption) {
    case RunInput: return QStringLiteral("ToolInput");
    case RunOutputPane: return QStringLiteral("ToolOutputPane");
    case RunCloseOnSuccess: return QStringLiteral("ToolCloseOnSuccess");
    case RunGentleStop: return QStringLiteral("ToolGentleStop");
    case RunHistory: return QStringLiteral("ToolHistory");
    }
    return QString();
}

bool ToolSettings::IsOn(ERunOption nOption)
{
    return CProfileStore::Instance().GetProfileInt(kSection, OptionKey(nOption), 0) == 1;
}

void ToolSettings::SetOn(ERunOption nOption, bool bOn)
{
    CProfileStore::Instance().WriteProfileInt(kSection, OptionKey(nOption), bOn ? 1 : 0);
}

QStringList ToolSettings::History(const QString &strField)
{
    return EntryHistory::Split(CProfileStore::Instance().GetProfileString(kHistorySection, strField));
}

void ToolSettings::AddToHistory(const QString &strField, const QString &strEntry)
{
    CProfileStore::Instance().WriteProfileString(
        kHistorySection, strField, EntryHistory::Joined(EntryHistory::Added(History(strField), strEntry)));
}
