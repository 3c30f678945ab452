#pragma once
// Reading and writing the user's files as bytes, never through text conversion.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace FileBytes {
// Reads a regular file to its end. Pipes, devices, sockets and folders are refused before they are
// opened, so nothing can block. On failure *pstrError holds a sentence naming the file and the reason.
bool ReadRegularFile(const QString &strPath, QByteArray *pData, QString *pstrError);

// Saves the bytes so that a failure never damages the old file: a temporary file beside it is written,
// flushed and synced (each step checked), then renamed over the name. A symlink keeps pointing at
// its target, which receives the bytes; the file's mode is kept. A file the user may not write, a
// folder, pipe, socket or device is refused. *pbPlacing, when given, is true when the bytes were
// written but could not be put in place.
bool SaveFileSafely(const QString &strPath, const QByteArray &data, QString *pstrError, bool *pbPlacing = nullptr);

// Writes a file of a fixed name (such as the preview copy) through a new temporary file renamed over
// the name: a symlink of that name is replaced, never followed; a folder, pipe or device of that name
// is refused.
bool ReplaceFile(const QString &strPath, const QByteArray &data, QString *pstrError);
// Writes every byte to the open handle and syncs it to the disk, each step checked with its reason
// (the file classes would report a full disk during their final flush as an unknown error, and
// never check the sync).
bool WriteAndSync(int fd, const QByteArray &data, const QString &strPath, QString *pstrError);
// ReplaceFile for a file the user keeps under a fixed name (a keywords file): a link of that name is
// replaced, never followed; a regular file of that name keeps its mode, and one the user may not
// write is refused.
bool ReplaceFileKeepingMode(const QString &strPath, const QByteArray &data, QString *pstrError);
// ReplaceFile for a file only its owner may read and write (mode 0600), such as a recovery copy.
bool ReplacePrivateFile(const QString &strPath, const QByteArray &data, QString *pstrError);

// The pattern (for QTemporaryFile) of the temporary file a save of strPath writes beside it:
// ".<name>.tarnbeck<process id>.XXXXXX".
QString TemporaryFileFor(const QString &strPath);
// The process id a file name of that pattern names, or 0 for any other name.
qint64 SaveTemporaryOwner(const QString &strName);
// Removes from the folder the temporary files of saves that never ended: the user's own regular
// files of that pattern whose process no longer runs. A file of a running process is a save in
// progress and stays. Gives the paths removed.
QStringList RemoveStraySaves(const QString &strFolder);
} // namespace FileBytes
