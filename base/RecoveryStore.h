#pragma once
// The per-user folder of recovery copies. Each running program has a session folder in it, with a
// lock file beside it (QLockFile) that its process holds while it runs. A session whose lock is
// free (its program ended without removing the folder, or was killed) is stale: a later start
// claims it (takes the lock) and offers its copies. Folders are made with mode 0700, files 0600;
// every file is written through a new temporary file renamed over its name. Hidden files (the
// temporary files) and entries whose text or bytes are incomplete are never listed.
#include "base/RecoveryEntry.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

class QLockFile;

class CRecoveryStore
{
public:
    explicit CRecoveryStore(const QString &strRoot = DefaultRoot());
    // Releases every lock this store holds; the folders stay (EndSession removes its own).
    ~CRecoveryStore();
    CRecoveryStore(const CRecoveryStore &) = delete;
    CRecoveryStore &operator=(const CRecoveryStore &) = delete;

    // "<organization>/<application>/recovery" in the user's state folder, unless another folder was set.
    static QString DefaultRoot();
    // Tests keep their copies in their own folder; an empty text goes back to the usual one.
    static void SetDefaultRoot(const QString &strRoot);
    QString Root() const { return m_strRoot; }
    // A folder of the user's own with mode 0700, made when missing; a folder of another owner, or a
    // link, is refused. The other private state of the program lives in such folders too.
    static bool MakePrivateDir(const QString &strDir, QString *pstrError);
    // Takes the lock at that path when the program that held it has ended (a lock in this process's
    // own name counts as ended: the caller knows it does not hold it); null when it is held.
    static std::unique_ptr<QLockFile> TakeEndedLock(const QString &strLockPath);

    // Makes this program's session folder and takes its lock; false with *pstrError on failure.
    bool BeginSession(QString *pstrError = nullptr);
    QString SessionDir() const { return m_strSessionDir; }
    // A new id for a document's copy, unique across processes.
    QString NewEntryId();
    // Removes this program's session folder and its lock (a clean exit).
    void EndSession();

    // Writes the bytes to a new data file, then the entry naming it, then removes the entry's older
    // data files: a copy is always complete. Sets the entry's size and data file name. Any thread.
    static bool WriteEntry(CRecoveryEntry entry, const QByteArray &data, QString *pstrError = nullptr);
    // Removes the entry's text and every data file of its id. Any thread.
    static void RemoveEntry(const QString &strSessionDir, const QString &strId);
    // The complete entries of a session folder, oldest first.
    static QList<CRecoveryEntry> ReadEntries(const QString &strSessionDir);
    // The entry's bytes; false when they are missing or not of the entry's size.
    static bool ReadData(const CRecoveryEntry &entry, QByteArray *pData);

    // Takes the lock of every stale session and returns their folders. Stale sessions without a
    // complete entry are removed on the way.
    QStringList ClaimStaleSessions();
    // Lets go of the claimed sessions: a session without entries is removed, the others are left
    // for a later start.
    void ReleaseClaims();

private:
    QString LockPath(const QString &strName) const;
    // The root folder exists, is the user's own and has mode 0700.
    bool MakeRoot(QString *pstrError) const;
    static void RemoveSession(const QString &strDir, QLockFile *pLock);

    QString m_strRoot;
    QString m_strSessionDir;
    std::unique_ptr<QLockFile> m_pLock;
    std::map<QString, std::unique_ptr<QLockFile>> m_mapClaims;
    int m_nEntryCount = 0;
};
