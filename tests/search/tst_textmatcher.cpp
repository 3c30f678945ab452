// The matches of a search in a file read in its own encoding, and the bytes a replace writes back.
#include "search/core/RegexLiteral.h"
#include "search/core/SearchFile.h"
#include "search/core/TextMatcher.h"
#include "search/core/TextReplacer.h"

#include <QTemporaryDir>
#include <QTest>

// Qt Test calls each private slot by name. A slot ending in _data fills a table, and its partner
// then runs once for each row, taking the columns by name. matches() goes the whole way from bytes
// on disk to hits and back to bytes, while the two other tables look at the cheaper steps that
// decide whether a file needs searching.
class TestTextMatcher : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void matches_data();
    void matches();
    void stopsAtOnce();
    void requiredText_data();
    void requiredText();
    void passesOverFiles_data();
    void passesOverFiles();
};

// Plain char literals become QString through UTF-8, so "\xc3\xa9" as a search text is the one
// letter é. The same two bytes in a QByteArray stay two bytes of the file.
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
    // An underscore counts as part of a word, so cat_x gives no hit, while the brackets around the
    // second hit do not. That hit starts at byte 18, after "cat concat cat_x (".
    QTest::newRow("whole word") << "a.txt" << QByteArray("cat concat cat_x (cat) cats\n") << "cat"
                                << "dog"
                                << "w" << QStringList{"1:0:cat", "1:18:cat"}
                                << QByteArray("dog concat cat_x (dog) cats\n");
    // The t at byte 2 has é on both sides and the t at byte 6 has one after it, so neither stands
    // alone. A word test that knew only ASCII letters would take all three.
    QTest::newRow("whole word beside a letter that is not ASCII")
        << "a.txt" << QByteArray("\xc3\xa9t\xc3\xa9 t\xc3\xa9 t\n") << "t"
        << "T"
        << "w" << QStringList{"1:10:t"} << QByteArray("\xc3\xa9t\xc3\xa9 t\xc3\xa9 T\n");
    QTest::newRow("regular expression, groups in the replacement")
        << "a.css" << QByteArray(".a { color: red; }\n.b { color: blue; }\n") << "color: (\\w+)"
        << "background: \\1"
        << "r" << QStringList{"1:5:color: red", "2:5:color: blue"}
        << QByteArray(".a { background: red; }\n.b { background: blue; }\n");
    // Only the \1 in the replacement is special: the square brackets around it are written as they
    // stand, so id=22 becomes [22].
    QTest::newRow("regular expression, case ignored")
        << "a.txt" << QByteArray("ID=1 id=22\n") << "id=(\\d+)"
        << "[\\1]"
        << "r" << QStringList{"1:0:ID=1", "1:5:id=22"} << QByteArray("[1] [22]\n");
    QTest::newRow("UTF-8 page") << "p.html" << QByteArray("<p>caf\xc3\xa9</p>\n<p>Caf\xc3\xa9!</p>\n") << "\xc3\xa9"
                                << "e"
                                << "" << QStringList{"1:6:\xc3\xa9", "2:6:\xc3\xa9"}
                                << QByteArray("<p>cafe</p>\n<p>Cafe!</p>\n");
    // The search text and the matched text are UTF-8, yet the file gets back the single byte E8
    // for è. Writing the UTF-8 pair instead would contradict the charset the page declares.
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
    // Matched against the whole text, the first alternative would take "end\nstart". Line by line
    // only d\s*$ fits, at byte 2 and byte 8, and its \s* does not take the line feed, so deleting
    // the matches keeps both lines.
    QTest::newRow("a match never reaches over a line end")
        << "a.txt" << QByteArray("end\nstart end\n") << "end\\s+start|d\\s*$"
        << ""
        << "r" << QStringList{"1:2:d", "2:8:d"} << QByteArray("en\nstart en\n");
    // The Kelvin sign is three bytes in UTF-8 and none of them is an ASCII k, so a look at the
    // bytes for k or K alone would miss this file. The literal is split because a hex escape would
    // otherwise swallow the e of "elvin" as one more digit.
    QTest::newRow("regular expression, case ignored, the Kelvin sign is a k") << "a.txt"
                                                                              << QByteArray("\xe2\x84\xaa"
                                                                                            "elvin\n")
                                                                              << "kelvin"
                                                                              << "K"
                                                                              << "r"
                                                                              << QStringList{"1:0:\xe2\x84\xaa"
                                                                                             "elvin"}
                                                                              << QByteArray("K\n");
    QTest::newRow("regular expression with a repeated letter")
        << "a.txt" << QByteArray("colr color colour\n") << "colou?r"
        << "c"
        << "rc" << QStringList{"1:5:color", "1:11:colour"} << QByteArray("colr c c\n");
    // Columns count bytes of the text as UTF-8, not of the file: É is byte 8 of the file, but the
    // é before it takes two bytes once decoded, which gives 9. Bytes that are not valid UTF-8,
    // with no charset declared, are read here as Windows-1252.
    QTest::newRow("Windows-1252 page, case kept") << "p.html" << QByteArray("caf\xe9 CAF\xc9\n") << "\xc3\x89"
                                                  << "E"
                                                  << "c" << QStringList{"1:9:\xc3\x89"} << QByteArray("caf\xe9 CAFE\n");
    // x* fits the empty text at each position of "ab". Taking those as hits would put a dash
    // between the letters.
    QTest::newRow("empty matches are no matches") << "a.txt" << QByteArray("ab\n") << "x*"
                                                  << "-"
                                                  << "r" << QStringList{} << QByteArray("ab\n");
}

