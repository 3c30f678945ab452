/*
 * Reads a folder into rows, orders them and decides from a path how its file may be opened, edited
 * or browsed. ReadFolder fills in names and kinds and sorts by name; ReadStatus adds size and time
 * to a row later, at most once. SortEntries compares just what the rows already hold. The
 * decisions on opening and editing start from ExtensionOf and ask the syntax dictionary, and some
 * of them then look at the file itself.
 */
#include "panes/core/FileListRules.h"
#include "base/FileName.h"
#include "base/NativeFolder.h"
#include "editor/core/SyntaxDictionary.h"

#include <QFileInfo>
#include <algorithm>

#include <sys/stat.h>

namespace FileListRules {

QVector<CFileListEntry> ReadFolder(const QString &strFolder, bool *pbReadable)
{
    QVector<CFileListEntry> entries;
    QList<CNativeEntry> listRead;
    const bool bReadable = NativeFolder::Read(strFolder, &listRead);
    // A read that failed part way but still gave entries counts as readable; a folder that is
    // empty yet read without error does too.
    if (pbReadable)
        *pbReadable = bReadable || !listRead.isEmpty();
    for (const CNativeEntry &read : listRead) {
        CFileListEntry entry;
        entry.m_nativeName = read.m_name;
        entry.m_strName = read.Shown();
        entry.m_bFolder = read.m_bFolder;
        entries.append(entry);
    }
    SortEntries(entries, NameColumn, true);
    return entries;
}

void ReadStatus(const QString &strFolder, CFileListEntry &entry)
{
    if (entry.m_bStatusKnown)
        return;
    // Set before the stat() call, so a file that cannot be examined keeps size and time 0 and is
    // not tried again.
    entry.m_bStatusKnown = true;
    // One stat() each; times stay in UTC until a row is shown.
    struct stat st = {};
    QByteArray folder = NativeName::ListingPath(strFolder);
    if (!folder.endsWith('/'))
        folder += '/';
    // The path is built from the name's raw bytes, not the shown name, which may be escaped and
    // would then not match the file.
    if (::stat((folder + entry.m_nativeName).constData(), &st) != 0)
        return;
    entry.m_nSize = S_ISDIR(st.st_mode) ? 0 : qint64(st.st_size);
    // Seconds and nanoseconds become milliseconds: 5 s and 250000000 ns give 5250.
    entry.m_nModified = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

namespace {
// The order within one column, before the name order that breaks ties (-1, 0, 1).
int CompareColumn(const CFileListEntry &a, const CFileListEntry &b, int nColumn)
{
    switch (nColumn) {
    case SizeColumn: return a.m_nSize < b.m_nSize ? -1 : (a.m_nSize > b.m_nSize ? 1 : 0);
    case TypeColumn: return a.m_strType.localeAwareCompare(b.m_strType);
    case ModifiedColumn: return a.m_nModified < b.m_nModified ? -1 : (a.m_nModified > b.m_nModified ? 1 : 0);
    // The name column lands here: every pair ties, and the caller's name comparison decides.
    default: return 0;
    }
}
} // namespace

void SortEntries(QVector<CFileListEntry> &entries, int nColumn, bool bAscending)
{
    // Sorting by size, time or type needs those fields filled in beforehand, as nothing is looked
    // up here.
    std::stable_sort(entries.begin(), entries.end(),
                     [nColumn, bAscending](const CFileListEntry &a, const CFileListEntry &b) {
                         // Decided before the direction is applied, which keeps folders on top in
                         // a descending sort as well.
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
    // A dot in a folder's name does not count: "/a.b/readme" has its last dot at 2 and its last
    // slash at 4, so the result is empty. ".profile" is all extension.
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
    // The extra extension is compared as the user typed it.
    return strExt == strExtraExt;
}

int StepTarget(const QStringList &listNames, const QString &strName, bool bUp)
{
    // If a name occurs twice, a step up starts from its last row and a step down from its first.
    const int nRow = bUp ? listNames.lastIndexOf(strName) : listNames.indexOf(strName);
    if (nRow < 0)
        return -1;
    const int nTarget = bUp ? nRow - 1 : nRow + 1;
    return nTarget >= 0 && nTarget < listNames.size() ? nTarget : -1;
}

OpenKind OpenKindOf(const QString &strPath)
{
    QString strExt = ExtensionOf(strPath);
    // Tested before the execute bit, so an executable script with a text-file extension opens in
    // the editor instead of running.
    if (CSyntaxDictionary().IsTextFileExtension(strExt))
        return OpenInEditor;
    const QFileInfo info(strPath);
    if (info.isFile() && info.isExecutable())
        return OpenByRunning;
    return OpenNothing;
}

bool IsEditableText(const QString &strPath)
{
    if (OpenKindOf(strPath) == OpenInEditor)
        return true;
    // Only a regular file is read to see whether it holds text.
    return QFileInfo(strPath).isFile() && CFileName::IsTextFile(strPath);
}

bool IsGone(const QString &strPath)
{
    const QFileInfo info(strPath);
    // exists() follows links and is false for a dangling one, so the link itself has to be tested
    // too.
    return !info.exists() && !info.isSymLink();
}

bool CanEditItem(const QString &strPath)
{
    QString strExt = ExtensionOf(strPath);
    return !CSyntaxDictionary().IsExecutableExtension(strExt);
}

} // namespace FileListRules
