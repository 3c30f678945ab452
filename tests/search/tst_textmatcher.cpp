// The matches of a search in a file read in its own encoding, and the bytes a replace writes back.
#include "search/core/SearchFile.h"
#include "search/core/TextMatcher.h"
#include "search/core/TextReplacer.h"

#include <QTemporaryDir>
#include <QTest>

class TestTextMatcher : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void matches_data();
    void matches();
    void stopsAtOnce();
};

void TestTextMatcher::matches_data()
{
    QTest::addColumn<QString>("name");     // the file's name (its kind decides how it declares its encoding)
    QTest::addColumn<QByteArray>("bytes"); // the file's bytes
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<QString>("flags");      // c: match case, w: whole word, r: regular expression
    QTest::addColumn<QStringList>("hits");   // "line:column in bytes:matched text"
    QTest::addColumn<QByteArray>("written"); // the file's bytes after replacing every match

    QTest::newRow("literal, case ignored")
        << "a.txt" << QByteArray("Foo foo\nFOO bar\n") << "foo"
        << "x"
        << "" << QStringList{"1:0:Foo", "1:4:foo", "2:0:FOO"} << QByteArray("x x\nx bar\n");
    QTest::newRow("literal, case kept") << "a.txt" << QByteArray("Foo foo\nFOO\n") << "foo"
                                        << "x"
                                        << "c" << QStringList{"1:4:foo"} << QByteArray("Foo x\nFOO\n");
    QTest::newRow("whole word") << "a.txt" << QByteArray("cat concat cat_x (cat) cats\n") << "cat"
                                << "dog"
                                << "w" << QStringList{"1:0:cat", "1:18:cat"}
                                << QByteArray("dog concat cat_x (dog) cats\n");
    QTest::newRow("whole word beside a letter that is not ASCII")
        << "a.txt" << QByteArray("\xc3\xa9t\xc3\xa9 t\xc3\xa9 t\n") << "t"
        << "T"
        << "w" << QStringList{"1:10:t"} << QByteArray("\xc3\xa9t\xc3\xa9 t\xc3\xa9 T\n");
    QTest::newRow("regular expression, groups in the replacement")
        << "a.css" << QByteArray(".a { color: red; }\n.b { color: blue; }\n") << "color: (\\w+)"
        << "background: \\1"
        << "r" << QStringList{"1:5:color: red", "2:5:color: blue"}
        << QByteArray(".a { background: red; }\n.b { background: blue; }\n");
    QTest::newRow("regular expression, case ignored")
        << "a.txt" << QByteArray("ID=1 id=22\n") << "id=(\\d+)"
        << "[\\1]"
        << "r" << QStringList{"1:0:ID=1", "1:5:id=22"} << QByteArray("[1] [22]\n");
    QTest::newRow("UTF-8 page") << "p.html" << QByteArray("<p>caf\xc3\xa9</p>\n<p>Caf\xc3\xa9!</p>\n") << "\xc3\xa9"
                                << "e"
                                << "" << QStringList{"1:6:\xc3\xa9", "2:6:\xc3\xa9"}
                                << QByteArray("<p>cafe</p>\n<p>Cafe!</p>\n");
    QTest::newRow("Latin-1 page, written back in Latin-1")
        << "p.html" << QByteArray("<meta charset=\"iso-8859-1\"><p>caf\xe9</p>\n") << QString::fromUtf8("\xc3\xa9")
        << QString::fromUtf8("\xc3\xa8") << "" << QStringList{"1:33:\xc3\xa9"}
        << QByteArray("<meta charset=\"iso-8859-1\"><p>caf\xe8</p>\n");
    QTest::newRow("letters beyond ASCII, case ignored")
        << "a.txt" << QByteArray("\xc3\x89t\xc3\xa9\n") << QString::fromUtf8("\xc3\xa9") << "e"
        << "" << QStringList{"1:0:\xc3\x89", "1:3:\xc3\xa9"} << QByteArray("ete\n");
    QTest::newRow("CR LF lines") << "a.txt" << QByteArray("one\r\ntwo one\r\none") << "one"
                                 << "1"
                                 << "" << QStringList{"1:0:one", "2:4:one", "3:0:one"} << QByteArray("1\r\ntwo 1\r\n1");
    QTest::newRow("CR lines") << "a.txt" << QByteArray("a\rb a\r") << "a"
                              << "z"
                              << "c" << QStringList{"1:0:a", "2:2:a"} << QByteArray("z\rb z\r");
    QTest::newRow("a match never reaches over a line end")
        << "a.txt" << QByteArray("end\nstart end\n") << "end\\s+start|d\\s*$"
        << ""
        << "r" << QStringList{"1:2:d", "2:8:d"} << QByteArray("en\nstart en\n");
    QTest::newRow("empty matches are no matches") << "a.txt" << QByteArray("ab\n") << "x*"
                                                  << "-"
                                                  << "r" << QStringList{} << QByteArray("ab\n");
}

void TestTextMatcher::matches()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, find);
    QFETCH(QString, replace);
    QFETCH(QString, flags);
    QFETCH(QStringList, hits);
    QFETCH(QByteArray, written);
    QTemporaryDir dir;
    const QString strPath = dir.filePath(name);
    QFile out(strPath);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();

    CSearchOptions options;
    options.m_strFind = find;
    options.m_strReplace = replace;
    options.m_bMatchCase = flags.contains(QLatin1Char('c'));
    options.m_bWholeWord = flags.contains(QLatin1Char('w'));
    options.m_bRegex = flags.contains(QLatin1Char('r'));
    const CTextMatcher matcher(options);
    QVERIFY2(matcher.IsValid(), qPrintable(matcher.ErrorText()));
    const CSearchFile file = CSearchFile::Read(strPath);
    QCOMPARE(file.m_nResult, CSearchFile::Text);
    CFileHits found;
    found.m_strPath = strPath;
    found.m_nEncoding = file.m_nEncoding;
    found.m_stamp = file.m_stamp;
    matcher.FindAll(file.m_text, &found.m_listHits);
    QStringList listGot;
    for (const CSearchHit &hit : std::as_const(found.m_listHits)) {
        // A short line is its excerpt, whole.
        listGot
            << QStringLiteral("%1:%2:%3").arg(hit.m_nLine).arg(hit.m_nExcerptAt).arg(QString::fromUtf8(hit.m_matched));
        QCOMPARE(hit.m_excerpt.mid(hit.m_nExcerptAt, hit.m_nLength), hit.m_matched);
    }
    QCOMPARE(listGot, hits);

    QString strError;
    const TextReplacer::EOutcome nOutcome = TextReplacer::ReplaceInFile(found, found.m_listHits, &strError);
    QCOMPARE(nOutcome, TextReplacer::Replaced);
    QFile in(strPath);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll(), written);
}

void TestTextMatcher::stopsAtOnce()
{
    CSearchOptions options;
    options.m_strFind = QStringLiteral("a");
    const CTextMatcher matcher(options);
    const std::atomic_bool bStop{true};
    QList<CSearchHit> listHits;
    matcher.FindAll(QByteArray(100000, 'a'), &listHits, &bStop);
    QVERIFY(listHits.size() < 2);
}

QTEST_GUILESS_MAIN(TestTextMatcher)
#include "tst_textmatcher.moc"
