#pragma once
// One running window per user and display: a second start with files hands them, with the folder it
// was started in, to the program that runs already, over a local socket in the user's runtime
// folder. The running program takes them only from a process of its own user.
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>

class CSingleWindow : public QObject
{
    Q_OBJECT
public:
    explicit CSingleWindow(QObject *pParent = nullptr);
    ~CSingleWindow() override;

    // The socket of this user's program on this display; empty when the display is the program's own
    // (an off-screen platform) or there is no runtime folder.
    static QString SocketPath(const QString &strPlatform);
    // Hands the files to the program listening at the path; true once it has taken them.
    static bool HandOver(const QString &strSocket, const QString &strWorkDir, const QStringList &listFiles);
    // Takes the files of later starts from now on; false (with ErrorString) when the socket cannot be
    // made.
    bool Listen(const QString &strSocket);
    QString ErrorString() const { return m_server.errorString(); }

Q_SIGNALS:
    // Files handed over by a later start; relative names are from strWorkDir.
    void FilesHanded(const QString &strWorkDir, const QStringList &listFiles);

private:
    void OnConnection();
    QLocalServer m_server;
    QString m_strSocket;
};
