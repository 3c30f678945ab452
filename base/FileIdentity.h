#pragma once
// What the program knows of a file it read or wrote: what stands at its name (nothing, a file, a
// link and where it points, a folder or another kind of entry), which file it is (device and
// inode), its size and time stamp, and a hash of its bytes. Comparing a later look at the name with
// the recorded one tells whether another program changed, removed or replaced the file.
//
// The bytes decide: a file renamed over the name with the same bytes (a new inode, a new time
// stamp) counts as unchanged, and a rewrite that keeps the size and puts the old time stamp back
// counts as changed. A link put in place of the file, or pointed elsewhere, counts as changed
// whatever its target holds. Files larger than kHashLimit are judged by their stat fields alone.
#include <QByteArray>
#include <QString>

enum class EFileChange {
    Unchanged, // the same bytes under the name (or still nothing, or still no file)
    Changed,   // other bytes, or a link now stands where the file was (or points elsewhere)
    Deleted,   // nothing under the name any more (or a link whose target is gone)
    NotAFile,  // a folder, pipe, device or socket now stands under the name
};

class CFileIdentity
{
public:
    enum EKind { Missing, Regular, Other };
    static constexpr qint64 kHashLimit = 64 * 1024 * 1024;

    // What stands at the name now; a regular file's bytes are read and hashed (up to the limit).
    static CFileIdentity Capture(const QString &strPath);
    // What stands at the name now, known to hold these bytes (just read from it or written to it):
    // the bytes are hashed, the file is not read again.
    static CFileIdentity WithBytes(const QString &strPath, const QByteArray &data);
    // How this (a later look) differs from the recorded identity.
    EFileChange CompareWith(const CFileIdentity &recorded) const;

    EKind Kind() const { return m_nKind; }
    bool IsLink() const { return m_bLink; }
    // The absolute path a link at the name points to (empty for a plain name).
    const QString &LinkTarget() const { return m_strLinkTarget; }
    qint64 Size() const { return m_nSize; }
    qint64 MTimeNs() const { return m_nMTimeNs; }
    // Empty when the file was too large to hash or could not be read.
    const QByteArray &Hash() const { return m_hash; }

    static QByteArray HashOf(const QByteArray &data);
    // Whether the two looks saw the same entry at the name: kind, link, which file, size and time
    // stamp (the bytes are not compared).
    bool SameStat(const CFileIdentity &other) const;

private:
    // Fills the kind, link and stat fields from the name; returns an open descriptor of a regular
    // file when bOpen is set (else -1).
    static CFileIdentity Look(const QString &strPath, bool bOpen, int *pnFd);

    EKind m_nKind = Missing;
    bool m_bLink = false;
    QString m_strLinkTarget;
    quint64 m_nDev = 0;
    quint64 m_nInode = 0;
    qint64 m_nSize = -1;
    qint64 m_nMTimeNs = 0;
    QByteArray m_hash;
};
