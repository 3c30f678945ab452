/*
 * Splits the entries of one folder into sorted lists of sub-folders and files.
 */
#include "projects/core/FolderListing.h"
#include "base/NativeFolder.h"

#include <algorithm>

CFolderListing CFolderListing::Read(const QString &strFolder, const QString &strHiddenFile)
{
    CFolderListing listing;
    // A read that fails part way still counts as listed when it delivered entries; only a failure
    // with none leaves m_bListed false.
    QList<CNativeEntry> entries;
    // Read by bytes: two names that decode to the same text are both listed, each as it is shown.
    listing.m_bListed = NativeFolder::Read(strFolder, &entries) || !entries.isEmpty();
    for (const CNativeEntry &entry : entries) {
        const QString strName = entry.Shown();
        if (entry.m_bFolder)
            listing.m_listFolders.append(strName);
        else if (strName != strHiddenFile)
            listing.m_listFiles.append(strName);
    }
    std::sort(listing.m_listFolders.begin(), listing.m_listFolders.end(), [](const QString &a, const QString &b) {
        // Names equal but for case are ordered by their characters, so "Src" comes before "src"
        // and the order does not vary between reads.
        const int n = a.compare(b, Qt::CaseInsensitive);
        return n != 0 ? n < 0 : a < b;
    });
    // Compares UTF-8 bytes because QString orders by UTF-16 units, which differs for characters
    // beyond U+FFFF. CKeywordFile relies on this order to choose a folder's keywords file.
    std::sort(listing.m_listFiles.begin(), listing.m_listFiles.end(),
              [](const QString &a, const QString &b) { return a.toUtf8() < b.toUtf8(); });
    return listing;
}

bool CFolderListing::HasEntries(const QString &strFolder)
{
    return NativeFolder::HasEntries(strFolder);
}
