// The live preview's rules without windows: when the text is shown again, how its copy names the
// page's address, and which shown addresses stand for the page.
#include "browser/core/PreviewContent.h"
#include "browser/core/PreviewPacer.h"

#include <QTest>

// Each _data slot only adds rows; Qt Test runs the slot of the same name once per row. QFETCH
// finds a column by name and type, so renaming or retyping one has to be done in both.
class TestPreviewRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The expected waits count from "now" to the moment the next showing is due. A change at 0 is
    // due at 300, so asking at 200 leaves 100.
    void pace_data()
    {
        // Events as "c<ms>" (the text changed) and "r<ms>" (a showing started), then the time asked
        // about and the wait until the next showing (-1: none waits).
        QTest::addColumn<QString>("events");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<qint64>("delay");
        QTest::newRow("nothing changed") << "" << qint64(0) << qint64(-1);
        QTest::newRow("a change waits for the pause") << "c0" << qint64(0) << qint64(300);
        QTest::newRow("part of the pause is over") << "c0" << qint64(200) << qint64(100);
        QTest::newRow("overdue: now") << "c0" << qint64(1000) << qint64(0);
        QTest::newRow("typing puts it off") << "c0 c200" << qint64(200) << qint64(300);
        // The last change alone would put the showing at 1250 + 300 = 1550. The expected 250 puts
        // it at 1500 instead, so a long run of changes cannot hold it off for good.
        QTest::newRow("steady typing is shown now and then")
            << "c0 c250 c500 c750 c1000 c1250" << qint64(1250) << qint64(250);
        // The pause after the change ends at 650, but the showing at 300 holds the next one back
        // until 300 + 500 = 800, which is 450 after 350.
        QTest::newRow("half a second between showings") << "c0 r300 c350" << qint64(350) << qint64(450);
        // The half second ended at 800, before this change, so only the pause counts: 900 + 300 =
        // 1200.
        QTest::newRow("a late change waits for the pause only") << "c0 r300 c900" << qint64(900) << qint64(300);
        QTest::newRow("everything shown") << "c0 r300" << qint64(400) << qint64(-1);
    }
    void pace()
    {
        QFETCH(QString, events);
        QFETCH(qint64, now);
        QFETCH(qint64, delay);
        CPreviewPacer pacer;
        // Skipping empty parts matters for the row without events: "" would otherwise give one
        // empty part, which the else branch would report as a showing at 0.
        for (const QString &strEvent : events.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const qint64 nAt = strEvent.mid(1).toLongLong();
            if (strEvent.startsWith(QLatin1Char('c')))
                pacer.OnChange(nAt);
            else
                pacer.OnRefresh(nAt);
        }
        QCOMPARE(pacer.DelayUntilRefresh(now), delay);
        // An overdue showing has a delay of 0 and still counts as pending; only -1 means that none
        // waits.
        QCOMPARE(pacer.HasPending(), delay >= 0);
        pacer.Forget();
        QCOMPARE(pacer.DelayUntilRefresh(now), qint64(-1));
    }

    void linksResolveAgainstThePagesFolder()
    {
        // The "#" and "?" belong to the file name. Read as the start of a fragment or a query,
        // they would cut the path short and the round trip would fail.
        const QUrl base = PreviewContent::BaseUrl(QStringLiteral("/w/my site/a#1 ?.html"));
        QCOMPARE(base.toLocalFile(), QStringLiteral("/w/my site/a#1 ?.html"));
        QCOMPARE(base.resolved(QUrl(QStringLiteral("css/style.css"))),
                 QUrl::fromLocalFile(QStringLiteral("/w/my site/css/style.css")));
        // Resolving drops the last segment of the base, the page's name, and ".." then leaves "my
        // site", which gives /w/pic.png.
        QCOMPARE(base.resolved(QUrl(QStringLiteral("../pic.png"))), QUrl::fromLocalFile(QStringLiteral("/w/pic.png")));
    }

    // The element goes behind a complete document type, because browsers fall back to quirks mode
    // when a tag comes before it.
    void baseElement_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray base = "<base href=\"file:///w/my%20site/p.html\">";
        QTest::newRow("no document type") << QByteArray("<html><p>x") << base + "<html><p>x";
        QTest::newRow("after the document type")
            << QByteArray("<!DOCTYPE html>\r\n<html>") << "<!DOCTYPE html>" + base + "\r\n<html>";
        // The byte order mark has to stay the first bytes of the text, and the declaration is
        // recognised in lower case too.
        QTest::newRow("mark and blanks first")
            << QByteArray("\xEF\xBB\xBF \n<!doctype html><p>") << "\xEF\xBB\xBF \n<!doctype html>" + base + "<p>";
        // Without a closing ">" there is no end to insert behind, so the element goes in front.
        QTest::newRow("unfinished declaration") << QByteArray("<!DOCTYPE html") << base + "<!DOCTYPE html";
    }
    void baseElement()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        QCOMPARE(PreviewContent::WithBaseElement(text, PreviewContent::BaseUrl(QStringLiteral("/w/my site/p.html"))),
                 expected);
    }

    void followedPage_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("followed");
        QTest::newRow("a page") << "/w/p.html"
                                << "/w/p.html"
                                << "/w/p.html";
        QTest::newRow("a page shown without source") << "/w/p.html"
                                                     << ""
                                                     << "/w/p.html";
        QTest::newRow("the preview copy stands for its page") << "/w/tempFile.html"
                                                              << "/w/p.html"
                                                              << "/w/p.html";
        QTest::newRow("a file address") << "file:///w/a%20b.html"
                                        << ""
                                        << "/w/a b.html";
        // A plain path is not parsed as an address, or "#1.html" would be lost as a fragment.
        QTest::newRow("a name with a hash") << "/w/a#1.html"
                                            << ""
                                            << "/w/a#1.html";
        QTest::newRow("a web address") << "https://example.org/p.html"
                                       << ""
                                       << "";
    }
    void followedPage()
    {
        QFETCH(QString, url);
        QFETCH(QString, source);
        QFETCH(QString, followed);
        QCOMPARE(PreviewContent::FollowedPath(url, source), followed);
    }

    void showsPage_data()
    {
        QTest::addColumn<QUrl>("shown");
        QTest::addColumn<bool>("shows");
        QTest::newRow("the page") << QUrl::fromLocalFile("/w/p.html") << true;
        QTest::newRow("at an anchor") << QUrl(QStringLiteral("file:///w/p.html#top")) << true;
        QTest::newRow("its preview copy") << QUrl::fromLocalFile("/w/tempFile.html") << true;
        QTest::newRow("another page") << QUrl::fromLocalFile("/w/q.html") << false;
        // The copy's name counts only in the page's own folder, /w.
        QTest::newRow("a copy elsewhere") << QUrl::fromLocalFile("/x/tempFile.html") << false;
        QTest::newRow("a web address") << QUrl(QStringLiteral("http://w/p.html")) << false;
        QTest::newRow("nothing yet") << QUrl() << false;
    }
    void showsPage()
    {
        QFETCH(QUrl, shown);
        QFETCH(bool, shows);
        QCOMPARE(PreviewContent::ShowsPage(shown, QStringLiteral("/w/p.html")), shows);
        // An empty page path matches nothing, not even the empty address of the last row, where
        // two empty values could pass for equal.
        QVERIFY(!PreviewContent::ShowsPage(shown, QString()));
    }
};

QTEST_GUILESS_MAIN(TestPreviewRules)
#include "tst_previewrules.moc"
