#pragma once
// A clean start for one test function: a new temporary folder becomes the working folder, and the
// program's settings store reads and writes a new empty file in it (config/Tarnbeck.conf). Both go
// back when the object ends. Standard paths are in test mode, so nothing of the user's is touched;
// the program's recovery copies go to a temporary folder of their own.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class CCleanState
{
public:
    CCleanState();
    ~CCleanState();
    CCleanState(const CCleanState &) = delete;
    CCleanState &operator=(const CCleanState &) = delete;

    QString Dir() const { return m_dir.path(); }
    QString Path(const QString &strName) const { return m_dir.filePath(strName); }
    QString StoreFile() const { return Path(QStringLiteral("config/Tarnbeck.conf")); }
    // The folder of the program's recovery copies (see CRecoveryStore).
    QString RecoveryRoot() const { return m_recoveryDir.filePath(QStringLiteral("recovery")); }
    // Points the settings store at this state's file again: the store reads the file anew.
    void ReadStoreAgain() const;
    // A file in the folder with the given bytes (its folders made); its full path.
    QString WriteFile(const QString &strName, const QByteArray &data) const;
    static QByteArray ReadFile(const QString &strPath);

    // Fails the running test when a top-level window is still shown once the deferred deletions have
    // run; those windows are hidden, so that the next test starts without them.
    static void CheckNoWindowsLeft();

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_recoveryDir;
    QString m_strOldDir;
};
