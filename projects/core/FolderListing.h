#pragma once
// What a tree shows of one folder: its sub-folders (without regard to case, as a tree sorts its
// labels) and then its files in plain byte order (upper case before lower case). Every entry counts,
// dot entries and names without a dot too; a name given as hidden is left out when it matches exactly.
// Names are given as the program shows them (escaped when not valid UTF-8, NativeName::Shown).
#include <QString>
#include <QStringList>

struct CFolderListing
{
    bool m_bListed = false; // false when the folder cannot be read
    QStringList m_listFolders;
    QStringList m_listFiles;
    bool IsEmpty() const { return m_listFolders.isEmpty() && m_listFiles.isEmpty(); }

    static CFolderListing Read(const QString &strFolder, const QString &strHiddenFile = QString());
    // Whether the folder holds any entry at all (cheap: stops at the first one).
    static bool HasEntries(const QString &strFolder);
};
