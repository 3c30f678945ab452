#pragma once
// Folder-wide renames of the console codes, on the regular files directly in one folder (no
// sub-folders, no recursion). Names are handled as bytes, so any name a folder holds is kept intact,
// and no rename ever replaces an entry.
#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace FolderRenames {
// Told how many of the files have been handled so far; false asks the work to stop.
using Progress = std::function<bool(qsizetype nDone, qsizetype nTotal)>;

struct CSkippedFile
{
    QByteArray m_name;
    QString m_strReason; // "a.html exists", or why the rename failed
};

// What a change of extensions did.
struct CExtensionChange
{
    QString m_strRefusal;   // why nothing was tried; "" when the folder was gone through
    qsizetype m_nFiles = 0; // the files to rename
    qsizetype m_nRenamed = 0;
    QList<CSkippedFile> m_listSkipped;
    bool m_bCancelled = false; // stopped before every file was tried

    bool Succeeded() const { return m_strRefusal.isEmpty() && m_listSkipped.isEmpty() && !m_bCancelled; }
    // What was done, as the user reads it: "5 of 6 files renamed; a.htm skipped: a.html exists".
    QString Summary() const;
};

// Renames every regular file whose name ends in strFrom (compared without regard to case) to the
// rest of its name followed by strTo. A file whose new name exists, or was given to an earlier file
// of this run, is skipped, and the rest is renamed. Nothing is tried when strFrom is empty, when
// strTo holds "/" or when the folder is empty or cannot be read.
CExtensionChange ChangeExtensions(const QString &strFolder, const QString &strFrom, const QString &strTo,
                                  const Progress &fnProgress = Progress());

// The name scrambled by nShift: in the part before the last "." (a name's leading dot counts as its
// extension's), letters move nShift places within their case and digits nShift places (wrapping
// round); other bytes stay. ScrambledName(ScrambledName(n, s), -s) == n.
QByteArray ScrambledName(const QByteArray &name, int nShift);

// Scrambles the names of the regular files in the folder, all or nothing: every file moves to a
// unique temporary name first, then to its new name. A new name held by an entry that stays (a
// sub-folder, a link) keeps that file, and any file whose new name is that file's, where they are.
// Any failure, or a stop asked for by the progress, renames everything back and gives false.
bool ScrambleNames(const QString &strFolder, int nShift, const Progress &fnProgress = Progress());
} // namespace FolderRenames
