/*
 * Checks how CSyntaxTokenizer splits a range of bytes into comments, numbers, strings, keywords
 * and constants. StyleRange gives one style per byte and TokenizeRange gives spans; both are
 * turned into strings of digits, so that they can be compared with each other and with the
 * expected digits in the rows. Tokenizers are built either from the lists that a file name selects
 * or from small lists made up for one rule. The last test uses random text to check that whole
 * lines styled alone come out as they do within the full text, which holds only while no token
 * runs past a line end.
 */
#include "editor/core/LanguageChoice.h"
#include "editor/core/SyntaxTokenizer.h"
#include "editor/core/TextLines.h"

#include <QRandomGenerator>
#include <QTest>

#include <clocale>
#include <string>

namespace {

// One digit per byte: 0 plain, 1 comment, 2 number, 3 string, 4 keyword, 5 constant.
QByteArray StyleDigits(const QByteArray &baStyles)
{
    // Works on a copy, so the caller's style bytes stay as they are; a style of 4 becomes the
    // character 4.
    QByteArray baDigits = baStyles;
    for (char &c : baDigits)
        c = char('0' + c);
    return baDigits;
}

// Starts with all bytes plain, so text that no span covers reads as 0. A span's end is exclusive:
// one span from 2 to 7 with style 3 in 7 bytes gives 0033333. Spans must lie within nLength.
QByteArray SpanDigits(const QList<CTokenSpan> &lstSpans, qsizetype nLength)
{
    QByteArray baDigits(nLength, '0');
    for (const CTokenSpan &span : lstSpans) {
        for (qsizetype i = span.m_nStart; i < span.m_nEnd; ++i)
            baDigits[i] = char('0' + span.m_nStyle);
    }
    return baDigits;
}

// A name without a profile, such as readme, gives a tokenizer that knows neither words nor quotes
// but still finds comments.
CSyntaxTokenizer TokenizerFor(const QString &strFileName)
{
    const CLanguageLists lists = ChooseLanguageLists(strFileName);
    return CSyntaxTokenizer(lists.m_strKeywords, lists.m_strConstants, lists.m_strStringChars);
}

QByteArray RandomText(QRandomGenerator &random, int nMaxLength)
{
    // Mostly bytes that start or end tokens, so that lines hold many of them.
    static const char s_achPieces[] = "aZ_x9e.+-\"'\x01\r\n \0\x80\xC3TABLERed";
    QByteArray baText;
    // bounded() excludes its limit, so the + 1 allows nMaxLength itself; 0 gives an empty text,
    // which is a case worth having.
    const int nLength = random.bounded(nMaxLength + 1);
    for (int i = 0; i < nLength; ++i) {
        // About one byte in eight is drawn from all 256 values. The others come from the pieces,
        // where sizeof is used because the literal holds a zero byte that would stop strlen; the -
        // 1 leaves out only its closing zero.
        if (random.bounded(8) == 0)
            baText += char(random.bounded(256));
        else
            baText += s_achPieces[random.bounded(int(sizeof s_achPieces) - 1)];
    }
    return baText;
}

} // namespace

class TestSyntaxTokenizer : public QObject
{
    Q_OBJECT

private slots:
    void styleRange_data();
    void styleRange();
    void wordsQuotesAndPrecedence_data();
    void wordsQuotesAndPrecedence();
    void numbersIgnoreTheLocale_data();
    void numbersIgnoreTheLocale();
    void wholeLinesStyleAsInTheWholeText_data();
    void wholeLinesStyleAsInTheWholeText();
};

