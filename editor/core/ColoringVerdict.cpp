/*
 * Turns the colouring settings and a file's size into one verdict, through a pure rule that the
 * stored settings and the disk size are fed into.
 */
#include "editor/core/ColoringVerdict.h"
#include "base/FileName.h"
#include "base/ProfileStore.h"

qint64 ColoringVerdict(int nColoringOn, qint64 nSizeLimit, qint64 nFileSize)
{
    if (nColoringOn == 0)
        return 0;
    if (nSizeLimit <= -1)
        return -1;
    if (nSizeLimit == 0)
        return 0;
    // The limit itself is already too large: with a limit of 1000, 999 bytes give 1000 and 1000
    // bytes give 0.
    return nFileSize < nSizeLimit ? nSizeLimit : 0;
}

int GetSyntaxColoringLimit(const QString &strPath)
{
    const QString strSection = QStringLiteral("Settings");
    const int nOn = GetProfileInt(strSection, QStringLiteral("SyntaxColoringOn"), 0);
    const int nLimit = GetProfileInt(strSection, QStringLiteral("SyntaxFileSize"), -1);
    const bool bBareName = !strPath.contains(QLatin1Char('/'));
    const qint64 nSize = bBareName ? 0 : CFileName::GetFileSize(strPath);
    return int(ColoringVerdict(nOn, nLimit, nSize));
}

bool IsUncolouredBySize(int nColoringOn, qint64 nSizeLimit, qint64 nFileSize)
{
    return nColoringOn != 0 && nSizeLimit > 0 && nFileSize >= nSizeLimit;
}
