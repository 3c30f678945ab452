/*
 * Carries out one copy or move request by passing each source through RunItem, which checks it,
 * and Transfer, which settles name conflicts and picks the way to place it. A folder merged into
 * an existing one sends its entries back through Transfer, so the same rules hold at every depth.
 * Copies are built in a staging folder and then renamed by Place; moves try the rename first and
 * fall back to copy and delete. All steps share one copier and one remembered conflict answer, and
 * many failures are reported from errno, so nothing may disturb it between the failing call and
 * Fail.
 */
#include "panes/core/FileOperation.h"
#include "base/NativeName.h"
#include "panes/core/FileOpNames.h"
#include "panes/core/StagingFolder.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

using namespace PosixFiles;

namespace {
// The time is brought to milliseconds, with the seconds widened to 64 bits before the
// multiplication: 5 s and 250000000 ns give 5000 + 250 = 5250. A folder gets size 0 because its
// own st_size says nothing about its content.
CConflictEntry ConflictEntry(const QByteArray &path, const CEntryInfo &info)
{
    CConflictEntry entry;
    entry.m_strPath = NativeName::Shown(path);
    entry.m_bFolder = info.IsFolder();
    entry.m_nSize = info.IsFolder() ? 0 : info.m_nSize;
    entry.m_mtime = QDateTime::fromMSecsSinceEpoch(qint64(info.m_mtime.tv_sec) * 1000 + info.m_mtime.tv_nsec / 1000000);
    return entry;
}
} // namespace

// The callback is kept by reference, here and as the copier's argument, so it has to outlive this
// object. The copier's flag is true for a move, where the source is deleted after the copy.
CFileOperation::CFileOperation(Kind nKind, CFileOpCallback &callback)
    : m_nKind(nKind), m_callback(callback), m_copier(callback, nKind == Move)
{
}

QString CFileOperation::Verb() const
{
    return m_nKind == Copy ? QStringLiteral("copy") : QStringLiteral("move");
}

bool CFileOperation::Run(const QStringList &listFrom, const QString &strTo)
{
    // The target is checked together with the sources, so one refused path stops the whole request
    // before anything is touched.
    if (RefusesAny(listFrom + QStringList(strTo)))
        return false;
    return RunSources(FileOpNames::NativePaths(listFrom), QStringList(), strTo);
}

bool CFileOperation::RunFolderContent(const QString &strFrom, const QString &strTo)
{
    if (RefusesAny({strFrom, strTo}))
        return false;
    QStringList listErrors;
    // Errors from listing the folder travel along with the entries that were found: those entries
    // are still processed, but the result is then false.
    const QList<QByteArray> sources = FileOpNames::FolderEntries(strFrom, &listErrors);
    return RunSources(sources, listErrors, strTo);
}

bool CFileOperation::RefusesAny(const QStringList &listPaths)
{
    const QString strRefusal = NativeName::RefusalOfAny(Verb(), listPaths);
    if (!strRefusal.isEmpty())
        m_callback.Error(strRefusal);
    return !strRefusal.isEmpty();
}

bool CFileOperation::RunSources(const QList<QByteArray> &sources, const QStringList &listErrors, const QString &strTo)
{
    for (const QString &strError : listErrors)
        m_callback.Error(QStringLiteral("Cannot %1 %2").arg(Verb(), strError));
    // This comes before the target check, so an empty request succeeds even when the target folder
    // does not exist.
    if (sources.isEmpty())
        return listErrors.isEmpty();

    const QByteArray folder = FileOpNames::NativePath(strTo);
    const QByteArray realFolder = RealFolder(folder);
    // A path that resolves may still be a plain file, hence the second test. In that case no call
    // has failed and errno means nothing, so ENOTDIR is supplied.
    if (realFolder.isEmpty() || !Look(realFolder).IsFolder()) {
        const int nErrno = realFolder.isEmpty() ? errno : ENOTDIR;
        m_callback.Error(QStringLiteral("Cannot %1 into %2: %3").arg(Verb(), Shown(folder), ErrnoText(nErrno)));
        return false;
    }
    // A copy's total is added up before the first item starts. A move adds work in MoveAcross
    // instead, since a plain rename copies no bytes.
    if (m_nKind == Copy) {
        for (const QByteArray &from : sources)
            m_copier.AddWork(TreeSize(from));
    }
    bool bAll = listErrors.isEmpty();
    for (const QByteArray &from : sources) {
        // A failed or skipped item makes the result false but the loop goes on; Cancelled alone
        // ends it.
        const Outcome nOutcome = RunItem(from, folder, realFolder);
        bAll = bAll && nOutcome == Done;
        if (nOutcome == Cancelled)
            break;
    }
    return bAll;
}

