/*
 * Answers questions about paths by asking the file system afresh on each call, and creates folders
 * or moves entries to the trash. Nothing is cached between calls, so two answers about one path
 * may differ if it changes in between. Failures come back as false, zero or an invalid date.
 */
#include "base/FileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QUrl>

bool CFileName::IsFolder(const QString &strPath)
{
    return QFileInfo(strPath).isDir();
}
bool CFileName::IsFile(const QString &strPath)
{
    return QFileInfo(strPath).isFile();
}
bool CFileName::Exist(const QString &strPath)
{
    return QFileInfo::exists(strPath);
}

QString CFileName::GetRoot(const QString &strPath)
{
    // Works on the text of the path: a relative one is completed from the current folder, and the
    // entry itself need not exist.
    return QFileInfo(strPath).absolutePath();
}

qint64 CFileName::GetFileSize(const QString &strPath)
{
    const QFileInfo info(strPath);
    return info.isFile() ? info.size() : 0;
}

QDateTime CFileName::GetLastWriteTime(const QString &strPath)
{
    return QFileInfo(strPath).lastModified();
}

bool CFileName::GetFileStatus(const QString &strPath, CFileStatus *pStatus)
{
    const QFileInfo info(strPath);
    // A link whose target is gone counts as nothing here; *pStatus is then left as the caller set
    // it.
    if (!info.exists())
        return false;
    pStatus->m_mtime = info.lastModified();
    pStatus->m_nSize = info.isFile() ? info.size() : 0;
    pStatus->m_bFolder = info.isDir();
    pStatus->m_bReadOnly = !info.isWritable();
    return true;
}

bool CFileName::IsTextFile(const QString &strName)
{
    // Non-regular files are never read to guess their type.
    const QFileInfo info(strName);
    const QMimeDatabase db;
    // Opening a pipe could block, so an existing entry that is no regular file is matched by
    // extension only.
    const QMimeType type = info.exists() && !info.isFile() ? db.mimeTypeForFile(strName, QMimeDatabase::MatchExtension)
                                                           : db.mimeTypeForFile(strName);
    // Types derived from plain text count too, not just text/plain itself.
    return type.inherits(QStringLiteral("text/plain"));
}

bool CFileName::IsBrowsable(const QString &strPathOrUrl)
{
    // Tried before URL parsing, so a plain path without a scheme is accepted.
    if (QFileInfo(strPathOrUrl).isFile())
        return true;
    const QUrl url(strPathOrUrl, QUrl::StrictMode);
    const QString strScheme = url.scheme().toLower();
    if (strScheme == QLatin1String("http") || strScheme == QLatin1String("https"))
        return url.isValid() && !url.host().isEmpty();
    if (strScheme == QLatin1String("file"))
        return QFileInfo(url.toLocalFile()).isFile();
    return false;
}

bool CFileName::CreateNewDirectory(const QString &strPath)
{
    return QDir().mkdir(strPath);
}

bool CFileName::ChainCreateDirectory(const QString &strPath)
{
    // An existing path gives false, although mkpath alone would report success for an existing
    // folder.
    return !QFileInfo::exists(strPath) && QDir().mkpath(strPath);
}

bool CFileName::MoveToTrash(const QString &strPath)
{
    return QFile::moveToTrash(strPath);
}

bool CFileName::TrashAvailable()
{
    const QString strData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Creates the trash folder when it is absent, so asking has a side effect on disk.
    return !strData.isEmpty() && QDir().mkpath(strData + QStringLiteral("/Trash/files"));
}