// Writes the row's bytes to a real file, reads and searches it, compares the hits, then replaces
// them all and compares the file byte for byte.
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
    // Closing flushes the buffered bytes to disk, so that Read() below finds the whole file.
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
    // The replacer gets the path, encoding and stamp from the same read that gave the hits, so all
    // of them describe one state of the file.
    CFileHits found;
    found.m_strPath = strPath;
    found.m_nEncoding = file.m_nEncoding;
    found.m_stamp = file.m_stamp;
    matcher.FindAll(file.m_text, &found.m_listHits);
    // The look at the bytes never passes over a file with matches.
    if (!hits.isEmpty())
        QVERIFY(matcher.MayMatch(bytes.constData(), bytes.size()));
    QStringList listGot;
    for (const CSearchHit &hit : std::as_const(found.m_listHits)) {
        // A short line is its excerpt, whole.
        listGot
            << QStringLiteral("%1:%2:%3").arg(hit.m_nLine).arg(hit.m_nExcerptAt).arg(QString::fromUtf8(hit.m_matched));
        // Ties offset and length to the matched text: in "two one", offset 4 and length 3 must cut
        // out "one".
        QCOMPARE(hit.m_excerpt.mid(hit.m_nExcerptAt, hit.m_nLength), hit.m_matched);
    }
    QCOMPARE(listGot, hits);

    QString strError;
    // A row without hits passes an empty list, and that too must come back as Replaced with the
    // bytes unchanged.
    const TextReplacer::EOutcome nOutcome = TextReplacer::ReplaceInFile(found, found.m_listHits, &strError);
    QCOMPARE(nOutcome, TextReplacer::Replaced);
    QFile in(strPath);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll(), written);
}

// The stop flag is set before the search starts, so no second thread or timing is involved.
// Without it, each of the 100000 letters would be a hit; the limit allows one, for a search that
// looks at the flag only after its first hit.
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

