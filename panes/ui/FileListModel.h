#pragma once
// The rows of the List bar: the entries of one folder with their icons, sizes, types and dates.
// Icons and type descriptions come from the desktop's icon theme and MIME database and are looked
// up only for rows that are shown (or when the rows are sorted by type).
#include "panes/core/FileListEntry.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QSet>
#include <QVector>

class CFileListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit CFileListModel(QObject *pParent = nullptr);

    // Shows the entries of the folder (in the order given); the cut look is dropped.
    void SetEntries(const QString &strFolder, const QVector<CFileListEntry> &entries);
    const QString &Folder() const { return m_strFolder; }
    const CFileListEntry &Entry(int nRow) const { return m_entries[nRow]; }
    QString Name(int nRow) const { return m_entries[nRow].m_strName; }
    QStringList Names() const;
    int RowOfName(const QString &strName) const;
    // Removes the rows of these names.
    void RemoveNames(const QStringList &listNames);

    // Rows of these names show cut (greyed) until the next folder or SetCutNames.
    void SetCutNames(const QSet<QString> &setNames);
    bool IsCut(int nRow) const { return m_setCut.contains(m_entries[nRow].m_strName); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int nRole = Qt::DisplayRole) const override;
    QVariant headerData(int nSection, Qt::Orientation orientation, int nRole = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void sort(int nColumn, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void LookUpType(CFileListEntry &entry) const;
    QIcon IconOf(CFileListEntry &entry) const;

    QString m_strFolder;
    mutable QVector<CFileListEntry> m_entries;
    QSet<QString> m_setCut;
    mutable QHash<QString, QIcon> m_mapIcons; // by MIME type name
};
