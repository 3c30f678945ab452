/*
 * Checks how colors are turned into text and back, and how the custom colors are kept in the
 * profile store. The table tests cover hex texts, the forms built around them, and the "r,g,b"
 * texts of single custom colors. The last two tests load and save the whole list through the
 * store. Before each test, init points the store at a file in a new temporary folder, so no test
 * sees values saved by another.
 */
#include "base/ProfileStore.h"
#include "wizards/core/ColorText.h"
#include "wizards/core/CustomColors.h"

#include <QTemporaryDir>
#include <QTest>

// Needed for CRgbColor to be used as a column type in the test tables.
Q_DECLARE_METATYPE(CRgbColor)

class TestColorText : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void colorText_data();
    void colorText();
    void colorForm_data();
    void colorForm();
    void parseCustomColor_data();
    void parseCustomColor();
    void formatCustomColor_data();
    void formatCustomColor();
    void emptyStoreGivesWhite();
    void storeRoundTrip();

private:
    std::unique_ptr<QTemporaryDir> m_pDir;
};

void TestColorText::init()
{
    // The new folder is made before the old one is removed, so the two never share a path.
    m_pDir = std::make_unique<QTemporaryDir>();
    CProfileStore::SetFileName(m_pDir->filePath(QStringLiteral("Tarnbeck.conf")));
}

void TestColorText::colorText_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("expected");

    QTest::newRow("orange") << 255 << 128 << 0 << "#FF8000";
    // Each component takes two digits: 10 becomes 0A and 5 becomes 05.
    QTest::newRow("small values padded") << 10 << 0 << 5 << "#0A0005";
    QTest::newRow("black") << 0 << 0 << 0 << "#000000";
    QTest::newRow("pure blue") << 0 << 0 << 255 << "#0000FF";
    // 171, 205 and 239 are AB, CD and EF, which brings in all six letter digits.
    QTest::newRow("upper-case letters") << 171 << 205 << 239 << "#ABCDEF";
}

void TestColorText::colorText()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, expected);
    QCOMPARE(ColorText(red, green, blue), expected);
}

void TestColorText::colorForm_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("expected");

    // This form has a blank at both ends, which the others lack.
    QTest::newRow("BGCOLOR") << int(ColorFormBgColor) << " BGCOLOR=\"#FF8000\" ";
    QTest::newRow("Alone") << int(ColorFormAlone) << "#FF8000";
    QTest::newRow("background") << int(ColorFormBackground) << "background: #FF8000;";
    QTest::newRow("color") << int(ColorFormColor) << "color: #FF8000;";
    QTest::newRow("background-color") << int(ColorFormBackgroundColor) << "background-color: #FF8000;";
}

void TestColorText::colorForm()
{
    QFETCH(int, form);
    QFETCH(QString, expected);
    QCOMPARE(BuildColorText(form, QStringLiteral("#FF8000")), expected);
}

void TestColorText::parseCustomColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<CRgbColor>("expected");

    // A default CRgbColor is white, and white is also the answer for text that cannot be read.
    const CRgbColor white;
    QTest::newRow("three numbers") << "255,128,0" << CRgbColor{255, 128, 0};
    QTest::newRow("zeros") << "0,128,64" << CRgbColor{0, 128, 64};
    QTest::newRow("blanks around numbers") << " 1, 2 ,3 " << CRgbColor{1, 2, 3};
    QTest::newRow("empty") << "" << white;
    // One bad part spoils the whole text: the readable 1 and 2 are not kept, and the result is
    // plain white.
    QTest::newRow("two numbers") << "1,2" << white;
    QTest::newRow("four numbers") << "1,2,3,4" << white;
    QTest::newRow("a word") << "red" << white;
    QTest::newRow("a number with a tail") << "1,2,3x" << white;
    QTest::newRow("an empty part") << "1,,3" << white;
    // A number out of range is not an error. It is moved to the nearer limit, so in the next row
    // -1,20,-300 gives 0,20,0.
    QTest::newRow("above 255 clamped") << "300,256,1000" << CRgbColor{255, 255, 255};
    QTest::newRow("negative clamped") << "-1,20,-300" << CRgbColor{0, 20, 0};
    // Too big for a 32-bit integer, yet still taken as a number above 255: red becomes 255 and the
    // zeros stay. Read as an error, it would give white.
    QTest::newRow("beyond 32 bits clamped") << "99999999999,0,0" << CRgbColor{255, 0, 0};
}

void TestColorText::parseCustomColor()
{
    QFETCH(QString, text);
    QFETCH(CRgbColor, expected);
    QCOMPARE(ParseCustomColor(text), expected);
}

void TestColorText::formatCustomColor_data()
{
    QTest::addColumn<CRgbColor>("color");
    QTest::addColumn<QString>("expected");

    QTest::newRow("white") << CRgbColor() << "255,255,255";
    QTest::newRow("no leading zeros") << CRgbColor{0, 128, 64} << "0,128,64";
}

void TestColorText::formatCustomColor()
{
    QFETCH(CRgbColor, color);
    QFETCH(QString, expected);
    QCOMPARE(FormatCustomColor(color), expected);
}

void TestColorText::emptyStoreGivesWhite()
{
    // An unused store still gives a full list of CUSTOM_COLOR_COUNT entries, so callers need not
    // handle a short one.
    QCOMPARE(LoadCustomColorValues(), QVector<CRgbColor>(CUSTOM_COLOR_COUNT, CRgbColor()));
}

void TestColorText::storeRoundTrip()
{
    // The entries not set below stay white. Index 0 is saved as Color1 and index 15 as Color16.
    QVector<CRgbColor> colors(CUSTOM_COLOR_COUNT);
    colors[0] = CRgbColor{1, 2, 3};
    // Black differs from the white default, so a last key that was not saved would be noticed on
    // loading.
    colors[15] = CRgbColor{0, 0, 0};
    SaveCustomColorValues(colors);
    QCOMPARE(GetProfileString(QStringLiteral("Settings"), QStringLiteral("Color1")), QStringLiteral("1,2,3"));
    QCOMPARE(GetProfileString(QStringLiteral("Settings"), QStringLiteral("Color2")), QStringLiteral("255,255,255"));
    QCOMPARE(GetProfileString(QStringLiteral("Settings"), QStringLiteral("Color16")), QStringLiteral("0,0,0"));
    QCOMPARE(LoadCustomColorValues(), colors);
}

QTEST_GUILESS_MAIN(TestColorText)
#include "tst_colortext.moc"
