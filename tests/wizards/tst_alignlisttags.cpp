#include "wizards/core/ListTags.h"
#include "wizards/core/PositionalTag.h"

#include <QTest>

// Makes the option structs known to Qt's meta-type system, through which addColumn and QFETCH
// carry row values. It has to stand at global scope, ahead of its use in the tests.
Q_DECLARE_METATYPE(CPositionalOptions)
Q_DECLARE_METATYPE(CListOptions)

class TestAlignListTags : public QObject
{
    Q_OBJECT

private slots:
    void positional_data();
    void positional();
    void listTags_data();
    void listTags();
    void listSizeCap_data();
    void listSizeCap();
};

void TestAlignListTags::positional_data()
{
    QTest::addColumn<CPositionalOptions>("options");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing ticked") << CPositionalOptions() << " ";

    // One variable serves several rows. Streaming it into a row stores a copy, so later changes
    // don't reach earlier rows, but it must be reset wherever old values should not carry over.
    CPositionalOptions opt;
    opt.m_bHorizontal = true;
    opt.m_strHorizontal = QStringLiteral("Center");
    opt.m_bWidth = true;
    opt.m_strWidth = QStringLiteral("50%");
    QTest::newRow("Horizontal Center, Width 50%") << opt << " ALIGN=\"Center\" WIDTH=\"50%\" ";

    opt = CPositionalOptions();
    opt.m_bHorizontal = true;
    opt.m_strHorizontal = QStringLiteral("Center");
    opt.m_bHeight = true;
    opt.m_strHeight = QStringLiteral("100%");
    QTest::newRow("Horizontal Center, Height 100%") << opt << " ALIGN=\"Center\" HEIGHT=\"100%\" ";

    opt = CPositionalOptions();
    opt.m_bVertical = true;
    QTest::newRow("Vertical ticked, value empty") << opt << " VALIGN=\"\" ";

    // Only the flag decides: a width with m_bWidth left false is ignored, which leaves the single
    // blank.
    opt = CPositionalOptions();
    opt.m_strWidth = QStringLiteral("10%");
    QTest::newRow("value chosen, box unticked") << opt << " ";

    opt = CPositionalOptions();
    // With all four on, the output order is ALIGN, VALIGN, HEIGHT, WIDTH.
    opt.m_bWidth = opt.m_bHeight = opt.m_bVertical = opt.m_bHorizontal = true;
    opt.m_strWidth = QStringLiteral("10%");
    opt.m_strHeight = QStringLiteral("20%");
    opt.m_strVertical = QStringLiteral("Top");
    opt.m_strHorizontal = QStringLiteral("Left");
    QTest::newRow("all four, fixed order") << opt << " ALIGN=\"Left\" VALIGN=\"Top\" HEIGHT=\"20%\" WIDTH=\"10%\" ";
}

void TestAlignListTags::positional()
{
    QFETCH(CPositionalOptions, options);
    QFETCH(QString, expected);
    QCOMPARE(BuildPositional(options), expected);
}

