#pragma once
// The real program started in a process of its own: a home of its own in the test's folder (its
// settings past the first start, its data, state and cache folders there).
#include "tests/support/ProgramFixture.h"

#include <QProcessEnvironment>

inline QProcessEnvironment OwnHomeEnvironment(const CProgramFixture &fix)
{
    const QString strHome = fix.Path(QStringLiteral("home"));
    fix.WriteFile(QStringLiteral("home/config/Kestrelon/Tarnbeck.conf"), "[Settings]\nFirstStartDone=1\n");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), strHome);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), strHome + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), strHome + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), strHome + QStringLiteral("/state"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), strHome + QStringLiteral("/cache"));
    return env;
}
