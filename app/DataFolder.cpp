/*
 * Fills a per-user folder from the shipped library and remembers by relative path what was
 * offered. Enter() calls Seed() and then makes the folder current. Seed() creates the subfolders,
 * reads the list, offers each file not on it and writes the list last, so that it holds what was
 * really dealt with. Failures are gathered as messages, and one file that fails does not hold up
 * the others.
 */
#include "app/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

const char *const DataFolder::kOfferedList = ".shipped-files";

namespace {
const QStringList kShippedFolders{QStringLiteral("Templates"), QStringLiteral("Keywords")};

// The shipped files, relative to the library, in a stable order.
QStringList ShippedFiles(const QString &strShipped)
{
    QStringList listFiles;
    const QDir library(strShipped);
    for (const QString &strFolder : kShippedFolders) {
        QDirIterator it(library.filePath(strFolder), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            listFiles.append(library.relativeFilePath(it.next()));
    }
    // QDirIterator promises no order; sorting makes copies and messages come in the same order on
    // each run.
    listFiles.sort();
    return listFiles;
}

QSet<QString> ReadOffered(const QString &strList)
{
    QFile file(strList);
    QSet<QString> offered;
    // A list that cannot be opened counts as empty, as on the first run: shipped files are offered
    // anew, and Offer() leaves those still present alone.
    if (!file.open(QIODevice::ReadOnly))
        return offered;
    // The list ends with a newline, so "a\nb\n" splits into "a", "b" and an empty piece, which is
    // skipped.
    for (const QByteArray &line : file.readAll().split('\n'))
        if (!line.isEmpty())
            offered.insert(QString::fromUtf8(line));
    return offered;
}

QString WriteOffered(const QString &strList, QStringList listOffered)
{
    listOffered.sort();
    // QSaveFile replaces the old list only on commit(), so a failed write leaves it as it was.
    // commit() also reports errors of the write() before it.
    QSaveFile file(strList);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Cannot write %1: %2").arg(strList, file.errorString());
    file.write(listOffered.join(QLatin1Char('\n')).toUtf8() + '\n');
    if (!file.commit())
        return QStringLiteral("Cannot write %1: %2").arg(strList, file.errorString());
    return QString();
}

// Copies one shipped file into the folder unless a file of that name is there; an error message or
// empty.
QString Offer(const QString &strFrom, const QString &strTo)
{
    const QFileInfo target(strTo);
    // exists() follows links and is false for a dangling one, hence the second test. The empty
    // result counts as success, so Seed() marks the file as offered though nothing was copied.
    if (target.exists() || target.isSymLink())
        return QString();
    if (!QDir().mkpath(target.absolutePath()))
        return QStringLiteral("Cannot make the folder %1").arg(target.absolutePath());
    QFile source(strFrom);
    if (!source.copy(strTo))
        return QStringLiteral("Cannot copy %1 to %2: %3").arg(strFrom, strTo, source.errorString());
    // The copy is the user's: writable whatever the installed file's mode.
    QFile::setPermissions(strTo, QFile::permissions(strTo) | QFileDevice::WriteOwner);
    return QString();
}
} // namespace

QString DataFolder::Location()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Kestrelon/Tarnbeck");
}

QString DataFolder::ShippedLibrary()
{
    // The program lives in <prefix>/lib/tarnbeck (started through <prefix>/bin/tarnbeck) and its
    // library in <prefix>/share/tarnbeck.
    const QString strInstalled =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../../share/tarnbeck"));
    // A program in /usr/lib/tarnbeck looks in /usr/share/tarnbeck first. The Keywords folder is
    // what marks a library; a path without it is passed over.
    for (const QString &strPath : {strInstalled, QStringLiteral(TARNBECK_SOURCE_LIBRARY)})
        if (QFileInfo(strPath + QStringLiteral("/Keywords")).isDir())
            return strPath;
    return QString();
}

QStringList DataFolder::Seed(const QString &strShipped, const QString &strFolder)
{
    QStringList listErrors;
    // Without its folders nothing can be copied, so this failure returns at once, before the list
    // is touched.
    for (const QString &strSub : {QStringLiteral("Projects"), QStringLiteral("Templates"), QStringLiteral("Keywords")})
        if (!QDir().mkpath(strFolder + QLatin1Char('/') + strSub))
            return {QStringLiteral("Cannot make the folder %1/%2").arg(strFolder, strSub)};
    // Leaves before the list is written, so a library found on a later start is still offered in
    // full.
    if (strShipped.isEmpty())
        return listErrors;
    const QString strList = strFolder + QLatin1Char('/') + QLatin1String(kOfferedList);
    QSet<QString> offered = ReadOffered(strList);
    bool bChanged = false;
    for (const QString &strFile : ShippedFiles(strShipped)) {
        if (offered.contains(strFile))
            continue;
        const QString strError = Offer(strShipped + QLatin1Char('/') + strFile, strFolder + QLatin1Char('/') + strFile);
        if (!strError.isEmpty()) {
            listErrors.append(strError);
            continue;
        }
        offered.insert(strFile);
        bChanged = true;
    }
    // Also writes when the list is missing though nothing was new, so that the marker exists after
    // the first run.
    if (bChanged || !QFileInfo::exists(strList)) {
        const QString strError = WriteOffered(strList, QStringList(offered.begin(), offered.end()));
        if (!strError.isEmpty())
            listErrors.append(strError);
    }
    return listErrors;
}

QStringList DataFolder::Enter(const QString &strShipped)
{
    const QString strFolder = Location();
    QStringList listErrors = Seed(strShipped, strFolder);
    // Done even after seeding errors, as a partly filled folder is still usable. On failure the
    // current folder stays unchanged and the message names it.
    if (!QDir::setCurrent(strFolder))
        listErrors.append(QStringLiteral("Cannot work in %1; Tarnbeck works in %2.")
                              .arg(QDir::toNativeSeparators(strFolder), QDir::toNativeSeparators(QDir::currentPath())));
    return listErrors;
}
