/*
 * Decides which encoding a file's bytes are read in. The setting comes first: while it is off, Of
 * answers UTF-8 at once; otherwise a choice remembered for the path wins over what detection makes
 * of the bytes. The choices live in one map in memory that Choose fills and Of looks up, so both
 * go through Key.
 */
#include "editor/ui/FileEncoding.h"
#include "base/FileBytes.h"
#include "base/ProfileStore.h"
#include "editor/core/EncodingDetector.h"
#include "editor/core/TextCodec.h"

#include <QFileInfo>
#include <QHash>

namespace {
const QString kSection = QStringLiteral("Settings");
const QString kKey = QStringLiteral("FileEncodings");

QHash<QString, ETextEncoding> &Chosen()
{
    static QHash<QString, ETextEncoding> s_mapChosen;
    return s_mapChosen;
}

QString Key(const QString &strPath)
{
    // A relative and an absolute spelling of a path share one entry; symbolic links are not
    // resolved, so a link has its own.
    return QFileInfo(strPath).absoluteFilePath();
}
} // namespace

namespace FileEncoding {

bool IsOn()
{
    return GetProfileInt(kSection, kKey, 0) != 0;
}

void SetOn(bool bOn)
{
    WriteProfileInt(kSection, kKey, bOn ? 1 : 0);
}

ETextEncoding Of(const QString &strPath, const QByteArray &data)
{
    if (!IsOn())
        return ETextEncoding::Utf8;
    const auto it = Chosen().constFind(Key(strPath));
    if (it != Chosen().constEnd())
        return *it;
    return EncodingDetector::Detect(data, EncodingDetector::KindOfPath(strPath));
}

void Choose(const QString &strPath, ETextEncoding nEncoding)
{
    if (!strPath.isEmpty())
        Chosen().insert(Key(strPath), nEncoding);
}

QByteArray Read(const QByteArray &data, ETextEncoding *pnEncoding)
{
    return TextCodec::Read(data, pnEncoding);
}

QString LabelOfFile(const QString &strPath)
{
    QByteArray data;
    if (!IsOn() || !FileBytes::ReadRegularFile(strPath, &data, nullptr))
        return QStringLiteral("utf-8");
    ETextEncoding nEncoding = Of(strPath, data);
    // Read may change nEncoding when the bytes do not fit it, so the label is taken after this
    // call though the text is dropped.
    Read(data, &nEncoding);
    return QString::fromLatin1(TextEncoding::Label(nEncoding));
}

} // namespace FileEncoding
