#pragma once
// A probe program for the tool tests: a script that writes each of its arguments followed by a NUL
// byte to standard output, so a test sees exactly what arrived.
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtTest>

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

// The names every tool run must hand over as exactly one argument each.
inline QStringList AwkwardNames()
{
    return {"a b",
            "it's",
            "say \"hi\"",
            "`id`",
            "$(touch m)",
            "x; touch m",
            "a|b",
            "a&b",
            "*",
            "?",
            "[a]",
            "~",
            "line\nbreak",
            "tab\there",
            "-e",
            "--help",
            ".hidden",
            QString(255, QLatin1Char('n')),
            "a b\"\"\" -e \"\"\"x.pl",
            "> out",
            "2>",
            ""};
}
