#pragma once
// Copies one file, link or folder tree to a new path: folders with all they hold (dot entries too),
// links as links (never followed, so a link loop is just a link), files in chunks of 1 MiB with
// their mode and modification time. Progress goes to the callback after every chunk and before
// every file, and its Cancel stops the copy. Every read, write, sync and close is checked. With
// verification on (moves across file systems) every copied file is read back and compared with
// its source before the copy counts as done.
#include "panes/core/PosixFiles.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class CFileOpCallback;

class CTreeCopier
{
public:
    enum Result { Done, Failed, Cancelled };

    CTreeCopier(CFileOpCallback &callback, bool bVerify);

    // Bytes still to be copied, for the progress.
    void AddWork(qint64 nBytes) { m_nTotal += nBytes; }
    // Tells the callback that work on path starts or goes on; false when it cancels.
    bool Report(const QByteArray &path);
    // Copies from (looked at as info) to the path to, which must not exist. Folders are made
    // writable for the owner while they are filled; FinishFolders gives them their modes.
    Result Copy(const QByteArray &from, const CEntryInfo &info, const QByteArray &to);
    // After the copy of the last Copy call was renamed to top: its folders take the modes of
    // their sources.
    bool FinishFolders(const QByteArray &top);
    // After Failed, or a false FinishFolders: the source path at fault and the reason.
    QByteArray FailedPath() const { return m_failedPath; }
    QString Reason() const { return m_strReason; }

private:
    Result CopyEntry(const QByteArray &from, const CEntryInfo &info, const QByteArray &to);
    Result CopyFolder(const QByteArray &from, const CEntryInfo &info, const QByteArray &to);
    Result CopyLink(const QByteArray &from, const CEntryInfo &info, const QByteArray &to);
    Result CopyFile(const QByteArray &from, const CEntryInfo &info, const QByteArray &to);
    Result CopyData(int fdIn, int fdOut, const QByteArray &from);
    Result VerifyData(int fdIn, int fdOut, const QByteArray &from);
    Result Fail(const QByteArray &path, const QString &strReason);
    Result FailErrno(const QByteArray &path);

    CFileOpCallback &m_callback;
    bool m_bVerify;
    qint64 m_nDone = 0;
    qint64 m_nTotal = 0;
    QByteArray m_buffer;
    QByteArray m_bufferBack;
    QByteArray m_top;                               // the path given to the last Copy call
    QList<QPair<QByteArray, mode_t>> m_listFolders; // folders below m_top (relative) and their modes
    QByteArray m_failedPath;
    QString m_strReason;
};
