#pragma once
// Reading a folder at the file-system boundary: every entry with its name as the folder holds it
// (bytes, so that a name that is not valid UTF-8 is neither lost nor taken for another) and whether
// it is a folder (a link counts as what it points to). The listings of the List bar and the trees
// read folders only through here.
#include "base/NativeName.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct CNativeEntry
{
    QByteArray m_name;
    bool m_bFolder = false;
    // The name as the program shows and handles it (NativeName::Shown).
    QString Shown() const { return NativeName::Shown(m_name); }
};

namespace NativeFolder {
// The entries of the folder except "." and ".." in the order read; false with errno set when the
// folder cannot be opened or read (the entries read until then are kept).
bool Read(const QByteArray &folder, QList<CNativeEntry> *pEntries);
// The same for a folder path as the program shows it (NativeName::ListingPath).
bool Read(const QString &strFolder, QList<CNativeEntry> *pEntries);
// Whether the folder holds any entry at all (stops at the first one).
bool HasEntries(const QString &strFolder);
} // namespace NativeFolder
