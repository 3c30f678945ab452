/*
 * Renames the files of one folder in bulk, in two ways that treat failure differently.
 * ChangeExtensions() goes file by file, skips what it cannot rename and leaves finished renames in
 * place when cancelled. ScrambleNames() settles first which files can move, then renames them all
 * by way of temporary names, and RollBack() undoes the steps done when one fails or the user
 * cancels. Names are handled as bytes in the file system's encoding.
 */
#include "tools/core/FolderRenames.h"
#include "panes/core/PosixFiles.h"

#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cerrno>

namespace {
// Names within the folder, not paths. m_temp stays empty for ChangeExtensions(), which renames
// directly.
struct CMove
{
    QByteArray m_from;
    QByteArray m_temp;
    QByteArray m_to;
};

// Sorting makes the order of renames, and so which of two clashing files wins, independent of the
// listing order. Whatever is not a file goes to pOthers.
bool ListFiles(const QByteArray &folder, QList<QByteArray> *pFiles, QList<QByteArray> *pOthers)
{
    QList<QByteArray> names;
    if (folder.isEmpty() || !PosixFiles::ListFolder(folder, &names))
        return false;
    std::sort(names.begin(), names.end());
    for (const QByteArray &name : names)
        (PosixFiles::Look(PosixFiles::Join(folder, name)).IsFile() ? pFiles : pOthers)->append(name);
    return true;
}

char Shifted(char c, char first, int nCount, int nShift)
{
    // The second modulo handles negative shifts: 'a' by -1 gives -1, then 25, which is 'z'.
    return char(first + ((c - first + nShift) % nCount + nCount) % nCount);
}

// Undoes the first nDone steps of the moves, last first (phase 2 steps follow phase 1 steps).
void RollBack(const QByteArray &folder, const QList<CMove> &moves, qsizetype nDone)
{
    // With 3 moves, step 4 is the second phase of move 1, so its final name goes back to the
    // temporary one. A step that cannot be undone does not stop the others.
    for (qsizetype i = nDone - 1; i >= 0; --i) {
        const CMove &move = moves.at(i % moves.size());
        const bool bSecond = i >= moves.size();
        PosixFiles::RenameNoReplace(PosixFiles::Join(folder, bSecond ? move.m_to : move.m_temp),
                                    PosixFiles::Join(folder, bSecond ? move.m_temp : move.m_from));
    }
}
} // namespace

FolderRenames::CExtensionChange FolderRenames::ChangeExtensions(const QString &strFolder, const QString &strFrom,
                                                                const QString &strTo, const Progress &fnProgress)
{
    CExtensionChange change;
    const QByteArray folder = QFile::encodeName(strFolder);
    const QByteArray from = QFile::encodeName(strFrom).toLower();
    const QByteArray to = QFile::encodeName(strTo);
    QList<QByteArray> files;
    QList<QByteArray> others;
    if (from.isEmpty())
        change.m_strRefusal = QStringLiteral("No extension to replace was given.");
    else if (to.contains('/'))
        change.m_strRefusal = QStringLiteral("The new extension may not hold \"/\".");
    else if (folder.isEmpty())
        change.m_strRefusal = QStringLiteral("No folder is selected.");
    else if (!ListFiles(folder, &files, &others))
        change.m_strRefusal = QStringLiteral("%1: %2").arg(PosixFiles::Shown(folder), PosixFiles::ErrnoText(errno));
    if (!change.m_strRefusal.isEmpty())
        return change;
    QList<CMove> matching;
    for (const QByteArray &name : files) {
        // The extension is compared as a plain suffix, ignoring case, and no dot is added: ".htm"
        // to ".html" turns "A.HTM" into "A.html". Names that would not change are left out of the
        // count.
        const QByteArray newName = name.left(name.size() - from.size()) + to;
        if (name.size() >= from.size() && name.toLower().endsWith(from) && newName != name)
            matching << CMove{name, QByteArray(), newName};
    }
    change.m_nFiles = matching.size();
    QSet<QByteArray> claimed;
    for (qsizetype i = 0; i < matching.size(); ++i) {
        if (fnProgress && !fnProgress(i, matching.size())) {
            change.m_bCancelled = true;
            break;
        }
        const QByteArray &name = matching.at(i).m_from;
        const QByteArray &newName = matching.at(i).m_to;
        const QByteArray newPath = PosixFiles::Join(folder, newName);
        QString strReason;
        // Tested before existence, since a name just taken in this run also exists and would get
        // the wrong reason. With "a.HTM" and "a.htm" both going to "a.txt", the first is renamed
        // and the second skipped.
        if (claimed.contains(newName))
            strReason = QStringLiteral("another file is renamed to %1").arg(PosixFiles::Shown(newName));
        else if (PosixFiles::Look(newPath).m_bExists)
            strReason = QStringLiteral("%1 exists").arg(PosixFiles::Shown(newName));
        else if (!PosixFiles::RenameNoReplace(PosixFiles::Join(folder, name), newPath))
            strReason = PosixFiles::ErrnoText(errno);
        claimed.insert(newName);
        if (strReason.isEmpty())
            ++change.m_nRenamed;
        else
            change.m_listSkipped << CSkippedFile{name, strReason};
    }
    return change;
}

