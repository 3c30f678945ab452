#pragma once
// The system calls under the file operations, on native (byte) paths so that any name a folder holds
// can be copied, moved or removed, also one that is not valid text. Entries are looked at without
// following links; a failure leaves errno set or hands back its text.
#include <QByteArray>
#include <QList>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

struct CEntryInfo
{
    bool m_bExists = false;
    int m_nErrno = 0; // why the entry could not be looked at
    dev_t m_nDevice = 0;
    ino_t m_nInode = 0;
    mode_t m_nMode = 0;
    qint64 m_nSize = 0;
    struct timespec m_mtime = {};

    bool IsFolder() const { return m_bExists && S_ISDIR(m_nMode); }
    bool IsLink() const { return m_bExists && S_ISLNK(m_nMode); }
    bool IsFile() const { return m_bExists && S_ISREG(m_nMode); }
    // Both name the same file system object (hard links, a path through a linked folder).
    bool SameObject(const CEntryInfo &other) const
    {
        return m_bExists && other.m_bExists && m_nDevice == other.m_nDevice && m_nInode == other.m_nInode;
    }
};

namespace PosixFiles {
QString ErrnoText(int nErrno);
// A native path as the messages show it.
QString Shown(const QByteArray &path);
QByteArray Join(const QByteArray &folder, const QByteArray &name);
QByteArray NameOf(const QByteArray &path);
QByteArray FolderOf(const QByteArray &path);

// lstat: a link is reported as the link.
CEntryInfo Look(const QByteArray &path);
// The names in a folder without "." and ".."; false with errno set when it cannot be read.
bool ListFolder(const QByteArray &folder, QList<QByteArray> *pNames);
// The folder with every link, "." and ".." resolved; empty when it does not exist.
QByteArray RealFolder(const QByteArray &folder);
// The path with its folder resolved and its own name as written (a link stays the link).
QByteArray RealEntry(const QByteArray &path);
// Bytes of the regular files in a tree; links are not followed.
qint64 TreeSize(const QByteArray &path);

// Renames without ever replacing an entry of the new name (EEXIST then). Where the file system cannot
// refuse atomically, the name is checked just before the rename.
bool RenameNoReplace(const QByteArray &from, const QByteArray &to);
// Removes a file, link or folder with all it holds (links are removed, never followed). False with
// the failing path and the reason in *pstrError.
bool RemoveTree(const QByteArray &path, QString *pstrError);
} // namespace PosixFiles