// Takes the source by value because "." and ".." are replaced by the real folder, which gives the
// item a usable name in the target: "/a/b/.." becomes "/a" and arrives as "a".
CFileOperation::Outcome CFileOperation::RunItem(QByteArray from, const QByteArray &folder, const QByteArray &realFolder)
{
    const QByteArray name = NameOf(from);
    if (name == "." || name == "..")
        from = RealFolder(from);
    const CEntryInfo info = Look(from);
    if (!info.m_bExists)
        return Fail(from, ErrnoText(info.m_nErrno));
    // Links, "." and ".." resolved: "a/./b", "a/b/" and a linked parent all name one place.
    if (m_nKind == Move && FolderOf(RealEntry(from)) == realFolder)
        return Done;
    if (info.IsFolder()) {
        const QByteArray realFrom = RealFolder(from);
        // Joining an empty name adds the closing slash, so "/a/b" refuses the target "/a/b/c" but
        // not "/a/bc". Both sides are resolved paths; with unresolved ones a link could hide that
        // the target lies inside the source.
        if (realFolder == realFrom || realFolder.startsWith(Join(realFrom, QByteArray())))
            return Fail(from, QStringLiteral("a folder cannot be %1 into itself or into a folder inside it")
                                  .arg(m_nKind == Copy ? QStringLiteral("copied") : QStringLiteral("moved")));
    }
    // The target path is built on the folder as given, not on its resolved form, so messages show
    // the path the user knows.
    return Transfer(from, info, Join(folder, NameOf(from)));
}

// Handles one entry, either a source item or a child met by Merge. The kind of placing starts as
// NoReplace and changes only by a conflict answer, so an entry that appears at the target after
// Look makes the rename fail instead of being overwritten.
CFileOperation::Outcome CFileOperation::Transfer(const QByteArray &from, const CEntryInfo &info, const QByteArray &to)
{
    if (!m_copier.Report(from))
        return Cancelled;
    const CEntryInfo target = Look(to);
    Placing nPlacing = NoReplace;
    if (target.m_bExists) {
        // This must come before the question: a POSIX rename between two hard links of one file
        // reports success and does nothing, so a move would seem done with the source still there.
        if (info.SameObject(target))
            return Fail(from, QStringLiteral("%1 is the same %2")
                                  .arg(Shown(to), info.IsFolder() ? QStringLiteral("folder") : QStringLiteral("file")));
        switch (Ask(from, info, to, target)) {
        case CConflictAnswer::Skip: return Skipped;
        case CConflictAnswer::Cancel: return Cancelled;
        case CConflictAnswer::Rename: nPlacing = FreeName; break;
        case CConflictAnswer::Overwrite:
            if (info.IsFolder() && target.IsFolder())
                return Merge(from, to);
            if (target.IsFolder())
                return Fail(from, QStringLiteral("the folder %1 cannot be replaced by a file").arg(Shown(to)));
            if (info.IsFolder())
                return Fail(from, QStringLiteral("%1 cannot be replaced by a folder").arg(Shown(to)));
            // Both sides are non-folders here, as the three cases with a folder have returned
            // above.
            nPlacing = Replace;
            break;
        }
    }
    if (m_nKind == Copy)
        return CopyTree(from, info, to, nPlacing, nullptr);
    QByteArray placed;
    if (Place(from, to, nPlacing, info.IsFolder(), &placed))
        return Done;
    // EXDEV means that source and target are on different file systems, which copying can
    // overcome. Any other error would not be cured by a copy.
    if (errno != EXDEV)
        return Fail(from, ErrnoText(errno));
    return MoveAcross(from, info, to, nPlacing);
}

// Works through the entries one by one; a failed or cancelled child ends the merge at once, and
// entries already transferred stay in the target. A skipped child lets the loop go on but makes
// the whole result Skipped, which also keeps Run from returning true.
CFileOperation::Outcome CFileOperation::Merge(const QByteArray &from, const QByteArray &to)
{
    QList<QByteArray> names;
    if (!ListFolder(from, &names))
        return Fail(from, ErrnoText(errno));
    Outcome nAll = Done;
    for (const QByteArray &name : names) {
        const QByteArray child = Join(from, name);
        const CEntryInfo childInfo = Look(child);
        if (!childInfo.m_bExists)
            return Fail(child, ErrnoText(childInfo.m_nErrno));
        const Outcome nOutcome = Transfer(child, childInfo, Join(to, name));
        if (nOutcome == Failed || nOutcome == Cancelled)
            return nOutcome;
        if (nOutcome == Skipped)
            nAll = Skipped;
    }
    // A moved folder whose entries all went is removed; one that keeps skipped entries stays.
    if (m_nKind == Move && nAll == Done && ::rmdir(from.constData()) != 0)
        return Fail(from, ErrnoText(errno));
    return nAll;
}

