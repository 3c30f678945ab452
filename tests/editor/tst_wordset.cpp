/*
 * Checks CWordSet, which answers Find with the number its list was added under, or 0 for a word it
 * does not hold. The table-driven test asks Find and the static FindListWord about the same list
 * text, so both must agree on what a blank-separated word is. The other tests cover a word present
 * in two lists, the joined lists of CSyntaxDictionary and a generated list of 3000 words. Each
 * test fills its own set, so they can run in any order.
 */
#include "editor/core/SyntaxDictionary.h"
#include "editor/core/WordSet.h"

#include <QRegularExpression>
#include <QTest>

class TestWordSet : public QObject
{
    Q_OBJECT

private slots:
    void findAgreesWithListLookup_data();
    void findAgreesWithListLookup();
    void firstListTakesPrecedence();
    void holdsEveryTokenWordOfTheDictionary();
    void holdsWordsAfterGrowing();
};

void TestWordSet::findAgreesWithListLookup_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("found");
    QTest::newRow("whole word") << " A TABLE B "
                                << "TABLE" << true;
    QTest::newRow("other case") << " A TABLE B "
                                << "table" << false;
    QTest::newRow("word longer than list word") << " TABLE "
                                                << "TABLES" << false;
    QTest::newRow("word shorter than list word") << " TABLES "
                                                 << "TABLE" << false;
    // Two blanks in a row enclose an empty word, which must not hide the words on either side of
    // it.
    QTest::newRow("after a double blank") << " else  import "
                                          << "import" << true;
    QTest::newRow("before a double blank") << " else  import "
                                           << "else" << true;
    // A word needs a blank on both sides: in "a b " the "a" has none before it, so neither lookup
    // may find it.
    QTest::newRow("first word without blank before it") << "a b "
                                                        << "a" << false;
    QTest::newRow("last word without blank after it") << " a b"
                                                      << "b" << false;
    QTest::newRow("lone underscore") << " _ "
                                     << "_" << true;
    QTest::newRow("part of a hyphenated word") << " HTTP-EQUIV "
                                               << "HTTP" << false;
    QTest::newRow("part of a dotted word") << " G92.1 "
                                           << "G92" << false;
    QTest::newRow("empty list") << ""
                                << "A" << false;
}

void TestWordSet::findAgreesWithListLookup()
{
    QFETCH(QString, list);
    QFETCH(QString, word);
    QFETCH(bool, found);
    CWordSet wordSet;
    // Any number but 0 would do here, since Find returns 0 for a miss.
    wordSet.AddList(list, 4);
    const QByteArray baWord = word.toLatin1();
    QCOMPARE(wordSet.Find(baWord.constData(), baWord.size()) != 0, found);
    // FindListWord signals a miss with -1 and Find with 0, so both are turned into a bool before
    // they are compared.
    QCOMPARE(CWordSet::FindListWord(list, word) != -1, found);
}

void TestWordSet::firstListTakesPrecedence()
{
    CWordSet wordSet;
    wordSet.AddList(QStringLiteral(" X "), 4);
    wordSet.AddList(QStringLiteral(" Y X "), 5);
    // "X" stands in both lists and keeps the 4 of the first; "Y" gets 5, which shows that the
    // second list was taken in.
    QCOMPARE(wordSet.Find("X", 1), quint8(4));
    QCOMPARE(wordSet.Find("Y", 1), quint8(5));
}

void TestWordSet::holdsEveryTokenWordOfTheDictionary()
{
    CSyntaxDictionary dictionary;
    const QString strAll = dictionary.GetHtmlTags() + dictionary.GetColorNames() + dictionary.GetCncCodes() +
                           dictionary.GetCncMacroWords() + dictionary.GetVbsKeywords() + dictionary.GetVbsConstants() +
                           dictionary.GetPerlFunctions() + dictionary.GetPerlVariables() +
                           dictionary.GetCssProperties() + dictionary.GetHtmlCssWords() + dictionary.GetJavaKeywords() +
                           dictionary.GetJavaConstants();
    CWordSet wordSet;
    wordSet.AddList(strAll, 1);
    // Words with other characters, such as a hyphen or a dot, do not match this pattern.
    const QRegularExpression reTokenWord(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    for (const QString &strWord : strAll.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QByteArray baWord = strWord.toLatin1();
        const bool bTokenWord = reTokenWord.match(strWord).hasMatch();
        // The check works both ways: a matching word must be found, and a listed word that does
        // not match must be missing from the set.
        QVERIFY2((wordSet.Find(baWord.constData(), baWord.size()) != 0) == bTokenWord, baWord.constData());
    }
}

void TestWordSet::holdsWordsAfterGrowing()
{
    // The blank at the start gives "w0" a blank on both sides too.
    QString strList = QStringLiteral(" ");
    for (int i = 0; i < 3000; ++i)
        strList += QStringLiteral("w%1 ").arg(i);
    CWordSet wordSet;
    wordSet.AddList(strList, 5);
    QCOMPARE(wordSet.Find("w0", 2), quint8(5));
    QCOMPARE(wordSet.Find("w1234", 5), quint8(5));
    QCOMPARE(wordSet.Find("w2999", 5), quint8(5));
    // One past the last number added, and below it the bare prefix that all the words share: both
    // must miss.
    QCOMPARE(wordSet.Find("w3000", 5), quint8(0));
    QCOMPARE(wordSet.Find("w", 1), quint8(0));
}

QTEST_GUILESS_MAIN(TestWordSet)
#include "tst_wordset.moc"
