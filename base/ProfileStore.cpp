/*
 * Keeps settings in an INI file through QSettings and finds them without regard to case. Two hash
 * tables, filled when the store is opened, map folded names to the stored spelling: readers look a
 * name up there before they ask QSettings, writers add to the tables, and RemoveKey takes a key
 * out again. Sync, which the destructor also calls, puts written values on disk and reports a
 * failure. The program's shared store is built by the first Instance call and dropped by
 * SetFileName.
 */
#include "base/ProfileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
// The file chosen with SetFileName; empty means the default one. It is made at first use, so it is
// ready even for a caller that runs during static initialisation.
QString &StoreFileName()
{
    static QString strFile;
    return strFile;
}
std::unique_ptr<CProfileStore> &StoreInstance()
{
    static std::unique_ptr<CProfileStore> pStore;
    return pStore;
}
QString Fold(const QString &str)
{
    return str.toCaseFolded();
}
} // namespace

CProfileStore &CProfileStore::Instance()
{
    auto &pStore = StoreInstance();
    if (!pStore)
        pStore = std::make_unique<CProfileStore>(StoreFileName().isEmpty() ? DefaultFileName() : StoreFileName());
    return *pStore;
}

void CProfileStore::SetFileName(const QString &strFile)
{
    // The old store is saved under its own name before the new name is set; the next Instance call
    // opens the new file. A reference got from Instance earlier must not be used after this.
    if (StoreInstance())
        StoreInstance()->Sync();
    StoreFileName() = strFile;
    StoreInstance().reset();
}

QString CProfileStore::DefaultFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Kestrelon/Tarnbeck.conf");
}

CProfileStore::CProfileStore(const QString &strFile)
{
    QDir().mkpath(QFileInfo(strFile).absolutePath());
    // The store is private to the user: create it 0600 before anything is written, so that no copy of
    // it is ever readable by others (later saves replace it and keep its mode).
    if (!QFileInfo::exists(strFile)) {
        // NewOnly makes the open fail if the file has appeared since the test above, so a store
        // that is already there is not truncated.
        QFile file(strFile);
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
    }
    m_pSettings = std::make_unique<QSettings>(strFile, QSettings::IniFormat);
    IndexKeys();
}

CProfileStore::~CProfileStore()
{
    Sync();
}

void CProfileStore::IndexKeys()
{
    m_mapKeys.clear();
    m_mapGroups.clear();
    const QStringList keys = m_pSettings->allKeys();
    for (const QString &strKey : keys) {
        // A key outside any section is stored under "General"; everything of ours has a section.
        const int nSlash = strKey.indexOf(QLatin1Char('/'));
        if (nSlash < 0)
            continue;
        const QString strSection = strKey.left(nSlash);
        // If a file edited by hand holds both [Window] and [window], the first one met gives the
        // spelling for new keys. Keys already in the other section stay readable, because
        // m_mapKeys holds their full stored name.
        if (!m_mapGroups.contains(Fold(strSection)))
            m_mapGroups.insert(Fold(strSection), strSection);
        const QString strFolded = Fold(strKey);
        if (!m_mapKeys.contains(strFolded))
            m_mapKeys.insert(strFolded, strKey);
    }
}

QString CProfileStore::StoredKey(const QString &strSection, const QString &strKey) const
{
    return m_mapKeys.value(Fold(strSection + QLatin1Char('/') + strKey));
}

QString CProfileStore::MakeKey(const QString &strSection, const QString &strKey)
{
    // With Window/Width in the file, a write to ("WINDOW", "width") goes to Window/Width, and one
    // to ("window", "Height") makes Window/Height. The new key is entered in the index here, so
    // the caller must store a value next, or HasKey would answer true for nothing.
    const QString strFolded = Fold(strSection + QLatin1Char('/') + strKey);
    auto it = m_mapKeys.constFind(strFolded);
    if (it != m_mapKeys.constEnd())
        return it.value();
    QString strGroup = m_mapGroups.value(Fold(strSection));
    if (strGroup.isEmpty()) {
        strGroup = strSection;
        m_mapGroups.insert(Fold(strSection), strSection);
    }
    const QString strStored = strGroup + QLatin1Char('/') + strKey;
    m_mapKeys.insert(strFolded, strStored);
    return strStored;
}

bool CProfileStore::HasKey(const QString &strSection, const QString &strKey) const
{
    return !StoredKey(strSection, strKey).isEmpty();
}

