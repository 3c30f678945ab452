// The mark-up colouring on small pages and style sheets: the kind of every byte, the state carried
// over line ends, and the name lists it is built from.
#include "tests/support/StyleLetters.h"
#include "editor/core/MarkupLists.h"
#include "editor/core/MarkupTokenizer.h"
#include "editor/core/NameSet.h"
#include "editor/core/StylesAsAsked.h"

#include <QCryptographicHash>
#include <QTest>

// Feeds small texts to the tokenizer and compares the resulting styles, one letter per byte, with
// strings written by hand. The texts that span lines serve two tests: one restarts the tokenizer
// at each line start from its packed state, the other asks CStylesAsAsked for single offsets. In
// both the pass over the whole text is the reference, and the first of them also checks that pass
// against the hand-written letters. The last test pins the name lists by count, by sample names
// and by hash.
class TestMarkupTokenizer : public QObject
{
    Q_OBJECT
private slots:
    void kinds_data();
    void kinds();
    void rangeOfLinesFromItsState_data();
    void rangeOfLinesFromItsState();
    void stopsAtTheLineStartItIsTold();
    // Borrows the rows of the test above; stylesAsAsked fetches only their text column and takes
    // its expected styles from a whole pass.
    void stylesAsAsked_data() { rangeOfLinesFromItsState_data(); }
    void stylesAsAsked();
    void nameLists_data();
    void nameLists();
};

