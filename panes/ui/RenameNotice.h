#pragma once
// Where a file or folder went when the program renamed it: the windows that show folders or keep
// paths follow it (the List bar shows the folder under its new name).
#include <QObject>
#include <QString>

class CRenameNotice : public QObject
{
    Q_OBJECT
public:
    static CRenameNotice &Instance();

signals:
    // strOld is now strNew (both full paths); everything that lay below strOld lies below strNew.
    void Renamed(const QString &strOld, const QString &strNew);
};
