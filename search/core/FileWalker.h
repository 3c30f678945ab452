#pragma once
// Walks the folders of a search: every file whose name matches the patterns, in the folders below
// except those whose names are skipped. A link to a file is a file; a link to a folder is entered
// unless that folder was entered already (so no link leads round in a loop, and no folder is searched
// twice). A folder or entry that cannot be read is reported, and the walk goes on.
#include "search/core/NamePatterns.h"

#include <atomic>
#include <functional>

class CFileWalker
{
public:
    // The path as the file system spells it (QFile::decodeName gives the name shown).
    using FileFn = std::function<void(const QByteArray &path)>;
    using ErrorFn = std::function<void(const QString &strPath, const QString &strReason)>;

    CFileWalker(const CNamePatterns &files, const CNamePatterns &skipped) : m_files(files), m_skipped(skipped) {}

    // Walks the folder and everything below it; stops early once *pbStop is set.
    void Walk(const QString &strFolder, const FileFn &fnFile, const ErrorFn &fnError,
              const std::atomic_bool *pbStop = nullptr) const;

private:
    CNamePatterns m_files;
    CNamePatterns m_skipped;
};
