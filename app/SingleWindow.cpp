/*
 * Passes the files of a second start to the program that already listens on the display's socket.
 * SocketPath gives both sides the same name; HandOver sends one message and waits for a one-byte
 * answer, while Listen makes the receiving end and OnConnection checks the sender, reads the
 * message, answers and emits FilesHanded. The two sides must agree on the greeting, the field
 * order and the answer byte. HandOver blocks, with a time limit on its waits; the receiving side
 * works on signals.
 */
#include "app/SingleWindow.h"

#include <QDataStream>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

#include <sys/socket.h>
#include <unistd.h>

namespace {
const QString kGreeting = QStringLiteral("tarnbeck-open-1");
constexpr int kTimeoutMs = 5000;
// The answer of a program that took the files.
constexpr char kTaken = 'Y';

// The kernel gives the user id of the process at the other end; if it cannot be read, the answer
// is no.
bool FromThisUser(const QLocalSocket &socket)
{
    struct ucred peer = {};
    socklen_t nLength = sizeof(peer);
    return ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &nLength) == 0 &&
           peer.uid == ::getuid();
}

// A name for the display that fits a file name.
QString DisplayKey(const QString &strPlatform)
{
    QByteArray display;
    if (strPlatform == QLatin1String("xcb"))
        display = qgetenv("DISPLAY");
    else if (strPlatform.startsWith(QLatin1String("wayland")))
        display = qgetenv("WAYLAND_DISPLAY");
    // Other platforms leave display empty, which gives an empty key and so no socket path. A
    // display of :0 becomes _0.
    QString strKey;
    for (const char c : display)
        strKey += QChar::isLetterOrNumber(uchar(c)) || c == '.' || c == '-' ? QChar::fromLatin1(c) : QLatin1Char('_');
    return strKey;
}
} // namespace

CSingleWindow::CSingleWindow(QObject *pParent) : QObject(pParent)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &CSingleWindow::OnConnection);
}

CSingleWindow::~CSingleWindow()
{
    m_server.close();
}

QString CSingleWindow::SocketPath(const QString &strPlatform)
{
    const QString strKey = DisplayKey(strPlatform);
    if (strKey.isEmpty())
        return QString();
    // The runtime folder is the user's own (mode 0700), made by the session or by Qt.
    const QString strRuntime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (strRuntime.isEmpty())
        return QString();
    return strRuntime + QStringLiteral("/tarnbeck-%1-%2.socket").arg(strPlatform.left(7), strKey);
}

bool CSingleWindow::HandOver(const QString &strSocket, const QString &strWorkDir, const QStringList &listFiles)
{
    QLocalSocket socket;
    socket.connectToServer(strSocket);
    if (!socket.waitForConnected(kTimeoutMs))
        return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << kGreeting << strWorkDir << listFiles;
    QDataStream framed(&socket);
    // Writing the message as one byte array puts its length in front, by which the receiver knows
    // when it has arrived whole.
    framed << message;
    if (!socket.waitForBytesWritten(kTimeoutMs))
        return false;
    // The running program answers once the files are in its hands (it opens them after that).
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(kTimeoutMs))
            return false;
    char cAnswer = 0;
    return socket.getChar(&cAnswer) && cAnswer == kTaken;
}

bool CSingleWindow::Listen(const QString &strSocket)
{
    m_strSocket = strSocket;
    if (m_server.listen(strSocket))
        return true;
    // A socket left by a program that ended without closing it: nobody answers on it.
    QLocalSocket probe;
    probe.connectToServer(strSocket);
    if (probe.waitForConnected(kTimeoutMs))
        return false;
    // Comes after the probe found nobody; removing the socket earlier would cut off a program that
    // is still listening.
    QLocalServer::removeServer(strSocket);
    return m_server.listen(strSocket);
}

void CSingleWindow::OnConnection()
{
    while (QLocalSocket *pSocket = m_server.nextPendingConnection()) {
        connect(pSocket, &QLocalSocket::disconnected, pSocket, &QObject::deleteLater);
        if (!FromThisUser(*pSocket)) {
            pSocket->abort();
            continue;
        }
        connect(pSocket, &QLocalSocket::readyRead, this, [this, pSocket]() {
            // One framed message: its length, then greeting, folder and files.
            QDataStream in(pSocket);
            in.startTransaction();
            QByteArray message;
            in >> message;
            // A message that has arrived in part is rolled back, and the next readyRead reads it
            // again from the length.
            if (!in.commitTransaction())
                return;
            QDataStream fields(message);
            QString strGreeting, strWorkDir;
            QStringList listFiles;
            fields >> strGreeting >> strWorkDir >> listFiles;
            if (fields.status() != QDataStream::Ok || strGreeting != kGreeting) {
                pSocket->abort();
                return;
            }
            // Answers before the signal, so the sender is not kept waiting while the files open.
            // The abort above sends no answer, and HandOver then returns false.
            pSocket->putChar(kTaken);
            pSocket->flush();
            pSocket->disconnectFromServer();
            Q_EMIT FilesHanded(strWorkDir, listFiles);
        });
    }
}
