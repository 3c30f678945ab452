/*
 * Checks that LineStartOf and LineEndOf give the bounds of the line around a position, with LF, CR
 * and CR LF as line ends and with positions outside the text.
 */
#include "editor/core/TextLines.h"

#include <QTest>

class TestTextLines : public QObject
{
    Q_OBJECT

private slots:
    void lineBounds_data();
    void lineBounds();
};

void TestTextLines::lineBounds_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qsizetype>("pos");
    QTest::addColumn<qsizetype>("start");
    QTest::addColumn<qsizetype>("end");
    QTest::newRow("second line after LF") << QByteArray("ab\ncd") << qsizetype(4) << qsizetype(3) << qsizetype(5);
    // A position on a line end belongs to the line it closes; the end returned is the line end's
    // own position.
    QTest::newRow("on the LF that ends the line")
        << QByteArray("ab\ncd") << qsizetype(2) << qsizetype(0) << qsizetype(2);
    QTest::newRow("first line before CR") << QByteArray("ab\rcd") << qsizetype(1) << qsizetype(0) << qsizetype(2);
    QTest::newRow("second line after CR") << QByteArray("ab\rcd") << qsizetype(3) << qsizetype(3) << qsizetype(5);
    QTest::newRow("on the CR of CR LF") << QByteArray("ab\r\ncd") << qsizetype(2) << qsizetype(0) << qsizetype(2);
    // CR LF is one line end, so position 3 still belongs to the first line, whose end is 2, in
    // front of the CR.
    QTest::newRow("between CR and LF") << QByteArray("ab\r\ncd") << qsizetype(3) << qsizetype(0) << qsizetype(2);
    QTest::newRow("after CR LF") << QByteArray("ab\r\ncd") << qsizetype(4) << qsizetype(4) << qsizetype(6);
    // In the reverse order the two are separate, which leaves an empty line at 2 between them.
    QTest::newRow("LF CR is two line ends") << QByteArray("a\n\rb") << qsizetype(2) << qsizetype(2) << qsizetype(2);
    QTest::newRow("end of text after a line end") << QByteArray("ab\n") << qsizetype(3) << qsizetype(3) << qsizetype(3);
    QTest::newRow("empty text") << QByteArray() << qsizetype(0) << qsizetype(0) << qsizetype(0);
    // The length of 3 is given so that the zero byte does not cut the text short.
    QTest::newRow("zero byte is no line end") << QByteArray("a\0b", 3) << qsizetype(2) << qsizetype(0) << qsizetype(3);
    // Positions are clamped: 9 counts as the text's end, 4, and -3 in the next row as 0.
    QTest::newRow("beyond the end") << QByteArray("x\nab") << qsizetype(9) << qsizetype(2) << qsizetype(4);
    QTest::newRow("before the start") << QByteArray("ab\nx") << qsizetype(-3) << qsizetype(0) << qsizetype(2);
}

void TestTextLines::lineBounds()
{
    QFETCH(QByteArray, text);
    QFETCH(qsizetype, pos);
    QFETCH(qsizetype, start);
    QFETCH(qsizetype, end);
    QCOMPARE(LineStartOf(text, pos), start);
    QCOMPARE(LineEndOf(text, pos), end);
}

QTEST_GUILESS_MAIN(TestTextLines)
#include "tst_textlines.moc"