void TestMarkupTokenizer::kinds_data()
{
    QTest::addColumn<bool>("styleSheet");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("styles");
    // Text and letters must have the same length, since each letter stands for one byte and a dot
    // for a plain one. This helper adds rows read as a page, the next one rows read as a style
    // sheet file.
    auto page = [](const char *pszName, const char *pszText, const char *pszStyles) {
        QTest::newRow(pszName) << false << QByteArray(pszText) << QByteArray(pszStyles);
    };
    auto sheet = [](const char *pszName, const char *pszText, const char *pszStyles) {
        QTest::newRow(pszName) << true << QByteArray(pszText) << QByteArray(pszStyles);
    };
    // Tags in any case, known and other element names; prose is plain even where it names a tag.
    page("tags in lower case", "<section class=\"intro\">", "tttttttt.aaaaa.ssssssst");
    page("tags in upper case", "<TABLE BORDER=1></TABLE>", "tttttt.aaaaaa.sttttttttt");
    // Only the nine bytes of the unknown name get u; the angle brackets and the slash keep the
    // tag's t.
    page("custom element", "<my-widget></my-widget>", "tuuuuuuuuutttuuuuuuuuut");
    page("prose stays plain", "<p>table and nav</p>", "ttt.............tttt");
    page("a lone < in prose", "a < b", ".....");
    // Attributes: known, data-*, aria-*, event handlers, others; quoted and unquoted values.
    page("data and aria attributes", "<div data-x='1' aria-label=y>", "tttt.aaaaaa.sss.aaaaaaaaaa.st");
    // An attribute name that is not known gets o, while the "=" between a name and its value stays
    // plain.
    page("event handler and unknown attribute", "<b onclick=\"f()\" zork>", "tt.aaaaaaa.sssss.oooot");
    page("self-closing tag", "<br/>", "ttttt");
    page("attribute without a value", "<input disabled>", "tttttt.aaaaaaaat");
    // Comments, declarations, CDATA, character references and a bare &.
    page("comment", "a<!-- <b> -->b", ".cccccccccccc.");
    page("doctype", "<!DOCTYPE html>", "ddddddddddddddd");
    page("processing instruction", "<?xml v?>", "ddddddddd");
    page("cdata", "<![CDATA[<x>]]>", "xxxxxxxxxxxxxxx");
    page("character references", "&amp; &#233; &#xE9;", "eeeee.eeeeee.eeeeee");
    page("bare ampersand", "a & b &c d", "..&...&...");
    // The reference splits the value: "?a with its quote is sss, "&amp;" is eeeee, then b&c and
    // the closing quote are ssss. The second "&" has no semicolon and remains part of the string.
    page("reference in a value", "<a href=\"?a&amp;b&c\">", "tt.aaaa.ssseeeeesssst");
    // Style sheets: in a style element, a style attribute, and a file.
    page("style element", "<style>p{color:#fff}</style>", "tttttttl.ppppp.####.tttttttt");
    // The quotes remain string bytes while the text between them is read as declarations, so
    // margin is a property and 2px one number with its unit.
    page("style attribute", "<p style=\"margin:0 2px\">", "tt.aaaaa.spppppp.9.999st");
    sheet("selectors and properties", ".a #b:hover{top:1px}", "ll.llllllll.ppp.999.");
    // The block of an at-rule holds rules again, so the "a" after the first brace is a selector;
    // only inside the second brace is a name read as a property.
    sheet("at-rule and nested rules", "@media screen{a{top:1}}", "@@@@@@........l.ppp.9..");
    sheet("functions, variables, important", "a{--x:var(--x) !important}", "l.vvv.fff.vvv..@@@@@@@@@@.");
    sheet("strings and comments", "a{top:'x' /* c */}", "l.ppp.sss.ccccccc.");
    // Neither value is a hex colour: g is no hex digit, and five digits is not a length a colour
    // can have.
    sheet("not a colour", "a{top:#ggg #12345}", "l.ppp.............");
    // Scripts.
    page("script keywords, strings, numbers", "<script>let x=0x1F+'a'</script>", "ttttttttjjj...9999.sssttttttttt");
    // The literal is one string of seven bytes, "${b}" included. The line comment has only its
    // three bytes, because "</script>" ends the script even within a comment.
    page("template literal and comment", "<script>`a${b}` // </script>", "ttttttttsssssss.cccttttttttt");
    // The slash inside the brackets does not close the expression, so all eight bytes from the
    // first slash to the flag g are rrrrrrrr.
    page("regular expression after an operator", "<script>x=/a[/]b/g</script>", "tttttttt..rrrrrrrrttttttttt");
    // What comes before a slash decides its meaning: after a name it divides, while after "=" or
    // the keyword return it opens a regular expression.
    page("division after a name", "<script>a/b/c</script>", "tttttttt.....ttttttttt");
    page("regular expression after return", "<script>return /x/</script>", "ttttttttjjjjjj.rrrttttttttt");
    // The unclosed string covers just its quote, since the closing tag ends the script wherever it
    // stands.
    page("end of script in a string", "<script>'</script>", "ttttttttsttttttttt");
    // After a dot, "default" is a property name and must not be coloured as a keyword.
    page("property named like a keyword", "<script>x.default</script>", "tttttttt.........ttttttttt");
}

void TestMarkupTokenizer::kinds()
{
    QFETCH(bool, styleSheet);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, styles);
    const CMarkupTokenizer tokenizer(styleSheet ? CMarkupTokenizer::ModeStyleSheet : CMarkupTokenizer::ModePage);
    QCOMPARE(StyleLetters(tokenizer.StyleText(text)), styles);
}