void TestSyntaxTokenizer::styleRange_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("styles");

    QTest::newRow("quoted string, one number, plain name")
        << "a.html" << QByteArray("x=\"abc\"+12.5e3") << QByteArray("00333330222222");
    // A string left open stops in front of the line end, and the line end itself is plain, so one
    // missing quote can't colour the following lines.
    QTest::newRow("unterminated string ends before LF")
        << "a.html" << QByteArray("a=\"x\nTABLE") << QByteArray("0033044444");
    QTest::newRow("unterminated string ends before CR")
        << "a.html" << QByteArray("a=\"x\rTABLE") << QByteArray("0033044444");
    QTest::newRow("unterminated string ends before CR LF")
        << "a.html" << QByteArray("a=\"x\r\nTABLE") << QByteArray("00330044444");
    QTest::newRow("unterminated string ends at the range end")
        << "a.html" << QByteArray("\"TABLE") << QByteArray("333333");
    // The length is given because the constructor would otherwise stop at the zero byte.
    QTest::newRow("zero byte inside a string")
        << "a.html" << QByteArray("\"a\0b\" TABLE", 11) << QByteArray("33333044444");
    QTest::newRow("zero byte then a keyword") << "a.html" << QByteArray("x\0 TABLE", 8) << QByteArray("00044444");
    // The literal is split after \x01 because the b that follows is a hex digit and would become
    // part of the escape. Quotes and digits inside the comment get no style of their own.
    QTest::newRow("comment to the LF") << "a.html"
                                       << QByteArray("a\x01"
                                                     "b \"c\" 12\nTABLE")
                                       << QByteArray("0111111111044444");
    QTest::newRow("comment to the CR") << "a.html" << QByteArray("\x01x\rTABLE") << QByteArray("11044444");
    QTest::newRow("comment character inside a string") << "a.html"
                                                       << QByteArray("\"a\x01"
                                                                     "b\" TABLE")
                                                       << QByteArray("33333044444");
    // Without a profile the quotes and TABLE stay plain, but the comment character still works.
    QTest::newRow("comment without a profile") << "readme" << QByteArray("\"TABLE\" \x01x") << QByteArray("0000000011");
    QTest::newRow("12px under CSS") << "a.css" << QByteArray("12px") << QByteArray("2255");
    QTest::newRow("TABLES is not TABLE") << "a.html" << QByteArray("TABLES TABLE") << QByteArray("000000044444");
    QTest::newRow("lower-case table") << "a.html" << QByteArray("table") << QByteArray("00000");
    QTest::newRow("Red constant, red plain") << "a.html" << QByteArray("Red red") << QByteArray("5550000");
    // Bytes from 128 up are not word characters, so TABLE is matched even between two accented
    // letters.
    QTest::newRow("word after a byte from 128 up")
        << "a.html" << QByteArray("\xC3\xA9TABLE\xC3\xA9") << QByteArray("004444400");
    // HTTP-EQUIV is in the HTML list, but a word in the text ends at the hyphen and neither half
    // is a list word.
    QTest::newRow("hyphenated list word") << "a.html" << QByteArray("HTTP-EQUIV") << QByteArray("0000000000");
    QTest::newRow("2abc is a number then a word") << "a.css" << QByteArray("2px") << QByteArray("255");
    // There are no hex numbers: 0 is a number, and x1F is a word found in no list.
    QTest::newRow("0x1F is 0 then a word") << "a.html" << QByteArray("0x1F") << QByteArray("2000");
    // Here G92 matches as a word, the point is plain and 1 is a number. The list entry G92.1 can't
    // match, because a word ends at the point.
    QTest::newRow("G92.1 under CNC") << "a.cnc" << QByteArray("G92.1") << QByteArray("44402");
    QTest::newRow("Java keywords") << "A.java" << QByteArray("implements volatile string String")
                                   << QByteArray("444444444404444444404444440000000");
    QTest::newRow("Java constant") << "A.java" << QByteArray("JAVA java") << QByteArray("555500000");
    // A point directly after digits belongs to the number even if no digit follows, while the
    // leading point in .5 stays plain.
    QTest::newRow("number with trailing point") << "a.html" << QByteArray("12.") << QByteArray("222");
    QTest::newRow("number point then word") << "a.html" << QByteArray("3.x") << QByteArray("220");
    QTest::newRow("point before digits") << "a.html" << QByteArray(".5") << QByteArray("02");
    QTest::newRow("second point ends a number") << "a.html" << QByteArray("1.5.2") << QByteArray("22202");
    QTest::newRow("signed exponent") << "a.html" << QByteArray("1E-5 1e+5") << QByteArray("222202222");
    // The exponent counts only if a digit follows the e and its sign. In "1e+" just the 1 is a
    // number, and the e is left over as a word.
    QTest::newRow("exponent without digits") << "a.html" << QByteArray("1e+ 2E") << QByteArray("200020");
    QTest::newRow("point then exponent") << "a.html" << QByteArray("1.e5") << QByteArray("2222");
    QTest::newRow("keyword at the range end") << "a.html" << QByteArray("<TD") << QByteArray("044");
}

void TestSyntaxTokenizer::styleRange()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, styles);
    const CSyntaxTokenizer tokenizer = TokenizerFor(fileName);
    // Both forms are checked against the same digits, so a rule changed in only one of them is
    // noticed.
    QCOMPARE(StyleDigits(tokenizer.StyleRange(text)), styles);
    QCOMPARE(SpanDigits(tokenizer.TokenizeRange(text), text.size()), styles);
}

