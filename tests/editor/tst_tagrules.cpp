// The rules of closing tags, matching tags and keeping the indentation, on their own.
#include "editor/core/IndentRule.h"
#include "editor/core/TagMatch.h"
#include "editor/core/TagRules.h"

#include <QTest>

class TestTagRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void elementToClose_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("start tag") << QByteArray("x <div class=\"a\">") << QByteArray("div");
        QTest::newRow("case kept") << QByteArray("<TD>") << QByteArray("TD");
        QTest::newRow("custom element") << QByteArray("<my-widget>") << QByteArray("my-widget");
        QTest::newRow("void") << QByteArray("<IMG src=a>") << QByteArray();
        QTest::newRow("end tag") << QByteArray("<p></p>") << QByteArray();
        QTest::newRow("self-closed") << QByteArray("<circle r=\"2\"/>") << QByteArray();
        QTest::newRow("declaration") << QByteArray("<!DOCTYPE html>") << QByteArray();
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
        QTest::newRow("unclosed p inside") << QByteArray("<div><p>a</div><section><p>b") << QByteArray("p");
        QTest::newRow("all closed") << QByteArray("<b>x</b>") << QByteArray();
    }
    void innermostOpen()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, name);
        QCOMPARE(TagRules::InnermostOpenElement(before), name);
    }

    // "|" marks the place; "[" and "]" the tag found, "{" and "}" its partner (the marks are not
    // part of the text).
    void matchAt_data()
    {
        QTest::addColumn<QByteArray>("marked");
        QTest::newRow("start tag") << QByteArray("<ul>[<l|i class=\"a\">]x<li>y</li>{</li>}</ul>");
        QTest::newRow("end tag") << QByteArray("{<DIV>}<div></div>[</d|iv>]");
        QTest::newRow("caret before <") << QByteArray("{<p>}x|[</p>]");
        QTest::newRow("caret after >") << QByteArray("[<b>]|x{</b>}");
        QTest::newRow("> in a value") << QByteArray("[<a ti|tle=\"1>2\">]{</a>}");
        QTest::newRow("comment skipped") << QByteArray("[<p|>]<!-- </p> -->{</p>}");
        QTest::newRow("script content skipped") << QByteArray("[<div|>]<script>s='</div>'</script>{</div>}");
        QTest::newRow("back over a script") << QByteArray("{<div>}<script>s='<div>'</script>[</div|>]");
        QTest::newRow("void element") << QByteArray("<p>[<b|r>]</p>");
        QTest::newRow("no partner") << QByteArray("[<sec|tion>]<p></p>");
        QTest::newRow("not in a tag") << QByteArray("<p>te|xt</p>");
    }
    void matchAt()
    {
        QFETCH(QByteArray, marked);
        QByteArray text;
        qsizetype nPos = -1;
        TagMatch::CSpan tag, partner;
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
        const TagMatch::CMatch match = TagMatch::MatchAt(text, nPos);
        QCOMPARE(match.m_tag, tag);
        QCOMPARE(match.m_partner, partner);
    }

    void elementAt_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("pos");
        QTest::addColumn<QByteArray>("element");
        QTest::newRow("in a start tag") << QByteArray("a<p>b</p>c") << 2 << QByteArray("<p>b</p>");
        QTest::newRow("in an end tag") << QByteArray("<ul><li>b</li></ul>") << 11 << QByteArray("<li>b</li>");
        QTest::newRow("in the text") << QByteArray("<div><p>a</p>bc</div>") << 14 << QByteArray("<div><p>a</p>bc</div>");
        QTest::newRow("none") << QByteArray("plain") << 2 << QByteArray();
    }
    void elementAt()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, pos);
        QFETCH(QByteArray, element);
        const TagMatch::CSpan span = TagMatch::ElementAt(text, pos);
        QCOMPARE(span.IsValid() ? text.mid(span.m_nStart, span.m_nEnd - span.m_nStart) : QByteArray(), element);
    }

    void newLineText_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("eol");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("blanks and tabs, LF") << QByteArray(" \t x") << QByteArray("\n") << QByteArray("\n \t ");
        QTest::newRow("CR LF") << QByteArray("\tx") << QByteArray("\r\n") << QByteArray("\r\n\t");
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

QTEST_APPLESS_MAIN(TestTagRules)
#include "tst_tagrules.moc"
