// The window placement text: ten numbers in a fixed format, read strictly.
#include "base/WindowPlacement.h"

#include <QTest>

// Checks the text form of a window placement in both directions: Format writes the fields as ten
// comma-separated numbers, and Parse reads such a text into the object it is given and reports
// whether it could. The table in parse_data supplies parse with a text, the expected verdict and,
// for accepted texts, what Format must then give, so a row also fixes how a loose spelling is
// normalised. The remaining functions check Format alone and the round trip. Each test builds its
// own placements, and no window is created.
class TestWindowPlacement : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void formatWritesTenNumbers()
    {
        CWindowPlacement wp;
        wp.m_nShowCmd = CWindowPlacement::ShowMaximized;
        // QRect takes a width and a height, while the text holds edges: right is 10 + 490 = 500
        // and bottom is 20 + 380 = 400.
        wp.SetNormalRect(QRect(10, 20, 490, 380));
        QCOMPARE(wp.Format(), QStringLiteral("0,3,-1,-1,-1,-1,10,20,500,400"));
        QCOMPARE(wp.NormalRect(), QRect(10, 20, 490, 380));
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("formatted");
        QTest::newRow("as written") << "0,1,-1,-1,-1,-1,10,10,500,400" << true << "0,1,-1,-1,-1,-1,10,10,500,400";
        QTest::newRow("blanks before numbers") << " 2, 3, -1,-1,-1,-1, 1,2,3,4" << true << "2,3,-1,-1,-1,-1,1,2,3,4";
        QTest::newRow("text after the tenth ignored")
            << "0,1,-1,-1,-1,-1,1,2,3,4,5,junk" << true << "0,1,-1,-1,-1,-1,1,2,3,4";
        QTest::newRow("plus signs") << "+0,+1,-1,-1,-1,-1,+1,2,3,4" << true << "0,1,-1,-1,-1,-1,1,2,3,4";
        // The first field is unsigned and reaches 4294967295; the position fields are signed and
        // run from -2147483648 to 2147483647. The overflow rows below go one past these limits.
        QTest::newRow("32-bit limits") << "4294967295,1,-2147483648,2147483647,0,0,0,0,0,0" << true
                                       << "4294967295,1,-2147483648,2147483647,0,0,0,0,0,0";
        QTest::newRow("nine numbers") << "0,1,-1,-1,-1,-1,10,10,500" << false << "";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("signed field overflows") << "0,1,-1,-1,-1,-1,99999999999,10,500,400" << false << "";
        QTest::newRow("signed field just over") << "0,1,-1,-1,-1,-1,2147483648,10,500,400" << false << "";
        QTest::newRow("unsigned field overflows") << "4294967296,1,-1,-1,-1,-1,1,2,3,4" << false << "";
        QTest::newRow("negative flags") << "-1,1,-1,-1,-1,-1,1,2,3,4" << false << "";
        QTest::newRow("letter in a field") << "0,1,-1,-1,-1,-1,1x,2,3,4" << false << "";
        QTest::newRow("semicolons") << "0;1;-1;-1;-1;-1;1;2;3;4" << false << "";
        QTest::newRow("blank before a comma") << "0 ,1,-1,-1,-1,-1,1,2,3,4" << false << "";
        QTest::newRow("sign alone") << "0,-,-1,-1,-1,-1,1,2,3,4" << false << "";
        QTest::newRow("list read back as text")
            << "0,1,-1,-1,-1,-1,5000,5000,5600,5400" << true << "0,1,-1,-1,-1,-1,5000,5000,5600,5400";
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, formatted);
        CWindowPlacement wp;
        wp.m_nShowCmd = 7; // untouched when the text is not read
        QCOMPARE(CWindowPlacement::Parse(text, &wp), ok);
        if (ok)
            QCOMPARE(wp.Format(), formatted);
        else
            QCOMPARE(wp.m_nShowCmd, 7u);
    }

    void parseOfFormatGivesTheSamePlacement()
    {
        CWindowPlacement wp;
        wp.m_nFlags = CWindowPlacement::RestoreToMaximized;
        wp.m_nShowCmd = CWindowPlacement::ShowMinimized;
        // Differs from the -1 that Format shows for position fields left alone, so a field lost or
        // swapped on the way makes the comparison fail.
        wp.m_nMinX = -32000;
        wp.m_nMaxY = 7;
        wp.SetNormalRect(QRect(-50, -60, 300, 200));
        CWindowPlacement back;
        QVERIFY(CWindowPlacement::Parse(wp.Format(), &back));
        QVERIFY(back == wp);
    }
};

QTEST_GUILESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
