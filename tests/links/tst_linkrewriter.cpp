// Links that follow a moved page or folder: which links of which pages change, and that nothing
// else in a page does.
#include "tests/support/CleanState.h"
#include "projects/core/LinkRewriter.h"
#include "editor/core/EncodingDetector.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <memory>

namespace {
// "path:bytes" entries, split at the first ":".
QPair<QString, QByteArray> Entry(const QByteArray &entry)
{
    const qsizetype nColon = entry.indexOf(':');
    // The path is decoded as UTF-8 while the content stays raw bytes. Rows with bytes such as \xe9
    // or \xff rely on that, since decoding the content would change them before they reach the
    // disk.
    return {QString::fromUtf8(entry.left(nColon)), entry.mid(nColon + 1)};
}

// The UTF-8 text as UTF-16 LE bytes with their byte-order mark.
QByteArray Utf16(const QByteArray &text)
{
    // FF FE is U+FEFF with its low byte first, which marks the text as little-endian. The literal
    // holds no zero byte, so the constructor from a C string takes both bytes.
    QByteArray data("\xFF\xFE");
    // Each UTF-16 unit goes out low byte first: "a" becomes 61 00 and the euro sign U+20AC becomes
    // AC 20. The high byte is wrapped in a one-byte array so that a zero is appended like any
    // other byte. A character beyond U+FFFF arrives here as two units and is written as two pairs.
    for (const QChar c : QString::fromUtf8(text))
        data += char(c.unicode() & 0xFF) + QByteArray(1, char(c.unicode() >> 8));
    return data;
}
} // namespace

// Checks CLinkRewriter on real files. A test writes a small project and lets Plan() find the pages
// whose links must change, and most tests then have Apply() write them and compare the files byte
// by byte. The plan is made on the project as it is after the move, so a moved page is reported
// under its new path. The two tests with data rows cover link syntax and page encodings; the other
// two cover pages changed after the plan, pages supplied by a callback, symbolic links and the
// search limit.
class TestLinkRewriter : public QObject
{
    Q_OBJECT
private:
    // Qt Test calls init() before each test function and again for each data row, so every row
    // starts with its own CCleanState. The helpers below dereference this pointer, so they work
    // only once init() has run.
    std::unique_ptr<CCleanState> m_pState;

    QString Path(const QString &strName) const { return m_pState->Path(strName); }
    void Write(const QString &strName, const QByteArray &data) const { m_pState->WriteFile(strName, data); }
    QByteArray Read(const QString &strName) const { return CCleanState::ReadFile(Path(strName)); }
    // Both names are relative to the project folder. The function has to return void because
    // QVERIFY expands to a plain return; that return leaves Move() and not the test that called
    // it.
    void Move(const QString &strFrom, const QString &strTo) const
    {
        // A rename does not create folders, so the target's parent is made first: moving "docs" to
        // "site/manual" needs "site". For a target directly in the project the parent exists
        // already and mkpath() simply succeeds.
        QVERIFY(QDir().mkpath(QFileInfo(Path(strTo)).path()));
        // This one call moves files as well as folders, and the rows use both, such as "a.html"
        // and "docs". The target must not exist yet.
        QVERIFY(QDir().rename(Path(strFrom), Path(strTo)));
    }
    // "page=links" for each planned page, relative to the project.
    QStringList Counts(const QList<CPageLinkFix> &listFixes) const
    {
        // The order of the plan is kept, so comparing the result with a row's "counts" checks the
        // order of the pages too. A page m_strPath of <project>/info/about.html with three links
        // gives "info/about.html=3".
        QStringList list;
        for (const CPageLinkFix &fix : listFixes)
            list << QStringLiteral("%1=%2").arg(QDir(m_pState->Dir()).relativeFilePath(fix.m_strPath)).arg(fix.Links());
        return list;
    }

private Q_SLOTS:
    void init() { m_pState = std::make_unique<CCleanState>(); }

