/*
 * Serves the entries of one folder to the view as table rows and fills in their costlier parts on
 * demand. SetEntries puts the rows in; data() then calls LookUpType for a type or an icon and
 * ReadStatus for a size or a date when a cell asks for it, and sort() does so for the whole list
 * when its column needs them. These lookups write into m_entries and m_mapIcons from const
 * methods, which is why both are mutable. Removal, the cut look and the move of remembered rows
 * after a sort all go by name, not by row number.
 */
#include "panes/ui/FileListModel.h"
#include "base/NativeName.h"
#include "panes/core/FileListRules.h"

#include <QDateTime>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeDatabase>
#include <QPalette>

using namespace FileListRules;

CFileListModel::CFileListModel(QObject *pParent) : QAbstractTableModel(pParent) {}

void CFileListModel::SetEntries(const QString &strFolder, const QVector<CFileListEntry> &entries)
{
    // A reset makes the views drop their selection and current row, so a caller that wants them
    // back must note the names first. m_mapIcons is kept: its keys are MIME types, not files, so
    // the icons serve the next folder too.
    beginResetModel();
    m_strFolder = strFolder;
    m_entries = entries;
    m_setCut.clear();
    endResetModel();
}

QStringList CFileListModel::Names() const
{
    QStringList list;
    list.reserve(m_entries.size());
    for (const CFileListEntry &entry : m_entries)
        list << entry.m_strName;
    return list;
}

// The match is exact and case-sensitive; the first row with the name wins, and -1 means there is
// none.
int CFileListModel::RowOfName(const QString &strName) const
{
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].m_strName == strName)
            return i;
    return -1;
}

void CFileListModel::RemoveNames(const QStringList &listNames)
{
    // From the bottom up, so that the rows still to go keep their numbers.
    for (int nRow = m_entries.size() - 1; nRow >= 0; --nRow) {
        if (!listNames.contains(m_entries[nRow].m_strName))
            continue;
        // The name leaves the cut set while the entry is still there to supply it.
        beginRemoveRows(QModelIndex(), nRow, nRow);
        m_setCut.remove(m_entries[nRow].m_strName);
        m_entries.remove(nRow);
        endRemoveRows();
    }
}

void CFileListModel::SetCutNames(const QSet<QString> &setNames)
{
    // Rows of the old set and of the new one may both change their look, so the whole table is
    // reported. Without rows the lower corner would be row -1, hence the check.
    m_setCut = setNames;
    if (!m_entries.isEmpty())
        emit dataChanged(index(0, 0), index(m_entries.size() - 1, ColumnCount - 1));
}

int CFileListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_entries.size();
}

int CFileListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// Matching a file's type may read its content, so the result is kept in the entry and a row pays
// for it once.
void CFileListModel::LookUpType(CFileListEntry &entry) const
{
    if (entry.m_bTypeKnown)
        return;
    static const QMimeDatabase db;
    const QMimeType mime = entry.m_bFolder ? db.mimeTypeForName(QStringLiteral("inode/directory"))
                                           : db.mimeTypeForFile(FullPath(m_strFolder, entry.m_strName));
    entry.m_strType = mime.comment();
    entry.m_strIconName = mime.name();
    entry.m_bTypeKnown = true;
}

QIcon CFileListModel::IconOf(CFileListEntry &entry) const
{
    LookUpType(entry);
    auto it = m_mapIcons.find(entry.m_strIconName);
    if (it == m_mapIcons.end()) {
        // The first row of a type asks the icon provider (the theme's icon for its MIME type).
        static const QFileIconProvider provider;
        QIcon icon = provider.icon(QFileInfo(FullPath(m_strFolder, entry.m_strName)));
        if (icon.isNull())
            icon = provider.icon(entry.m_bFolder ? QAbstractFileIconProvider::Folder : QAbstractFileIconProvider::File);
        it = m_mapIcons.insert(entry.m_strIconName, icon);
    }
    return *it;
}

