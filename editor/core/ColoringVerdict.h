#pragma once

#include <QString>
#include <QtGlobal>

// Whether a file is coloured, from the "SyntaxColoringOn" and "SyntaxFileSize"
// settings (already read, with their defaults 0 and -1) and the file's size in
// bytes. Returns the size limit (1 or more) when the file is coloured; 0 when
// colouring is off, the limit is 0 or the file is not below the limit; -1 when
// the limit is negative.
qint64 ColoringVerdict(int nColoringOn, qint64 nSizeLimit, qint64 nFileSize);

// The verdict for a file from the stored settings and the file's size on disk (a bare name or an
// empty path counts as size 0): the limit when the file is coloured, else 0 or -1.
int GetSyntaxColoringLimit(const QString &strPath);

// True when the verdict leaves a file uncoloured for its size alone: colouring is on, a positive
// limit is set and the file is not below it.
bool IsUncolouredBySize(int nColoringOn, qint64 nSizeLimit, qint64 nFileSize);
