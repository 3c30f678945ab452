/*
 * Checks the HTML text made for images and links, with exact string comparisons in which blanks
 * and newlines count. Each test slot has a partner ending in _data that fills a table, and Qt Test
 * runs the slot once per row, with QFETCH reading the columns by name. BuildImageTag gets a filled
 * options struct, while CLinkTagBuilder is tried both for sorting a path by its extension and for
 * turning a dropped file into a tag. The rows share no state beyond the local options variable
 * that is reused while the table is filled.
 */
#include "wizards/core/ImageTag.h"
#include "wizards/core/LinkTagBuilder.h"

#include <QTest>

// Qt Test stores table cells through the meta-type system, so the struct is registered here, at
// namespace scope and ahead of its first use as a column type.
Q_DECLARE_METATYPE(CImageTagOptions)

class TestImageTag : public QObject
{
    Q_OBJECT

private slots:
    void imageTag_data();
    void imageTag();
    void classifyFile_data();
    void classifyFile();
    void droppedFile_data();
    void droppedFile();
};

void TestImageTag::imageTag_data()
{
    QTest::addColumn<CImageTagOptions>("options");
    QTest::addColumn<QString>("expected");

    CImageTagOptions opt;
    opt.m_strImage = QStringLiteral("images/a.gif");
    // An unset border still gives BORDER="0". With no ALIGN the blank after the border stays,
    // which is why the tag ends in a blank and ">".
    QTest::newRow("image only") << opt << "<IMG SRC=\"images/a.gif\" BORDER=\"0\" > \n";

    // opt is not reset here, so the image from the first row carries over. The first row keeps its
    // own copy and is not changed by these lines.
    opt.m_strBorder = QStringLiteral("2");
    opt.m_strAlign = QStringLiteral("left");
    opt.m_strLinkTo = QStringLiteral("index.html");
    opt.m_strText = QStringLiteral("Home");
    QTest::newRow("link, image and text")
        << opt << "<A HREF=\"index.html\"><IMG SRC=\"images/a.gif\" BORDER=\"2\" ALIGN=\"left\"> Home</A>\n";

    opt = CImageTagOptions();
    opt.m_strImage = QStringLiteral("images/a.gif");
    opt.m_strText = QStringLiteral("Home");
    // Without a link the text goes in front of the image; inside a link, as in the row above, it
    // follows the image.
    QTest::newRow("text and image, no link") << opt << "Home<IMG SRC=\"images/a.gif\" BORDER=\"0\" > \n";

    opt = CImageTagOptions();
    opt.m_strLinkTo = QStringLiteral("index.html");
    QTest::newRow("link only") << opt << "<A HREF=\"index.html\"></A>\n";

    opt.m_strImage = QStringLiteral("a.gif");
    QTest::newRow("link and image") << opt << "<A HREF=\"index.html\"><IMG SRC=\"a.gif\" BORDER=\"0\" > </A>\n";

    opt = CImageTagOptions();
    opt.m_strLinkTo = QStringLiteral("index.html");
    opt.m_strText = QStringLiteral("Home");
    QTest::newRow("link and text") << opt << "<A HREF=\"index.html\">Home</A>\n";

    opt = CImageTagOptions();
    opt.m_strText = QStringLiteral("Home");
    QTest::newRow("text only") << opt << "Home\n";

    opt = CImageTagOptions();
    opt.m_strBorder = QStringLiteral("3");
    opt.m_strAlign = QStringLiteral("top");
    // Border and alignment count only together with an image, so the result is empty, without even
    // the closing newline.
    QTest::newRow("border and align without image") << opt << "";

    QTest::newRow("nothing") << CImageTagOptions() << "";
}

void TestImageTag::imageTag()
{
    QFETCH(CImageTagOptions, options);
    QFETCH(QString, expected);
    QCOMPARE(BuildImageTag(options), expected);
}

void TestImageTag::classifyFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");

    QTest::newRow("html") << "/s/a.html" << int(CLinkTagBuilder::FilePage);
    QTest::newRow("HTM upper case") << "/s/INDEX.HTM" << int(CLinkTagBuilder::FilePage);
    QTest::newRow("gif") << "/s/a.gif" << int(CLinkTagBuilder::FilePicture);
    QTest::newRow("jpg") << "/s/a.jpg" << int(CLinkTagBuilder::FilePicture);
    QTest::newRow("photo.JPEG") << "/s/photo.JPEG" << int(CLinkTagBuilder::FilePicture);
    // PNG files are not treated as pictures, so dropping one yields no tag; see the "png" row of
    // droppedFile_data().
    QTest::newRow("png") << "/s/a.png" << int(CLinkTagBuilder::FileOther);
    QTest::newRow("perl") << "/s/a.pl" << int(CLinkTagBuilder::FileOther);
    QTest::newRow("vbs") << "/s/a.vbs" << int(CLinkTagBuilder::FileOther);
    QTest::newRow("archive.tar.gz") << "/s/archive.tar.gz" << int(CLinkTagBuilder::FileOther);
    QTest::newRow("no dot") << "/s/README" << int(CLinkTagBuilder::FileOther);
    // The dot belongs to a folder name, so the file itself has no extension.
    QTest::newRow("dot only in the folder") << "/my.site/page" << int(CLinkTagBuilder::FileOther);
}

void TestImageTag::classifyFile()
{
    QFETCH(QString, path);
    QFETCH(int, kind);
    QCOMPARE(CLinkTagBuilder::ClassifyFile(path), kind);
}

void TestImageTag::droppedFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("expected");

    QTest::newRow("page") << "/Site/pages/about.html"
                          << "/Site"
                          << "<A HREF=\"pages/about.html\"> </A>\n";
    // A picture tag ends without a newline, unlike the page link above. The upper-case extension
    // is recognised, yet the name goes into the tag unchanged.
    QTest::newRow("picture, case kept") << "/Site/img/Logo.GIF"
                                        << "/Site"
                                        << "<IMG SRC=\"img/Logo.GIF\" BORDER=\"0\">";
    QTest::newRow("text file") << "/Site/notes.txt"
                               << "/Site"
                               << "";
    QTest::newRow("png") << "/Site/a.png"
                         << "/Site"
                         << "";
    // A bare "#" would start the fragment part of a URL, so it is written as %23.
    QTest::newRow("hash in the name") << "/site/a#1.gif"
                                      << "/site"
                                      << "<IMG SRC=\"a%231.gif\" BORDER=\"0\">";
    QTest::newRow("outside the base") << "/other/b.htm"
                                      << "/Site"
                                      << "<A HREF=\"/other/b.htm\"> </A>\n";
    QTest::newRow("no base") << "/Site/a.jpg"
                             << ""
                             << "<IMG SRC=\"/Site/a.jpg\" BORDER=\"0\">";
}

void TestImageTag::droppedFile()
{
    QFETCH(QString, path);
    QFETCH(QString, base);
    QFETCH(QString, expected);
    QCOMPARE(CLinkTagBuilder(base).BuildTag(path), expected);
}

// Only strings are tested, so no GUI application object is needed. The moc output is included
// below because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestImageTag)
#include "tst_imagetag.moc"