// The required text is a plain run that any match has to contain. An empty result means that none
// is claimed, which costs speed but loses no match; a wrong run would lose matches.
void TestTextMatcher::requiredText_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("required");
    QTest::newRow("a class repeated") << "data-code=\"Q[0-9]+X\""
                                      << "data-code=\"Q";
    // The u may be missing, so it cannot belong to the run: "colo" is left, and it is longer than
    // the "r" after it.
    QTest::newRow("a letter that may be missing") << "colou?r"
                                                  << "colo";
    // At least one b is certain, so the run may include it but must end there: "abbc" does not
    // contain "abc".
    QTest::newRow("a letter repeated") << "ab+c"
                                       << "ab";
    QTest::newRow("counted") << "a{0,2}bcd"
                             << "bcd";
    // Two x are certain here, but a counted letter is not written out twice; the longer run after
    // it wins.
    QTest::newRow("counted at least twice") << "x{2}yz"
                                            << "yz";
    QTest::newRow("braces that count nothing") << "a{b}"
                                               << "a{b}";
    QTest::newRow("escaped punctuation") << "[a-z]+@example\\.com"
                                         << "@example.com";
    QTest::newRow("a group passed over") << "(ab|cd)efg"
                                         << "efg";
    // A match may be either side, so no text is common to both.
    QTest::newRow("alternation") << "foo|barbaz"
                                 << "";
    QTest::newRow("options") << "(?i)abc"
                             << "";
    // Taking \x for an escaped letter would leave "41BCD", which the matching text "ABCD" does not
    // contain.
    QTest::newRow("a character code") << "\\x41BCD"
                                      << "";
    QTest::newRow("a back reference") << "(a)\\1bc"
                                      << "";
    QTest::newRow("quoted") << "\\Qa|b\\E"
                            << "";
    // A closing bracket right after the opening one is a member of the class. Ending the class
    // there would wrongly give "a]bc".
    QTest::newRow("a class with a bracket") << "[]a]bc"
                                            << "bc";
}

void TestTextMatcher::requiredText()
{
    QFETCH(QString, pattern);
    QFETCH(QString, required);
    QCOMPARE(RegexLiteral::Required(pattern), required);
}

// False says that the bytes cannot hold a match; true says only that they might. A needless true
// is allowed, a wrong false is not.
void TestTextMatcher::passesOverFiles_data()
{
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("flags"); // c: match case, r: regular expression
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("mayMatch");
    QTest::newRow("a word not there") << "zephyr"
                                      << "c" << QByteArray("no such word") << false;
    QTest::newRow("a word in another case") << "zephyr"
                                            << "" << QByteArray("A ZEPHYR") << true;
    QTest::newRow("a word in another case, case kept") << "zephyr"
                                                       << "c" << QByteArray("A ZEPHYR") << false;
    QTest::newRow("a letter beyond ASCII in ASCII text") << "\xc3\xa9"
                                                         << "c" << QByteArray("plain text") << false;
    // The file has the one byte E9, not the UTF-8 pair C3 A9, so looking for the UTF-8 form alone
    // would wrongly give false.
    QTest::newRow("a letter beyond ASCII in Latin-1") << "\xc3\xa9"
                                                      << "c" << QByteArray("caf\xe9") << true;
    QTest::newRow("a letter beyond ASCII, case ignored") << "\xc3\xa9"
                                                         << "" << QByteArray("plain text") << false;
    // The byte E9 is there, but the ASCII part "caf" is not in this case, and that is enough to
    // rule the file out.
    QTest::newRow("a word with a letter beyond ASCII") << "caf\xc3\xa9"
                                                       << "c" << QByteArray("Caf\xe9") << false;
    // The X is there and the Q is not, so a look for the X alone would give true.
    QTest::newRow("regular expression, not there") << "Q[0-9]+X"
                                                   << "rc" << QByteArray("R12X") << false;
    QTest::newRow("regular expression, there") << "Q[0-9]+X"
                                               << "rc" << QByteArray("Q12X") << true;
    QTest::newRow("regular expression without plain text") << "[0-9]+px"
                                                           << "rc" << QByteArray("none") << false;
    // The pattern has no plain text to look for, so the answer is true although "none" holds no
    // match.
    QTest::newRow("regular expression of classes only") << "\\d+\\s\\w"
                                                        << "r" << QByteArray("none") << true;
}

// Asks MayMatch() about the raw bytes directly, with no file written and no encoding worked out
// beforehand.
void TestTextMatcher::passesOverFiles()
{
    QFETCH(QString, find);
    QFETCH(QString, flags);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, mayMatch);
    CSearchOptions options;
    options.m_strFind = find;
    options.m_bMatchCase = flags.contains(QLatin1Char('c'));
    options.m_bRegex = flags.contains(QLatin1Char('r'));
    const CTextMatcher matcher(options);
    QVERIFY(matcher.IsValid());
    QCOMPARE(matcher.MayMatch(bytes.constData(), bytes.size()), mayMatch);
}

// Runs with a QCoreApplication, so no display is needed. The moc output is included after it
// because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestTextMatcher)
#include "tst_textmatcher.moc"
