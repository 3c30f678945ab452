// The twelve word lists of the language profiles, pinned byte for byte: each list's number of words
// and the SHA-1 of its whole text (leading and trailing blanks and the Java list's double blanks
// included). A changed, added or lost word, or a changed blank, changes the hash.
#include "editor/core/SyntaxDictionary.h"

#include <QCryptographicHash>
#include <QTest>

using ListGetter = const QString &(CSyntaxDictionary::*)();
// Lets QTest hold the member function pointer as a column value; without it the getter column
// would not compile.
Q_DECLARE_METATYPE(ListGetter)

class TestWordLists : public QObject
{
    Q_OBJECT

private slots:
    void listIsPinned_data();
    void listIsPinned();
};

// A list changed on purpose needs both of its values here brought up to date: the hash for any
// change, the count when words are added or removed.
void TestWordLists::listIsPinned_data()
{
    QTest::addColumn<ListGetter>("getter");
    // A word that stands in a list twice is counted twice.
    QTest::addColumn<int>("words");
    // Written as 40 lower-case hex digits, the form toHex() returns; capitals would not match.
    QTest::addColumn<QByteArray>("sha1");

    QTest::newRow("HTML tags") << &CSyntaxDictionary::GetHtmlTags << 111
                               << QByteArray("3f583f2f38822efe5ae6ba14e961c6a740985c3d");
    QTest::newRow("colour names") << &CSyntaxDictionary::GetColorNames << 8
                                  << QByteArray("8591a09469dbdabfbd662772cf7322cff768ae48");
    QTest::newRow("CNC codes") << &CSyntaxDictionary::GetCncCodes << 159
                               << QByteArray("d48a6fe9c1ce42b71b41903b78b9a6c1a3465e54");
    QTest::newRow("CNC macro words") << &CSyntaxDictionary::GetCncMacroWords << 34
                                     << QByteArray("727049bfdd9e13c5a9da6f798ecdcf433013f3ef");
    QTest::newRow("VBScript keywords") << &CSyntaxDictionary::GetVbsKeywords << 41
                                       << QByteArray("cd8bb7f7e8ddad67df79a75ac2c367a3bf144e4f");
    QTest::newRow("VBScript constants") << &CSyntaxDictionary::GetVbsConstants << 76
                                        << QByteArray("813c9b418a7176459a4dcf787bc5479339a76f64");
    QTest::newRow("Perl functions") << &CSyntaxDictionary::GetPerlFunctions << 156
                                    << QByteArray("7ceff289825c2cdb320e85c420c142ab73e4df37");
    QTest::newRow("Perl variables") << &CSyntaxDictionary::GetPerlVariables << 4
                                    << QByteArray("c8f925822f60261f88c41a42ac2bf51aa04a2a7e");
    QTest::newRow("CSS properties") << &CSyntaxDictionary::GetCssProperties << 24
                                    << QByteArray("34f9ff341b02f1d686ce04ac7b02f592d2e0f2c4");
    QTest::newRow("HTML and CSS words") << &CSyntaxDictionary::GetHtmlCssWords << 113
                                        << QByteArray("8883c4d6f27ae5554c6a89ba684f59982c466a54");
    QTest::newRow("Java keywords") << &CSyntaxDictionary::GetJavaKeywords << 51
                                   << QByteArray("c33e46879d9428476a664972fdfc029c5d9497ef");
    // Even a list of a single word is pinned together with its outer blanks.
    QTest::newRow("Java constants") << &CSyntaxDictionary::GetJavaConstants << 1
                                    << QByteArray("3e79ab952e0e1f5515858e5bc36cf10f14f0a76d");
}

void TestWordLists::listIsPinned()
{
    QFETCH(ListGetter, getter);
    QFETCH(int, words);
    QFETCH(QByteArray, sha1);
    CSyntaxDictionary dictionary;
    const QString strList = (dictionary.*getter)();
    // The outer blanks and a double blank give empty parts, which must not count as words: " a  b
    // " has two words. The count is checked first because it tells more than a hash does: a
    // differing number shows that words were added or lost.
    QCOMPARE(strList.split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), words);
    // Reached only if the count is right, so a failure here points to a changed spelling, order or
    // blank. The hash is taken over the list's UTF-8 bytes.
    QCOMPARE(QCryptographicHash::hash(strList.toUtf8(), QCryptographicHash::Sha1).toHex(), sha1);
}

// The lists need no window, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestWordLists)
#include "tst_wordlists.moc"
