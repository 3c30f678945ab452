// The recovery folder without windows: entries keep every byte and every field, files and folders
// are private, a running program's session is never claimed while a dead one's is, and broken or
// half-written files in a session are passed over.
#include "base/RecoveryService.h"
#include "base/RecoveryStore.h"
#include "base/RecoveryWriter.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// lstat judges a symlink itself, not its target. The mask 07777 keeps the set-id and sticky bits,
// so a comparison with 0700 fails if one is set. A missing path gives -1, which equals no mode.
int ModeOf(const QString &strPath)
{
    struct stat st;
    return ::lstat(QFile::encodeName(strPath).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Call after BeginSession, because the entry takes its folder from the store. Every call asks for
// a new id, so two calls describe two copies, while reusing one returned entry rewrites the same
// copy. m_nSize stays unset here; readers get it from the stored entry.
CRecoveryEntry EntryIn(CRecoveryStore &store, const QString &strPath = QStringLiteral("/tmp/page.html"))
{
    CRecoveryEntry entry;
    entry.m_strSessionDir = store.SessionDir();
    entry.m_strId = store.NewEntryId();
    entry.m_strPath = strPath;
    entry.m_strTitle = QStringLiteral("page.html");
    entry.m_strKind = QStringLiteral("HTML");
    entry.m_time = QDateTime::currentDateTimeUtc();
    return entry;
}

// Puts bytes on disk without going through the store, to plant broken files and lock files. A
// failed check returns from this helper alone: the test is marked failed, but its caller runs on.
void WriteRaw(const QString &strPath, const QByteArray &data)
{
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}
} // namespace

// The tests play a crashed program in two ways: a forked child that exits without cleaning up, or
// a store that goes out of scope without EndSession, which lets go of its lock and leaves the
// folder behind.
class TestRecoveryStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Assigning a new directory deletes the previous test's one with its contents, so no
        // session carries over between tests or data rows.
        m_pDir = std::make_unique<QTemporaryDir>();
        // Neither level exists yet, so BeginSession has to create the whole path.
        m_strRoot = m_pDir->filePath(QStringLiteral("data/recovery"));
    }

    void defaultRootIsInTheStateFolder()
    {
        const QByteArray oldState = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_pDir->path()));
        const QString strRoot = CRecoveryStore::DefaultRoot();
        // Restored before the comparison, since a failing QCOMPARE returns at once and would leave
        // the changed variable to later tests.
        qputenv("XDG_STATE_HOME", oldState);
        QCOMPARE(strRoot,
                 m_pDir->path() + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral("/recovery"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("strPath");
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        QTest::newRow("every byte value") << all << QStringLiteral("/home/u/site/index.html");
        // The length is given because a QByteArray built from a bare literal stops at the first
        // NUL and would hold just "a".
        QTest::newRow("NUL bytes") << QByteArray("a\0b\0\0", 5) << QStringLiteral("/tmp/nul.html");
        QTest::newRow("CR line ends only") << QByteArray("one\rtwo\r") << QStringLiteral("/tmp/cr.txt");
        QTest::newRow("empty, untitled") << QByteArray() << QString();
        // The entry file is made of name=value lines with percent escapes, so this path has an
        // equals sign, a line break and a literal %41. Stored unescaped, the break would split the
        // line and %41 would come back as "A".
        QTest::newRow("odd path") << QByteArray("x") << QStringLiteral("/tmp/a=b\nc %41 \u00e9.html");
    }

    void roundTrip()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, strPath);
        CRecoveryStore store(m_strRoot);
        QVERIFY(store.BeginSession());
        const CRecoveryEntry entry = EntryIn(store, strPath);
        QVERIFY(CRecoveryStore::WriteEntry(entry, data));

        const QList<CRecoveryEntry> list = CRecoveryStore::ReadEntries(store.SessionDir());
        QCOMPARE(list.size(), 1);
        const CRecoveryEntry &read = list.first();
        QCOMPARE(read.m_strId, entry.m_strId);
        QCOMPARE(read.m_strPath, strPath);
        QCOMPARE(read.m_strTitle, entry.m_strTitle);
        QCOMPARE(read.m_strKind, entry.m_strKind);
        // Equal only if the stored time keeps its milliseconds.
        QCOMPARE(read.m_time, entry.m_time);
        QCOMPARE(read.m_nSize, qint64(data.size()));
        QByteArray back;
        QVERIFY(CRecoveryStore::ReadData(read, &back));
        QCOMPARE(back, data);
    }

    void rewriteKeepsOneCopyAndModesArePrivate()
    {
        // A wide umask must not widen the files.
        const mode_t nOldMask = ::umask(0);
        CRecoveryStore store(m_strRoot);
        QVERIFY(store.BeginSession());
        const CRecoveryEntry entry = EntryIn(store);
        QVERIFY(CRecoveryStore::WriteEntry(entry, "first"));
        // Same entry, same id: the second write must replace the first and leave no old data file
        // behind.
        QVERIFY(CRecoveryStore::WriteEntry(entry, "second"));
        ::umask(nOldMask);

        QCOMPARE(ModeOf(m_strRoot), 0700);
        QCOMPARE(ModeOf(store.SessionDir()), 0700);
        // Hidden files are listed too, because temporary files start with a dot and a leftover one
        // must raise the count.
        const QStringList listFiles = QDir(store.SessionDir()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(listFiles.size(), 2); // the entry and one data file
        for (const QString &strName : listFiles)
            QCOMPARE(ModeOf(store.SessionDir() + QLatin1Char('/') + strName), 0600);
        QByteArray back;
        QVERIFY(CRecoveryStore::ReadData(CRecoveryStore::ReadEntries(store.SessionDir()).value(0), &back));
        QCOMPARE(back, QByteArray("second"));

        CRecoveryStore::RemoveEntry(store.SessionDir(), entry.m_strId);
        QVERIFY(QDir(store.SessionDir()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        // Taken before EndSession, as the path is still needed to check that the folder has gone.
        const QString strDir = store.SessionDir();
        store.EndSession();
        QVERIFY(!QFileInfo::exists(strDir));
        // An empty root also shows that the lock file, which lies beside the session folder and
        // not in it, was removed.
        QVERIFY(QDir(m_strRoot).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }

    void wideRootFolderIsMadePrivate()
    {
        QVERIFY(QDir().mkpath(m_strRoot));
        // This is mode 0705: others may list and enter the folder. BeginSession must tighten an
        // existing root to 0700, not just create new ones privately.
        QVERIFY(QFile::setPermissions(m_strRoot, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                     QFileDevice::ExeOther));
        CRecoveryStore store(m_strRoot);
        QVERIFY(store.BeginSession());
        QCOMPARE(ModeOf(m_strRoot), 0700);
    }

    void liveSessionIsNotClaimed()
    {
        CRecoveryStore running(m_strRoot);
        QVERIFY(running.BeginSession());
        QVERIFY(CRecoveryStore::WriteEntry(EntryIn(running), "text"));
        // Both stores live in one process, so the process id cannot tell them apart. The second
        // has a session as well, and must claim neither its own nor the first one's.
        CRecoveryStore other(m_strRoot);
        QVERIFY(other.BeginSession());
        QVERIFY(other.ClaimStaleSessions().isEmpty());
        QVERIFY(QFileInfo::exists(running.SessionDir()));
    }

    void sessionOfDeadProcessIsClaimed()
    {
        // A child process writes a copy and dies without ending its session.
        const pid_t pid = ::fork();
        QVERIFY(pid >= 0);
        if (pid == 0) {
            CRecoveryStore crashed(m_strRoot);
            // The child reports through its exit status, because a failing check macro would
            // return into a second copy of the test runner. Leaving by _exit skips destructors, so
            // the store gets no chance to tidy up.
            const bool bOk = crashed.BeginSession() && CRecoveryStore::WriteEntry(EntryIn(crashed), "lost text");
            ::_exit(bOk ? 0 : 1);
        }
        int nStatus = 0;
        // Waiting makes sure the child is gone and its copy complete before anything is claimed.
        QCOMPARE(::waitpid(pid, &nStatus, 0), pid);
        QVERIFY(WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0);

        CRecoveryStore store(m_strRoot);
        QVERIFY(store.BeginSession());
        const QStringList listStale = store.ClaimStaleSessions();
        QCOMPARE(listStale.size(), 1);
        const QList<CRecoveryEntry> list = CRecoveryStore::ReadEntries(listStale.first());
        QCOMPARE(list.size(), 1);
        QByteArray back;
        QVERIFY(CRecoveryStore::ReadData(list.first(), &back));
        QCOMPARE(back, QByteArray("lost text"));
        // Claimed, it is not offered to another program at the same time.
        CRecoveryStore another(m_strRoot);
        // This store never began a session; claiming works without one.
        QVERIFY(another.ClaimStaleSessions().isEmpty());

        // Kept for later, it is offered again; emptied, it goes.
        store.ReleaseClaims();
        QCOMPARE(another.ClaimStaleSessions(), listStale);
        CRecoveryStore::RemoveEntry(listStale.first(), list.first().m_strId);
        another.ReleaseClaims();
        // With its last entry removed, the claimed folder is deleted by ReleaseClaims rather than
        // left for another start.
        QVERIFY(!QFileInfo::exists(listStale.first()));
    }

    void deadSessionWithThisProcessIdIsClaimed()
    {
        // A program that died with the process id this one has now left its lock, unheld.
        QString strDir;
        {
            CRecoveryStore crashed(m_strRoot);
            QVERIFY(crashed.BeginSession());
            strDir = crashed.SessionDir();
            QVERIFY(CRecoveryStore::WriteEntry(EntryIn(crashed), "text"));
        }
        // The lock file is named after the session folder plus ".lock" and gives process id,
        // program name and host name. All three are this process's own, so judging by them would
        // take the dead session for a running one.
        WriteRaw(strDir + QStringLiteral(".lock"),
                 QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                     QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' +
                     QSysInfo::machineHostName().toUtf8() + '\n');
        CRecoveryStore store(m_strRoot);
        QVERIFY(store.BeginSession());
        QCOMPARE(store.ClaimStaleSessions(), QStringList{strDir});
    }

    void brokenFilesArePassedOver_data()
    {
        QTest::addColumn<QString>("strName");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("half-written temporary entry") << QStringLiteral(".d1_2_3.meta.Ab12Cd") << QByteArray("tarnb");
        QTest::newRow("temporary data file") << QStringLiteral(".d1_2_3.x.data.Zx9yQw") << QByteArray("bytes");
        QTest::newRow("data without entry") << QStringLiteral("d9_9_9.ab.data") << QByteArray("bytes");
        QTest::newRow("garbage entry") << QStringLiteral("d7_7_7.meta") << QByteArray("\x01\xff\0garbage", 10);
        QTest::newRow("header only") << QStringLiteral("d7_7_8.meta") << QByteArray("tarnbeck-recovery 1\n");
        QTest::newRow("bad size") << QStringLiteral("d7_7_9.meta")
                                  << QByteArray("tarnbeck-recovery 1\nid=d7_7_9\npath=\ntitle=t\nkind=HTML\n"
                                                "time=2026-01-01T00:00:00.000Z\nsize=-5\ndata=d7_7_9.a.data\n");
        // %2F decodes to a slash, so the data name becomes "../secret". An entry must not lead a
        // reader out of its session folder.
        QTest::newRow("data outside the folder")
            << QStringLiteral("d7_8_0.meta")
            << QByteArray("tarnbeck-recovery 1\nid=d7_8_0\npath=\ntitle=t\nkind=HTML\n"
                          "time=2026-01-01T00:00:00.000Z\nsize=4\ndata=..%2Fsecret\n");
        // The file is named d7_8_1 but claims id d1_2_3. The test writes d1_2_3.a.data with five
        // bytes, matching size=5, so the mismatched id is what must rule the entry out.
        QTest::newRow("id of another file")
            << QStringLiteral("d7_8_1.meta")
            << QByteArray("tarnbeck-recovery 1\nid=d1_2_3\npath=\ntitle=t\nkind=HTML\n"
                          "time=2026-01-01T00:00:00.000Z\nsize=5\ndata=d1_2_3.a.data\n");
    }

    void brokenFilesArePassedOver()
    {
        QFETCH(QString, strName);
        QFETCH(QByteArray, content);
        {
            CRecoveryStore crashed(m_strRoot);
            QVERIFY(crashed.BeginSession());
            QVERIFY(CRecoveryStore::WriteEntry(EntryIn(crashed), "good"));
            WriteRaw(crashed.SessionDir() + QLatin1Char('/') + strName, content);
            WriteRaw(crashed.SessionDir() + QStringLiteral("/d1_2_3.a.data"), "bytes");
        } // its lock is let go with the folder left: as after a crash
        CRecoveryStore store(m_strRoot);
        const QStringList listStale = store.ClaimStaleSessions();
        QCOMPARE(listStale.size(), 1);
        const QList<CRecoveryEntry> list = CRecoveryStore::ReadEntries(listStale.first());
        QCOMPARE(list.size(), 1);
        // Four bytes is the length of "good", so the surviving entry is the one written properly.
        QCOMPARE(list.first().m_nSize, qint64(4));
    }

    void sessionWithoutEntriesIsRemoved()
    {
        QString strDir;
        {
            CRecoveryStore crashed(m_strRoot);
            QVERIFY(crashed.BeginSession());
            strDir = crashed.SessionDir();
            WriteRaw(strDir + QStringLiteral("/.d1_2_3.meta.Ab12Cd"), "half");
        }
        CRecoveryStore store(m_strRoot);
        // A temporary file does not count as an entry. The claim finds nothing to offer and
        // deletes the folder itself, without waiting for ReleaseClaims.
        QVERIFY(store.ClaimStaleSessions().isEmpty());
        QVERIFY(!QFileInfo::exists(strDir));
    }

    // The wait is the smaller of 1000 less nRested and 5000 less nWaited, never below 0. For 100
    // and 3000 that is min(900, 2000) = 900; for 100 and 4500 it is min(900, 500) = 500, so steady
    // typing cannot put a copy off for ever.
    void copyWaitsForRestOrLongestWait_data()
    {
        QTest::addColumn<qint64>("nRested");
        QTest::addColumn<qint64>("nWaited");
        QTest::addColumn<int>("nWait");
        QTest::newRow("just changed") << qint64(0) << qint64(0) << 1000;
        QTest::newRow("typing on") << qint64(100) << qint64(3000) << 900;
        QTest::newRow("paused, not long enough") << qint64(999) << qint64(2000) << 1;
        QTest::newRow("rested") << qint64(1000) << qint64(1000) << 0;
        QTest::newRow("typing near the longest wait") << qint64(100) << qint64(4500) << 500;
        QTest::newRow("typing past the longest wait") << qint64(100) << qint64(5000) << 0;
    }

    void copyWaitsForRestOrLongestWait()
    {
        QFETCH(qint64, nRested);
        QFETCH(qint64, nWaited);
        QFETCH(int, nWait);
        // Zeros bring back the built-in delays, which the expected values rely on.
        CRecoveryService::SetDelays(0, 0);
        QCOMPARE(CRecoveryService::WaitBeforeCopy(nRested, nWaited), nWait);
    }

    void writerKeepsOrderAndLatestCopy()
    {
        CRecoveryStore store(m_strRoot);
        QVERIFY(store.BeginSession());
        const CRecoveryEntry entry = EntryIn(store);
        const CRecoveryEntry other = EntryIn(store);
        CRecoveryWriter writer;
        for (int i = 0; i < 50; ++i)
            writer.Write(entry, QByteArray::number(i));
        writer.Write(other, "other");
        // Queued after the write of the same entry. Were the two carried out in the other order,
        // this copy would survive and the list would hold two.
        writer.Remove(store.SessionDir(), other.m_strId);
        // Queued work must be finished before the error and the folder are looked at.
        writer.Flush();
        QVERIFY(writer.LastError().isEmpty());
        const QList<CRecoveryEntry> list = CRecoveryStore::ReadEntries(store.SessionDir());
        QCOMPARE(list.size(), 1);
        QByteArray back;
        QVERIFY(CRecoveryStore::ReadData(list.first(), &back));
        QCOMPARE(back, QByteArray("49"));
    }

private:
    // Owns the temporary folder on disk; m_strRoot points into it and is valid until the next
    // init.
    std::unique_ptr<QTemporaryDir> m_pDir;
    QString m_strRoot;
};

// No window system is needed: a QCoreApplication supplies the application name, path and process
// id used above.
QTEST_GUILESS_MAIN(TestRecoveryStore)
#include "tst_recoverystore.moc"
