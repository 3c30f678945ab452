/*
 * Checks the word lists that CSyntaxDictionary hands out and its three tests on file extensions.
 * The list getters travel through the data rows as member function pointers, so that one test body
 * serves many lists. One test checks the blanks around and between the words, which the lookup
 * depends on; another looks up single words with CWordSet::FindListWord and pins odd spellings
 * together with the absence of the usual ones. The extension tests also change the string they are
 * given, so their rows hold both the result and the string afterwards.
 */
#include "editor/core/SyntaxDictionary.h"
#include "editor/core/WordSet.h"

#include <QTest>

using ListGetter = const QString &(CSyntaxDictionary::*)();
// QTest keeps column values through Qt's meta-type system, which has to be told of the member
// pointer type before it can be a column.
Q_DECLARE_METATYPE(ListGetter)

class TestSyntaxDictionary : public QObject
{
    Q_OBJECT

private slots:
    void listsAreBlankDelimited_data();
    void listsAreBlankDelimited();
    void oddListWordsAreKept_data();
    void oddListWordsAreKept();
    void extensionTests_data();
    void extensionTests();
};

// A list added to the dictionary needs a row here to have its blanks checked.
void TestSyntaxDictionary::listsAreBlankDelimited_data()
{
    QTest::addColumn<ListGetter>("getter");
    QTest::newRow("HTML tags") << &CSyntaxDictionary::GetHtmlTags;
    QTest::newRow("colour names") << &CSyntaxDictionary::GetColorNames;
    QTest::newRow("CNC codes") << &CSyntaxDictionary::GetCncCodes;
    QTest::newRow("CNC macro words") << &CSyntaxDictionary::GetCncMacroWords;
    QTest::newRow("VBScript keywords") << &CSyntaxDictionary::GetVbsKeywords;
    QTest::newRow("VBScript constants") << &CSyntaxDictionary::GetVbsConstants;
    QTest::newRow("Perl functions") << &CSyntaxDictionary::GetPerlFunctions;
    QTest::newRow("Perl variables") << &CSyntaxDictionary::GetPerlVariables;
    QTest::newRow("CSS properties") << &CSyntaxDictionary::GetCssProperties;
    QTest::newRow("HTML and CSS words") << &CSyntaxDictionary::GetHtmlCssWords;
    QTest::newRow("Java keywords") << &CSyntaxDictionary::GetJavaKeywords;
    QTest::newRow("Java constants") << &CSyntaxDictionary::GetJavaConstants;
}

void TestSyntaxDictionary::listsAreBlankDelimited()
{
    // Lookup wraps a word in blanks, so the first and last words need a blank
    // outside them and no other separator may occur.
    QFETCH(ListGetter, getter);
    CSyntaxDictionary dictionary;
    // The brackets around dictionary.*getter are needed because a call binds more tightly than the
    // .* operator.
    const QString strList = (dictionary.*getter)();
    // A lone blank would pass both the startsWith and the endsWith check, so the size must leave
    // room for something between two blanks.
    QVERIFY(strList.size() > 2);
    QVERIFY(strList.startsWith(QLatin1Char(' ')));
    QVERIFY(strList.endsWith(QLatin1Char(' ')));
    // A tab or line feed between two words would hide both: in " a<TAB>b " neither " a " nor " b "
    // occurs.
    QVERIFY(!strList.contains(QLatin1Char('\t')));
    QVERIFY(!strList.contains(QLatin1Char('\n')));
}

