// The settings store: names without regard to case, typed values with the reader's default, damaged
// files, hand-written texts, and the recent lists kept in it.
#include "base/ProfileStore.h"
#include "base/RecentFileList.h"
#include "RunAsNobody.h"
#include "tests/support/SmallDisk.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QSettings>
#include <QTest>

#include <memory>
#include <optional>

// Runs the settings store and the recent lists against a real file in a temporary folder that is
// new for each test row. The round trips fill a store in an inner block, let it go out of scope
// and read the same path through a second CProfileStore, so the values compared have been through
// the file. Damaged and hand-written texts go into the file with WriteRaw, past the store. In the
// round trips the defaults passed to the readers differ from the stored values, so a fallback
// cannot look like a successful read.
class TestProfileStore : public QObject
{
    Q_OBJECT
private:
    // Owned by the fixture: Qt Test calls init() and cleanup() around each data row, and deleting
    // the object removes the folder with all it holds, so no row sees another's file.
    QTemporaryDir *m_pDir = nullptr;
    // The Kestrelon subfolder does not exist after init(). A test that writes through the store
    // without WriteRaw therefore also needs the store to create the folder.
    QString StorePath() const { return m_pDir->filePath(QStringLiteral("Kestrelon/Tarnbeck.conf")); }
    // Puts the bytes into the file exactly as given, with no quoting or escaping, after making the
    // folder. Callers do this before they create the CProfileStore that reads the file.
    void WriteRaw(const QByteArray &data)
    {
        QDir().mkpath(QFileInfo(StorePath()).absolutePath());
        QFile file(StorePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(data), data.size());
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

    // The rows differ in the section only, in the key only, and in both with blanks in the section
    // name.
    void namesMatchWithoutCase_data()
    {
        QTest::addColumn<QString>("writeSection");
        QTest::addColumn<QString>("writeKey");
        QTest::addColumn<QString>("readSection");
        QTest::addColumn<QString>("readKey");
        QTest::newRow("Startup written, StartUp read") << "Startup"
                                                       << "FilesOpen"
                                                       << "StartUp"
                                                       << "FilesOpen";
        QTest::newRow("key case differs") << "Settings"
                                          << "SyntaxFileSize"
                                          << "settings"
                                          << "SYNTAXFILESIZE";
        QTest::newRow("section with blanks") << "Recent Project List"
                                             << "Project1"
                                             << "recent project list"
                                             << "project1";
    }
    // Checks the match twice: within one store, where the change has to be visible before any
    // saving, and after reopening. The default 4 is never written, so reading 3 or 2 proves that
    // the entry was found.
    void namesMatchWithoutCase()
    {
        QFETCH(QString, writeSection);
        QFETCH(QString, writeKey);
        QFETCH(QString, readSection);
        QFETCH(QString, readKey);
        {
            CProfileStore store(StorePath());
            store.WriteProfileInt(writeSection, writeKey, 3);
            // Seen at once in the same run, under either spelling.
            QCOMPARE(store.GetProfileInt(readSection, readKey, 4), 3);
            // A write under the other spelling replaces the same value.
            store.WriteProfileInt(readSection, readKey, 2);
            QCOMPARE(store.GetProfileInt(writeSection, writeKey, 4), 2);
        }
        // The first store is gone by now and Sync() was not called, so the value 2 has to have
        // reached the file by the time that store was destroyed.
        CProfileStore store(StorePath());
        QCOMPARE(store.GetProfileInt(readSection, readKey, 4), 2);
        // Reads the file with plain QSettings, past the store's own name matching. Two spellings
        // kept as separate entries would give two keys here, even if the store itself hid that.
        QSettings raw(StorePath(), QSettings::IniFormat);
        QCOMPARE(raw.allKeys().size(), 1);
    }

    // No file exists in this test, so the store has to open on a missing path and still answer.
    // Without a default argument a text comes back empty.
    void absentKeysGiveTheReadersDefault()
    {
        CProfileStore store(StorePath());
        QCOMPARE(store.GetProfileInt(QStringLiteral("StartUp"), QStringLiteral("FilesOpen"), 4), 4);
        QCOMPARE(store.GetProfileString(QStringLiteral("Startup"), QStringLiteral("FilesOnExit"), QStringLiteral("no")),
                 QStringLiteral("no"));
        QCOMPARE(store.GetProfileString(QStringLiteral("Settings"), QStringLiteral("w1")), QString());
    }

    // Numbers and texts share one section, and each has to come back through its own getter after
    // reopening. The section is also read once as StartUp, though it is written as Startup.
    void intAndTextKeysSideBySide()
    {
        {
            CProfileStore store(StorePath());
            store.WriteProfileInt(QStringLiteral("Startup"), QStringLiteral("FilesOpen"), 3);
            store.WriteProfileString(QStringLiteral("Startup"), QStringLiteral("FilesOnExit"), QStringLiteral("yes"));
            store.WriteProfileString(QStringLiteral("Startup"), QStringLiteral("FontFace"),
                                     QStringLiteral("DejaVu Sans Mono"));
            store.WriteProfileInt(QStringLiteral("Startup"), QStringLiteral("FontSize"), 280);
        }
        CProfileStore store(StorePath());
        QCOMPARE(store.GetProfileInt(QStringLiteral("StartUp"), QStringLiteral("FilesOpen"), 4), 3);
        QCOMPARE(store.GetProfileString(QStringLiteral("Startup"), QStringLiteral("FilesOnExit"), QStringLiteral("no")),
                 QStringLiteral("yes"));
        QCOMPARE(store.GetProfileString(QStringLiteral("Startup"), QStringLiteral("FontFace")),
                 QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(store.GetProfileInt(QStringLiteral("Startup"), QStringLiteral("FontSize"), 200), 280);
    }

    // Each line is read twice, as text and as a number. The number column holds 77, the reader's
    // default, wherever the text is not a whole number that fits in an int.
    void handWrittenValues_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        // QSettings takes unquoted commas in an INI file as list separators. This row wants the
        // ten numbers back as one text, just as the quoted row does.
        QTest::newRow("unquoted placement")
            << QByteArray("WindowPos=0,1,-1,-1,-1,-1,10,10,500,400") << "0,1,-1,-1,-1,-1,10,10,500,400" << 77;
        QTest::newRow("quoted placement")
            << QByteArray("WindowPos=\"0,3,-1,-1,-1,-1,1,2,3,4\"") << "0,3,-1,-1,-1,-1,1,2,3,4" << 77;
        QTest::newRow("unquoted colour") << QByteArray("WindowPos=255,0,128") << "255,0,128" << 77;
        QTest::newRow("number with blanks") << QByteArray("WindowPos= 12 ") << "12" << 12;
        // 99999999999 is above 2147483647, so the reader's default is expected, not a clipped or
        // wrapped number; the text stays readable in full.
        QTest::newRow("number too big for 32 bits") << QByteArray("WindowPos=99999999999") << "99999999999" << 77;
        QTest::newRow("text where a number is read") << QByteArray("WindowPos=yes") << "yes" << 77;
        // A key that is present but empty differs by type: as text it gives the empty value and
        // not "dflt", as a number it gives the default 77.
        QTest::newRow("empty") << QByteArray("WindowPos=") << "" << 77;
    }
    void handWrittenValues()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, text);
        QFETCH(int, number);
        WriteRaw("[Settings]\n" + line + "\n");
        CProfileStore store(StorePath());
        QCOMPARE(
            store.GetProfileString(QStringLiteral("Settings"), QStringLiteral("WindowPos"), QStringLiteral("dflt")),
            text);
        QCOMPARE(store.GetProfileInt(QStringLiteral("Settings"), QStringLiteral("WindowPos"), 77), number);
    }

    // Every row has to leave SyntaxFileSize without a usable number, because the test expects the
    // default for it in all of them. A new row must keep to that.
    void damagedFilesGiveDefaults_data()
    {
        QTest::addColumn<QByteArray>("content");
        QByteArray binary(4096, '\0');
        // The fixed seed yields the same 4096 bytes on every run, so a failure can be repeated.
        QRandomGenerator gen(20240601);
        for (char &c : binary)
            c = char(gen.bounded(256));
        QTest::newRow("random bytes") << binary;
        QTest::newRow("zero bytes") << QByteArray(300, '\0');
        QTest::newRow("cut short") << QByteArray("[Settings]\nSyntaxFileSi");
        QTest::newRow("broken section") << QByteArray("[Settings\nSyntaxColoringOn=1\n[Startup]FilesOpen=x\n");
        // These values use the notation in which QSettings stores types other than text. The
        // doubled backslashes put the escapes into the file as characters.
        QTest::newRow("foreign variant") << QByteArray(
            "[Settings]\nSyntaxFileSize=@Variant(\\0\\0\\0\\x13\\0\\0\\0\\x1)\n"
            "SyntaxColoringOn=@ByteArray(\\xff\\xfe)\n");
        QTest::newRow("string list") << QByteArray("[Settings]\nSyntaxFileSize=1, 2\nSyntaxColoringOn=a,b\n");
        // 10 << 20 is 10485760, so the value is that many digits 9: far too big for an int, and
        // followed by a well-formed line.
        QTest::newRow("10 MB value") << QByteArray("[Settings]\nSyntaxFileSize=") + QByteArray(10 << 20, '9') +
                                            "\nSyntaxColoringOn=1\n";
    }
    void damagedFilesGiveDefaults()
    {
        QFETCH(QByteArray, content);
        WriteRaw(content);
        CProfileStore store(StorePath());
        // This key is judged loosely, since some rows hold SyntaxColoringOn=1 in a line that may
        // still be readable after the damage. 0 is the default passed here.
        const int nOn = store.GetProfileInt(QStringLiteral("Settings"), QStringLiteral("SyntaxColoringOn"), 0);
        QVERIFY2(nOn == 0 || nOn == 1 || nOn == -7, qPrintable(QString::number(nOn)));
        QCOMPARE(store.GetProfileInt(QStringLiteral("Settings"), QStringLiteral("SyntaxFileSize"), -7), -7);
        QCOMPARE(store.GetProfileInt(QStringLiteral("StartUp"), QStringLiteral("FilesOpen"), 4), 4);
        // The program can still keep its settings.
        store.WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("SyntaxFileSize"), 10000);
        QVERIFY(store.Sync());
        // Opened while the first store still exists, so the 10000 has to come from what Sync()
        // wrote and not from the saving at destruction.
        CProfileStore again(StorePath());
        QCOMPARE(again.GetProfileInt(QStringLiteral("Settings"), QStringLiteral("SyntaxFileSize"), -7), 10000);
    }

    // A store that cannot be written says so once per run, with the file and the reason, and the
    // file keeps what it held.
    void failedWriteIsReportedOnce_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder is a file") << "file"
                                          << "%1 is not a folder";
        QTest::newRow("read-only folder") << "read-only"
                                          << "its folder is not writable";
        QTest::newRow("unreadable file") << "unreadable"
                                         << "the file is read-only";
        QTest::newRow("full disk") << "full"
                                   << "the disk may be full";
    }
    // Each place makes writing impossible in its own way, then two changes are made and synced.
    // Both Sync() calls have to fail, yet the handler may be called just once, and the old bytes
    // have to survive.
    void failedWriteIsReportedOnce()
    {
        QFETCH(QString, place);
        QFETCH(QString, reason);
        const QString strFolder = m_pDir->filePath(QStringLiteral("Kestrelon"));
        const QByteArray old("[Settings]\nSyntaxFileSize=5\n");
        // Declared at function level so that the small disk is still mounted when the file is read
        // back at the end.
        std::unique_ptr<CSmallDisk> pDisk;
        if (place == QLatin1String("file")) {
            // Nothing can be written there, even by root.
            QFile blocker(strFolder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        } else if (place == QLatin1String("full")) {
            pDisk = std::make_unique<CSmallDisk>(strFolder);
            if (!pDisk->Mounted())
                QSKIP("a 64 KiB tmpfs cannot be mounted here (needs root with mount rights)");
            // The old content goes in before the filler, while there is still room for it.
            WriteRaw(old);
            QFile filler(strFolder + QStringLiteral("/filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            // QFile buffers its writes, so write() can return 4096 although the disk is full. The
            // flush() after each block makes the shortage show and ends the loop.
            while (filler.write(QByteArray(4096, 'f')) == 4096 && filler.flush()) {
            }
        } else {
            WriteRaw(old);
            // QTemporaryDir makes its folder accessible to the owner only. Another user needs at
            // least the right to pass through it to reach the store, hence 0755 in octal terms.
            QVERIFY(QFile::setPermissions(m_pDir->path(), QFile::Permissions::fromInt(0x7755)));
            // In the read-only case the folder loses its write bits. In the unreadable case the
            // folder is open to everyone and the file has no permissions at all, so only the
            // file's own mode stands in the way, and the store must not simply replace it.
            QVERIFY(QFile::setPermissions(
                strFolder, QFile::Permissions::fromInt(place == QLatin1String("read-only") ? 0x5555 : 0x7777)));
            QVERIFY(QFile::setPermissions(
                StorePath(), QFile::Permissions::fromInt(place == QLatin1String("read-only") ? 0x6644 : 0)));
        }
        QStringList reports;
        // The once-per-run state is static and outlives a single store, so it is cleared before
        // the test and again after it. Otherwise an earlier row's report would silence this one.
        CProfileStore::ResetFailureReport();
        CProfileStore::SetFailureHandler([&reports](const QString &strPath, const QString &strReason) {
            reports << strPath + QStringLiteral(": ") + strReason;
        });
        {
            // Permission bits do not hold root back, so these two cases run without its
            // privileges. The store is declared after this guard and is therefore destroyed before
            // it, still under the reduced rights.
            std::optional<CRunAsNobody> nobody;
            if (place == QLatin1String("read-only") || place == QLatin1String("unreadable")) {
                nobody.emplace();
                if (!nobody->Effective())
                    QSKIP("running as root and the privileges could not be dropped: permissions would not count");
            }
            CProfileStore store(StorePath());
            // The file holds 5, but it cannot be read, so the default -7 has to come back.
            if (place == QLatin1String("unreadable"))
                QCOMPARE(store.GetProfileInt(QStringLiteral("Settings"), QStringLiteral("SyntaxFileSize"), -7), -7);
            // 20000 characters need at least five blocks of 4096 bytes, since four hold only
            // 16384, so the value cannot slip into a small remainder of a full disk.
            store.WriteProfileString(QStringLiteral("Settings"), QStringLiteral("Big"),
                                     QString(20000, QLatin1Char('v')));
            QString strError;
            QVERIFY(!store.Sync(&strError));
            QVERIFY2(strError.contains(StorePath()), qPrintable(strError));
            store.WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("SyntaxFileSize"), 20000);
            QVERIFY(!store.Sync());
        }
        // Cleared only after the block, so that a report made while the store is destroyed would
        // be counted too. The handler refers to the local list and must not outlive this function.
        CProfileStore::SetFailureHandler(nullptr);
        CProfileStore::ResetFailureReport();
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.first(), StorePath() + QStringLiteral(": ") +
                                      (reason.contains(QLatin1String("%1")) ? reason.arg(strFolder) : reason));
        // In the "file" case there is no folder and no old content to check. For the others the
        // owner's rights are restored first, as the file and its folder have to be readable.
        if (place != QLatin1String("file")) {
            QVERIFY(QFile::setPermissions(strFolder, QFile::Permissions::fromInt(0x7700)));
            QVERIFY(QFile::setPermissions(StorePath(), QFile::Permissions::fromInt(0x6600)));
            QFile file(StorePath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), old);
            // The exact list shows that no temporary file is left behind. QDir sorts names without
            // regard to case by default, which puts filler before Tarnbeck.conf.
            QCOMPARE(QDir(strFolder).entryList(QDir::Files | QDir::Hidden),
                     place == QLatin1String("full") ? QStringList({"filler", "Tarnbeck.conf"})
                                                    : QStringList({"Tarnbeck.conf"}));
        }
    }

    void storeIsPrivateToTheUser()
    {
        {
            CProfileStore store(StorePath());
            store.WriteProfileString(QStringLiteral("Settings"), QStringLiteral("Perl path"),
                                     QStringLiteral("/usr/bin/perl"));
        }
        // The mask 0x7077 keeps the owner, group and other bits and drops the 0x0700 group, which
        // Qt fills in for the current user. What remains has to be read and write for the owner
        // alone, 0600 in octal terms.
        QCOMPARE(QFileInfo(StorePath()).permissions() & QFile::Permissions::fromInt(0x7077),
                 QFile::ReadOwner | QFile::WriteOwner);
    }

    // The value holds each byte from 0 to 255 once, so zero bytes, line ends, quotes and
    // backslashes all have to survive the text file.
    void binaryValuesRoundTrip()
    {
        QByteArray state;
        for (int i = 0; i < 256; ++i)
            state.append(char(i));
        {
            CProfileStore store(StorePath());
            store.WriteProfileBinary(QStringLiteral("Settings"), QStringLiteral("Barstate"), state);
        }
        CProfileStore store(StorePath());
        QCOMPARE(store.GetProfileBinary(QStringLiteral("settings"), QStringLiteral("barstate")), state);
    }

    void recentListsKeepFourMostRecentFirst_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("firstKey");
        QTest::newRow("files") << "Recent File List"
                               << "File%d"
                               << "File1";
        QTest::newRow("projects") << "Recent Project List"
                                  << "Project%d"
                                  << "Project1";
    }
    // Paths keep their case, unlike the names in the store: Index.html and index.html are two
    // entries. After the five additions the four newest are c, b, index, Index, and a is dropped.
    // Adding /s/./Index.html matches the existing entry once the dot is resolved and moves it up,
    // giving Index, c, b, index.
    void recentListsKeepFourMostRecentFirst()
    {
        QFETCH(QString, section);
        QFETCH(QString, format);
        QFETCH(QString, firstKey);
        {
            CProfileStore store(StorePath());
            CRecentFileList list(section, format, 4);
            list.ReadList(store);
            for (const char *psz : {"/s/a.html", "/s/Index.html", "/s/index.html", "/s/b.html", "/s/c.html"})
                list.Add(QString::fromLatin1(psz));
            // Opening a file again moves it to the top, once.
            list.Add(QStringLiteral("/s/./Index.html"));
            list.WriteList(store);
        }
        CProfileStore store(StorePath());
        CRecentFileList list(section, format, 4);
        list.ReadList(store);
        QCOMPARE(list.Files(), QStringList({"/s/Index.html", "/s/c.html", "/s/b.html", "/s/index.html"}));
        // Keys are numbered from 1 with the most recent file first. With a limit of four, number 5
        // must not exist.
        QCOMPARE(store.GetProfileString(section, firstKey), QStringLiteral("/s/Index.html"));
        QCOMPARE(store.GetProfileString(section, QString(format).replace(QStringLiteral("%d"), QStringLiteral("5"))),
                 QString());
    }

    // The folder link gives one existing file two different paths. The second addition has to
    // replace the first, and the list keeps the path used last.
    void recentListTakesSameFileThroughALinkOnce()
    {
        QVERIFY(QDir().mkpath(m_pDir->filePath(QStringLiteral("real"))));
        QFile file(m_pDir->filePath(QStringLiteral("real/p.html")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(QFile::link(m_pDir->filePath(QStringLiteral("real")), m_pDir->filePath(QStringLiteral("link"))));
        CRecentFileList list(QStringLiteral("Recent File List"), QStringLiteral("File%d"), 4);
        list.Add(m_pDir->filePath(QStringLiteral("real/p.html")));
        list.Add(m_pDir->filePath(QStringLiteral("link/p.html")));
        QCOMPARE(list.Files(), QStringList({m_pDir->filePath(QStringLiteral("link/p.html"))}));
    }
};

// The guiless main creates a QCoreApplication only, so these tests need no display.
QTEST_GUILESS_MAIN(TestProfileStore)
#include "tst_profilestore.moc"
