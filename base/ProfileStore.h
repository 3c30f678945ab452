#pragma once
// The per-user settings store: typed text and integer values found by (section, key).
// Section and key names are matched without regard to case; the case used by the first write is kept
// in the file. A value of the wrong type, or a damaged file, makes each reader get its default.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QSettings;

class CProfileStore
{
public:
    // The program's store: QSettings INI file <config>/Kestrelon/Tarnbeck.conf, mode 0600.
    static CProfileStore &Instance();
    // Points the program's store at another file (tests, or a store in another place).
    static void SetFileName(const QString &strFile);
    static QString DefaultFileName();

    explicit CProfileStore(const QString &strFile);
    ~CProfileStore();

    QString GetProfileString(const QString &strSection, const QString &strKey,
                             const QString &strDefault = QString()) const;
    int GetProfileInt(const QString &strSection, const QString &strKey, int nDefault) const;
    bool WriteProfileString(const QString &strSection, const QString &strKey, const QString &strValue);
    bool WriteProfileInt(const QString &strSection, const QString &strKey, int nValue);
    QByteArray GetProfileBinary(const QString &strSection, const QString &strKey) const;
    bool WriteProfileBinary(const QString &strSection, const QString &strKey, const QByteArray &data);
    bool HasKey(const QString &strSection, const QString &strKey) const;
    void RemoveKey(const QString &strSection, const QString &strKey);

    // Writes pending changes to disk; false (and the reason) when the file could not be written.
    // The first failure of a run also goes to the failure handler.
    bool Sync(QString *pstrError = nullptr);
    // Who hears of the first failed write of the run: the file's path and the reason.
    using FailureHandler = std::function<void(const QString &strPath, const QString &strReason)>;
    static void SetFailureHandler(FailureHandler handler);
    // Forgets that a failure was reported, so that the next one is reported again (tests).
    static void ResetFailureReport();
    QString FileName() const;

private:
    QString StoredKey(const QString &strSection, const QString &strKey) const;
    QString MakeKey(const QString &strSection, const QString &strKey);
    void IndexKeys();

    std::unique_ptr<QSettings> m_pSettings;
    QHash<QString, QString> m_mapKeys;   // folded "section/key" -> key as stored
    QHash<QString, QString> m_mapGroups; // folded section -> section as stored
};

// Shorthands over the program's store, in the old application-object style.
inline QString GetProfileString(const QString &s, const QString &k, const QString &d = QString())
{
    return CProfileStore::Instance().GetProfileString(s, k, d);
}
inline int GetProfileInt(const QString &s, const QString &k, int d)
{
    return CProfileStore::Instance().GetProfileInt(s, k, d);
}
inline bool WriteProfileString(const QString &s, const QString &k, const QString &v)
{
    return CProfileStore::Instance().WriteProfileString(s, k, v);
}
inline bool WriteProfileInt(const QString &s, const QString &k, int v)
{
    return CProfileStore::Instance().WriteProfileInt(s, k, v);
}
