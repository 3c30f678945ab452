// A waiting range stays on its text while the text changes; the range of an edited long line also
// takes in each changed place.
#include "editor/core/PendingRange.h"

#include <QTest>

class TestPendingRange : public QObject
{
    Q_OBJECT

private slots:
    void map_data();
    void map();
    void addWidensAndClearEnds();
};

void TestPendingRange::map_data()
{
    QTest::addColumn<bool>("insert");
    // The values in the rows must have exactly the column's type, hence the qint64 casts; a plain
    // int would be refused.
    QTest::addColumn<qint64>("pos");
    QTest::addColumn<qint64>("length");
    // With takeIn set, the range is first moved with the text and then widened to cover the
    // changed place.
    QTest::addColumn<bool>("takeIn");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    // The range is [10, 20).
    QTest::newRow("insert before") << true << qint64(2) << qint64(5) << false << qint64(15) << qint64(25);
    QTest::newRow("insert inside") << true << qint64(12) << qint64(5) << false << qint64(10) << qint64(25);
    // The end is exclusive, yet text inserted exactly there is counted in: [10, 20) becomes [10,
    // 25).
    QTest::newRow("insert at the end joins") << true << qint64(20) << qint64(5) << false << qint64(10) << qint64(25);
    QTest::newRow("insert after") << true << qint64(30) << qint64(5) << false << qint64(10) << qint64(20);
    // Deleting [5, 15) removes the first half of the range. The start falls back to 5 and the end
    // moves from 20 to 10.
    QTest::newRow("delete across the start") << false << qint64(5) << qint64(10) << false << qint64(5) << qint64(10);
    QTest::newRow("delete after") << false << qint64(25) << qint64(3) << false << qint64(10) << qint64(20);
    QTest::newRow("taken in: insert after") << true << qint64(30) << qint64(5) << true << qint64(10) << qint64(35);
    // Deleting 3 at 2 moves the range to [7, 17); taking in position 2 then gives [2, 17).
    QTest::newRow("taken in: delete before") << false << qint64(2) << qint64(3) << true << qint64(2) << qint64(17);
}

void TestPendingRange::map()
{
    QFETCH(bool, insert);
    QFETCH(qint64, pos);
    QFETCH(qint64, length);
    QFETCH(bool, takeIn);
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    CPendingRange range;
    range.Add(10, 20);
    range.Map(pos, insert, length, takeIn);
    QVERIFY(range.IsPending());
    QCOMPARE(range.From(), from);
    QCOMPARE(range.To(), to);
}

void TestPendingRange::addWidensAndClearEnds()
{
    CPendingRange range;
    // Mapping a change must not start a range where none is waiting, even with takeIn set.
    range.Map(5, true, 3, true);
    QVERIFY(!range.IsPending());
    // An empty range still counts as pending, so pending can't be read off from From() < To().
    range.Add(7, 7);
    QVERIFY(range.IsPending());
    // Add keeps the lowest start and the highest end, so [2, 4) and [7, 7) become [2, 7), gap
    // included.
    range.Add(2, 4);
    QCOMPARE(range.From(), qint64(2));
    QCOMPARE(range.To(), qint64(7));
    range.Clear();
    QVERIFY(!range.IsPending());
}

QTEST_APPLESS_MAIN(TestPendingRange)
#include "tst_pendingrange.moc"
