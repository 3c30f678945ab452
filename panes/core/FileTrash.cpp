#include "panes/core/FileTrash.h"
#include "base/FileBytes.h"
#include "base/NativeName.h"
#include "panes/core/FileOpCallback.h"
#include "panes/core/FileOpNames.h"
#include "panes/core/PosixFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace FileTrash {
namespace {
// Qt 6.4 writes the original path into the trash record as it is, while the desktop trash
// wants it percent-encoded: a name with a space or a line break would not be restored. A value that
// holds a character the record must not hold as it is was written plainly and is encoded here.
bool EncodeRecordPath(const QString &strTrashed, QString *pstrError)
{
    const QFileInfo trashed(strTrashed);
    const QString strRecord =
        trashed.dir().absoluteFilePath(QStringLiteral("../info/") + trashed.fileName() + QStringLiteral(".trashinfo"));
    QByteArray data;
    if (!FileBytes::ReadRegularFile(strRecord, &data, pstrError))
        return false;
    const QByteArray head = "[Trash Info]\nPath=";
    const qsizetype nEnd = data.lastIndexOf("\nDeletionDate=");
    if (!data.startsWith(head) || nEnd < head.size())
        return true;
    const QByteArray value = data.mid(head.size(), nEnd - head.size());
    if (value.toPercentEncoding("/%") == value)
        return true;
    return FileBytes::SaveFileSafely(strRecord, head + value.toPercentEncoding("/") + data.mid(nEnd), pstrError);
}
} // namespace

bool DeleteItems(const QStringList &listItems, CFileOpCallback &callback)
{
    // The home trash lives in the user's data folder, which a new account may not have yet.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    bool bAll = true;
    for (qsizetype i = 0; i < listItems.size(); ++i) {
        const QString &strItem = listItems[i];
        if (!callback.Progress(i, listItems.size(), strItem))
            return false;
        const QString strRefusal = NativeName::Refusal(QStringLiteral("delete"), strItem);
        if (!strRefusal.isEmpty()) {
            callback.Error(strRefusal);
            bAll = false;
            continue;
        }
        const QByteArray path = FileOpNames::NativePath(strItem);
        const CEntryInfo info = PosixFiles::Look(path);
        if (!info.m_bExists) {
            callback.Error(QStringLiteral("Cannot delete %1: %2")
                               .arg(PosixFiles::Shown(path), PosixFiles::ErrnoText(info.m_nErrno)));
            bAll = false;
            continue;
        }
        QFile file(strItem);
        if (file.moveToTrash()) {
            QString strError;
            if (!EncodeRecordPath(file.fileName(), &strError))
                callback.Error(QStringLiteral("The trash record of %1 cannot be written: %2")
                                   .arg(PosixFiles::Shown(path), strError));
            continue;
        }
        const QString strReason =
            file.error() == QFileDevice::NoError ? QStringLiteral("the trash cannot take it") : file.errorString();
        if (!callback.ConfirmPermanentDelete(strItem, strReason)) {
            bAll = false;
            continue;
        }
        QString strError;
        if (!PosixFiles::RemoveTree(path, &strError)) {
            callback.Error(QStringLiteral("Cannot delete %1").arg(strError));
            bAll = false;
        }
    }
    return bAll;
}

} // namespace FileTrash
