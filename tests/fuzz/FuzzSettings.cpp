// The settings store reading any file: every reader gives a value or its default, and a value
// written is read back.
#include "FuzzCheck.h"
#include "base/ProfileStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

// Stores the input bytes unchanged as a settings file, opens a store on it and calls four readers
// for each pairing of the listed sections and keys. Their results are dropped, so that part can
// only find a crash; the checked property is the final write and read back through the same store.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    // One folder serves all runs of the process, so Truncate below is what keeps an earlier
    // input's bytes out.
    static QTemporaryDir s_dir;
    const QString strFile = s_dir.filePath(QStringLiteral("fuzz.conf"));
    {
        // The block's end closes the file, flushing buffered bytes before the store is given its
        // name.
        QFile file(strFile);
        FuzzCheck(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FuzzCheck(file.write(reinterpret_cast<const char *>(pData), qint64(nSize)) == qint64(nSize));
    }
    CProfileStore store(strFile);
    for (const char *pszSection : {"Settings", "Startup", "Recent File List", "a"}) {
        const QString strSection = QString::fromLatin1(pszSection);
        for (const char *pszKey : {"WindowPos", "FirstStartDone", "File1", "Barstate", "x"}) {
            const QString strKey = QString::fromLatin1(pszKey);
            store.GetProfileString(strSection, strKey, QStringLiteral("default"));
            store.GetProfileInt(strSection, strKey, -7);
            store.GetProfileBinary(strSection, strKey);
            store.HasKey(strSection, strKey);
        }
    }
    FuzzCheck(store.WriteProfileString(QStringLiteral("Settings"), QStringLiteral("Fuzz"), QStringLiteral("a b=c")));
    FuzzCheck(store.GetProfileString(QStringLiteral("Settings"), QStringLiteral("Fuzz")) == QStringLiteral("a b=c"));
    return 0;
}
