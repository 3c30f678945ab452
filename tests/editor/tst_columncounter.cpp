// Columns as the caret pane counts them: characters, tabs to the next stop, invalid UTF-8 bytes one
// each; the same whether the bytes come whole or in two pieces cut anywhere.
#include "editor/core/ColumnCounter.h"

#include <QTest>

// Feeds each table text to CColumnCounter in three ways and compares the columns. Qt Test calls
// counts() once for each row that counts_data() adds. A counter is built fresh for each count, so
// rows share nothing. The loop over cuts shows that a character split between two Add calls still
// counts as one, and the last part shows that a counter may begin at a column other than 0.
class TestColumnCounter : public QObject
{
    Q_OBJECT

private slots:
    void counts_data();
    void counts();
};

void TestColumnCounter::counts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("tabWidth");
    QTest::addColumn<int>("column");
    QTest::newRow("empty") << QByteArray() << 8 << 0;
    // 21 letters make two groups of eight and five over, so both the grouped path and the
    // remainder have to add up.
    QTest::newRow("plain ASCII, eight at a time and the rest") << QByteArray("abcdefghijklmnopqrstu") << 8 << 21;
    // The letters reach column 2, the tab moves to 8, and the c makes 9.
    QTest::newRow("tab to the next stop") << QByteArray("ab\tc") << 8 << 9;
    // Ten letters with stops every 4 columns: the tab goes from 10 to 12.
    QTest::newRow("tab after a long run") << QByteArray("abcdefghij\t") << 4 << 12;
    QTest::newRow("LF ends the count") << QByteArray("abc\ndef") << 8 << 3;
    QTest::newRow("CR ends the count") << QByteArray("abcdefghijk\rxyz") << 8 << 11;
    // The literal is split because \x1f followed directly by b would be read as one longer hex
    // escape.
    QTest::newRow("control bytes count one each") << QByteArray("a\x01\x0b\x1f"
                                                                "b")
                                                  << 8 << 5;
    QTest::newRow("two-byte character") << QByteArray("a\xc3\xa9z") << 8 << 3;
    QTest::newRow("three-byte character") << QByteArray("\xe2\x82\xac"
                                                        "abcdefgh")
                                          << 8 << 9;
    QTest::newRow("four-byte character") << QByteArray("\xf0\x9f\x98\x80!") << 8 << 2;
    QTest::newRow("lone trail byte") << QByteArray("a\x80z") << 8 << 3;
    QTest::newRow("overlong two-byte") << QByteArray("\xc0\x80") << 8 << 2;
    QTest::newRow("overlong three-byte") << QByteArray("\xe0\x80\x80") << 8 << 3;
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << 8 << 3;
    QTest::newRow("U+FFFE") << QByteArray("\xef\xbf\xbe") << 8 << 3;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << 8 << 4;
    // The a breaks the sequence, so E2 and 82 count one each and the a makes 3.
    QTest::newRow("lead without its trail bytes") << QByteArray("\xe2\x82"
                                                                "a")
                                                  << 8 << 3;
    // Column() has to count the two pending bytes although no further Add settles them: 2 + 2 = 4.
    QTest::newRow("sequence cut by the end") << QByteArray("ab\xe2\x82") << 8 << 4;
}

void TestColumnCounter::counts()
{
    QFETCH(QByteArray, text);
    QFETCH(int, tabWidth);
    QFETCH(int, column);
    CColumnCounter whole(tabWidth);
    whole.Add(text.constData(), text.size());
    QCOMPARE(int(whole.Column()), column);
    // Cuts at 0 and at the full size make one piece empty, so Add with length 0 is covered too.
    for (qsizetype nCut = 0; nCut <= text.size(); ++nCut) {
        CColumnCounter pieces(tabWidth);
        pieces.Add(text.constData(), nCut);
        pieces.Add(text.constData() + nCut, text.size() - nCut);
        QVERIFY2(int(pieces.Column()) == column, qPrintable(QStringLiteral("cut at %1").arg(nCut)));
    }
    // Counting on from a known column gives the same as counting from the start.
    CColumnCounter onwards(tabWidth, 3);
    // Starting at 3 matters for tabs: "ab\tc" goes 5, 8, 9, just as it does behind "xyz".
    onwards.Add(text.constData(), text.size());
    CColumnCounter prefixed(tabWidth);
    const QByteArray withPrefix = "xyz" + text;
    prefixed.Add(withPrefix.constData(), withPrefix.size());
    QCOMPARE(onwards.Column(), prefixed.Column());
}

QTEST_APPLESS_MAIN(TestColumnCounter)
#include "tst_columncounter.moc"
