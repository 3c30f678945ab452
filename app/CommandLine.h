#pragma once
// The program's command line, read before any window: its own options, the options the windowing
// toolkit takes for itself (passed on untouched) and the files to open. Qt Core only.
#include <QString>
#include <QStringList>

class CCommandLine
{
public:
    enum EAction { Run, ShowHelp, ShowVersion, Refuse };

    // argv without the program's name.
    static CCommandLine Parse(const QStringList &listArgs);
    // The answers to --help and --version, and the message for a refused command line.
    static QString HelpText();
    static QString VersionText();
    QString RefusalText() const;

    EAction m_nAction = Run;
    // Work in the per-user data folder, seeded with the shipped library (the desktop's menu starts
    // the program so).
    bool m_bDataFolder = false;
    // Start a program of its own even when one runs already.
    bool m_bNewInstance = false;
    QStringList m_listFiles;
    // The option that was not understood (Refuse).
    QString m_strBadOption;
    QString m_strReason;
};
