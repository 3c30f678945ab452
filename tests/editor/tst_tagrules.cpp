// The rules of closing tags, matching tags and keeping the indentation, on their own.
#include "editor/core/CompletionRule.h"
#include "editor/core/IndentRule.h"
#include "editor/core/MarkupLists.h"
#include "editor/core/MarkupTokenizer.h"
#include "editor/core/NameSet.h"
#include "editor/core/TagMatch.h"
#include "editor/core/TagRules.h"

#include <QCryptographicHash>
#include <QTest>

namespace {
// The tags of a page as the mark-up colouring sees them.
TagRules::IsTagByteFn TagsOf(const QByteArray &text)
{
    // Built on the first call and kept for the later ones.
    static const CMarkupTokenizer tokenizer(CMarkupTokenizer::ModePage);
    const QByteArray styles = tokenizer.StyleText(text);
    // The styles hold one byte for each byte of the text, so a text position is also an index
    // here. The function keeps its own copy of them, as the local array is gone when the caller
    // uses it.
    return [styles](qsizetype i) { return styles.at(i) == StyleTag; };
}
} // namespace

// Runs the tag, completion and indentation rules on short byte strings, without an editor window.
// The tests for open elements, matching tags and elements first colour the text with the tokenizer
// and hand the rules a function that tells whether a byte belongs to a tag. This is how a "<" or
// ">" in a comment, a script or a quoted value is kept from counting as mark-up. The completion
// tests go the other way round: they pass the tokenizer's state at the caret, which decides the
// list to offer.
class TestTagRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The text ends where the caret is, in most rows just after a ">". An empty name means that no
    // end tag is to be added.
    void elementToClose_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("start tag") << QByteArray("x <div class=\"a\">") << QByteArray("div");
        QTest::newRow("case kept") << QByteArray("<TD>") << QByteArray("TD");
        QTest::newRow("custom element") << QByteArray("<my-widget>") << QByteArray("my-widget");
        // A void element has no end tag in HTML, so there is nothing to close; the capitals must
        // not hide that.
        QTest::newRow("void") << QByteArray("<IMG src=a>") << QByteArray();
        QTest::newRow("end tag") << QByteArray("<p></p>") << QByteArray();
        QTest::newRow("self-closed") << QByteArray("<circle r=\"2\"/>") << QByteArray();
        QTest::newRow("declaration") << QByteArray("<!DOCTYPE html>") << QByteArray();
        // The quote is still open, so this ">" is part of the title and the tag has not ended yet.
        QTest::newRow("> in a value") << QByteArray("<a title=\"1>") << QByteArray();
        QTest::newRow("no tag") << QByteArray("a > b") << QByteArray();
        QTest::newRow("tag over lines") << QByteArray("<p\n  id=x>") << QByteArray("p");
    }
    void elementToClose()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, name);
        QCOMPARE(TagRules::ElementToClose(before), name);
    }

    void innermostOpen_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("innermost") << QByteArray("<ul><li>x") << QByteArray("li");
        QTest::newRow("closed ones skipped") << QByteArray("<div><p>a</p><br><img/>") << QByteArray("div");
        QTest::newRow("comment skipped") << QByteArray("<div><!-- <em> -->") << QByteArray("div");
        // The </div> also ends the first p, which has no end tag of its own. That leaves section
        // and the second p open, and the p is the inner one.
        QTest::newRow("unclosed p inside") << QByteArray("<div><p>a</div><section><p>b") << QByteArray("p");
        QTest::newRow("all closed") << QByteArray("<b>x</b>") << QByteArray();
        // The </div> in the title closes nothing. If it were counted, the div would be gone from
        // the open elements.
        QTest::newRow("tag in a value") << QByteArray("<div><p title=\"</div>\">") << QByteArray("p");
        // The <p> is script text, and the script element itself is closed, so only the div remains
        // open.
        QTest::newRow("tag in a script") << QByteArray("<div><script>s = '<p>';</script>") << QByteArray("div");
        QTest::newRow("> in a comment") << QByteArray("<ul><!-- a > <li> -->") << QByteArray("ul");
    }
    void innermostOpen()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, name);
        QCOMPARE(TagRules::InnermostOpenElement(before, TagsOf(before)), name);
    }

    // "|" marks the place; "[" and "]" the tag found, "{" and "}" its partner (the marks are not
    // part of the text).
    void matchAt_data()
    {
        QTest::addColumn<QByteArray>("marked");
        QTest::newRow("start tag") << QByteArray("<ul>[<l|i class=\"a\">]x<li>y</li>{</li>}</ul>");
        // The inner div pair has to be counted off before the outer start tag is reached, and DIV
        // matches div. Without the marks the caret is at 19, the tag spans 16 to 22 and its
        // partner 0 to 5.
        QTest::newRow("end tag") << QByteArray("{<DIV>}<div></div>[</d|iv>]");
        // Both edges belong to the tag: here the caret is at its start, in the next row at its
        // end.
        QTest::newRow("caret before <") << QByteArray("{<p>}x|[</p>]");
        QTest::newRow("caret after >") << QByteArray("[<b>]|x{</b>}");
        QTest::newRow("> in a value") << QByteArray("[<a ti|tle=\"1>2\">]{</a>}");
        QTest::newRow("comment skipped") << QByteArray("[<p|>]<!-- </p> -->{</p>}");
        QTest::newRow("script content skipped") << QByteArray("[<div|>]<script>s='</div>'</script>{</div>}");
        QTest::newRow("back over a script") << QByteArray("{<div>}<script>s='<div>'</script>[</div|>]");
        // The tag under the caret is reported even when it has no partner. The </p> must not be
        // taken for one.
        QTest::newRow("void element") << QByteArray("<p>[<b|r>]</p>");
        QTest::newRow("no partner") << QByteArray("[<sec|tion>]<p></p>");
        QTest::newRow("not in a tag") << QByteArray("<p>te|xt</p>");
        QTest::newRow("end tag in a comment") << QByteArray("[<di|v>]<!-- </div> -->{</div>}");
        QTest::newRow("back over a comment") << QByteArray("{<div>}<!-- a > <div> -->[</d|iv>]");
        QTest::newRow("end tag in a script's string") << QByteArray("[<div|>]<script>\"</div>\"</script>{</div>}");
        // In HTML "</script" ends a script only when a blank, "/" or ">" follows. Here a quote
        // follows, so the later </script> is the partner. The "<b" of the comparison is no tag
        // either.
        QTest::newRow("script matched") << QByteArray("[<scr|ipt>]if (a<b) x = \"</script\";{</script>}");
        QTest::newRow("end tag in a value") << QByteArray("[<div| title=\"</div>\">]x{</div>}");
        QTest::newRow("back over a value") << QByteArray("{<div>}<p title=\"</div><div>\">x</p>[</d|iv>]");
        QTest::newRow("back over a style element") << QByteArray("{<div>}<style>p > a</style>[</div|>]");
        // A tag written inside a comment is not a tag, so neither span is found. The same holds
        // for the script in the next row.
        QTest::newRow("in a comment") << QByteArray("<p><!-- <b|> --></p>");
        QTest::newRow("in a script") << QByteArray("<script>s = '<b|>';</script>");
    }
    void matchAt()
    {
        QFETCH(QByteArray, marked);
        QByteArray text;
        qsizetype nPos = -1;
        // Rows without marks leave these as constructed, and MatchAt must return equal spans when
        // it finds no tag or no partner.
        TagMatch::CSpan tag, partner;
        // A mark is not copied, so the size of the text so far is the position it stands for, and
        // an end lies one past the last byte. "[<b>]|x{</b>}" gives the text "<b>x</b>" with the
        // tag at 0 to 3, the caret at 3 and the partner at 4 to 8.
        for (char ch : marked) {
            switch (ch) {
            case '|': nPos = text.size(); break;
            case '[': tag.m_nStart = text.size(); break;
            case ']': tag.m_nEnd = text.size(); break;
            case '{': partner.m_nStart = text.size(); break;
            case '}': partner.m_nEnd = text.size(); break;
            default: text.append(ch);
            }
        }
        const TagMatch::CMatch match = TagMatch::MatchAt(text, nPos, TagsOf(text));
        QCOMPARE(match.m_tag, tag);
        QCOMPARE(match.m_partner, partner);
    }

    // The position counts bytes from 0 and lies before the byte at that index. The expected
    // element runs from the first byte of its start tag to the last byte of its end tag.
    void elementAt_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("pos");
        QTest::addColumn<QByteArray>("element");
        QTest::newRow("in a start tag") << QByteArray("a<p>b</p>c") << 2 << QByteArray("<p>b</p>");
        QTest::newRow("in an end tag") << QByteArray("<ul><li>b</li></ul>") << 11 << QByteArray("<li>b</li>");
        // Position 14 lies between b and c. The p before it is already closed, so the element
        // around the caret is the div.
        QTest::newRow("in the text") << QByteArray("<div><p>a</p>bc</div>") << 14
                                     << QByteArray("<div><p>a</p>bc</div>");
        QTest::newRow("none") << QByteArray("plain") << 2 << QByteArray();
        QTest::newRow("end tag in a comment")
            << QByteArray("<div><!-- </div> -->x</div>") << 20 << QByteArray("<div><!-- </div> -->x</div>");
        // Position 12 is just after the x of the commented-out b element. That element does not
        // count, so the p around the comment is found.
        QTest::newRow("in a comment") << QByteArray("<p><!-- <b>x</b> --></p>") << 12
                                      << QByteArray("<p><!-- <b>x</b> --></p>");
        QTest::newRow("tag in a value") << QByteArray("<div title=\"<p>\">a</div>") << 17
                                        << QByteArray("<div title=\"<p>\">a</div>");
        // Position 15 is inside the quoted </div>. The script is the innermost element there, and
        // the string must not end the outer div.
        QTest::newRow("in a script") << QByteArray("<div><script>'</div>'</script></div>") << 15
                                     << QByteArray("<script>'</div>'</script>");
    }
    void elementAt()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, pos);
        QFETCH(QByteArray, element);
        const TagMatch::CSpan span = TagMatch::ElementAt(text, pos, TagsOf(text));
        // An invalid span stands for "no element" and is compared as empty text. The end is
        // exclusive, so end minus start is the length.
        QCOMPARE(span.IsValid() ? text.mid(span.m_nStart, span.m_nEnd - span.m_nStart) : QByteArray(), element);
    }

    // The completion tables as taken, byte for byte, and every name they key or list is a name of
    // the mark-up lists.
    void completionTables_data()
    {
        // The table number picks the list in the test: 0, 1 or 2. A wanted change to a table needs
        // a new digest here, and a new key count if lines were added or removed.
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("keys");
        QTest::addColumn<QByteArray>("sha1");
        QTest::newRow("element attributes") << 0 << 47 << QByteArray("77e71993c07c5eb4074c2fcad643123b537eb324");
        QTest::newRow("attribute values") << 1 << 36 << QByteArray("6bf8c7413fdacaba1f7b145d7fd85967ee484933");
        QTest::newRow("property keywords") << 2 << 29 << QByteArray("1f3cec88e0e90367e446b2ac6c59607fcad58eb0");
    }
    void completionTables()
    {
        QFETCH(int, table);
        QFETCH(int, keys);
        QFETCH(QByteArray, sha1);
        const QByteArrayView text = table == 0   ? MarkupLists::ElementAttributes()
                                    : table == 1 ? MarkupLists::AttributeValues()
                                                 : MarkupLists::CssKeywords();
        const CNameSet elements(MarkupLists::HtmlElements());
        const CNameSet attributes(MarkupLists::HtmlAttributes());
        const CNameSet properties(MarkupLists::CssProperties());
        int nKeys = 0;
        for (const QByteArray &line : QByteArray(text.data(), text.size()).split('\n')) {
            // Empty lines, such as the piece after a final line break, and lines starting with "#"
            // are not entries.
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            ++nKeys;
            // An entry is a key, a colon and names parted by blanks: "a:href rel" would give the
            // key "a" and the names "href" and "rel". Extra blanks are folded first, so that they
            // do not yield empty names.
            const QByteArray key = line.left(line.indexOf(':'));
            const QList<QByteArray> listNames = line.mid(key.size() + 1).simplified().split(' ');
            QVERIFY2(!listNames.isEmpty() && !key.isEmpty(), line);
            auto known = [](const CNameSet &set, const QByteArray &name) {
                return set.Contains(name.constData(), name.size());
            };
            if (table == 0) {
                // "*" may stand in place of an element name. The names after the colon are
                // attributes and must be known ones too.
                QVERIFY2(key == "*" || known(elements, key), key);
                for (const QByteArray &name : listNames)
                    QVERIFY2(known(attributes, name), name);
            } else if (table == 1) {
                // The key is an attribute alone or an element and an attribute with a slash
                // between. For "input/type" the last part is looked up among the attributes and
                // the first among the elements. The values are in no mark-up list, so only the key
                // is checked.
                const QList<QByteArray> listKey = key.split('/');
                QVERIFY2(known(attributes, listKey.last()) && (listKey.size() == 1 || known(elements, listKey.first())),
                         key);
            } else {
                QVERIFY2(key == "*" || known(properties, key), key);
            }
        }
        // An empty table would pass the loop without a single check; the count catches that. It
        // also comes before the digest because its failure message says more.
        QCOMPARE(nKeys, keys);
        QCOMPARE(QCryptographicHash::hash(QByteArray(text.data(), text.size()), QCryptographicHash::Sha1).toHex(),
                 sha1);
    }

    // The expected element and name are in lower case however the page writes them. They are empty
    // where the list does not depend on them.
    void placeFor_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("styleSheet");
        QTest::addColumn<int>("list");
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<QByteArray>("name");
        using namespace CompletionRule;
        QTest::newRow("element") << QByteArray("<p><") << false << int(Elements) << QByteArray() << QByteArray();
        // The blank inside the quotes does not end the value; the one after the closing quote
        // starts a new attribute.
        QTest::newRow("attributes") << QByteArray("<IMG src=\"a b\" ") << false << int(Attributes) << QByteArray("img")
                                    << QByteArray();
        QTest::newRow("in a value") << QByteArray("<img alt=\"a ") << false << int(None) << QByteArray()
                                    << QByteArray();
        QTest::newRow("value") << QByteArray("<Input Type=\"") << false << int(Values) << QByteArray("input")
                               << QByteArray("type");
        QTest::newRow("value in single quotes")
            << QByteArray("<a x=\"1\" target='") << false << int(Values) << QByteArray("a") << QByteArray("target");
        // A blank has to come before the next attribute, so nothing is offered right behind the
        // quote.
        QTest::newRow("closing quote") << QByteArray("<a target=\"x\"") << false << int(None) << QByteArray()
                                       << QByteArray();
        QTest::newRow("property") << QByteArray("a { color: red; ") << true << int(Properties) << QByteArray()
                                  << QByteArray();
        QTest::newRow("keywords") << QByteArray("a { Display:") << true << int(Keywords) << QByteArray()
                                  << QByteArray("display");
        QTest::newRow("keywords after a blank")
            << QByteArray("a{x:1;float: ") << true << int(Keywords) << QByteArray() << QByteArray("float");
        // Outside braces a colon starts a pseudo-class such as a:hover, not a property's value.
        QTest::newRow("a selector's colon") << QByteArray("a:") << true << int(None) << QByteArray() << QByteArray();
        QTest::newRow("after a block") << QByteArray("a { b: c } d:") << true << int(None) << QByteArray()
                                       << QByteArray();
        QTest::newRow("in a comment") << QByteArray("a { /* b: ") << true << int(None) << QByteArray() << QByteArray();
        // The braces of @media hold rules, so a selector is expected here. Only the inner braces
        // of the next row hold declarations.
        QTest::newRow("rules of an at-rule")
            << QByteArray("@media print { ") << true << int(None) << QByteArray() << QByteArray();
        QTest::newRow("declarations in an at-rule")
            << QByteArray("@media print { a { color: red; ") << true << int(Properties) << QByteArray() << QByteArray();
        // A page's style element and style="..." values, as a style sheet file.
        QTest::newRow("style element, property") << QByteArray("<head><style>\na { color: red; ") << false
                                                 << int(Properties) << QByteArray() << QByteArray();
        QTest::newRow("style element, keywords") << QByteArray("<style media=\"print\">a{Display:") << false
                                                 << int(Keywords) << QByteArray() << QByteArray("display");
        QTest::newRow("style element, a selector's colon")
            << QByteArray("<style>a:") << false << int(None) << QByteArray() << QByteArray();
        // Within a style element "<" does not begin a tag of the page, so the element names must
        // not come up.
        QTest::newRow("style element, no list of the page")
            << QByteArray("<style>a { b: c } <") << false << int(None) << QByteArray() << QByteArray();
        QTest::newRow("after the style element")
            << QByteArray("<style>a{}</style><p><") << false << int(Elements) << QByteArray() << QByteArray();
        QTest::newRow("style value opened")
            << QByteArray("<p id=a style=\"") << false << int(Properties) << QByteArray() << QByteArray();
        QTest::newRow("style value, property")
            << QByteArray("<p style='color: red; ") << false << int(Properties) << QByteArray() << QByteArray();
        QTest::newRow("style value, keywords")
            << QByteArray("<p style=\"float:") << false << int(Keywords) << QByteArray() << QByteArray("float");
        // The same characters offer properties inside a style element. Here they are plain text of
        // the page, so the braces alone must not decide.
        QTest::newRow("braces in the text")
            << QByteArray("<p>a { color: red; ") << false << int(None) << QByteArray() << QByteArray();
        QTest::newRow("keywords in a script")
            << QByteArray("<script>a = { display:") << false << int(None) << QByteArray() << QByteArray();
    }
    void placeFor()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, styleSheet);
        QFETCH(int, list);
        QFETCH(QByteArray, element);
        QFETCH(QByteArray, name);
        // The tokenizer's state at the end of the text is where the caret is.
        const CMarkupTokenizer tokenizer(styleSheet ? CMarkupTokenizer::ModeStyleSheet : CMarkupTokenizer::ModePage);
        // StyleRange writes one style for each byte, so the buffer has to be as long as the text.
        // Only the state it returns is used here.
        QByteArray styles(before.size(), '\0');
        const quint32 nState =
            tokenizer.StyleRange(before.constData(), before.size(), styles.data(), tokenizer.InitialState()).m_nState;
        const CompletionRule::CPlace place = CompletionRule::PlaceFor(before, nState);
        QCOMPARE(int(place.m_nList), list);
        QCOMPARE(place.m_element, element);
        QCOMPARE(place.m_name, name);
    }

    // The present and absent columns hold words parted by single blanks. They are samples and not
    // the whole list, so a table can grow without changes here.
    void names_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("present");
        QTest::addColumn<QByteArray>("absent");
        using namespace CompletionRule;
        QTest::newRow("img attributes") << int(Attributes) << QByteArray("img") << QByteArray()
                                        << QByteArray("class id onclick srcset alt") << QByteArray("href colspan");
        // The name is not an HTML element, so it is offered attributes that img is refused in the
        // row above, such as href and colspan.
        QTest::newRow("custom element") << int(Attributes) << QByteArray("my-box") << QByteArray()
                                        << QByteArray("href colspan class") << QByteArray("x");
        // This row and the next ask for the same attribute on two elements: checkbox belongs to
        // input, module to script, and neither may show up for the other.
        QTest::newRow("input type") << int(Values) << QByteArray("input") << QByteArray("type")
                                    << QByteArray("checkbox email") << QByteArray("module stylesheet");
        QTest::newRow("script type") << int(Values) << QByteArray("script") << QByteArray("type")
                                     << QByteArray("module") << QByteArray("checkbox");
        QTest::newRow("rel of any element")
            << int(Values) << QByteArray("a") << QByteArray("rel") << QByteArray("noopener") << QByteArray("_blank");
        // CSS allows inherit for every property, so it has to be there beside display's own
        // keywords; absolute is a value of position.
        QTest::newRow("display") << int(Keywords) << QByteArray() << QByteArray("display") << QByteArray("grid inherit")
                                 << QByteArray("absolute");
    }
    void names()
    {
        QFETCH(int, list);
        QFETCH(QByteArray, element);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, present);
        QFETCH(QByteArray, absent);
        const QList<QByteArray> listNames =
            CompletionRule::Names({CompletionRule::EList(list), element, name}).split('\n');
        // The order is by byte value, as QByteArray compares, so a capital would come before a
        // small letter.
        QVERIFY(std::is_sorted(listNames.begin(), listNames.end()));
        for (const QByteArray &word : present.split(' '))
            QVERIFY2(listNames.contains(word), word);
        for (const QByteArray &word : absent.split(' '))
            QVERIFY2(!listNames.contains(word), word);
    }

    void documentWords()
    {
        // In pieces (the control's text around its gap), each once, longer than the prefix.
        const QByteArray words = CompletionRule::DocumentWords({"tab table tabs x_tab", " tables t\xc3\xa4"
                                                                                        "b tabs"},
                                                               "tab");
        // "tab" is no longer than the prefix, x_tab is one word that starts with x, and the word
        // with the umlaut differs at its second letter. "tabs" is in both pieces but listed once,
        // and the result is in byte order.
        QCOMPARE(words, QByteArray("table\ntables\ntabs"));
        QCOMPARE(CompletionRule::DocumentWords({"none"}, "tab"), QByteArray());
    }

    // The new text is the line break followed by the blanks and tabs the line starts with, in
    // their own order: " \t x" with LF gives LF, blank, tab, blank.
    void newLineText_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("eol");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("blanks and tabs, LF") << QByteArray(" \t x") << QByteArray("\n") << QByteArray("\n \t ");
        QTest::newRow("CR LF") << QByteArray("\tx") << QByteArray("\r\n") << QByteArray("\r\n\t");
        // The blanks stand after the x, so they are not indentation and are not carried over.
        QTest::newRow("CR, none") << QByteArray("x  ") << QByteArray("\r") << QByteArray("\r");
    }
    void newLineText()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, eol);
        QFETCH(QByteArray, text);
        QCOMPARE(IndentRule::NewLineText(line, eol), text);
    }
};

// No application object is made, so the rules tested here have to work without widgets and an
// event loop.
QTEST_APPLESS_MAIN(TestTagRules)
#include "tst_tagrules.moc"
