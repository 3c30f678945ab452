/*
 * Checks how a file path becomes the link written into a page. MakeRelativePath cuts the base
 * folder off the front where it can, and MakeLinkPath gives a relative path in the same way but
 * also percent-encodes characters that would break a link. The last test closes the circle: it
 * lets QUrl resolve the encoded link against a page in the base folder and expects the starting
 * path back. The functions work on strings alone, so none of the files named here has to exist.
 */
#include "wizards/core/LinkPath.h"

#include <QTest>

class TestLinkPath : public QObject
{
    Q_OBJECT

private slots:
    void relativePath_data();
    void relativePath();
    void encodedPath_data();
    void encodedPath();
    void linkResolvesToFile_data();
    void linkResolvesToFile();
};

void TestLinkPath::relativePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("expected");

    // The base goes together with the separator after it, so the result has no leading slash.
    QTest::newRow("inside the base, case kept") << "/web/Site/Images/Logo.GIF"
                                                << "/web/Site"
                                                << "Images/Logo.GIF";
    QTest::newRow("file in the base folder") << "/web/Site/a.html"
                                             << "/web/Site"
                                             << "a.html";
    QTest::newRow("outside the base") << "/pics/A.gif"
                                      << "/web/Site"
                                      << "/pics/A.gif";
    // The base is matched case-sensitively; on a mismatch the path comes back whole.
    QTest::newRow("base differs only in case") << "/web/site/a.html"
                                               << "/web/Site"
                                               << "/web/site/a.html";
    // A matching prefix is not enough. "/sitex/a.gif" begins with "/site", but the next character
    // is "x" and not a separator, so the file lies outside the base.
    QTest::newRow("prefix without separator") << "/sitex/a.gif"
                                              << "/site"
                                              << "/sitex/a.gif";
    QTest::newRow("empty base") << "/site/a.gif"
                                << ""
                                << "/site/a.gif";
    // Returned whole, not as an empty string, which as a link would point back to the page itself.
    QTest::newRow("path equal to the base") << "/web/Site"
                                            << "/web/Site"
                                            << "/web/Site";
    QTest::newRow("path shorter than the base") << "/web"
                                                << "/web/Site"
                                                << "/web";
    QTest::newRow("base with a trailing slash") << "/web/Site/img/bg.gif"
                                                << "/web/Site/"
                                                << "img/bg.gif";
    // Here the base is nothing but the separator, so a single character is cut off.
    QTest::newRow("root as base") << "/a.gif"
                                  << "/"
                                  << "a.gif";
    QTest::newRow("backslash stays a name character") << "/site/a\\b.gif"
                                                      << "/site"
                                                      << "a\\b.gif";
}

void TestLinkPath::relativePath()
{
    QFETCH(QString, path);
    QFETCH(QString, base);
    QFETCH(QString, expected);
    QCOMPARE(MakeRelativePath(path, base), expected);
}

void TestLinkPath::encodedPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("expected");

    QTest::newRow("hash") << "/site/a#1.gif"
                          << "/site"
                          << "a%231.gif";
    // A bare double quote would end the attribute value the link is written into.
    QTest::newRow("double quote") << "/site/x\"y.gif"
                                  << "/site"
                                  << "x%22y.gif";
    // A bare "?" would start the query part of the URL.
    QTest::newRow("question mark") << "/site/a?.gif"
                                   << "/site"
                                   << "a%3F.gif";
    // The percent sign must be encoded before the others. Done last, it would also catch the signs
    // just written: "#" would become %23 and then %2523. Here "%25" in the file name correctly
    // turns into "%2525".
    QTest::newRow("percent sign first") << "/site/100%25.gif"
                                        << "/site"
                                        << "100%2525.gif";
    // Browsers read a backslash in a web address as a slash, so it is encoded to stay part of the
    // name.
    QTest::newRow("backslash") << "/site/a\\b.gif"
                               << "/site"
                               << "a%5Cb.gif";
    // Encoding is limited to the troublesome characters; blanks and non-ASCII letters stay
    // readable.
    QTest::newRow("blank and umlaut stay") << "/site/my Bild ä.gif"
                                           << "/site"
                                           << "my Bild ä.gif";
    QTest::newRow("outside the base, encoded too") << "/pics/a#1.gif"
                                                   << "/site"
                                                   << "/pics/a%231.gif";
}

void TestLinkPath::encodedPath()
{
    QFETCH(QString, path);
    QFETCH(QString, base);
    QFETCH(QString, expected);
    QCOMPARE(MakeLinkPath(path, base), expected);
}

// The link, resolved against the page's folder as a browser does, names the file again.
void TestLinkPath::linkResolvesToFile_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("plain") << "/w/site/img/a.gif";
    // Holds all the encoded characters at once; the link becomes img/%25a %23b %3Fc %22d%5Ce.gif.
    QTest::newRow("specials") << "/w/site/img/%a #b ?c \"d\\e.gif";
    // "..a.gif" is a plain name that merely starts with two dots, so resolving must not take it
    // for a step to the parent folder.
    QTest::newRow("deeper with dots") << "/w/site/x.y/z/..a.gif";
}

void TestLinkPath::linkResolvesToFile()
{
    QFETCH(QString, path);
    // Resolving drops the last part of the page's address, so links start from /w/site/, the same
    // folder that is passed as the base below.
    const QUrl urlPage = QUrl::fromLocalFile(QStringLiteral("/w/site/index.html"));
    const QUrl urlLink = urlPage.resolved(QUrl(MakeLinkPath(path, QStringLiteral("/w/site"))));
    QCOMPARE(urlLink.toLocalFile(), path);
}

QTEST_GUILESS_MAIN(TestLinkPath)
#include "tst_linkpath.moc"
