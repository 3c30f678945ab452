/*
 * Checks the exact text that BuildBodyTag, BuildFontTag and AppendFaceName give for set inputs.
 * Each test is a pair of slots: the _data slot fills a table, then QTest calls the slot of the
 * same name once per row, where QFETCH reads the columns back by name. Whole strings are compared,
 * so a change to a blank, a quote, the attribute order or the line end fails a row.
 */
#include "wizards/core/BodyTag.h"
#include "wizards/core/FontTag.h"

#include <QTest>

// The table stores its values through the metatype system, so both option structs are declared to
// it before addColumn uses them.
Q_DECLARE_METATYPE(CBodyTagOptions)
Q_DECLARE_METATYPE(CFontTagOptions)

class TestBodyFontTags : public QObject
{
    Q_OBJECT

private slots:
    void bodyTag_data();
    void bodyTag();
    void fontTag_data();
    void fontTag();
    void faceName_data();
    void faceName();
};

void TestBodyFontTags::bodyTag_data()
{
    QTest::addColumn<CBodyTagOptions>("options");
    QTest::addColumn<QString>("expected");

    // With no attribute at all the blank before the closing bracket stays, and the line end is
    // part of the tag.
    QTest::newRow("nothing filled in") << CBodyTagOptions() << "<BODY >\n";

    CBodyTagOptions opt;
    opt.m_strBgColor = QStringLiteral("White");
    opt.m_bFixed = true;
    opt.m_strText = QStringLiteral("Black");
    opt.m_strLeftMargin = QStringLiteral("10");
    QTest::newRow("White, fixed, Black text, left margin 10")
        << opt << "<BODY BGCOLOR=\"White\" BGPROPERTIES=\"FIXED\" TEXT=\"Black\" LEFTMARGIN=\"10\" >\n";

    // The row above holds its own copy of opt. Without this reset White, FIXED and the other
    // values would carry over into the next tag.
    opt = CBodyTagOptions();
    opt.m_strBackground = QStringLiteral("img/bg.gif");
    QTest::newRow("background image") << opt << "<BODY BACKGROUND=\"img/bg.gif\" >\n";

    opt = CBodyTagOptions();
    // The fields are set in the reverse of the expected order, which shows that the output order
    // is the builder's own. The blank in the file name stays as it is inside the quotes.
    opt.m_strTopMargin = QStringLiteral("5");
    opt.m_strLeftMargin = QStringLiteral("15");
    opt.m_strVLink = QStringLiteral("Gray");
    opt.m_strALink = QStringLiteral("Red");
    opt.m_strLink = QStringLiteral("Blue");
    opt.m_strText = QStringLiteral("#000000");
    opt.m_bFixed = true;
    opt.m_strBackground = QStringLiteral("a b.gif");
    opt.m_strBgColor = QStringLiteral("Yellow");
    QTest::newRow("every attribute, fixed order")
        << opt
        << "<BODY BGCOLOR=\"Yellow\" BACKGROUND=\"a b.gif\" BGPROPERTIES=\"FIXED\" TEXT=\"#000000\" "
           "LINK=\"Blue\" ALINK=\"Red\" VLINK=\"Gray\" LEFTMARGIN=\"15\" TOPMARGIN=\"5\" >\n";
}

void TestBodyFontTags::bodyTag()
{
    QFETCH(CBodyTagOptions, options);
    QFETCH(QString, expected);
    QCOMPARE(BuildBodyTag(options), expected);
}

void TestBodyFontTags::fontTag_data()
{
    QTest::addColumn<CFontTagOptions>("options");
    QTest::addColumn<QString>("expected");

    // Empty text still leaves the blank that stands between the text and the closing tag.
    QTest::newRow("nothing filled in") << CFontTagOptions() << "<FONT > </FONT>\n";

    CFontTagOptions opt;
    opt.m_strFace = QStringLiteral("Arial");
    opt.m_strSize = QStringLiteral("+1");
    opt.m_strColor = QStringLiteral("Red");
    opt.m_strText = QStringLiteral("Hello");
    QTest::newRow("Arial, +1, Red, Hello") << opt << "<FONT FACE=\"Arial\" SIZE=\"+1\" COLOR=\"Red\" >Hello </FONT>\n";

    opt = CFontTagOptions();
    opt.m_strText = QStringLiteral("several words  here");
    QTest::newRow("text of several words") << opt << "<FONT >several words  here </FONT>\n";

    opt = CFontTagOptions();
    // Inside another tag a blank takes the place of the opening bracket, and the closing tag is
    // left out together with the blank before it.
    opt.m_bInsideTag = true;
    opt.m_strFace = QStringLiteral("Arial");
    QTest::newRow("inside another tag, Arial") << opt << " FONT FACE=\"Arial\" >\n";

    opt.m_strText = QStringLiteral("Hello");
    QTest::newRow("inside another tag, with text") << opt << " FONT FACE=\"Arial\" >Hello\n";

    opt = CFontTagOptions();
    // BASEFONT takes its size from m_strBaseFontSize, 3, and not from m_strSize, +2. The text and
    // the inside-tag flag leave no trace in the output.
    opt.m_bBaseFont = true;
    opt.m_strBaseFontSize = QStringLiteral("3");
    opt.m_strColor = QStringLiteral("Red");
    opt.m_strSize = QStringLiteral("+2");
    opt.m_strText = QStringLiteral("Hello");
    opt.m_bInsideTag = true;
    QTest::newRow("basefont, size 3, Red") << opt << "<BASEFONT SIZE=\"3\" COLOR=\"Red\" >\n";

    opt = CFontTagOptions();
    opt.m_bBaseFont = true;
    opt.m_strBaseFontSize = QStringLiteral("+1");
    opt.m_strFace = QStringLiteral("Arial, Verdana");
    opt.m_strColor = QStringLiteral("#FF8000");
    QTest::newRow("basefont attribute order")
        << opt << "<BASEFONT SIZE=\"+1\" FACE=\"Arial, Verdana\" COLOR=\"#FF8000\" >\n";
}

void TestBodyFontTags::fontTag()
{
    QFETCH(CFontTagOptions, options);
    QFETCH(QString, expected);
    QCOMPARE(BuildFontTag(options), expected);
}

void TestBodyFontTags::faceName_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty field") << ""
                                 << "Arial"
                                 << "Arial";
    QTest::newRow("second face") << "Arial"
                                 << "Verdana"
                                 << "Arial, Verdana";
    // The blank typed after Times is not trimmed, so the comma comes after it.
    QTest::newRow("typed field kept") << "Times "
                                      << "Verdana"
                                      << "Times , Verdana";
}

void TestBodyFontTags::faceName()
{
    QFETCH(QString, field);
    QFETCH(QString, face);
    QFETCH(QString, expected);
    QCOMPARE(AppendFaceName(field, face), expected);
}

QTEST_GUILESS_MAIN(TestBodyFontTags)
#include "tst_bodyfonttags.moc"
