// The file layer: regular files read to their end, others refused without blocking; saves that never
// damage the old file; fixed-name outputs that never write through a link.
#include "RunAsNobody.h"
#include "base/FileBytes.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Calls the FileBytes functions on real files, links, pipes, sockets and folders, and checks the
// result, the error text and what is left on disk. Each row works in a temporary folder of its
// own, which init creates and cleanup deletes, so a listing of that folder shows leftovers of the
// one call under test. SaveFileSafely is expected to follow a link to its target, ReplaceFile to
// put a new file in the link's place.
class TestFileBytes : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir *m_pDir = nullptr;
    QString Path(const QString &strName) const { return m_pDir->filePath(strName); }
    // A failing check in here returns only from this helper: the test counts as failed, but its
    // caller goes on. The file is flushed and closed when the local QFile is destroyed.
    static void Write(const QString &strPath, const QByteArray &data)
    {
        QFile file(strPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(data), data.size());
    }
    // The marker text keeps a file that cannot be opened apart from an empty one in the
    // comparisons.
    static QByteArray Read(const QString &strPath)
    {
        QFile file(strPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    // QDir lists pipes and sockets only with the System flag, and the test that refuses a fifo
    // needs to see it still there.
    QStringList Entries() const
    {
        return QDir(m_pDir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    }

private Q_SLOTS:
    void init()
    {
        m_pDir = new QTemporaryDir;
        QVERIFY(m_pDir->isValid());
    }
    void cleanup()
    {
        delete m_pDir;
        m_pDir = nullptr;
    }

    void nonRegularFilesAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("folder") << "folder";
        QTest::newRow("socket") << "socket";
        QTest::newRow("device") << "device";
        QTest::newRow("missing") << "missing";
    }
    void nonRegularFilesAreRefused()
    {
        QFETCH(QString, kind);
        QString strPath = Path(QStringLiteral("thing"));
        int nSocket = -1;
        if (kind == QLatin1String("fifo")) {
            // A plain blocking open of a fifo for reading waits until someone opens it for
            // writing. Nobody does here, so such a read would hang the test instead of failing it.
            QCOMPARE(::mkfifo(QFile::encodeName(strPath).constData(), 0600), 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(strPath));
        } else if (kind == QLatin1String("socket")) {
            nSocket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un addr = {};
            addr.sun_family = AF_UNIX;
            const QByteArray name = QFile::encodeName(strPath);
            // The name must be shorter than sun_path, so that the zeroed structure still ends it
            // with a NUL after the copy.
            if (size_t(name.size()) >= sizeof addr.sun_path)
                QSKIP("temporary folder path too long for a socket name");
            memcpy(addr.sun_path, name.constData(), size_t(name.size()));
            QCOMPARE(::bind(nSocket, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
        } else if (kind == QLatin1String("device")) {
            // This device delivers zeros without end, so reading it to its end would not return.
            // The kind "missing" has no branch: its path is simply not created.
            strPath = QStringLiteral("/dev/zero");
        }
        // The buffer starts with known text to show that a refused read leaves the caller's data
        // as it was.
        QByteArray data("untouched");
        QString strError;
        QVERIFY(!FileBytes::ReadRegularFile(strPath, &data, &strError));
        QCOMPARE(data, QByteArray("untouched"));
        QVERIFY2(strError.startsWith(strPath + QLatin1String(": ")), qPrintable(strError));
        if (nSocket >= 0)
            ::close(nSocket);
    }

    void procFilesAreReadToTheirEnd()
    {
        QByteArray data;
        QString strError;
        // The size is reported as 0 although the file has content, so a reader that trusts the
        // size would return nothing.
        QCOMPARE(QFileInfo(QStringLiteral("/proc/self/status")).size(), 0);
        QVERIFY2(FileBytes::ReadRegularFile(QStringLiteral("/proc/self/status"), &data, &strError),
                 qPrintable(strError));
        QVERIFY(data.startsWith("Name:"));
    }

    void saveKeepsModeAndLinks()
    {
        const QString strTarget = Path(QStringLiteral("target.html"));
        Write(strTarget, "old");
        QVERIFY(QFile::setPermissions(strTarget,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup));
        QVERIFY(QFile::link(strTarget, Path(QStringLiteral("link.html"))));
        QString strError;
        // The length is given because a literal alone would end at its NUL: 3 letters, the NUL and
        // 5 letters make 9 bytes.
        QVERIFY2(FileBytes::SaveFileSafely(Path(QStringLiteral("link.html")), QByteArray("new\0bytes", 9), &strError),
                 qPrintable(strError));
        QVERIFY(QFileInfo(Path(QStringLiteral("link.html"))).isSymLink());
        QCOMPARE(Read(strTarget), QByteArray("new\0bytes", 9));
        // The mask 0x7077 leaves out the user digit, which Qt fills in for the current user beside
        // the owner digit. What remains must be exactly the mode set above: all rights for the
        // owner, read for the group, nothing for others.
        QCOMPARE(QFileInfo(strTarget).permissions() & QFile::Permissions::fromInt(0x7077),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup);
        QCOMPARE(Entries(), QStringList({"link.html", "target.html"}));
    }

    void saveOntoAFolderIsRefused()
    {
        QVERIFY(QDir().mkdir(Path(QStringLiteral("page.html"))));
        QString strError;
        QVERIFY(!FileBytes::SaveFileSafely(Path(QStringLiteral("page.html")), "x", &strError));
        QVERIFY(strError.startsWith(Path(QStringLiteral("page.html"))));
        QVERIFY(QFileInfo(Path(QStringLiteral("page.html"))).isDir());
    }

    // A fixed-name output: a planted link is replaced by the file, its target keeps its bytes.
    void replaceNeverWritesThroughALink()
    {
        QVERIFY(QDir().mkdir(Path(QStringLiteral("site"))));
        Write(Path(QStringLiteral("victim")), "victim bytes");
        // A relative link target counts from the folder the link is in, so this one leads from
        // site up to the victim file.
        QVERIFY(QFile::link(QStringLiteral("../victim"), Path(QStringLiteral("site/tempFile.html"))));
        QString strError;
        QVERIFY2(FileBytes::ReplaceFile(Path(QStringLiteral("site/tempFile.html")), "preview", &strError),
                 qPrintable(strError));
        QCOMPARE(Read(Path(QStringLiteral("victim"))), QByteArray("victim bytes"));
        QVERIFY(!QFileInfo(Path(QStringLiteral("site/tempFile.html"))).isSymLink());
        QCOMPARE(Read(Path(QStringLiteral("site/tempFile.html"))), QByteArray("preview"));
        QCOMPARE(QDir(Path(QStringLiteral("site"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"tempFile.html"}));
    }

    void replaceRefusesFoldersAndPipes_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("folder") << false;
        QTest::newRow("fifo") << true;
    }
    void replaceRefusesFoldersAndPipes()
    {
        QFETCH(bool, fifo);
        const QString strPath = Path(QStringLiteral("tempFile.html"));
        if (fifo)
            QCOMPARE(::mkfifo(QFile::encodeName(strPath).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkdir(strPath));
        QString strError;
        QVERIFY(!FileBytes::ReplaceFile(strPath, "preview", &strError));
        QVERIFY(strError.startsWith(strPath + QLatin1String(": ")));
        QCOMPARE(Entries(), QStringList({"tempFile.html"}));
        // Together with the listing this shows that the old entry was not swapped for something
        // else: a folder is still a folder, and the fifo did not turn into one.
        QCOMPARE(QFileInfo(strPath).isDir(), !fifo);
    }

    // A folder the user cannot write: the preview copy is refused with the reason, nothing changes.
    void replaceInAReadOnlyFolder()
    {
        QVERIFY(QDir().mkdir(Path(QStringLiteral("ro"))));
        Write(Path(QStringLiteral("ro/index.html")), "page");
        // QTemporaryDir makes its folder for the owner alone. Without search permission for others
        // the call would fail at this level and not at the read-only folder inside.
        QVERIFY(QFile::setPermissions(m_pDir->path(), QFile::Permissions::fromInt(0x7755)));
        QVERIFY(QFile::setPermissions(Path(QStringLiteral("ro")), QFile::Permissions::fromInt(0x5555)));
        QString strError;
        bool bWritten;
        {
            CRunAsNobody nobody;
            if (!nobody.Effective())
                QSKIP("running as root and the privileges could not be dropped: permissions would not count");
            bWritten = FileBytes::ReplaceFile(Path(QStringLiteral("ro/tempFile.html")), "preview", &strError);
        }
        // The folder is made writable before any check can return early, so that cleanup is able
        // to delete what is in it.
        QVERIFY(QFile::setPermissions(Path(QStringLiteral("ro")), QFile::Permissions::fromInt(0x7755)));
        QVERIFY(!bWritten);
        QVERIFY2(strError.startsWith(Path(QStringLiteral("ro/tempFile.html")) + QLatin1String(": ")),
                 qPrintable(strError));
        QVERIFY2(strError.contains(QLatin1String("ermission denied")), qPrintable(strError));
        QCOMPARE(QDir(Path(QStringLiteral("ro"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"index.html"}));
        QCOMPARE(Read(Path(QStringLiteral("ro/index.html"))), QByteArray("page"));
    }

    void replaceGivesNewFilesTheUsualMode()
    {
        // The umask belongs to the whole process, so the old one is put back before the first
        // check. With 022 the usual 0666 becomes 0644; a file left with the private mode 0600 of a
        // temporary file would fail the comparison.
        const mode_t nOld = ::umask(022);
        QString strError;
        const bool bOk = FileBytes::ReplaceFile(Path(QStringLiteral("tempFile.html")), "x", &strError);
        ::umask(nOld);
        QVERIFY2(bOk, qPrintable(strError));
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(Path(QStringLiteral("tempFile.html"))).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0644);
    }
};

QTEST_GUILESS_MAIN(TestFileBytes)
#include "tst_filebytes.moc"