// The source is removed only after CopyTree returns Done, so a failed, cancelled or unplaced copy
// leaves it whole.
CFileOperation::Outcome CFileOperation::MoveAcross(const QByteArray &from, const CEntryInfo &info, const QByteArray &to,
                                                   Placing nPlacing)
{
    m_copier.AddWork(TreeSize(from));
    QByteArray placed;
    const Outcome nOutcome = CopyTree(from, info, to, nPlacing, &placed);
    if (nOutcome != Done)
        return nOutcome;
    QString strError;
    // The message uses the placed path because a Rename answer may have put the copy under a
    // numbered name instead of the one in "to".
    if (!RemoveTree(from, &strError))
        return Fail(from, QStringLiteral("it was copied to %1 but not removed: %2").arg(Shown(placed), strError));
    return Done;
}

CFileOperation::Outcome CFileOperation::CopyTree(const QByteArray &from, const CEntryInfo &info, const QByteArray &to,
                                                 Placing nPlacing, QByteArray *pPlaced)
{
    // The staging folder is made in the target's own parent so that the final rename stays within
    // one file system. It has to live until Place has moved the finished copy out of it.
    const CStagingFolder stage(FolderOf(to));
    if (!stage.IsValid())
        return Fail(from, ErrnoText(stage.Errno()));
    const QByteArray staged = Join(stage.Path(), NameOf(to));
    switch (m_copier.Copy(from, info, staged)) {
    case CTreeCopier::Cancelled: return Cancelled;
    case CTreeCopier::Failed: return Fail(m_copier.FailedPath(), m_copier.Reason());
    case CTreeCopier::Done: break;
    }
    QByteArray placed;
    if (!Place(staged, to, nPlacing, info.IsFolder(), &placed))
        return Fail(from, ErrnoText(errno));
    // Runs on the final path, which is known only after Place has chosen the name. A failure here
    // is reported although the copy is already in place.
    if (!m_copier.FinishFolders(placed))
        return Fail(m_copier.FailedPath(), m_copier.Reason());
    if (pPlaced)
        *pPlaced = placed;
    return Done;
}

// On failure errno tells the caller why, and *pPlaced then holds the last name tried.
bool CFileOperation::Place(const QByteArray &from, const QByteArray &to, Placing nPlacing, bool bFolder,
                           QByteArray *pPlaced)
{
    *pPlaced = to;
    if (nPlacing == Replace)
        return ::rename(from.constData(), to.constData()) == 0;
    if (nPlacing == NoReplace)
        return RenameNoReplace(from, to);
    // Each number is claimed by the rename itself, without looking first. If "a (2).txt" is taken,
    // EEXIST leads on to "a (3).txt"; any other error would be the same for every number and ends
    // the search. After 9999 the last EEXIST remains as the reason.
    for (int nNumber = 2; nNumber < 10000; ++nNumber) {
        *pPlaced = Join(FolderOf(to), FileOpNames::NumberedName(NameOf(to), nNumber, bFolder));
        if (RenameNoReplace(from, *pPlaced))
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// A remembered answer holds for the life of this object, across sources and merged folders. Cancel
// is not remembered, as it already ends the run.
CConflictAnswer::Choice CFileOperation::Ask(const QByteArray &from, const CEntryInfo &info, const QByteArray &to,
                                            const CEntryInfo &target)
{
    if (m_bAnswerForAll)
        return m_nAnswerForAll;
    const CConflictAnswer answer = m_callback.AskConflict(ConflictEntry(from, info), ConflictEntry(to, target));
    if (answer.m_bForAll && answer.m_nChoice != CConflictAnswer::Cancel) {
        m_bAnswerForAll = true;
        m_nAnswerForAll = answer.m_nChoice;
    }
    return answer.m_nChoice;
}

// Returns Failed so that callers can report and leave in one statement.
CFileOperation::Outcome CFileOperation::Fail(const QByteArray &path, const QString &strReason)
{
    m_callback.Error(QStringLiteral("Cannot %1 %2: %3").arg(Verb(), Shown(path), strReason));
    return Failed;
}
