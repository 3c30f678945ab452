/*
 * Checks the text of an HTML table, which is built in two halves. BuildTableStart writes the
 * opening tag from its options, and BuildTableRows writes the rows, the cells and the closing tag.
 * The second half comes as an optional that stays empty when the table would grow too large, so
 * callers have to test it before joining the halves. The comparisons are exact, tabs, blanks and
 * attribute order included.
 */
#include "wizards/core/TableBuilder.h"

#include <QTest>

// Both structs travel through Qt Test's tables as column types, so they are registered with the
// meta-type system first.
Q_DECLARE_METATYPE(CTableStartOptions)
Q_DECLARE_METATYPE(CTableRowsOptions)

class TestTableBuilder : public QObject
{
    Q_OBJECT

private slots:
    void tableStart_data();
    void tableStart();
    void wholeText_data();
    void wholeText();
    void sizeCap_data();
    void sizeCap();
};

void TestTableBuilder::tableStart_data()
{
    QTest::addColumn<CTableStartOptions>("options");
    QTest::addColumn<QString>("expected");

    // The blank before ">" is there even without attributes, since each attribute is written with
    // a blank after it.
    QTest::newRow("nothing filled in") << CTableStartOptions() << "<TABLE >\n";

    CTableStartOptions opt;
    opt.m_nClassId = ClassIdClass;
    // The choice alone decides whether the attribute appears: with empty text it is still written,
    // as a bare "CLASS=".
    QTest::newRow("CLASS pressed with empty text") << opt << "<TABLE CLASS= >\n";

    opt = CTableStartOptions();
    opt.m_nClassId = ClassIdId;
    opt.m_strClassId = QStringLiteral("main");
    opt.m_strWidth = QStringLiteral("100%");
    // The CLASS or ID value is written without quotes, while the other attributes have them.
    QTest::newRow("ID with text, unquoted") << opt << "<TABLE ID=main WIDTH=\"100%\" >\n";

    opt = CTableStartOptions();
    opt.m_strClassId = QStringLiteral("ignored");
    // The reverse case: text without a choice is dropped.
    QTest::newRow("class text without a choice") << opt << "<TABLE >\n";

    opt = CTableStartOptions();
    opt.m_strWidth = QStringLiteral("75%");
    opt.m_strBgColor = QStringLiteral("#123456");
    QTest::newRow("typed values as typed") << opt << "<TABLE WIDTH=\"75%\" BGCOLOR=\"#123456\" >\n";

    // The fields are filled from the last attribute to the first, yet the tag starts with WIDTH.
    // The order belongs to the builder.
    opt = CTableStartOptions();
    opt.m_strBackground = QStringLiteral("img/bg.gif");
    opt.m_strBgColor = QStringLiteral("Red");
    opt.m_strBorderColorDark = QStringLiteral("Gray");
    opt.m_strBorderColorLight = QStringLiteral("White");
    opt.m_strBorderColor = QStringLiteral("Black");
    opt.m_strCellSpacing = QStringLiteral("3");
    opt.m_strCellPadding = QStringLiteral("2");
    opt.m_strBorder = QStringLiteral("1");
    opt.m_strValign = QStringLiteral("Top");
    opt.m_strAlign = QStringLiteral("Center");
    opt.m_strHeight = QStringLiteral("50%");
    opt.m_strWidth = QStringLiteral("90%");
    QTest::newRow("every attribute, fixed order")
        << opt
        << "<TABLE WIDTH=\"90%\" HEIGHT=\"50%\" ALIGN=\"Center\" VALIGN=\"Top\" BORDER=\"1\" "
           "CELLPADDING=\"2\" CELLSPACING=\"3\" BORDERCOLOR=\"Black\" BORDERCOLORLIGHT=\"White\" "
           "BORDERCOLORDARK=\"Gray\" BGCOLOR=\"Red\" BACKGROUND=\"img/bg.gif\" >\n";
}

void TestTableBuilder::tableStart()
{
    QFETCH(CTableStartOptions, options);
    QFETCH(QString, expected);
    QCOMPARE(BuildTableStart(options), expected);
}

