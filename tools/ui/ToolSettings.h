#pragma once
// The tools' settings: where the Perl interpreter and the Java compiler are, how tool runs behave,
// and the remembered entries of the tools' dialog fields.
#include <QString>
#include <QStringList>

namespace ToolSettings {
QString PerlPath();
void SetPerlPath(const QString &strPath);
QString JavaPath();
void SetJavaPath(const QString &strPath);

// The switches of tool runs, each "Settings"/<key> = 1 when on; an absent key is off.
enum ERunOption {
    // "ToolInput": the tool's standard input stays open; the console has an input line for it.
    RunInput,
    // "ToolOutputPane": an ended run's output goes to the docked Tool Output pane, and its errors
    // are marked in the editors' margins (F4 and Shift+F4 go through them).
    RunOutputPane,
    // "ToolCloseOnSuccess": the console window closes by itself after a run that ended with status 0.
    RunCloseOnSuccess,
    // "ToolGentleStop": Stop asks the tool to end (SIGTERM) and ends it two seconds later; closing
    // the console while the tool runs asks first.
    RunGentleStop,
    // "ToolHistory": the tools' dialog fields offer their last ten entries.
    RunHistory,
};
QString OptionKey(ERunOption nOption);
bool IsOn(ERunOption nOption);
void SetOn(ERunOption nOption, bool bOn);

// The remembered entries of a dialog field ("Tool history"/<field>), the latest first.
QStringList History(const QString &strField);
void AddToHistory(const QString &strField, const QString &strEntry);
} // namespace ToolSettings