void TestAlignListTags::listTags_data()
{
    QTest::addColumn<CListOptions>("options");
    QTest::addColumn<QString>("expected");

    // One item line as the builder writes it, with a blank before the line end. Repeating it n
    // times gives the body of a list with n items.
    const QString strItem = QStringLiteral("\t<LI> Item here \n");

    CListOptions opt;
    opt.m_strOrderedCount = QStringLiteral("3");
    opt.m_strOrderedType = QStringLiteral("1");
    opt.m_strStart = QStringLiteral("1");
    // An attribute brings a blank on both sides, which is why two blanks stand between TYPE and
    // START.
    QTest::newRow("ordered 3, type 1, start 1")
        << opt << "<OL TYPE=\"1\"  START=\"1\" > \n" + strItem.repeated(3) + "</OL> \n";

    opt = CListOptions();
    opt.m_strOrderedCount = QStringLiteral("2");
    QTest::newRow("ordered 2 only") << opt << "<OL> \n" + strItem.repeated(2) + "</OL> \n";

    opt = CListOptions();
    opt.m_strUnorderedCount = QStringLiteral("2");
    opt.m_strUnorderedType = QStringLiteral("disk");
    QTest::newRow("unordered 2, disk") << opt << "<UL TYPE=\"disk\" > \n" + strItem.repeated(2) + "</UL> \n";

    // No quantity means no list, but the optional still holds an empty string; listTags() would
    // fail on an empty optional.
    QTest::newRow("both quantities empty") << CListOptions() << "";

    opt = CListOptions();
    opt.m_strOrderedType = QStringLiteral("A");
    opt.m_strStart = QStringLiteral("3");
    QTest::newRow("type and start without quantity") << opt << "";

    // This reset clears type and start for the quantity rows that follow, which then change only
    // m_strOrderedCount.
    opt = CListOptions();
    opt.m_strOrderedCount = QStringLiteral("0");
    QTest::newRow("quantity 0") << opt << "<OL> \n</OL> \n";

    opt.m_strOrderedCount = QStringLiteral("abc");
    QTest::newRow("quantity abc") << opt << "<OL> \n</OL> \n";

    // A negative quantity gives a list with no items, the same as 0 or text that is not a number.
    opt.m_strOrderedCount = QStringLiteral("-4");
    QTest::newRow("quantity negative") << opt << "<OL> \n</OL> \n";

    opt.m_strOrderedCount = QStringLiteral("12");
    QTest::newRow("quantity 12") << opt << "<OL> \n" + strItem.repeated(12) + "</OL> \n";

    // Leading blanks are skipped and reading stops at the first character that is not a digit, so
    // "  2x" counts as 2.
    opt.m_strOrderedCount = QStringLiteral("  2x");
    QTest::newRow("quantity with blanks and a tail") << opt << "<OL> \n" + strItem.repeated(2) + "</OL> \n";

    opt = CListOptions();
    opt.m_strOrderedCount = QStringLiteral("1");
    opt.m_strStart = QStringLiteral("5");
    opt.m_strUnorderedCount = QStringLiteral("1");
    opt.m_strUnorderedType = QStringLiteral("square");
    QTest::newRow("both lists, ordered first")
        << opt << "<OL START=\"5\" > \n" + strItem + "</OL> \n<UL TYPE=\"square\" > \n" + strItem + "</UL> \n";
}

void TestAlignListTags::listTags()
{
    QFETCH(CListOptions, options);
    QFETCH(QString, expected);
    const std::optional<QString> strText = BuildListTags(options);
    // Ends the test if no text was built, so the dereference below never touches an empty
    // optional.
    QVERIFY(strText);
    QCOMPARE(*strText, expected);
}

void TestAlignListTags::listSizeCap_data()
{
    QTest::addColumn<QString>("ordered");
    QTest::addColumn<QString>("unordered");
    QTest::addColumn<bool>("built");

    QTest::newRow("100000 items") << "100000"
                                  << "" << true;
    QTest::newRow("quantity beyond 32 bits") << "99999999999"
                                             << "" << false;
    // 21 digits exceed 64 bits as well, so the quantity has to be refused and not wrapped to a
    // smaller number.
    QTest::newRow("long quantity text") << "100000000000000000000"
                                        << "" << false;
    QTest::newRow("two lists within the cap") << "1000"
                                              << "1000" << true;
    // The cap covers both lists together. An item line is 17 characters, so 3000000 items take 51
    // million characters and the two lists 102 million.
    QTest::newRow("two lists over the cap together") << "3000000"
                                                     << "3000000" << false;
}

void TestAlignListTags::listSizeCap()
{
    QFETCH(QString, ordered);
    QFETCH(QString, unordered);
    QFETCH(bool, built);
    CListOptions opt;
    opt.m_strOrderedCount = ordered;
    opt.m_strUnorderedCount = unordered;
    // Compares only whether text was built; the text itself is checked in listTags().
    QCOMPARE(bool(BuildListTags(opt)), built);
}

QTEST_GUILESS_MAIN(TestAlignListTags)
#include "tst_alignlisttags.moc"