// These rows pin the lists as they are, odd spellings included. Correcting a word in a list
// changes what is coloured and makes a row here fail.
void TestSyntaxDictionary::oddListWordsAreKept_data()
{
    QTest::addColumn<ListGetter>("getter");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("found");
    QTest::newRow("Perl getpgrpgetppid") << &CSyntaxDictionary::GetPerlFunctions << "getpgrpgetppid" << true;
    // getppid occurs only as the tail of getpgrpgetppid. No blank stands in front of it there, so
    // the lookup must not report it.
    QTest::newRow("Perl has no getppid") << &CSyntaxDictionary::GetPerlFunctions << "getppid" << false;
    QTest::newRow("Perl scaler") << &CSyntaxDictionary::GetPerlFunctions << "scaler" << true;
    QTest::newRow("Perl has no scalar") << &CSyntaxDictionary::GetPerlFunctions << "scalar" << false;
    QTest::newRow("Perl unmask") << &CSyntaxDictionary::GetPerlFunctions << "unmask" << true;
    QTest::newRow("Perl has no umask") << &CSyntaxDictionary::GetPerlFunctions << "umask" << false;
    QTest::newRow("Java string") << &CSyntaxDictionary::GetJavaKeywords << "string" << true;
    // The lookup is case-sensitive: string is in the list and String is not. The colour rows Red
    // and red check the same.
    QTest::newRow("Java has no String") << &CSyntaxDictionary::GetJavaKeywords << "String" << false;
    // A second blank does no harm, since the word still has one directly in front of it.
    QTest::newRow("Java word after double blank") << &CSyntaxDictionary::GetJavaKeywords << "import" << true;
    QTest::newRow("HTML HTTP-EQUIV") << &CSyntaxDictionary::GetHtmlTags << "HTTP-EQUIV" << true;
    QTest::newRow("HTML VSPACE") << &CSyntaxDictionary::GetHtmlTags << "VSPACE" << true;
    // The combined list is not simply the HTML list with CSS words added: VSPACE is in the HTML
    // list but not in this one.
    QTest::newRow("HTML and CSS lack VSPACE") << &CSyntaxDictionary::GetHtmlCssWords << "VSPACE" << false;
    QTest::newRow("HTML and CSS lack ACTION") << &CSyntaxDictionary::GetHtmlCssWords << "ACTION" << false;
    QTest::newRow("HTML and CSS px") << &CSyntaxDictionary::GetHtmlCssWords << "px" << true;
    QTest::newRow("CNC G92.1") << &CSyntaxDictionary::GetCncCodes << "G92.1" << true;
    // Only blanks bound a word, so brackets, the dollar sign and the point in G92.1 are ordinary
    // characters of it.
    QTest::newRow("CNC macro [$FIXTURE]") << &CSyntaxDictionary::GetCncMacroWords << "[$FIXTURE]" << true;
    QTest::newRow("colour Red") << &CSyntaxDictionary::GetColorNames << "Red" << true;
    QTest::newRow("colour red") << &CSyntaxDictionary::GetColorNames << "red" << false;
}

void TestSyntaxDictionary::oddListWordsAreKept()
{
    QFETCH(ListGetter, getter);
    QFETCH(QString, word);
    QFETCH(bool, found);
    CSyntaxDictionary dictionary;
    // -1 means not found; any other value, 0 included, is a hit.
    QCOMPARE(CWordSet::FindListWord((dictionary.*getter)(), word) != -1, found);
}

void TestSyntaxDictionary::extensionTests_data()
{
    // Names the method to call: text, executable, or runnable for the rest.
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("result");
    // The extension as the call leaves it, which is lower-cased whatever the result.
    QTest::addColumn<QString>("extensionAfter");
    QTest::newRow("text .TXT lower-cased in place") << "text"
                                                    << ".TXT" << true << ".txt";
    QTest::newRow("text .c") << "text"
                             << ".c" << false << ".c";
    QTest::newRow("text .Jav") << "text"
                               << ".Jav" << true << ".jav";
    QTest::newRow("text .js") << "text"
                              << ".js" << true << ".js";
    QTest::newRow("text .F06") << "text"
                               << ".F06" << true << ".f06";
    // The leading dot is part of the extension; txt without it is not recognised.
    QTest::newRow("text without dot") << "text"
                                      << "txt" << false << "txt";
    // The answer is no, yet .SHTML still comes back as .shtml.
    QTest::newRow("text .shtml") << "text"
                                 << ".SHTML" << false << ".shtml";
    QTest::newRow("executable .com") << "executable"
                                     << ".com" << true << ".com";
    QTest::newRow("executable .WIN") << "executable"
                                     << ".WIN" << true << ".win";
    QTest::newRow("executable .sh") << "executable"
                                    << ".sh" << false << ".sh";
    // .com counts as executable but not as runnable, so the two tests can't stand in for each
    // other.
    QTest::newRow("runnable .com") << "runnable"
                                   << ".com" << false << ".com";
    QTest::newRow("runnable .Bat") << "runnable"
                                   << ".Bat" << true << ".bat";
    QTest::newRow("runnable .exe") << "runnable"
                                   << ".exe" << true << ".exe";
}

void TestSyntaxDictionary::extensionTests()
{
    QFETCH(QString, test);
    QFETCH(QString, extension);
    QFETCH(bool, result);
    QFETCH(QString, extensionAfter);
    CSyntaxDictionary dictionary;
    bool bResult = false;
    // A misspelt name in a row would end up in the last branch and test IsRunnableExtension.
    if (test == QLatin1String("text"))
        bResult = dictionary.IsTextFileExtension(extension);
    else if (test == QLatin1String("executable"))
        bResult = dictionary.IsExecutableExtension(extension);
    else
        bResult = dictionary.IsRunnableExtension(extension);
    QCOMPARE(bResult, result);
    // extension was passed to the method directly, so it now holds the changed text.
    QCOMPARE(extension, extensionAfter);
}

QTEST_GUILESS_MAIN(TestSyntaxDictionary)
#include "tst_syntaxdictionary.moc"
