/*
 * Keeps recovery copies on disk in one private folder per running program, under a common root and
 * with a lock file beside each folder. The lock tells live from dead: BeginSession takes one and
 * EndSession gives it up, while ClaimStaleSessions takes over folders whose lock it can get.
 * Inside a folder, a ".meta" text names the ".data" file that holds a document's bytes, and a data
 * file that no such text names is not offered. ReleaseClaims gives claimed folders back, or
 * removes them when they have no usable entry left.
 */
#include "base/RecoveryStore.h"
#include "base/FileBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString kLockSuffix = QStringLiteral(".lock");
const QString kMetaPattern = QStringLiteral("*.meta");

QString &RootOverride()
{
    static QString s_strRoot;
    return s_strRoot;
}

QString RandomHex()
{
    return QString::number(QRandomGenerator::global()->generate64(), 16);
}
} // namespace

bool CRecoveryStore::MakePrivateDir(const QString &strDir, QString *pstrError)
{
    const QByteArray name = QFile::encodeName(strDir);
    // An existing folder is no error, since it may be left from an earlier run; the checks below
    // decide whether it will do.
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        if (pstrError)
            *pstrError = QStringLiteral("%1: %2").arg(strDir, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    struct stat st;
    // lstat looks at the name itself, so a symbolic link is refused even when it leads to a folder
    // of this user.
    if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        if (pstrError)
            *pstrError = QStringLiteral("%1: not a folder of this user").arg(strDir);
        return false;
    }
    // A folder of this user with other rights, say 0755, is set to 0700 instead of being refused.
    if ((st.st_mode & 07777) != 0700 && ::chmod(name.constData(), 0700) != 0) {
        if (pstrError)
            *pstrError = QStringLiteral("%1: %2").arg(strDir, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

// Cleaning drops a trailing slash, so that session paths joined with "/" compare equal to those
// QDir builds in ClaimStaleSessions.
CRecoveryStore::CRecoveryStore(const QString &strRoot) : m_strRoot(QDir::cleanPath(strRoot)) {}

CRecoveryStore::~CRecoveryStore()
{
    // Settles only the claimed folders; this program's own session folder is removed by
    // EndSession.
    ReleaseClaims();
}

QString CRecoveryStore::DefaultRoot()
{
    // An override wins over test mode, and test mode over the environment; a relative
    // XDG_STATE_HOME is ignored. With the organisation "Org" and the application "App" the usual
    // result is ~/.local/state/Org/App/recovery.
    if (!RootOverride().isEmpty())
        return RootOverride();
    // The user's state folder ($XDG_STATE_HOME, else ~/.local/state; tests keep theirs apart).
    QString strState = qEnvironmentVariable("XDG_STATE_HOME");
    if (QStandardPaths::isTestModeEnabled())
        strState = QDir::homePath() + QStringLiteral("/.qttest/state");
    else if (strState.isEmpty() || QDir::isRelativePath(strState))
        strState = QDir::homePath() + QStringLiteral("/.local/state");
    QString strApp = QCoreApplication::applicationName();
    if (!QCoreApplication::organizationName().isEmpty())
        strApp.prepend(QCoreApplication::organizationName() + QLatin1Char('/'));
    return strState + QLatin1Char('/') + strApp + QStringLiteral("/recovery");
}

void CRecoveryStore::SetDefaultRoot(const QString &strRoot)
{
    RootOverride() = strRoot;
}

QString CRecoveryStore::LockPath(const QString &strName) const
{
    return m_strRoot + QLatin1Char('/') + strName + kLockSuffix;
}

bool CRecoveryStore::MakeRoot(QString *pstrError) const
{
    // The parents get the usual rights; only the root itself has to pass MakePrivateDir.
    const QString strParent = QFileInfo(m_strRoot).absolutePath();
    if (!QDir().mkpath(strParent)) {
        if (pstrError)
            *pstrError = QStringLiteral("%1: cannot make the folder").arg(strParent);
        return false;
    }
    return MakePrivateDir(m_strRoot, pstrError);
}

bool CRecoveryStore::BeginSession(QString *pstrError)
{
    if (m_pLock)
        return true;
    if (!MakeRoot(pstrError))
        return false;
    // The lock comes before the folder, so that no other program takes a new folder for stale.
    const QString strName = QStringLiteral("s%1_%2").arg(QCoreApplication::applicationPid()).arg(RandomHex());
    auto pLock = std::make_unique<QLockFile>(LockPath(strName));
    // Zero turns off expiry by age, so a session that runs for hours does not lose its lock.
    pLock->setStaleLockTime(0);
    if (!pLock->tryLock(0)) {
        if (pstrError)
            *pstrError = QStringLiteral("%1: cannot take the lock").arg(LockPath(strName));
        return false;
    }
    const QString strDir = m_strRoot + QLatin1Char('/') + strName;
    // On failure pLock goes out of scope and lets the lock go. The members are set only when both
    // lock and folder are there, so m_pLock also tells whether a session is open.
    if (!MakePrivateDir(strDir, pstrError))
        return false;
    m_pLock = std::move(pLock);
    m_strSessionDir = strDir;
    return true;
}

QString CRecoveryStore::NewEntryId()
{
    // The third id of process 4211 starts with "d4211_3_". An id has no dot, so the pattern
    // "<id>.*.data" cannot match the files of another id that merely begins the same way.
    return QStringLiteral("d%1_%2_%3").arg(QCoreApplication::applicationPid()).arg(++m_nEntryCount).arg(RandomHex());
}

void CRecoveryStore::EndSession()
{
    if (!m_pLock)
        return;
    RemoveSession(m_strSessionDir, m_pLock.get());
    m_pLock.reset();
    m_strSessionDir.clear();
}

void CRecoveryStore::RemoveSession(const QString &strDir, QLockFile *pLock)
{
    // The folder goes while the lock is still held, so that no other program claims it half
    // removed.
    QDir(strDir).removeRecursively();
    pLock->unlock();
}

bool CRecoveryStore::WriteEntry(CRecoveryEntry entry, const QByteArray &data, QString *pstrError)
{
    entry.m_nSize = data.size();
    entry.m_strDataFile = entry.m_strId + QLatin1Char('.') + RandomHex() + QStringLiteral(".data");
    // The bytes go to a fresh name before the entry's text is replaced. If the program dies
    // between the two steps, the old text still names the old bytes, and both are intact.
    if (!FileBytes::ReplacePrivateFile(entry.DataPath(), data, pstrError))
        return false;
    if (!FileBytes::ReplacePrivateFile(entry.MetaPath(), entry.Format(), pstrError)) {
        QFile::remove(entry.DataPath());
        return false;
    }
    // The entry names the new bytes now: the older ones go.
    const QDir dir(entry.m_strSessionDir);
    for (const QString &strName : dir.entryList({entry.m_strId + QStringLiteral(".*.data")}, QDir::Files))
        if (strName != entry.m_strDataFile)
            QFile::remove(dir.filePath(strName));
    return true;
}

void CRecoveryStore::RemoveEntry(const QString &strSessionDir, const QString &strId)
{
    const QDir dir(strSessionDir);
    // The text goes first: if the removal stops halfway, the data files left behind belong to no
    // entry and are not offered.
    QFile::remove(dir.filePath(strId + QStringLiteral(".meta")));
    for (const QString &strName : dir.entryList({strId + QStringLiteral(".*.data")}, QDir::Files))
        QFile::remove(dir.filePath(strName));
}

QList<CRecoveryEntry> CRecoveryStore::ReadEntries(const QString &strSessionDir)
{
    QList<CRecoveryEntry> list;
    const QDir dir(strSessionDir);
    for (const QString &strName : dir.entryList({kMetaPattern}, QDir::Files)) {
        QByteArray text;
        if (!FileBytes::ReadRegularFile(dir.filePath(strName), &text, nullptr))
            continue;
        CRecoveryEntry entry;
        entry.m_strSessionDir = strSessionDir;
        // The id inside the text must match the file's own name, or RemoveEntry, which builds the
        // name from the id, would miss this file.
        if (!CRecoveryEntry::Parse(text, &entry) || entry.MetaPath() != dir.filePath(strName))
            continue;
        const QFileInfo data(entry.DataPath());
        // A size that differs from the entry's means the bytes are not the ones described, so the
        // entry is left out.
        if (data.isFile() && !data.isSymLink() && data.size() == entry.m_nSize)
            list.append(entry);
    }
    std::sort(list.begin(), list.end(),
              [](const CRecoveryEntry &a, const CRecoveryEntry &b) { return a.m_time < b.m_time; });
    return list;
}

bool CRecoveryStore::ReadData(const CRecoveryEntry &entry, QByteArray *pData)
{
    QByteArray data;
    // Checked again here, as the file may have changed since ReadEntries. On failure *pData keeps
    // its old value.
    if (!FileBytes::ReadRegularFile(entry.DataPath(), &data, nullptr) || data.size() != entry.m_nSize)
        return false;
    *pData = std::move(data);
    return true;
}

std::unique_ptr<QLockFile> CRecoveryStore::TakeEndedLock(const QString &strLockPath)
{
    auto pLock = std::make_unique<QLockFile>(strLockPath);
    // A running program holds its lock however long it runs.
    pLock->setStaleLockTime(0);
    // A lock in this process's name that the caller does not hold is a dead program's whose
    // process id came round again; it is gone unless another lock of this process holds it.
    qint64 nPid = 0;
    if (pLock->getLockInfo(&nPid, nullptr, nullptr) && nPid == QCoreApplication::applicationPid())
        pLock->removeStaleLockFile();
    if (!pLock->tryLock(0))
        return nullptr;
    return pLock;
}

QStringList CRecoveryStore::ClaimStaleSessions()
{
    QStringList listClaimed;
    const QDir root(m_strRoot);
    for (const QString &strName : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString strDir = root.filePath(strName);
        // The own session must be skipped before TakeEndedLock, which treats a lock in this
        // process's name as a dead program's. Folders claimed earlier are skipped too, so a second
        // call returns only new ones.
        if (strName.startsWith(QLatin1Char('.')) || strDir == m_strSessionDir || m_mapClaims.count(strDir))
            continue;
        std::unique_ptr<QLockFile> pLock = TakeEndedLock(LockPath(strName));
        if (!pLock)
            continue;
        // Read only once the lock is held, so that a running program's folder, which may have no
        // entry yet, is not removed.
        if (ReadEntries(strDir).isEmpty()) {
            RemoveSession(strDir, pLock.get());
            continue;
        }
        listClaimed.append(strDir);
        // The lock is kept until ReleaseClaims, so that no other program claims the same folder
        // meanwhile.
        m_mapClaims[strDir] = std::move(pLock);
    }
    return listClaimed;
}

void CRecoveryStore::ReleaseClaims()
{
    for (auto &claim : m_mapClaims) {
        // A folder whose entries were dealt with is removed; one that still has some is only
        // unlocked, so a later run can claim it again.
        if (ReadEntries(claim.first).isEmpty())
            RemoveSession(claim.first, claim.second.get());
        else
            claim.second->unlock();
    }
    m_mapClaims.clear();
}
