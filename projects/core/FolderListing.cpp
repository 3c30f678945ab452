/*
 * Reads one folder in a single pass, splits its entries into folders and files, and sorts each
 * group by its own rule.
 */
#include "projects/core/FolderListing.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

namespace {
// Without NoDotAndDotDot an empty folder would still yield two entries, and HasEntries would
// return true for it.
const QDir::Filters kEveryEntry = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
}

CFolderListing CFolderListing::Read(const QString &strFolder, const QString &strHiddenFile)
{
    CFolderListing listing;
    const QFileInfo fiFolder(strFolder);
    if (!fiFolder.isDir() || !fiFolder.isReadable())
        return listing;
    listing.m_bListed = true;
    QDirIterator it(strFolder, kEveryEntry);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        const QString strName = fi.fileName();
        // isDir() follows links, so a link to a folder is listed with the folders.
        if (fi.isDir())
            listing.m_listFolders.append(strName);
        else if (strName != strHiddenFile)
            listing.m_listFiles.append(strName);
    }
    std::sort(listing.m_listFolders.begin(), listing.m_listFolders.end(), [](const QString &a, const QString &b) {
        const int n = a.compare(b, Qt::CaseInsensitive);
        // Names that differ only in case, such as "Docs" and "docs", compare as 0; the exact
        // comparison then fixes their order.
        return n != 0 ? n < 0 : a < b;
    });
    std::sort(listing.m_listFiles.begin(), listing.m_listFiles.end(),
              [](const QString &a, const QString &b) { return a.toUtf8() < b.toUtf8(); });
    return listing;
}

bool CFolderListing::HasEntries(const QString &strFolder)
{
    QDirIterator it(strFolder, kEveryEntry);
    return it.hasNext();
}
