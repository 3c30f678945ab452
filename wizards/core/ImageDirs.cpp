/*
 * Keeps a short list of folders in the settings store. AddImageDir only computes a new list from
 * the one it is given; nothing is stored until SaveImageDirs receives the result.
 */
#include "wizards/core/ImageDirs.h"

#include "base/ProfileStore.h"

namespace {
const QString &EmptyMark()
{
    static const QString str = QStringLiteral("empty");
    return str;
}

QString ReadImageDir(int nIndex)
{
    const QString str =
        GetProfileString(QStringLiteral("LastDirectory"), QStringLiteral("ImageDir%1").arg(nIndex + 1), EmptyMark());
    // The mark doubles as the default, so a missing key and a stored mark both read as no folder.
    return str == EmptyMark() ? QString() : str;
}
} // namespace

QStringList ReadImageDirs()
{
    QStringList listDirs;
    for (int i = 0; i < IMAGE_DIR_COUNT; ++i) {
        const QString strDir = ReadImageDir(i);
        if (!strDir.isEmpty())
            listDirs.append(strDir);
    }
    return listDirs;
}

QString ReadFirstImageDir()
{
    return ReadImageDir(0);
}

QStringList AddImageDir(const QStringList &listDirs, const QString &strDir)
{
    // From a, b, c, d, adding c gives c, a, b, d; adding e gives e, a, b, c, and d falls off the
    // end.
    QStringList listResult(strDir);
    for (const QString &strOld : listDirs) {
        if (strOld != strDir)
            listResult.append(strOld);
    }
    return listResult.mid(0, IMAGE_DIR_COUNT);
}

void SaveImageDirs(const QStringList &listDirs)
{
    for (int i = 0; i < listDirs.size() && i < IMAGE_DIR_COUNT; ++i) {
        WriteProfileString(QStringLiteral("LastDirectory"), QStringLiteral("ImageDir%1").arg(i + 1),
                           listDirs[i].isEmpty() ? EmptyMark() : listDirs[i]);
    }
}
