#pragma once
// A probe program for the tool tests: a script that writes each of its arguments followed by a NUL
// byte to standard output, so a test sees exactly what arrived.
#include "tests/support/AwkwardNames.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>

inline QString WriteScript(const QString &strPath, const QByteArray &body)
{
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n" + body + "\n") < 0)
        return QString();
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return strPath;
}

inline QString WriteProbe(const QString &strPath)
{
    return WriteScript(strPath, "printf '%s\\0' \"$@\"");
}

// The arguments as a probe wrote them.
inline QStringList ProbeArguments(const QByteArray &output)
{
    QStringList list;
    for (const QByteArray &arg : output.split('\0'))
        list << QString::fromUtf8(arg);
    list.removeLast(); // after the last NUL
    return list;
}
