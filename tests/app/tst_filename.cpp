// The file helpers the browser and the colouring verdict rely on.
#include "base/FileName.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Checks the answers CFileName gives about paths and addresses: whether the browser may show them,
// whether they count as text, and their size and status. Each test builds its files in a temporary
// folder that goes away with the function, and adds pipes, folders and missing names beside
// ordinary files to cover the refusals.
class TestFileName : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void isBrowsable_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("browsable");
        QTest::newRow("existing page") << "@/page.html" << true;
        QTest::newRow("existing picture") << "@/LOGO.GIF" << true;
        // The # is part of the file name here and must not be taken for the start of a fragment,
        // which would leave the name "a".
        QTest::newRow("name with # and blank") << "@/a#1 b.html" << true;
        QTest::newRow("file address of a page") << "file://@/page.html" << true;
        QTest::newRow("missing file") << "@/nope.html" << false;
        QTest::newRow("file address of a missing file") << "file://@/nope.html" << false;
        QTest::newRow("folder") << "@" << false;
        QTest::newRow("fifo") << "@/pipe.html" << false;
        QTest::newRow("http address") << "http://example.com/index.html" << true;
        QTest::newRow("https address") << "HTTPS://example.com/" << true;
        QTest::newRow("http without host") << "http:///index.html" << false;
        QTest::newRow("ftp address") << "ftp://example.com/a.html" << false;
        QTest::newRow("mail address") << "mailto:a@example.com" << false;
        QTest::newRow("script address") << "javascript:alert(1)" << false;
        QTest::newRow("empty") << "" << false;
    }
    void isBrowsable()
    {
        QFETCH(QString, what);
        QFETCH(bool, browsable);
        QTemporaryDir dir;
        for (const char *psz : {"page.html", "LOGO.GIF", "a#1 b.html"}) {
            QFile file(dir.filePath(QLatin1String(psz)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The pipe has a page's extension, so its row fails if the name alone decides.
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.html"))).constData(), 0600), 0);
        QCOMPARE(CFileName::IsBrowsable(what.replace(QLatin1Char('@'), dir.path())), browsable);
    }

    void textFilesAndStatus()
    {
        QTemporaryDir dir;
        const QString strText = dir.filePath(QStringLiteral("notes.txt"));
        const QString strBinary = dir.filePath(QStringLiteral("blob.bin"));
        for (const QString &strPath : {strText, strBinary}) {
            QFile file(strPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The length 8 keeps the NUL bytes in the data. The literal is split after \x7f
            // because the E that follows is a hex digit and would be read as part of the escape.
            file.write(strPath == strText ? QByteArray("plain words\n")
                                          : QByteArray("\x7f"
                                                       "ELF\0\0\1\2",
                                                       8));
        }
        QVERIFY(CFileName::IsTextFile(strText));
        // No page.html is created here, so this answer cannot come from the content of a file.
        QVERIFY(CFileName::IsTextFile(dir.filePath(QStringLiteral("page.html"))));
        QVERIFY(!CFileName::IsTextFile(strBinary));
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
        QVERIFY(!CFileName::IsTextFile(dir.filePath(QStringLiteral("pipe")))); // never opened, never blocks

        CFileStatus status;
        QVERIFY(CFileName::GetFileStatus(strText, &status));
        // "plain words" and the line feed make 11 + 1 = 12 bytes. They are on disk by now, since
        // each QFile was closed at the end of its loop round.
        QCOMPARE(status.m_nSize, 12);
        QVERIFY(!status.m_bFolder);
        QVERIFY(status.m_mtime.isValid());
        QVERIFY(CFileName::GetFileStatus(dir.path(), &status));
        QVERIFY(status.m_bFolder);
        QVERIFY(!CFileName::GetFileStatus(dir.filePath(QStringLiteral("missing")), &status));
        QVERIFY(CFileName(strText).Exist());
        QVERIFY(!CFileName(dir.filePath(QStringLiteral("missing"))).Exist());
    }

    void fileSizeOfWhatIsNotAFile()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("nine.html")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("123456789"), 9);
        // Closing writes out what QFile still buffers; without it the size on disk could be less
        // than 9.
        file.close();
        QCOMPARE(CFileName::GetFileSize(dir.filePath(QStringLiteral("nine.html"))), 9);
        // Missing files and folders both give 0, so a caller cannot tell them from an empty file
        // by the size.
        QCOMPARE(CFileName::GetFileSize(dir.filePath(QStringLiteral("missing.html"))), 0);
        QCOMPARE(CFileName::GetFileSize(dir.path()), 0);
    }
};

QTEST_GUILESS_MAIN(TestFileName)
#include "tst_filename.moc"