QString FolderRenames::CExtensionChange::Summary() const
{
    if (!m_strRefusal.isEmpty())
        return m_strRefusal;
    // A few skipped names are told; the rest are counted.
    const qsizetype kTold = 5;
    // Seven skipped files give five reasons and "2 more skipped". m_nFiles also counts files not
    // reached after a cancel.
    QString strText = QStringLiteral("%1 of %2 files renamed").arg(m_nRenamed).arg(m_nFiles);
    for (qsizetype i = 0; i < qMin(kTold, m_listSkipped.size()); ++i)
        strText += QStringLiteral("; %1 skipped: %2")
                       .arg(PosixFiles::Shown(m_listSkipped.at(i).m_name), m_listSkipped.at(i).m_strReason);
    if (m_listSkipped.size() > kTold)
        strText += QStringLiteral("; %1 more skipped").arg(m_listSkipped.size() - kTold);
    if (m_bCancelled)
        strText += QStringLiteral("; stopped by Cancel");
    return strText;
}

QByteArray FolderRenames::ScrambledName(const QByteArray &name, int nShift)
{
    QByteArray result = name;
    // Just the part before the last dot is shifted: "photo1.jpg" by 1 becomes "qipup2.jpg".
    // ".profile" has an empty stem and stays as it is. The opposite shift restores a name, as
    // letters, digits and dots keep their kind and place.
    const qsizetype nEnd = qMax<qsizetype>(name.lastIndexOf('.'), name.startsWith('.') ? 0 : -1);
    const qsizetype nStem = nEnd < 0 ? name.size() : nEnd;
    for (qsizetype i = 0; i < nStem; ++i) {
        const char c = name.at(i);
        if (c >= 'a' && c <= 'z')
            result[i] = Shifted(c, 'a', 26, nShift % 26);
        else if (c >= 'A' && c <= 'Z')
            result[i] = Shifted(c, 'A', 26, nShift % 26);
        else if (c >= '0' && c <= '9')
            result[i] = Shifted(c, '0', 10, nShift % 10);
    }
    return result;
}

bool FolderRenames::ScrambleNames(const QString &strFolder, int nShift, const Progress &fnProgress)
{
    const QByteArray folder = QFile::encodeName(strFolder);
    QList<QByteArray> files;
    QList<QByteArray> others;
    if (!ListFiles(folder, &files, &others))
        return false;
    // Names held by entries that stay where they are; a file whose new name is one of them stays too.
    QSet<QByteArray> staying(others.begin(), others.end());
    QList<CMove> moves;
    for (const QByteArray &name : files) {
        const QByteArray newName = ScrambledName(name, nShift);
        if (newName == name)
            staying.insert(name);
        else
            moves << CMove{name, QByteArray(), newName};
    }
    // A file that must stay blocks its own name for others, so this repeats until nothing changes.
    // With files "a" and "b", a folder "c" and shift 1, "b" stays because of "c", and then "a"
    // because of "b". Going backwards keeps the indexes valid after takeAt().
    for (bool bChanged = true; bChanged;) {
        bChanged = false;
        for (qsizetype i = moves.size() - 1; i >= 0; --i) {
            if (staying.contains(moves.at(i).m_to)) {
                staying.insert(moves.takeAt(i).m_from);
                bChanged = true;
            }
        }
    }
    // The random tag makes a clash with existing names unlikely; the index tells the files of this
    // run apart.
    const QByteArray tag = QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    for (qsizetype i = 0; i < moves.size(); ++i)
        moves[i].m_temp = ".tarnbeck-rename-" + tag + '-' + QByteArray::number(i);
    // The first half of the steps moves every file to its temporary name, the second half to its
    // new one. Renaming directly would fail where "a" becomes "b" while "b" is still there, or
    // where two files swap names.
    for (qsizetype i = 0; i < 2 * moves.size(); ++i) {
        const CMove &move = moves.at(i % moves.size());
        const bool bSecond = i >= moves.size();
        if ((fnProgress && !fnProgress(i, 2 * moves.size())) ||
            !PosixFiles::RenameNoReplace(PosixFiles::Join(folder, bSecond ? move.m_temp : move.m_from),
                                         PosixFiles::Join(folder, bSecond ? move.m_to : move.m_temp))) {
            // Step i itself was not done, so the i steps before it are undone.
            RollBack(folder, moves, i);
            return false;
        }
    }
    return true;
}
