#pragma once
// The copy of the project wizard's additional files into a new project's folder: a folder gives its
// content (dot entries too), a file itself. Conflicts are asked and long work shows progress as in
// every copy, but the errors are gathered, not shown one by one: the caller shows one message that
// names what was and was not copied.
#include <QString>
#include <QStringList>

class QWidget;

class CProjectFilesCopy
{
public:
    // Copies strFrom (nothing when empty) into strProjectDir; true when everything was copied.
    bool Run(QWidget *pOwner, const QString &strFrom, const QString &strProjectDir);

    // After a Run that did not copy everything: what was copied and what was not, for the message.
    QString Report() const;

private:
    QString m_strFrom;
    QString m_strProjectDir;
    QStringList m_listErrors;
    bool m_bCancelled = false;
};
