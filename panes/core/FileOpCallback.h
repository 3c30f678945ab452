#pragma once
// What a file operation asks of the one who started it: how to settle a name conflict, whether to go
// on (progress with Cancel), an error to show, and whether an item the trash cannot take may be
// deleted for good. The windows answer with dialogs; tests answer with a script.
#include <QDateTime>
#include <QString>

// One side of a name conflict as the question shows it.
struct CConflictEntry
{
    QString m_strPath;
    bool m_bFolder = false;
    qint64 m_nSize = 0; // files only
    QDateTime m_mtime;
};

struct CConflictAnswer
{
    enum Choice { Overwrite, Skip, Rename, Cancel };
    Choice m_nChoice = Cancel;
    bool m_bForAll = false; // the same answer for every later conflict of this operation
};

class CFileOpCallback
{
public:
    virtual ~CFileOpCallback() = default;
    // target exists where source is to go.
    virtual CConflictAnswer AskConflict(const CConflictEntry &source, const CConflictEntry &target) = 0;
    // nDone of nTotal bytes are done, strPath is being worked on; false cancels the operation.
    virtual bool Progress(qint64 nDone, qint64 nTotal, const QString &strPath) = 0;
    // A sentence naming the path and the reason; the operation goes on with the next item.
    virtual void Error(const QString &strMessage) = 0;
    // strPath cannot go to the trash (strReason); true deletes it for good.
    virtual bool ConfirmPermanentDelete(const QString &strPath, const QString &strReason) = 0;
};
