// A search of folders on the worker threads: files in their own encoding, binary files counted,
// the limit of matches, and nothing handed over once the search is stopped.
#include "search/core/FileSearch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each test writes small files into one temporary folder, builds a search over it and runs it to
// the end or stops it midway. Most go through RunToEnd, which starts the search, polls its
// progress and takes the results once, and Names, which turns them into sorted "name:count"
// strings. The folder is a member shared by the tests, so cleanup empties it after each function
// and each data row.
class TestFileSearch : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    // A failed QVERIFY in here leaves only this helper, and the test goes on with the failure
    // recorded. The QFile closes on return, so the bytes are on disk before a search starts.
    void Write(const QString &strName, const QByteArray &bytes)
    {
        QFile file(m_dir.filePath(strName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static CSearchOptions Options(const QString &strFind, bool bMatchCase)
    {
        CSearchOptions options;
        options.m_strFind = strFind;
        options.m_bMatchCase = bMatchCase;
        return options;
    }
    // Everything the search hands over, until it ends.
    static QList<CFileHits> RunToEnd(CFileSearch &search)
    {
        QList<CFileHits> list;
        if (!search.Start())
            return list;
        // Results are taken only after the search reports its end, so a single call gets the whole
        // list. qWait keeps the event loop turning meanwhile.
        while (!search.Progress().m_bDone)
            QTest::qWait(5);
        list.append(search.TakeResults());
        return list;
    }
    static QStringList Names(const QList<CFileHits> &list)
    {
        QStringList listNames;
        for (const CFileHits &file : list)
            listNames << QFileInfo(file.m_strPath).fileName() + QLatin1Char(':') +
                             QString::number(file.m_listHits.size());
        // Worker threads may finish files in a different order on each run, so only sorted names
        // can be compared.
        listNames.sort();
        return listNames;
    }

private Q_SLOTS:
    void cleanup()
    {
        QVERIFY(m_dir.remove());
        QVERIFY(QDir().mkpath(m_dir.path()));
    }

    void filesInTheirEncoding_data()
    {
        QTest::addColumn<QString>("find");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("a letter beyond ASCII, case kept")
            << QString::fromUtf8("\xc3\xa9") << true << QStringList{"latin1.html:1", "open.html:1", "utf8.html:2"};
        // utf8.html holds é, É and é: two matches with case kept, three when É counts as well.
        QTest::newRow("a letter beyond ASCII, case ignored")
            << QString::fromUtf8("\xc3\x89") << false << QStringList{"latin1.html:1", "open.html:1", "utf8.html:3"};
        QTest::newRow("a word") << QStringLiteral("CAFE") << false << QStringList{"ascii.txt:1"};
    }
    void filesInTheirEncoding()
    {
        QFETCH(QString, find);
        QFETCH(bool, matchCase);
        QFETCH(QStringList, found);
        Write(QStringLiteral("utf8.html"), "<p>caf\xc3\xa9 \xc3\x89t\xc3\xa9</p>\n");
        Write(QStringLiteral("latin1.html"), "<meta charset=\"iso-8859-1\"><p>caf\xe9</p>\n");
        Write(QStringLiteral("ascii.txt"), "cafe\n");
        // The length is given because the bytes hold a NUL, where a plain literal would end: three
        // letters, two bytes of é, NUL and 0x01 make 7.
        Write(QStringLiteral("image.png"), QByteArray("caf\xc3\xa9\0\x01", 7));
        // The open document's text is searched, not its file.
        Write(QStringLiteral("open.html"), "nothing\n");
        const COpenText open{m_dir.filePath(QStringLiteral("open.html")), QString(), "caf\xc3\xa9\n",
                             ETextEncoding::Utf8};
        CFileSearch search(Options(find, matchCase), {m_dir.path()}, {open});
        QCOMPARE(Names(RunToEnd(search)), found);
        QCOMPARE(search.Progress().m_nBinary, 1);
        // Four files on disk and the open document, whose own file is not counted again. The
        // binary one is included.
        QCOMPARE(search.Progress().m_nSearched, 5);
    }

    void stopsAtTheLimit()
    {
        // Neither file reaches 40 alone, but together they hold 60, so the limit has to be counted
        // across files.
        Write(QStringLiteral("a.txt"), QByteArray("x\n").repeated(30));
        Write(QStringLiteral("b.txt"), QByteArray("x\n").repeated(30));
        CFileSearch search(Options(QStringLiteral("x"), false), {m_dir.path()}, {});
        search.SetMatchLimit(40);
        qsizetype nHits = 0;
        for (const CFileHits &file : RunToEnd(search))
            nHits += file.m_listHits.size();
        QCOMPARE(nHits, 40);
        QVERIFY(search.Progress().m_bLimited);
        QCOMPARE(search.Progress().m_nMatches, 40);
    }

    void endsAtTheLimitWithoutMore()
    {
        // Exactly as many matches as the limit: the search is whole, not stopped.
        Write(QStringLiteral("a.txt"), QByteArray("x\n").repeated(40));
        CFileSearch search(Options(QStringLiteral("x"), false), {m_dir.path()}, {});
        search.SetMatchLimit(40);
        QCOMPARE(Names(RunToEnd(search)), QStringList{"a.txt:40"});
        QVERIFY(!search.Progress().m_bLimited);
    }

    void handsNothingOverOnceStopped()
    {
        for (int i = 0; i < 3000; ++i)
            Write(QStringLiteral("f%1.txt").arg(i), "a match\n");
        CFileSearch search(Options(QStringLiteral("match"), false), {m_dir.path()}, {});
        // Atomic, since the callback may run on a worker thread while the test reads the count.
        std::atomic<int> nNotified{0};
        search.SetNotify([&nNotified] { ++nNotified; });
        QVERIFY(search.Start());
        QTRY_VERIFY(nNotified > 0);
        QVERIFY(!search.TakeResults().isEmpty());
        search.Stop();
        const int nNotifiedAtStop = nNotified;
        // Takes away whatever was still waiting at the stop. A result found by the later call
        // could then only have been added after Stop.
        search.TakeResults();
        QTRY_VERIFY(search.IsFinished());
        QVERIFY(search.TakeResults().isEmpty());
        QCOMPARE(int(nNotified), nNotifiedAtStop);
    }
};

QTEST_GUILESS_MAIN(TestFileSearch)
#include "tst_filesearch.moc"