void TestMarkupTokenizer::rangeOfLinesFromItsState_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("styles");
    QTest::newRow("comment over lines") << QByteArray("<!--\n<b>\n-->b") << QByteArray("cccc.ccc.ccc.");
    // The tag is broken before the attribute, between "=" and the value, and inside the quoted
    // value, so each line starts in a different state. Both bytes of a CR LF are plain.
    QTest::newRow("tag over lines, CR LF")
        << QByteArray("<a\r\nhref=\r\n'x\r\ny'>z") << QByteArray("tt..aaaa...ss..sst.");
    // "if" occurs once in a comment and once in a template literal. A state lost at the CR would
    // colour it as a keyword.
    QTest::newRow("script over lines, CR")
        << QByteArray("<script>\r/*\rif*/`\rif`\r</script>") << QByteArray("tttttttt.cc.ccccs.sss.ttttttttt");
    // The nesting has to survive the line ends: "color" is a property only if the state still
    // knows that it stands in the rule inside the at-rule's block.
    QTest::newRow("style sheet over lines") << QByteArray("<style>\n@media x{\na{\ncolor:red}}\n</style>")
                                            << QByteArray("ttttttt.@@@@@@....l..ppppp.......tttttttt");
    QTest::newRow("string continued by a backslash")
        << QByteArray("<script>'a\\\nb'+1</script>") << QByteArray("ttttttttsss.ss.9ttttttttt");
}

void TestMarkupTokenizer::rangeOfLinesFromItsState()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, styles);
    const CMarkupTokenizer tokenizer(CMarkupTokenizer::ModePage);
    const QByteArray whole = tokenizer.StyleText(text);
    QCOMPARE(StyleLetters(whole), styles);
    // Every line start's state begins the rest of the text as it is coloured in the whole.
    const QList<quint32> listStates = tokenizer.LineStartStates(text);
    // The walk needs one state for each line start, in order, with the first belonging to offset
    // 0.
    qsizetype nLineStart = 0;
    for (quint32 nState : listStates) {
        // The buffer is left uninitialised, so StyleRange has to write every byte of it for the
        // comparison to hold.
        QByteArray part(text.size() - nLineStart, Qt::Uninitialized);
        tokenizer.StyleRange(text.constData() + nLineStart, part.size(), part.data(), nState);
        QCOMPARE(StyleLetters(part), StyleLetters(whole.mid(nLineStart)));
        const qsizetype nLf = text.indexOf('\n', nLineStart), nCr = text.indexOf('\r', nLineStart);
        // The nearer of CR and LF ends the line, and -1 means not found. In "<a\r\nhref" the CR is
        // at 2 and the LF at 3, so nEnd is 2, the pair counts as one line end and the next line
        // starts at 4.
        const qsizetype nEnd = (nCr >= 0 && (nLf < 0 || nCr < nLf)) ? nCr : nLf;
        nLineStart = nEnd + ((text.mid(nEnd, 2) == "\r\n") ? 2 : 1);
    }
}

void TestMarkupTokenizer::stopsAtTheLineStartItIsTold()
{
    const CMarkupTokenizer tokenizer(CMarkupTokenizer::ModePage);
    const QByteArray text("<!--\na\n-->\nb");
    QByteArray styles(text.size(), Qt::Uninitialized);
    QList<qsizetype> listOffsets;
    const CMarkupTokenizer::CResult result =
        tokenizer.StyleRange(text.constData(), text.size(), styles.data(), tokenizer.InitialState(),
                             [&listOffsets](qsizetype nOffset, quint32) {
                                 // The callback hears of every line start after the first and ends
                                 // the pass by returning true. The lines start at 0, 5, 7 and 11:
                                 // 5 is let through, 7 stops the pass, and 11 is never reported.
                                 listOffsets.append(nOffset);
                                 return nOffset == 7;
                             });
    QCOMPARE(listOffsets, QList<qsizetype>({5, 7}));
    QCOMPARE(result.m_nEnd, 7);
    // The "-->" begins at offset 7 and has not been read yet, so the state handed back is still
    // inside the comment.
    QCOMPARE(CMarkupState::Unpack(result.m_nState).m_nMain, quint8(CMarkupState::Comment));
}

