// The rules of closing tags and of keeping the indentation, on their own.
#include "editor/core/IndentRule.h"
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
