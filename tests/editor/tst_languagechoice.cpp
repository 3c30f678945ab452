/*
 * Checks three functions without a window: one takes the extension from a file name, one picks the
 * word lists for a file, and one turns the colouring setting, the size limit and the file size
 * into a single number. Qt Test pairs each slot with the one of the same name ending in _data,
 * whose rows it runs one by one. The expected word lists come from the syntax dictionary itself,
 * so the tests check which list is chosen and not what it contains.
 */
#include "editor/core/ColoringVerdict.h"
#include "editor/core/LanguageChoice.h"
#include "editor/core/SyntaxDictionary.h"

#include <QTest>

class TestLanguageChoice : public QObject
{
    Q_OBJECT

private slots:
    void extensionOfFileName_data();
    void extensionOfFileName();
    void chooseLanguageLists_data();
    void chooseLanguageLists();
    void coloringVerdict_data();
    void coloringVerdict();
};

void TestLanguageChoice::extensionOfFileName_data()
{
    // The column names and types must match the QFETCH calls in the test slot, or the run aborts.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("extension");
    QTest::newRow("case kept") << "/w/page.Html"
                               << ".Html";
    QTest::newRow("last dot") << "/w/a.tar.gz"
                              << ".gz";
    // The last dot of the whole path counts, even one before a slash, so a file without a dot can
    // yield part of its folder's name.
    QTest::newRow("dot in folder name") << "/my.site/readme"
                                        << ".site/readme";
    QTest::newRow("no dot") << "readme"
                            << "readme";
    QTest::newRow("name is its extension") << ".html"
                                           << ".html";
}

void TestLanguageChoice::extensionOfFileName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, extension);
    QCOMPARE(ExtensionOfFileName(fileName), extension);
}

void TestLanguageChoice::chooseLanguageLists_data()
{
    CSyntaxDictionary dictionary;
    const QString strHtml = dictionary.GetHtmlTags();
    const QString strColors = dictionary.GetColorNames();

    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<QString>("constants");
    // These rows show that matching ignores case, although the extension itself keeps it.
    QTest::newRow("PAGE.HTML") << "/w/PAGE.HTML" << strHtml << strColors;
    QTest::newRow("page.Html") << "/w/page.Html" << strHtml << strColors;
    QTest::newRow("page.htm") << "page.htm" << strHtml << strColors;
    QTest::newRow("page.shtml") << "/w/page.shtml" << QString() << QString();
    QTest::newRow("page.html5") << "/w/page.html5" << QString() << QString();
    // Here the extension comes out as ".site/readme", which matches no language; the next row
    // gives ".html/readme", so a folder's name does not make its files HTML.
    QTest::newRow("dot in folder name") << "/my.site/readme" << QString() << QString();
    QTest::newRow("folder named .html") << "/w/x.html/readme" << QString() << QString();
    QTest::newRow("no dot") << "html" << QString() << QString();
    QTest::newRow("css") << "s.CSS" << dictionary.GetCssProperties() << dictionary.GetHtmlCssWords();
    QTest::newRow("perl") << "a.perl" << dictionary.GetPerlFunctions() << dictionary.GetPerlVariables();
    QTest::newRow("prl") << "a.prl" << dictionary.GetPerlFunctions() << dictionary.GetPerlVariables();
    QTest::newRow("pl") << "a.Pl" << dictionary.GetPerlFunctions() << dictionary.GetPerlVariables();
    QTest::newRow("pm") << "a.pm" << QString() << QString();
    QTest::newRow("cnc") << "part.cnc" << dictionary.GetCncCodes() << dictionary.GetCncMacroWords();
    QTest::newRow("vbs") << "x.vbs" << dictionary.GetVbsKeywords() << dictionary.GetVbsConstants();
    QTest::newRow("java") << "A.java" << dictionary.GetJavaKeywords() << dictionary.GetJavaConstants();
    QTest::newRow("jav") << "A.jav" << QString() << QString();
    QTest::newRow("js") << "a.js" << QString() << QString();
    QTest::newRow("new page without a name") << QString() << QString() << QString();
}

void TestLanguageChoice::chooseLanguageLists()
{
    QFETCH(QString, fileName);
    QFETCH(QString, keywords);
    QFETCH(QString, constants);
    const CLanguageLists lists = ChooseLanguageLists(fileName);
    QCOMPARE(lists.m_strKeywords, keywords);
    QCOMPARE(lists.m_strConstants, constants);
    // The double quote is expected for exactly those rows that have keywords; an unrecognised name
    // leaves all three strings empty.
    QCOMPARE(lists.m_strStringChars, keywords.isEmpty() ? QString() : QStringLiteral("\""));
}

void TestLanguageChoice::coloringVerdict_data()
{
    // An int and not a bool, because a row below passes 2 and expects it to count as on.
    QTest::addColumn<int>("coloringOn");
    QTest::addColumn<qint64>("sizeLimit");
    QTest::addColumn<qint64>("fileSize");
    QTest::addColumn<qint64>("verdict");
    QTest::newRow("off") << 0 << qint64(10000) << qint64(5) << qint64(0);
    QTest::newRow("on, size limit absent") << 1 << qint64(-1) << qint64(5) << qint64(-1);
    QTest::newRow("on, negative size limit") << 1 << qint64(-7) << qint64(5) << qint64(-1);
    // A file must be smaller than the limit: 0 is not below 0, so even an empty file gets 0.
    QTest::newRow("on, size limit 0") << 1 << qint64(0) << qint64(0) << qint64(0);
    QTest::newRow("below the limit") << 1 << qint64(10000) << qint64(9999) << qint64(10000);
    QTest::newRow("at the limit") << 1 << qint64(10000) << qint64(10000) << qint64(0);
    QTest::newRow("missing file has size 0") << 1 << qint64(10000) << qint64(0) << qint64(10000);
    QTest::newRow("on as any non-zero") << 2 << qint64(100) << qint64(1) << qint64(100);
    QTest::newRow("file over 4 GB") << 1 << qint64(10000) << qint64(5000000000) << qint64(0);
    // The limit must come back whole: cut to 32 bits, 6000000000 would return as 1705032704.
    QTest::newRow("limit over 4 GB") << 1 << qint64(6000000000) << qint64(5000000000) << qint64(6000000000);
}

void TestLanguageChoice::coloringVerdict()
{
    QFETCH(int, coloringOn);
    QFETCH(qint64, sizeLimit);
    QFETCH(qint64, fileSize);
    QFETCH(qint64, verdict);
    QCOMPARE(ColoringVerdict(coloringOn, sizeLimit, fileSize), verdict);
}

QTEST_GUILESS_MAIN(TestLanguageChoice)
#include "tst_languagechoice.moc"