// Asked out of order and a piece at a time, the styles of a text are those of the whole text.
void TestMarkupTokenizer::stylesAsAsked()
{
    QFETCH(QByteArray, text);
    // The division rounds down and the added copy makes up for it, so the text is always longer
    // than three steps and the offset kStep + 3 used below lies within it.
    const QByteArray repeated = text.repeated(3 * CStylesAsAsked::kStep / text.size() + 1);
    const CMarkupTokenizer tokenizer(CMarkupTokenizer::ModePage);
    const QByteArray whole = tokenizer.StyleText(repeated);
    CStylesAsAsked styles(&tokenizer, repeated);
    // The offset just past the last byte answers -1, which is why At returns an int and its
    // results are cast to char only for offsets inside the text.
    QCOMPARE(styles.At(repeated.size()), -1);
    QByteArray asked(repeated.size(), '\0');
    // Goes forward past a step, back to the start and then to the last byte, so the full pass that
    // follows begins after the end has already been reached.
    for (qsizetype i : {qsizetype(5), CStylesAsAsked::kStep + 3, qsizetype(0), repeated.size() - 1})
        asked[i] = char(styles.At(i));
    for (qsizetype i = 0; i < repeated.size(); ++i)
        asked[i] = char(styles.At(i));
    QCOMPARE(StyleLetters(asked), StyleLetters(whole));
}

void TestMarkupTokenizer::nameLists_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("sha1");
    QTest::addColumn<QByteArray>("present");
    QTest::addColumn<QByteArray>("absent");
    // The list column selects the text in nameLists: 0 elements, 1 attributes, 2 properties. The
    // hash covers the raw text, so a mere change of order or spacing fails even when the count
    // still fits; an intended change to a list needs both values updated here.
    QTest::newRow("elements") << 0 << 127 << QByteArray("b30abf2c9e74bf9f55c49d53732d5a4a1c973176")
                              << QByteArray("section nav main center") << QByteArray("my-widget blink");
    // data-x and aria-label are not in the list, yet the kinds test expects such names coloured as
    // attributes, so the tokenizer must recognise them apart from it.
    QTest::newRow("attributes") << 1 << 261 << QByteArray("277b37edeed1be8a7ede8851e0e6fd498287b9bf")
                                << QByteArray("class http-equiv onclick role bgcolor")
                                << QByteArray("data-x aria-label onfoo");
    QTest::newRow("properties") << 2 << 573 << QByteArray("5b73f3f85d8b6ecfb7df4f62fbe52b372b47e0e2")
                                << QByteArray("color grid-template-areas z-index") << QByteArray("colour --x");
}

void TestMarkupTokenizer::nameLists()
{
    QFETCH(int, list);
    QFETCH(int, count);
    QFETCH(QByteArray, sha1);
    QFETCH(QByteArray, present);
    QFETCH(QByteArray, absent);
    const QByteArrayView text = list == 0   ? MarkupLists::HtmlElements()
                                : list == 1 ? MarkupLists::HtmlAttributes()
                                            : MarkupLists::CssProperties();
    const QList<QByteArray> listNames = CNameSet::NamesOf(text);
    const CNameSet set(text);
    // Lower case, each once, all held.
    QCOMPARE(listNames.size(), count);
    QCOMPARE(set.Count(), count);
    for (const QByteArray &name : listNames)
        QCOMPARE(name, name.toLower());
    // Names are held in lower case but must be found in any case. The upper-case copy is a
    // temporary that lives until the whole expression is evaluated, long enough for the lookup. On
    // failure the message is the name itself.
    for (const QByteArray &name : present.split(' '))
        QVERIFY2(set.Contains(name.constData(), name.size()) && set.Contains(name.toUpper(), name.size()), name);
    for (const QByteArray &name : absent.split(' '))
        QVERIFY2(!set.Contains(name.constData(), name.size()), name);
    // The lists as taken, byte for byte.
    QCOMPARE(QCryptographicHash::hash(QByteArray(text.data(), text.size()), QCryptographicHash::Sha1).toHex(), sha1);
}

// No application object is created, so the tests in this class cannot rely on an event loop or on
// widgets.
QTEST_APPLESS_MAIN(TestMarkupTokenizer)
#include "tst_markuptokenizer.moc"