void TestSyntaxTokenizer::wordsQuotesAndPrecedence_data()
{
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<QString>("constants");
    QTest::addColumn<QString>("quotes");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("styles");
    const QString strWords = QStringLiteral(" _ a_b2 __x abc ");
    QTest::newRow("lone underscore") << strWords << QString() << QString() << QByteArray("_") << QByteArray("4");
    QTest::newRow("a_b2") << strWords << QString() << QString() << QByteArray("a_b2") << QByteArray("4444");
    QTest::newRow("__x") << strWords << QString() << QString() << QByteArray("__x") << QByteArray("444");
    QTest::newRow("2abc") << strWords << QString() << QString() << QByteArray("2abc") << QByteArray("2444");
    // Digits continue a word, so abc2 is one unlisted word, whereas in 2abc the number ends first
    // and abc is matched.
    QTest::newRow("word runs on through digits")
        << strWords << QString() << QString() << QByteArray("abc2 abc") << QByteArray("00000444");
    // X is in both lists and comes out as 4, so keywords are tried before constants.
    QTest::newRow("keyword before constant")
        << QStringLiteral(" X ") << QStringLiteral(" X Y ") << QString() << QByteArray("X Y") << QByteArray("405");
    QTest::newRow("each quote closes only itself")
        << QString() << QString() << QStringLiteral("\"'") << QByteArray("\"a'b\" 'c\"d'") << QByteArray("33333033333");
    // The quote test comes before the word test: the a of abc opens a string, which runs to the
    // next a, although abc is a keyword.
    QTest::newRow("quote that is a letter")
        << strWords << QString() << QStringLiteral("a") << QByteArray("abc a") << QByteArray("33333");
}

void TestSyntaxTokenizer::wordsQuotesAndPrecedence()
{
    QFETCH(QString, keywords);
    QFETCH(QString, constants);
    QFETCH(QString, quotes);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, styles);
    const CSyntaxTokenizer tokenizer(keywords, constants, quotes);
    QCOMPARE(StyleDigits(tokenizer.StyleRange(text)), styles);
    QCOMPARE(SpanDigits(tokenizer.TokenizeRange(text), text.size()), styles);
}

void TestSyntaxTokenizer::numbersIgnoreTheLocale_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("C") << QByteArray("C");
    // German writes a decimal comma. Number reading that followed the locale would stop 12.5 at
    // the point and take 1,5 as one number.
    QTest::newRow("German") << QByteArray("de_DE.UTF-8");
}

void TestSyntaxTokenizer::numbersIgnoreTheLocale()
{
    QFETCH(QByteArray, locale);
    // Copied into a string because a later setlocale call may overwrite the text that the returned
    // pointer refers to.
    const std::string strSaved = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, locale.constData()))
        QSKIP("locale not installed");
    const CSyntaxTokenizer tokenizer = TokenizerFor(QStringLiteral("a.html"));
    const QByteArray baStyles = StyleDigits(tokenizer.StyleRange(QByteArray("12.5e3 1,5")));
    // Restored before the comparison, since a failing QCOMPARE returns at once and would leave the
    // locale changed for later tests.
    std::setlocale(LC_ALL, strSaved.c_str());
    QCOMPARE(baStyles, QByteArray("2222220202"));
}

void TestSyntaxTokenizer::wholeLinesStyleAsInTheWholeText_data()
{
    QTest::addColumn<QString>("fileName");
    // Fixed seeds give the same texts on every run, so a failure can be repeated.
    QTest::addColumn<quint32>("seed");
    QTest::newRow("HTML profile") << "a.html" << 11u;
    QTest::newRow("CNC profile") << "a.cnc" << 23u;
    QTest::newRow("no profile") << "readme" << 37u;
}

void TestSyntaxTokenizer::wholeLinesStyleAsInTheWholeText()
{
    QFETCH(QString, fileName);
    QFETCH(quint32, seed);
    const CSyntaxTokenizer tokenizer = TokenizerFor(fileName);
    QRandomGenerator random(seed);
    for (int nRound = 0; nRound < 500; ++nRound) {
        const QByteArray baText = RandomText(random, 120);
        const QByteArray baWhole = tokenizer.StyleRange(baText);
        QCOMPARE(baWhole.size(), baText.size());
        for (char c : baWhole)
            QVERIFY(c >= StylePlain && c <= StyleConstant);
        QCOMPARE(SpanDigits(tokenizer.TokenizeRange(baText), baText.size()), StyleDigits(baWhole));

        // a may be 0 up to the text's size and b runs from a up to the size, so empty ranges and
        // ranges at the very end occur too.
        const qsizetype a = random.bounded(int(baText.size()) + 1);
        const qsizetype b = a + random.bounded(int(baText.size() - a) + 1);
        // Widens the range to whole lines. In "ab\ncd", a = 1 and b = 3 become 0 and 5. Since b is
        // not below a, the length passed to sliced() is not negative.
        const qsizetype nStart = LineStartOf(baText, a);
        const qsizetype nEnd = LineEndOf(baText, b);
        const QByteArray baPart = tokenizer.StyleRange(QByteArrayView(baText).sliced(nStart, nEnd - nStart));
        // The text is printed in hex because it holds zero and control bytes. The QCOMPARE then
        // fails and shows the digits of both sides.
        if (baPart != baWhole.mid(nStart, nEnd - nStart)) {
            qWarning() << "text" << baText.toHex() << "range" << nStart << nEnd;
            QCOMPARE(StyleDigits(baPart), StyleDigits(baWhole.mid(nStart, nEnd - nStart)));
        }
    }
}

QTEST_GUILESS_MAIN(TestSyntaxTokenizer)
#include "tst_syntaxtokenizer.moc"
