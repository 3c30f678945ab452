#pragma once
// Where the New Page dialog puts the new page: its file name and full path, from the Path and
// Title fields as the user left them at OK.
#include <QString>

struct CNewPageTarget
{
    // No title was given and the Path names no file: the user must give one.
    bool m_bNeedsTitle = false;
    // The new file's name (lower case, ".html" added when it has no extension).
    QString m_strTitle;
    // The folder (with its case kept, ending with "/") followed by the file name.
    QString m_strFullPath;
};

// The new page's file from the two fields. An empty Path stands for strHomeDir; a relative one is
// taken from strWorkDir. The Path names a file only when its last component holds a "." and it is
// not an existing folder; that file name serves when the Title is empty.
CNewPageTarget NewPageTarget(const QString &strPathField, const QString &strTitleField, const QString &strHomeDir,
                             const QString &strWorkDir);

// The Path field's first text: the base directory up to, not including, its last "/" (empty when it
// holds none).
QString NewPagePathField(const QString &strBaseDir);