void CProfileStore::RemoveKey(const QString &strSection, const QString &strKey)
{
    const QString strStored = StoredKey(strSection, strKey);
    if (strStored.isEmpty())
        return;
    m_pSettings->remove(strStored);
    // The index entry has to go with the value, or HasKey would still find the key. The section's
    // spelling stays in m_mapGroups for later writes.
    m_mapKeys.remove(Fold(strSection + QLatin1Char('/') + strKey));
}

QString CProfileStore::GetProfileString(const QString &strSection, const QString &strKey,
                                        const QString &strDefault) const
{
    const QString strStored = StoredKey(strSection, strKey);
    if (strStored.isEmpty())
        return strDefault;
    const QVariant value = m_pSettings->value(strStored);
    // An unquoted "a,b,c" written by hand reads back as a list: it is still the text a,b,c.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    if (!value.canConvert<QString>())
        return strDefault;
    return value.toString();
}

int CProfileStore::GetProfileInt(const QString &strSection, const QString &strKey, int nDefault) const
{
    const QString strStored = StoredKey(strSection, strKey);
    if (strStored.isEmpty())
        return nDefault;
    // A number can come back as an int when this run wrote it, or as text when it was read from
    // the file. Text must be a whole number apart from outer spaces: " 42 " gives 42, "42px" gives
    // the default.
    const QVariant value = m_pSettings->value(strStored);
    if (value.typeId() == QMetaType::Int)
        return value.toInt();
    if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::QByteArray)
        return nDefault;
    bool bOk = false;
    const int nValue = value.toString().trimmed().toInt(&bOk);
    return bOk ? nValue : nDefault;
}

bool CProfileStore::WriteProfileString(const QString &strSection, const QString &strKey, const QString &strValue)
{
    m_pSettings->setValue(MakeKey(strSection, strKey), strValue);
    return true;
}

bool CProfileStore::WriteProfileInt(const QString &strSection, const QString &strKey, int nValue)
{
    m_pSettings->setValue(MakeKey(strSection, strKey), nValue);
    return true;
}

QByteArray CProfileStore::GetProfileBinary(const QString &strSection, const QString &strKey) const
{
    // Base64 has no comma, so the text is not split into a list on its way through the file. An
    // absent key and stored empty data both give an empty array; HasKey tells them apart.
    const QString strText = GetProfileString(strSection, strKey);
    return QByteArray::fromBase64(strText.toLatin1());
}

bool CProfileStore::WriteProfileBinary(const QString &strSection, const QString &strKey, const QByteArray &data)
{
    return WriteProfileString(strSection, strKey, QString::fromLatin1(data.toBase64()));
}

namespace {
CProfileStore::FailureHandler &Handler()
{
    static CProfileStore::FailureHandler s_handler;
    return s_handler;
}

bool &FailureReported()
{
    static bool s_bReported = false;
    return s_bReported;
}

// Why the settings file cannot be written, as far as the file system tells.
QString WriteFailureReason(const QString &strFile)
{
    // The folder is tested before the file, as a missing folder would explain the rest. A full
    // disk is only the guess that remains when no test finds a cause.
    const QFileInfo info(strFile);
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return QStringLiteral("its folder does not exist");
    if (!folder.isDir())
        return QStringLiteral("%1 is not a folder").arg(folder.absoluteFilePath());
    if (!folder.isWritable())
        return QStringLiteral("its folder is not writable");
    if (info.exists() && !info.isWritable())
        return QStringLiteral("the file is read-only");
    return QStringLiteral("the disk may be full");
}
} // namespace

void CProfileStore::SetFailureHandler(FailureHandler handler)
{
    Handler() = std::move(handler);
}

void CProfileStore::ResetFailureReport()
{
    FailureReported() = false;
}

bool CProfileStore::Sync(QString *pstrError)
{
    m_pSettings->sync();
    // Set at each sync, so that a file which existed with wider rights before this store opened it
    // is narrowed too.
    QFile::setPermissions(m_pSettings->fileName(), QFile::ReadOwner | QFile::WriteOwner);
    // Only AccessError counts as a failed write; a FormatError, which comes from a damaged file,
    // does not.
    if (m_pSettings->status() != QSettings::AccessError)
        return true;
    const QString strReason = WriteFailureReason(m_pSettings->fileName());
    if (pstrError)
        *pstrError = QStringLiteral("cannot write %1: %2").arg(m_pSettings->fileName(), strReason);
    // With no handler set the flag stays clear, so a handler set later still hears of the next
    // failure. The flag is raised before the call, so a handler that calls Sync itself is not
    // called again. Both are shared by all stores of the program.
    if (!FailureReported() && Handler()) {
        FailureReported() = true;
        Handler()(m_pSettings->fileName(), strReason);
    }
    return false;
}

QString CProfileStore::FileName() const
{
    return m_pSettings->fileName();
}
