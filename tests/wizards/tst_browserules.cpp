/*
 * Checks the file dialog filter strings and the choice of the folder in which browsing starts. The
 * filter rows call the filter functions while the table is built, so their test only compares two
 * strings. The folder rows hold placeholders instead, because the temporary folder exists only
 * while startDir runs; startDir puts in the real paths just before it calls BrowseStartDir.
 */
#include "wizards/core/BrowseRules.h"

#include <QTemporaryDir>
#include <QTest>

class TestBrowseRules : public QObject
{
    Q_OBJECT

private slots:
    void fileDialogFilter_data();
    void fileDialogFilter();
    void startDir_data();
    void startDir();
};

void TestBrowseRules::fileDialogFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("expected");

    QTest::newRow("pictures")
        << PictureFileFilter()
        << ".gif Files (*.gif) |*.GIF|.jpg Files (*.jpg) |*.JPG|.jpeg Files (*.jpeg) |*.JPEG|all Files (*.*) |*.*|";
    QTest::newRow("Body pictures") << BodyPictureFileFilter()
                                   << ".gif Files (*.gif) |*.GIF|.jpg Files (*.jpg) |*.JPG|all Files (*.*) |*.*|";
    QTest::newRow("pages") << PageFileFilter()
                           << ".html Files (*.html) |*.HTML|.htm Files (*.htm) |*.HTM|all Files (*.*) |*.*|";
}

void TestBrowseRules::fileDialogFilter()
{
    QFETCH(QString, filter);
    QFETCH(QString, expected);
    QCOMPARE(filter, expected);
}

void TestBrowseRules::startDir_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("expected");

    // "<tmp>" stands for an existing folder, "<file>" for a file in it.
    QTest::newRow("folder") << "<tmp>"
                            << ""
                            << "<tmp>";
    QTest::newRow("fallback when empty") << ""
                                         << "<tmp>"
                                         << "<tmp>";
    QTest::newRow("folder before fallback") << "<tmp>"
                                            << "/nowhere"
                                            << "<tmp>";
    // A folder that is given but missing yields an empty result. The fallback counts only when the
    // first argument is empty.
    QTest::newRow("missing folder") << "/nowhere/at/all"
                                    << "<tmp>"
                                    << "";
    // The fallback has to be a folder too: an existing file yields an empty string.
    QTest::newRow("project file as fallback") << ""
                                              << "<file>"
                                              << "";
    QTest::newRow("both empty") << ""
                                << ""
                                << "";
}

void TestBrowseRules::startDir()
{
    QFETCH(QString, dir);
    QFETCH(QString, fallback);
    QFETCH(QString, expected);
    QTemporaryDir tmp;
    QFile file(tmp.filePath(QStringLiteral("My.qvp")));
    // Opening for writing creates the file; the project file row needs one that exists, or it
    // would only test a missing path.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Takes its string by value because replace() works in place. The expected text goes through
    // it as well, so both sides hold the same real path.
    auto resolve = [&](QString str) {
        return str.replace(QLatin1String("<tmp>"), tmp.path()).replace(QLatin1String("<file>"), file.fileName());
    };
    QCOMPARE(BrowseStartDir(resolve(dir), resolve(fallback)), resolve(expected));
}

QTEST_GUILESS_MAIN(TestBrowseRules)
#include "tst_browserules.moc"