void TestTableBuilder::wholeText_data()
{
    QTest::addColumn<CTableStartOptions>("start");
    QTest::addColumn<CTableRowsOptions>("rows");
    QTest::addColumn<QString>("expected");

    // Default options mean one row with one cell. Tags are indented by one tab for rows and two
    // for cells, while the cell text starts at the left edge.
    QTest::newRow("nothing filled in, 1 row, 1 cell")
        << CTableStartOptions() << CTableRowsOptions()
        << "<TABLE >\n\t<TR >\n\t\t<TD >\nCell data goes here.\n\t\t</TD>\n\t</TR>\n</TABLE>\n";

    CTableStartOptions start;
    start.m_strWidth = QStringLiteral("100%");
    start.m_strBorder = QStringLiteral("1");
    CTableRowsOptions rows;
    rows.m_nRows = 2;
    rows.m_nCells = 2;
    rows.m_cell.m_strAlign = QStringLiteral("Center");
    rows.m_cell.m_nClassId = ClassIdClass;
    rows.m_cell.m_strClassId = QStringLiteral("x");
    // The same attributes go into each cell, so the expected text repeats one cell string: two per
    // row in two rows makes four.
    const QString strCell = QStringLiteral("\t\t<TD CLASS=x ALIGN=\"Center\" >\nCell data goes here.\n\t\t</TD>\n");
    const QString strRow = QStringLiteral("\t<TR >\n") + strCell + strCell + QStringLiteral("\t</TR>\n");
    QTest::newRow("2 rows of 2 cells, cells CLASS x")
        << start << rows
        << QStringLiteral("<TABLE WIDTH=\"100%\" BORDER=\"1\" >\n") + strRow + strRow + QStringLiteral("</TABLE>\n");

    // Starts from fresh options so that nothing of the 2 x 2 table is left. Row and cell settings
    // are separate: the cell has no alignment, and the row's "Left" does not spread to it.
    rows = CTableRowsOptions();
    rows.m_row.m_nClassId = ClassIdId;
    rows.m_row.m_strClassId = QStringLiteral("r");
    rows.m_row.m_strBgColor = QStringLiteral("Red");
    rows.m_row.m_strValign = QStringLiteral("Baseline");
    rows.m_row.m_strAlign = QStringLiteral("Left");
    rows.m_row.m_strHeight = QStringLiteral("20");
    rows.m_row.m_strWidth = QStringLiteral("50%");
    rows.m_cell.m_strBgColor = QStringLiteral("Blue");
    rows.m_cell.m_strValign = QStringLiteral("Middle");
    rows.m_cell.m_strHeight = QStringLiteral("10");
    rows.m_cell.m_strWidth = QStringLiteral("70%");
    QTest::newRow("row and cell attributes, fixed order")
        << CTableStartOptions() << rows
        << "<TABLE >\n\t<TR ID=r WIDTH=\"50%\" HEIGHT=\"20\" ALIGN=\"Left\" VALIGN=\"Baseline\" BGCOLOR=\"Red\" >\n"
           "\t\t<TD WIDTH=\"70%\" HEIGHT=\"10\" VALIGN=\"Middle\" BGCOLOR=\"Blue\" >\n"
           "Cell data goes here.\n\t\t</TD>\n\t</TR>\n</TABLE>\n";

    rows = CTableRowsOptions();
    rows.m_nRows = 0;
    // The closing tag belongs to the rows half and is written even when there are no rows.
    QTest::newRow("no rows") << CTableStartOptions() << rows << "<TABLE >\n</TABLE>\n";

    rows = CTableRowsOptions();
    rows.m_nRows = -3;
    // A negative count behaves like zero and does not count as a failure.
    QTest::newRow("negative row count") << CTableStartOptions() << rows << "<TABLE >\n</TABLE>\n";

    rows = CTableRowsOptions();
    rows.m_nRows = 2;
    rows.m_nCells = 0;
    QTest::newRow("rows without cells") << CTableStartOptions() << rows
                                        << "<TABLE >\n\t<TR >\n\t</TR>\n\t<TR >\n\t</TR>\n</TABLE>\n";
}

void TestTableBuilder::wholeText()
{
    QFETCH(CTableStartOptions, start);
    QFETCH(CTableRowsOptions, rows);
    QFETCH(QString, expected);
    const std::optional<QString> strRows = BuildTableRows(rows);
    // QVERIFY leaves the test function when it fails, so the optional is not dereferenced below
    // while empty.
    QVERIFY(strRows);
    QCOMPARE(BuildTableStart(start) + *strRows, expected);
}

// The large rows also guard the size calculation against overflow, since a wrapped product could
// look small enough to build.
void TestTableBuilder::sizeCap_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cells");
    QTest::addColumn<bool>("built");

    QTest::newRow("1000 x 10") << 1000 << 10 << true;
    // The product is 10,000,000,000, which does not fit into 32 bits; wrapped, it would read as
    // 1,410,065,408.
    QTest::newRow("100000 x 100000") << 100000 << 100000 << false;
    QTest::newRow("largest count of cells in one row") << 1 << std::numeric_limits<int>::max() << false;
    QTest::newRow("largest count of rows") << std::numeric_limits<int>::max() << 1 << false;
    // About 4.6 x 10^18 cells still fit into a signed 64-bit number, but not once multiplied by
    // the 37 characters of a plain cell.
    QTest::newRow("both counts largest") << std::numeric_limits<int>::max() << std::numeric_limits<int>::max() << false;
}

void TestTableBuilder::sizeCap()
{
    QFETCH(int, rows);
    QFETCH(int, cells);
    QFETCH(bool, built);
    CTableRowsOptions opt;
    opt.m_nRows = rows;
    opt.m_nCells = cells;
    const std::optional<QString> strRows = BuildTableRows(opt);
    QCOMPARE(bool(strRows), built);
    // With a refused size there is no text to look into. For 1000 x 10 the count is 10000, so the
    // int product is in range here. The search for "<TD >" works because these cells have no
    // attributes.
    if (built)
        QCOMPARE(strRows->count(QLatin1String("<TD >")), rows * cells);
}

QTEST_GUILESS_MAIN(TestTableBuilder)
#include "tst_tablebuilder.moc"
