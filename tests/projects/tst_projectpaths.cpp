// Names and folders of projects from their paths, and what a tree lists of a folder.
#include "projects/core/FolderListing.h"
#include "projects/core/ProjectPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks the text rules that split a project path into folder and name, build the path of a new
// project and judge a chosen file name, then checks one real directory listing. The path tests are
// table driven: a slot ending in _data fills rows, and QtTest runs the slot of the same name once
// per row, so the column names in both must match. Those paths are plain text and need not exist;
// the listing test works in a temporary folder.
class CProjectPathsTest : public QObject
{
    Q_OBJECT
private slots:
    void nameAndFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "/w/Site/Site.qvp"
                               << "/w/Site"
                               << "Site";
        QTest::newRow("other folder name") << "/w/mysite/Site.qvp"
                                           << "/w/mysite"
                                           << "Site";
        // The expected name is what is left when the whole path is cut at its last dot and the
        // part after the last slash is taken: /w/my.site/proj becomes /w/my, then my.
        QTest::newRow("dot in folder, none in file") << "/w/my.site/proj"
                                                     << "/w/my.site"
                                                     << "my";
        QTest::newRow("no dot at all") << "/w/site/proj"
                                       << "/w/site"
                                       << "proj";
        QTest::newRow("two dots") << "/w/a.b.qvp"
                                  << "/w"
                                  << "a.b";
    }
    void nameAndFolder()
    {
        QFETCH(QString, path);
        QFETCH(QString, dir);
        QFETCH(QString, name);
        QCOMPARE(ProjectPaths::ProjectDirOf(path), dir);
        QCOMPARE(ProjectPaths::ProjectNameOf(path), name);
    }

    void newProjectFile_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("parent") << "/web"
                                << "Site"
                                << "/web/Site/Site.qvp";
        QTest::newRow("root") << "/"
                              << "Site"
                              << "/Site/Site.qvp";
        QTest::newRow("trailing slash") << "/web/"
                                        << "Site"
                                        << "/web/Site/Site.qvp";
        // Parent, name and file are still joined by slashes when the name is empty, hence the
        // double slash.
        QTest::newRow("empty name") << "/web"
                                    << ""
                                    << "/web//.qvp";
    }
    void newProjectFile()
    {
        QFETCH(QString, parent);
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(ProjectPaths::NewProjectFile(parent, name), file);
    }

    void saveAsFolder_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << "/p/New.qvp"
                               << "/p/New";
        QTest::newRow("dot in a folder name") << "/t/a.b/New.qvp"
                                              << "/t/a.b/New";
        // Only a dot after the last slash counts, so the one in a.b does not help and the result
        // is empty.
        QTest::newRow("no dot in the file name") << "/t/a.b/New"
                                                 << "";
        QTest::newRow("leading dot") << "/t/.qvp"
                                     << "/t/";
    }
    void saveAsFolder()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, folder);
        QCOMPARE(ProjectPaths::SaveAsFolderOf(chosen), folder);
    }

    void wildcardNames()
    {
        QVERIFY(ProjectPaths::IsWildcardName(QStringLiteral("/p/*.QVP")));
        QVERIFY(ProjectPaths::IsWildcardName(QStringLiteral("/p/a?.qvp")));
        QVERIFY(!ProjectPaths::IsWildcardName(QStringLiteral("/p*/a.qvp")));
    }

    void listingOrderAndHiddenFile()
    {
        QTemporaryDir dir;
        // These names differ partly in case alone, so the test needs a file system that keeps
        // b.txt and B.txt apart.
        for (const char *psz : {"b.txt", "B.txt", "a.txt", "Site.qvp", "site.qvp", "Site.QVP", ".htaccess", "Makefile"})
            QVERIFY(QFile(dir.filePath(QLatin1String(psz))).open(QIODevice::WriteOnly));
        for (const char *psz : {"images", "Docs", "css"})
            QVERIFY(QDir(dir.path()).mkdir(QLatin1String(psz)));
        const CFolderListing listing = CFolderListing::Read(dir.path(), QStringLiteral("Site.qvp"));
        QVERIFY(listing.m_bListed);
        QCOMPARE(listing.m_listFolders, QStringList({"css", "Docs", "images"}));
        // Files sort by character code: the dot, then capitals, then small letters. The folders
        // above sort without regard to case, or Docs would come before css. Only the exact name
        // Site.qvp is left out.
        QCOMPARE(listing.m_listFiles,
                 QStringList({".htaccess", "B.txt", "Makefile", "Site.QVP", "a.txt", "b.txt", "site.qvp"}));
        QVERIFY(CFolderListing::HasEntries(dir.path()));
        QVERIFY(!CFolderListing::Read(dir.filePath(QStringLiteral("missing"))).m_bListed);
    }
};

// A guiless main is enough because no widget is made; the .moc include below is needed because the
// Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(CProjectPathsTest)
#include "tst_projectpaths.moc"
