/*
 * Works out a new page's folder and file name from two text fields. The path is made absolute
 * first, then split if its last part looks like a file, and only then is the name chosen, so a
 * title wins over a file name in the path. When neither gives a name, the result carries just the
 * request for a title.
 */
#include "wizards/core/NewPageTarget.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The Path field as an absolute path: empty means the home folder.
QString AbsoluteDirectory(const QString &strPathField, const QString &strHomeDir, const QString &strWorkDir)
{
    if (strPathField.isEmpty())
        return strHomeDir;
    if (QDir::isRelativePath(strPathField))
        return QDir(strWorkDir).absoluteFilePath(strPathField);
    return strPathField;
}
} // namespace

CNewPageTarget NewPageTarget(const QString &strPathField, const QString &strTitleField, const QString &strHomeDir,
                             const QString &strWorkDir)
{
    CNewPageTarget target;
    QString strDirectory = AbsoluteDirectory(strPathField, strHomeDir, strWorkDir);
    QString strTitle = strTitleField.toLower();
    QString strName;
    const int nLastSlash = int(strDirectory.lastIndexOf(QLatin1Char('/')));
    // The home folder that an empty Path stands for is a folder whatever its name.
    if (!strPathField.isEmpty() && strDirectory.mid(nLastSlash + 1).contains(QLatin1Char('.')) &&
        !QFileInfo(strDirectory).isDir()) {
        // For a Path of /home/a/New.HTML that is no folder, the name is new.html and the directory
        // keeps /home/a/ in its own case.
        strName = strDirectory.mid(nLastSlash + 1).toLower();
        strDirectory.truncate(nLastSlash + 1);
    }
    if (strTitle.isEmpty()) {
        if (strName.isEmpty()) {
            target.m_bNeedsTitle = true;
            return target;
        }
        strTitle = strName;
    }
    // A dot at index 0 doesn't count as an extension: .notes becomes .notes.html, while a.txt
    // stays.
    if (strTitle.lastIndexOf(QLatin1Char('.')) <= 0)
        strTitle += QLatin1String(".html");
    if (!strDirectory.endsWith(QLatin1Char('/')))
        strDirectory += QLatin1Char('/');
    target.m_strTitle = strTitle;
    target.m_strFullPath = strDirectory + strTitle;
    return target;
}

QString NewPagePathField(const QString &strBaseDir)
{
    // The base /a/b gives /a, while /a gives an empty field because its only slash is at index 0.
    const int nLastSlash = int(strBaseDir.lastIndexOf(QLatin1Char('/')));
    return nLastSlash < 0 ? QString() : strBaseDir.left(nLastSlash);
}