QVariant CFileListModel::data(const QModelIndex &index, int nRole) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return QVariant();
    // A reference, not a copy: what the lookups below find has to stay in the list.
    CFileListEntry &entry = m_entries[index.row()];
    const int nColumn = index.column();
    switch (nRole) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (nColumn) {
        case NameColumn: return entry.m_strName;
        case SizeColumn:
            ReadStatus(m_strFolder, entry);
            // Folders show an empty size; 1536 bytes show as 1.50 KiB, with the decimal sign of
            // the system's locale.
            return entry.m_bFolder ? QString() : QLocale::system().formattedDataSize(entry.m_nSize);
        case TypeColumn: LookUpType(entry); return entry.m_strType;
        case ModifiedColumn:
            ReadStatus(m_strFolder, entry);
            return QLocale::system().toString(QDateTime::fromMSecsSinceEpoch(entry.m_nModified), QLocale::ShortFormat);
        default: return QVariant();
        }
    case Qt::DecorationRole:
        if (nColumn != NameColumn)
            return QVariant();
        if (IsCut(index.row())) {
            // The cut look: the icon greyed as a disabled one.
            const QIcon icon = IconOf(entry);
            return QIcon(icon.pixmap(16, 16, QIcon::Disabled));
        }
        return IconOf(entry);
    case Qt::ForegroundRole:
        if (IsCut(index.row()))
            return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        return QVariant();
    case Qt::ToolTipRole:
        if (nColumn != NameColumn)
            return QVariant();
        if (!NativeName::IsFaithful(entry.m_nativeName))
            return QStringLiteral("%1\nThe name is not valid UTF-8: it is listed, but cannot be opened, copied, "
                                  "moved, renamed or deleted here.")
                .arg(entry.m_strName);
        return entry.m_strName;
    default: return QVariant();
    }
}

QVariant CFileListModel::headerData(int nSection, Qt::Orientation orientation, int nRole) const
{
    if (orientation != Qt::Horizontal || nRole != Qt::DisplayRole)
        return QAbstractTableModel::headerData(nSection, orientation, nRole);
    static const char *const kTitles[ColumnCount] = {"Name", "Size", "Type", "Modified"};
    return nSection >= 0 && nSection < ColumnCount ? QString::fromLatin1(kTitles[nSection]) : QVariant();
}

Qt::ItemFlags CFileListModel::flags(const QModelIndex &index) const
{
    // Only the empty area counts as a drop target, not the single rows. No row is editable,
    // although data() answers EditRole.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
}

void CFileListModel::sort(int nColumn, Qt::SortOrder order)
{
    // This signal must come before persistentIndexList() is read: views answer it by storing their
    // selection as persistent indexes, which would otherwise be absent from the list.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The sort keys have to be filled in before SortEntries compares them. Sorting by name needs
    // no lookup.
    for (CFileListEntry &entry : m_entries) {
        if (nColumn == TypeColumn)
            LookUpType(entry);
        else if (nColumn != NameColumn)
            ReadStatus(m_strFolder, entry);
    }
    // The views' remembered rows (selection, current row) follow their names.
    const QModelIndexList listOld = persistentIndexList();
    QStringList listOldNames;
    for (const QModelIndex &idx : listOld)
        listOldNames << m_entries[idx.row()].m_strName;
    SortEntries(m_entries, nColumn, order == Qt::AscendingOrder);
    QHash<QString, int> mapRows;
    for (int i = 0; i < m_entries.size(); ++i)
        mapRows.insert(m_entries[i].m_strName, i);
    // Both lists pair up by position: if the current row was "b" at row 0 and "b" now stands at
    // row 2, its index becomes row 2 in the same column.
    QModelIndexList listNew;
    for (int i = 0; i < listOld.size(); ++i)
        listNew << index(mapRows.value(listOldNames[i]), listOld[i].column());
    changePersistentIndexList(listOld, listNew);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