    // Each row: the project's files, the move, the pages planned with their link counts, and files
    // as they are after the plan was written.
    void linksFollowTheMove_data()
    {
        // "files" is the project before the move, and "from" and "to" are relative to the project.
        // "counts" must list the planned pages in the plan's order. Just the files named in
        // "after" are read back, so a page that has to stay untouched must be repeated there.
        QTest::addColumn<QByteArrayList>("files");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("counts");
        QTest::addColumn<QByteArrayList>("after");
        // clang-format off
        QTest::newRow("rename in the same folder")
            << QByteArrayList{"a.html:<A HREF=\"a.html#top\">self</A><IMG SRC=\"pic.gif\">",
                              "index.html:<a href=\"a.html\">A</a> <a href=\"other.html\">O</a>"}
            << "a.html" << "b.html" << QStringList{"b.html=1", "index.html=1"}
            << QByteArrayList{"b.html:<A HREF=\"b.html#top\">self</A><IMG SRC=\"pic.gif\">",
                              "index.html:<a href=\"b.html\">A</a> <a href=\"other.html\">O</a>"};
        // A moved page has its own links adjusted too. The links to index.html, logo.gif and
        // site.css each gain "../", which makes 3, while "#top" names the page itself and stays.
        // logo.gif and site.css are not created on disk, so the row also expects links to follow
        // without their targets existing.
        QTest::newRow("page into a sub-folder")
            << QByteArrayList{"index.html:<a href=\"about.html\">About</a>",
                              "about.html:<a href=\"index.html\">Home</a><img src=\"images/logo.gif\">"
                              "<link rel=stylesheet href=\"css/site.css\"><a href=\"#top\">",
                              "sub/x.html:<a href=\"../about.html\">"}
            << "about.html" << "info/about.html"
            << QStringList{"index.html=1", "info/about.html=3", "sub/x.html=1"}
            << QByteArrayList{"index.html:<a href=\"info/about.html\">About</a>",
                              "info/about.html:<a href=\"../index.html\">Home</a><img src=\"../images/logo.gif\">"
                              "<link rel=stylesheet href=\"../css/site.css\"><a href=\"#top\">",
                              "sub/x.html:<a href=\"../info/about.html\">"};
        // "docsother.html" merely begins with the moved name and must stay, so a match has to end
        // at a path separator or at the end of the path. Inside the folder, links between moved
        // files keep working and are left alone. "../docs/b.html" spells out the old folder name
        // and becomes "b.html", which together with "../index.html" gives the count of 2.
        // docs/b.html needs no change and is not in the plan.
        QTest::newRow("folder moved")
            << QByteArrayList{"index.html:<a href=\"docs/a.html\">A</a><a href=\"docs/\">D</a>"
                              "<img src=\"docs/img/p.gif\"><a href=\"docsother.html\">",
                              "docs/a.html:<a href=\"b.html\">B</a><a href=\"../index.html\">H</a>"
                              "<img src=\"img/p.gif\"><a href=\"../docs/b.html\">",
                              "docs/b.html:<a href=\"a.html\">A</a>"}
            << "docs" << "site/manual" << QStringList{"index.html=3", "site/manual/a.html=2"}
            << QByteArrayList{"index.html:<a href=\"site/manual/a.html\">A</a><a href=\"site/manual/\">D</a>"
                              "<img src=\"site/manual/img/p.gif\"><a href=\"docsother.html\">",
                              "site/manual/a.html:<a href=\"b.html\">B</a><a href=\"../../index.html\">H</a>"
                              "<img src=\"img/p.gif\"><a href=\"b.html\">",
                              "site/manual/b.html:<a href=\"a.html\">A</a>"};
        // The four links are the bare HREF, the SRC in single quotes, the Background with blanks
        // around "=" and the bare href before "/>". That last slash must stay outside the name,
        // giving "b.html/>". The title attribute and the text after the tag hold the same name but
        // are not links.
        QTest::newRow("quotes, bare values and names in any case")
            << QByteArrayList{"a.html:A",
                              "p.html:<A HREF=a.html>x</A><img SRC='a.html'><td Background = \"a.html\">"
                              "<a title=\"a.html\" href=a.html/>a.html"}
            << "a.html" << "b.html" << QStringList{"p.html=4"}
            << QByteArrayList{"p.html:<A HREF=b.html>x</A><img SRC='b.html'><td Background = \"b.html\">"
                              "<a title=\"a.html\" href=b.html/>a.html"};
        // In s.css the bare, the quoted and the upper-case URL( ) with inner blanks count, giving
        // 3; the ones in a comment and in a content string do not. In p.html the style block and
        // the style attribute give 2, while plain text and a script string stay. The plan lists
        // p.html first although s.css is written first.
        QTest::newRow("url() in style sheets, style blocks and style attributes")
            << QByteArrayList{"img/bg.gif:GIF",
                              "s.css:a{background:url(img/bg.gif)} b{background:url(\"img/bg.gif\")}"
                              "/* url(img/bg.gif) */ i{background:URL( 'img/bg.gif' )} q{content:\"url(img/bg.gif)\"}",
                              "p.html:<style>div{background:url(img/bg.gif)}</style>"
                              "<p style=\"background:url('img/bg.gif')\">url(img/bg.gif)"
                              "<script>s='<img src=\"img/bg.gif\">';</script>"}
            << "img" << "pics" << QStringList{"p.html=2", "s.css=3"}
            << QByteArrayList{"s.css:a{background:url(pics/bg.gif)} b{background:url(\"pics/bg.gif\")}"
                              "/* url(img/bg.gif) */ i{background:URL( 'pics/bg.gif' )} q{content:\"url(img/bg.gif)\"}",
                              "p.html:<style>div{background:url(pics/bg.gif)}</style>"
                              "<p style=\"background:url('pics/bg.gif')\">url(img/bg.gif)"
                              "<script>s='<img src=\"img/bg.gif\">';</script>"};
        // A url() is relative to the style sheet that holds it, not to the page using the sheet.
        // With the sheet moved up from css/, "../img/a.gif" has to become "img/a.gif", while the
        // page's link to the sheet changes separately.
        QTest::newRow("a moved style sheet and its own url()")
            << QByteArrayList{"p.html:<link href=\"css/site.css\">", "css/site.css:b{background:url(../img/a.gif)}"}
            << "css/site.css" << "site.css" << QStringList{"p.html=1", "site.css=1"}
            << QByteArrayList{"p.html:<link href=\"site.css\">", "site.css:b{background:url(img/a.gif)}"};
        // Only the path part of the value is replaced. "&amp;" must come back as the same five
        // characters rather than decoded, and the blanks at both ends of the second value stay
        // where they are.
        QTest::newRow("query and fragment kept")
            << QByteArrayList{"p.html:<a href=\"a.html?x=1&amp;y=2#part\"><a href=\" a.html#t \">"}
            << "a.html" << "sub/b.html" << QStringList{"p.html=2"}
            << QByteArrayList{"p.html:<a href=\"sub/b.html?x=1&amp;y=2#part\"><a href=\" sub/b.html#t \">"};
        // Nine of the ten values must stay although most contain "a.html": those with a scheme,
        // those that begin with "/", the empty one, and those made of just a fragment or a query.
        // The plain relative link at the end shows that the page itself was read.
        QTest::newRow("links with a scheme or a root stay")
            << QByteArrayList{"p.html:<a href=\"/a.html\"><a href=\"//host/a.html\"><a href=\"http://h/a.html\">"
                              "<a href=\"mailto:a.html\"><a href=\"#a.html\"><a href=\"file:a.html\"><a href=\"\">"
                              "<a href=\"?a.html\"><img src=\"data:a.html\"><a href=\"a.html\">"}
            << "a.html" << "b.html" << QStringList{"p.html=1"}
            << QByteArrayList{"p.html:<a href=\"/a.html\"><a href=\"//host/a.html\"><a href=\"http://h/a.html\">"
                              "<a href=\"mailto:a.html\"><a href=\"#a.html\"><a href=\"file:a.html\"><a href=\"\">"
                              "<a href=\"?a.html\"><img src=\"data:a.html\"><a href=\"b.html\">"};
        // How the old link was written decides how the new one is. "my%20page.html" gets %20 again
        // and the quoted name with a raw blank keeps raw blanks. The unquoted value has to be
        // escaped in any case, since a blank would end it.
        QTest::newRow("escaped names are escaped again, plain ones stay plain")
            << QByteArrayList{"my page.html:x",
                              "p.html:<a href=\"my%20page.html\"><a href=\"my page.html\"><a href=my%20page.html>"}
            << "my page.html" << "our docs/new page.html" << QStringList{"p.html=3"}
            << QByteArrayList{"p.html:<a href=\"our%20docs/new%20page.html\"><a href=\"our docs/new page.html\">"
                              "<a href=our%20docs/new%20page.html>"};
        // The escapes C3 A9 are the UTF-8 bytes of the accented letter, so both links name the
        // same file. The escaped one stays escaped and has the new blank written as %20; the plain
        // one keeps its raw bytes and a raw blank.
        QTest::newRow("escapes beyond ASCII")
            << QByteArrayList{"caf\xc3\xa9.html:x", "p.html:<a href=\"caf%C3%A9.html\"><a href=\"caf\xc3\xa9.html\">"}
            << "caf\xc3\xa9.html" << "caf\xc3\xa9 menu.html" << QStringList{"p.html=2"}
            << QByteArrayList{"p.html:<a href=\"caf%C3%A9%20menu.html\"><a href=\"caf\xc3\xa9 menu.html\">"};
        // What must be escaped depends on the quoting. In the bare value the apostrophe, the blank
        // and the percent sign become %27, %20 and %25. In single quotes the blank may stay, and
        // in double quotes the apostrophe may too. The percent sign is escaped in all three, since
        // it would otherwise be read as the start of an escape.
        QTest::newRow("a bare value escapes the blank it cannot hold")
            << QByteArrayList{"p.html:<a href=a.html><a href='a.html'><a href=\"a.html\">"}
            << "a.html" << "it's 100%.html" << QStringList{"p.html=3"}
            << QByteArrayList{"p.html:<a href=it%27s%20100%25.html><a href='it%27s 100%25.html'>"
                              "<a href=\"it's 100%25.html\">"};
        // QByteArrayLiteral takes its length from the array, so the zero byte near the end and the
        // CR LF after it are part of the data. Built from a plain C string, the entry would end at
        // that zero byte.
        QTest::newRow("CR LF and bytes that are not UTF-8 stay")
            << QByteArrayList{QByteArrayLiteral("p.html:<html>\r\n<p>\xe9t\xe9\xff</p>\r\n<a href=\"a.html\">\xe9</a>\r\n\x00\r\n")}
            << "a.html" << "b.html" << QStringList{"p.html=1"}
            << QByteArrayList{QByteArrayLiteral("p.html:<html>\r\n<p>\xe9t\xe9\xff</p>\r\n<a href=\"b.html\">\xe9</a>\r\n\x00\r\n")};
        QTest::newRow("a page with a base address resolves elsewhere")
            << QByteArrayList{"p.html:<base href=\"http://h/x/\"><a href=\"a.html\">"}
            << "a.html" << "b.html" << QStringList{}
            << QByteArrayList{"p.html:<base href=\"http://h/x/\"><a href=\"a.html\">"};
        // The extension decides which files are read: n.txt is left out although it holds a link,
        // and q.HTM is read in spite of its upper case.
        QTest::newRow("comments and other files are not read")
            << QByteArrayList{"p.html:<!-- <a href=\"a.html\"> -->", "n.txt:<a href=\"a.html\">",
                              "q.HTM:<a href=\"a.html\">"}
            << "a.html" << "b.html" << QStringList{"q.HTM=1"}
            << QByteArrayList{"p.html:<!-- <a href=\"a.html\"> -->", "n.txt:<a href=\"a.html\">",
                              "q.HTM:<a href=\"b.html\">"};
        // clang-format on
    }
    // Writes the row's files, makes the move on disk, then plans and applies. The counts are
    // compared before anything is written, so a wrong plan ends the test with the pages still
    // unchanged.
    void linksFollowTheMove()
    {
        QFETCH(QByteArrayList, files);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, counts);
        QFETCH(QByteArrayList, after);
        for (const QByteArray &entry : files)
            Write(Entry(entry).first, Entry(entry).second);
        // Some rows name a moved file that "files" does not contain. It is created here with dummy
        // content, because the rename below needs something to move. Folder rows need no such
        // file, since writing "docs/a.html" has already made "docs".
        if (!QFileInfo::exists(Path(from)))
            Write(from, "moved");
        // The move comes first. The rewriter searches the project as it is now, which is why rows
        // expect a moved page under its new path, as in "info/about.html=3".
        Move(from, to);
        CLinkRewriter rewriter(m_pState->Dir(), Path(from), Path(to));
        const QList<CPageLinkFix> listFixes = rewriter.Plan();
        QCOMPARE(Counts(listFixes), counts);
        // Makes sure the counts come from a complete search and not from one that stopped at a
        // limit.
        QVERIFY(!rewriter.WasSearchCut());
        // Apply() returns the pages it could not write, so an empty list means that the whole plan
        // reached the disk.
        QCOMPARE(CLinkRewriter::Apply(listFixes).size(), 0);
        for (const QByteArray &entry : after)
            QCOMPARE(Read(Entry(entry).first), Entry(entry).second);
    }

    // Pages read in their encoding: a link with letters beyond ASCII is found in a Latin-1,
    // Windows-1252 or UTF-16 page and written back in the page's encoding, percent-encoded where
    // the encoding cannot hold a letter; every other byte stays. Without an encoding the page's
    // bytes are its text, as they always were.
    void linksInThePagesEncoding_data()
    {
        // In each row the folder with the accented name is moved to "to". "page" holds the raw
        // bytes of p.html, and "encodings" tells whether the rewriter is given a way to find a
        // page's encoding.
        QTest::addColumn<bool>("encodings");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QByteArray>("after");
        // Kept as a byte array so that joining it with the literals below joins bytes and converts
        // nothing. Pages that start with it declare themselves Latin-1.
        const QByteArray meta("<meta charset=\"iso-8859-1\">");
        // clang-format off
        QTest::newRow("Latin-1 page")
            << true << meta + "<a href=\"caf\xE9/a.html\">caf\xE9\x85</a>" << "caf\u00e9s"
            << meta + "<a href=\"caf\xE9s/a.html\">caf\xE9\x85</a>";
        // Percent escapes stand for UTF-8 bytes even in a Latin-1 page, so %C3%A9 and the raw byte
        // E9 name the same letter. The escaped form is kept for the new name, and the raw E9 in
        // the text stays one byte.
        QTest::newRow("Latin-1 page, percent-encoded link")
            << true << meta + "<a href=\"caf%C3%A9/a.html\">\xE9</a>" << "caf\u00e9s"
            << meta + "<a href=\"caf%C3%A9s/a.html\">\xE9</a>";
        // Latin-1 has no code for either letter of the new name, so they are written as their
        // UTF-8 bytes in percent form, E6 97 A5 and E6 9C AC, although the old link held a raw
        // letter.
        QTest::newRow("Latin-1 page, a name it cannot hold")
            << true << meta + "<a href=\"caf\xE9/a.html\">\xE9</a>" << "\u65e5\u672c"
            << meta + "<a href=\"%E6%97%A5%E6%9C%AC/a.html\">\xE9</a>";
        // This page declares no encoding. Byte 81 has no character assigned in Windows-1252, so a
        // plain decode and encode of the whole page could lose it; it has to come back unchanged.
        QTest::newRow("Windows-1252 page with an undefined byte")
            << true << QByteArray("<a href=\"caf\xE9/a.html\">\x81\x93</a>") << "caf\u00e9s"
            << QByteArray("<a href=\"caf\xE9s/a.html\">\x81\x93</a>");
        // The euro sign in the text takes two bytes here, AC 20. The result must keep the
        // byte-order mark and stay in two-byte units throughout.
        QTest::newRow("UTF-16 page")
            << true << Utf16("<a href=\"caf\xC3\xA9/a.html\">\xE2\x82\xAC</a>") << "caf\u00e9s"
            << Utf16("<a href=\"caf\xC3\xA9s/a.html\">\xE2\x82\xAC</a>");
        // UTF-8 can hold the new letter, so it is written raw as E6 97 A5 and not percent-encoded
        // as in the Latin-1 row.
        QTest::newRow("UTF-8 page") << true << QByteArray("<a href=\"caf\xC3\xA9/a.html\">") << "\u65e5"
                                    << QByteArray("<a href=\"\xE6\x97\xA5/a.html\">");
        // Without an encoding the byte E9 is not the UTF-8 spelling of the folder's name, which is
        // C3 A9, so the link is not recognised. "page" equals "after", which the test reads as an
        // empty plan.
        QTest::newRow("no encodings: bytes as they are")
            << false << meta + "<a href=\"caf\xE9/a.html\">" << "caf\u00e9s" << meta + "<a href=\"caf\xE9/a.html\">";
        // clang-format on
    }
    // Moves a folder whose name has an accented letter and checks the single page that links into
    // it. The a.html inside the folder contains no link, so p.html is the one page that can be in
    // the plan.
    void linksInThePagesEncoding()
    {
        QFETCH(bool, encodings);
        QFETCH(QByteArray, page);
        QFETCH(QString, to);
        QFETCH(QByteArray, after);
        Write(QStringLiteral("p.html"), page);
        Write(QStringLiteral("caf\u00e9/a.html"), "a");
        Move(QStringLiteral("caf\u00e9"), to);
        CLinkRewriter rewriter(m_pState->Dir(), Path(QStringLiteral("caf\u00e9")), Path(to));
        // The callback has to be set before Plan(), which reads the pages. It gets a page's path
        // and bytes, and the kind of file derived from the path helps the detection.
        if (encodings)
            rewriter.SetEncodingOf([](const QString &strPath, const QByteArray &data) {
                return EncodingDetector::Detect(data, EncodingDetector::KindOfPath(strPath));
            });
        const QList<CPageLinkFix> listFixes = rewriter.Plan();
        // A row whose page is meant to stay as it is must not be planned at all, rather than be
        // planned with identical bytes.
        QCOMPARE(listFixes.size(), page == after ? 0 : 1);
        QCOMPARE(CLinkRewriter::Apply(listFixes).size(), 0);
        QCOMPARE(Read(QStringLiteral("p.html")), after);
    }

    // A page changed on disk after the plan is not written; the others are.
    void pageChangedAfterThePlanIsLeft()
    {
        Write(QStringLiteral("p.html"), "<a href=\"a.html\">");
        Write(QStringLiteral("q.html"), "<a href=\"a.html\">");
        // b.html is written directly and a.html is never created, so the folder looks as it would
        // after the move. The rewriter works from the two paths it is given.
        Write(QStringLiteral("b.html"), "x");
        // The rewriter is a temporary that is gone after this statement. The list of fixes stands
        // on its own and Apply() is static, so the plan can be written later without it.
        const QList<CPageLinkFix> listFixes = CLinkRewriter(m_pState->Dir(), Path("a.html"), Path("b.html")).Plan();
        QCOMPARE(listFixes.size(), 2);
        // The link is still in the page, but the bytes are no longer those the plan was made from.
        // Writing the planned version would lose the added text.
        Write(QStringLiteral("q.html"), "<a href=\"a.html\">changed");
        const QList<CLinkFailure> listFailures = CLinkRewriter::Apply(listFixes);
        // This check also guards the index below, because a failed QCOMPARE leaves the test at
        // once.
        QCOMPARE(listFailures.size(), 1);
        QCOMPARE(listFailures[0].m_strPath, Path("q.html"));
        QCOMPARE(listFailures[0].m_strMessage, Path("q.html") + ": the file was changed after its links were read");
        QCOMPARE(Read(QStringLiteral("q.html")), QByteArray("<a href=\"a.html\">changed"));
        QCOMPARE(Read(QStringLiteral("p.html")), QByteArray("<a href=\"b.html\">"));
    }

    // Pages an editor holds are planned on the editor's bytes; symbolic links are not followed, so a
    // folder linked into itself ends the search; the search stops at its file limit.
    void pageSourceLinksAndLimit()
    {
        Write(QStringLiteral("p.html"), "<a href=\"a.html\">");
        // The copy on disk holds no link, so a fix for open.html can come only from the bytes the
        // page source supplies.
        Write(QStringLiteral("open.html"), "on disk");
        Write(QStringLiteral("b.html"), "x");
        // If links were followed, "loop" would lead back to the project and p.html would turn up
        // again as loop/p.html, loop/loop/p.html and so on. "linked.html" would count p.html a
        // second time. Neither may appear in the plan.
        QVERIFY(QFile::link(m_pState->Dir(), Path("loop")));
        QVERIFY(QFile::link(Path("p.html"), Path("linked.html")));
        CLinkRewriter rewriter(m_pState->Dir(), Path("a.html"), Path("b.html"));
        // Returning false means that the page is not held here and is read from disk, as p.html
        // is. Returning true promises that *pData has been filled.
        rewriter.SetPageSource([this](const QString &strPath, QByteArray *pData) {
            if (strPath != Path("open.html"))
                return false;
            *pData = "<img src=a.html>";
            return true;
        });
        const QList<CPageLinkFix> listFixes = rewriter.Plan();
        QCOMPARE(Counts(listFixes), QStringList({"open.html=1", "p.html=1"}));
        // m_bFromSource tells which fixes were made on bytes from the page source. The indexes
        // rely on the order checked in the line above.
        QVERIFY(listFixes[0].m_bFromSource && !listFixes[1].m_bFromSource);
        QCOMPARE(listFixes[0].m_baNew, QByteArray("<img src=b.html>"));
        // The project now has three page files, so a first limit of 1 must end the search early.
        // The rewriter is used again for this second Plan(), whose result is ignored because just
        // the flag matters.
        rewriter.SetLimits(1, 1024);
        rewriter.Plan();
        QVERIFY(rewriter.WasSearchCut());
    }
};

// Starts a QCoreApplication, so the test runs without a display. The .moc file has to be included
// below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestLinkRewriter)
#include "tst_linkrewriter.moc"
