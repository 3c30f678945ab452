#include "panes/core/FileListRules.h"
#include "editor/core/SyntaxDictionary.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace FileListRules {

QVector<CFileListEntry> ReadFolder(const QString &strFolder, bool *pbReadable)
{
    const QDir dir(strFolder);
    const bool bReadable = !strFolder.isEmpty() && dir.exists() && dir.isReadable();
    if (pbReadable)
        *pbReadable = bReadable;
    QVector<CFileListEntry> entries;
    if (!bReadable)
        return entries;
    const QFileInfoList infos = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                  QDir::Name | QDir::DirsFirst);
    entries.reserve(infos.size());
    for (const QFileInfo &info : infos) {
        CFileListEntry entry;
        entry.m_strName = info.fileName();
        entry.m_bFolder = info.isDir();
        entry.m_nSize = entry.m_bFolder ? 0 : info.size();
        entry.m_mtime = info.lastModified();
        entries.append(entry);
    }
    return entries;
}

namespace {
// The order within one column, before the name order that breaks ties (-1, 0, 1).
int CompareColumn(const CFileListEntry &a, const CFileListEntry &b, int nColumn)
{
    switch (nColumn) {
    case SizeColumn: return a.m_nSize < b.m_nSize ? -1 : (a.m_nSize > b.m_nSize ? 1 : 0);
    case TypeColumn: return a.m_strType.localeAwareCompare(b.m_strType);
    case ModifiedColumn: return a.m_mtime < b.m_mtime ? -1 : (b.m_mtime < a.m_mtime ? 1 : 0);
    default: return 0;
    }
}
} // namespace

void SortEntries(QVector<CFileListEntry> &entries, int nColumn, bool bAscending)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [nColumn, bAscending](const CFileListEntry &a, const CFileListEntry &b) {
                         if (a.m_bFolder != b.m_bFolder)
                             return a.m_bFolder;
                         int nOrder = CompareColumn(a, b, nColumn);
                         if (nOrder == 0)
                             nOrder = a.m_strName.compare(b.m_strName);
                         return bAscending ? nOrder < 0 : nOrder > 0;
                     });
}

QString FullPath(const QString &strFolder, const QString &strName)
{
    if (strFolder.endsWith(QLatin1Char('/')))
        return strFolder + strName;
    return strFolder + QLatin1Char('/') + strName;
}

QString ExtensionOf(const QString &strPath)
{
    const int nSlash = strPath.lastIndexOf(QLatin1Char('/'));
    const int nDot = strPath.lastIndexOf(QLatin1Char('.'));
    return nDot > nSlash ? strPath.mid(nDot) : QString();
}

bool IsListBrowsable(const QString &strPath, const QString &strExtraExt)
{
    const QString strExt = ExtensionOf(strPath).toLower();
    if (strExt.isEmpty())
        return false;
    static const QStringList kBrowsable = {QStringLiteral(".htm"), QStringLiteral(".html"), QStringLiteral(".jpg"),
                                           QStringLiteral(".jpeg"), QStringLiteral(".gif")};
    if (kBrowsable.contains(strExt))
        return true;
    QString strExtra = strExtraExt.trimmed().toLower();
    if (!strExtra.isEmpty() && !strExtra.startsWith(QLatin1Char('.')))
        strExtra.prepend(QLatin1Char('.'));
    return !strExtra.isEmpty() && strExt == strExtra;
}

int StepTarget(const QStringList &listNames, const QString &strName, bool bUp)
{
    const int nRow = bUp ? listNames.lastIndexOf(strName) : listNames.indexOf(strName);
    if (nRow < 0)
        return -1;
    const int nTarget = bUp ? nRow - 1 : nRow + 1;
    return nTarget >= 0 && nTarget < listNames.size() ? nTarget : -1;
}

OpenKind OpenKindOf(const QString &strPath)
{
    QString strExt = ExtensionOf(strPath);
    if (CSyntaxDictionary().IsTextFileExtension(strExt))
        return OpenInEditor;
    const QFileInfo info(strPath);
    if (info.isFile() && info.isExecutable())
        return OpenByRunning;
    return OpenNothing;
}

bool CanEditItem(const QString &strPath)
{
    QString strExt = ExtensionOf(strPath);
    return !CSyntaxDictionary().IsExecutableExtension(strExt);
}

} // namespace FileListRules
