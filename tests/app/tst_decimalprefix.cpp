// Typed numbers read the forgiving way: the digits at the front count, the rest is ignored.
#include "base/DecimalPrefix.h"

#include <QTest>

// Gives ParseDecimalPrefix one text per row and compares the int it returns. The rows cover what
// may stand before the digits, what ends them, and values outside the range of int.
class TestDecimalPrefix : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "10000" << 10000;
        QTest::newRow("trailing letter") << "12000x" << 12000;
        QTest::newRow("letters only") << "abc" << 0;
        QTest::newRow("negative") << "-5" << -5;
        QTest::newRow("plus sign") << "+14" << 14;
        QTest::newRow("leading blanks and tab") << "  \t42" << 42;
        // Blanks may come before the sign but not after it: no digit follows the minus directly,
        // so the result is 0.
        QTest::newRow("blank between sign and digits") << "- 5" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("sign alone") << "-" << 0;
        QTest::newRow("decimal point stops") << "12.9" << 12;
        // Reading takes the 0 and stops at the x.
        QTest::newRow("hex is not read") << "0x1F" << 0;
        QTest::newRow("largest int") << "2147483647" << 2147483647;
        QTest::newRow("over 32 bits saturates") << "99999999999" << 2147483647;
        QTest::newRow("far over 32 bits saturates") << "999999999999999999999999999999" << 2147483647;
        // Written as a subtraction because 2147483648, without its minus, does not fit an int.
        QTest::newRow("smallest int") << "-2147483648" << int(-2147483647 - 1);
        QTest::newRow("under 32 bits saturates") << "-99999999999" << int(-2147483647 - 1);
        // These are Arabic-Indic digits, which QChar::isDigit would accept; here they end the
        // number.
        QTest::newRow("non-ASCII digits stop") << QString::fromUtf8("\u0661\u0662") << 0;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(ParseDecimalPrefix(text), value);
    }
};

QTEST_GUILESS_MAIN(TestDecimalPrefix)
#include "tst_decimalprefix.moc"
