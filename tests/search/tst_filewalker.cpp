// The files a search walks through: name patterns, skipped folders, links and what cannot be read.
#include "search/core/FileWalker.h"
#include "tests/app/RunAsNobody.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each test starts from the same small tree of empty files, which init writes and cleanup removes.
// Walk runs a CFileWalker over it with one set of patterns for file names and one for skipped
// folders, and returns the sorted paths relative to the top, so expected lists do not depend on
// where the temporary folder lies. Folders that could not be read arrive through a second callback
// and are kept only if the caller passes a list for them.
class TestFileWalker : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    void Write(const QString &strName)
    {
        // The parent folders come first, because opening a file for writing does not create them.
        QVERIFY(QDir(m_dir.path()).mkpath(QFileInfo(m_dir.filePath(strName)).path()));
        QFile file(m_dir.filePath(strName));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QStringList Walk(const QString &strFiles, const QString &strSkipped, QStringList *pErrors = nullptr)
    {
        QStringList list;
        CFileWalker(CNamePatterns(strFiles), CNamePatterns(strSkipped))
            .Walk(
                m_dir.path(),
                [&](const QByteArray &path) { list << QDir(m_dir.path()).relativeFilePath(QFile::decodeName(path)); },
                [&](const QString &strPath, const QString &) {
                    if (pErrors)
                        *pErrors << QDir(m_dir.path()).relativeFilePath(strPath);
                });
        // Folders are read in no fixed order. The sort goes by character code, so "Style.CSS"
        // comes before "docs/a.htm" in the expected lists.
        list.sort();
        return list;
    }

private Q_SLOTS:
    void init()
    {
        for (const char *pszName : {"index.html", "Style.CSS", "js/app.js", "docs/a.htm", "node_modules/x/i.html",
                                    ".git/config", "images/logo.png"})
            Write(QString::fromLatin1(pszName));
    }
    void cleanup()
    {
        // A folder without read and execute rights cannot be emptied, so remove() would fail after
        // unreadableFolderIsReported. In the other tests there is no such folder and the failed
        // call is ignored.
        QFile::setPermissions(m_dir.filePath(QStringLiteral("locked")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(m_dir.remove());
        QVERIFY(QDir().mkpath(m_dir.path()));
    }

    void patterns_data()
    {
        QTest::addColumn<QString>("files");
        QTest::addColumn<QString>("skipped");
        QTest::addColumn<QStringList>("walked");
        QTest::newRow("every file, nothing skipped")
            << ""
            << "" << QStringList{".git/config", "Style.CSS", "docs/a.htm",           "images/logo.png",
                                 "index.html",  "js/app.js", "node_modules/x/i.html"};
        QTest::newRow("pages and style sheets, case ignored, usual folders skipped")
            << "*.html; *.htm,*.css"
            << ".git; node_modules" << QStringList{"Style.CSS", "docs/a.htm", "index.html"};
        // The pattern is held against the file's name alone, not against "js/app.js".
        QTest::newRow("a name without wildcards") << "app.js"
                                                  << "" << QStringList{"js/app.js"};
        // Blanks separate patterns too. docs/a.htm fits *.htm, but d?cs skips its folder.
        QTest::newRow("skipped by a wildcard") << "*.html *.htm"
                                               << "node_*; d?cs" << QStringList{"index.html"};
    }
    void patterns()
    {
        QFETCH(QString, files);
        QFETCH(QString, skipped);
        QFETCH(QStringList, walked);
        QCOMPARE(Walk(files, skipped), walked);
    }

    void linksLeadIntoNoLoop()
    {
        // A link back to the top, a link to a folder inside, a link to a file and a link to nothing.
        QVERIFY(QFile::link(m_dir.path(), m_dir.filePath(QStringLiteral("js/up"))));
        QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("docs")), m_dir.filePath(QStringLiteral("docs2"))));
        QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("index.html")), m_dir.filePath(QStringLiteral("home.html"))));
        QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("gone.html")), m_dir.filePath(QStringLiteral("dead.html"))));
        QStringList listErrors;
        // The three are index.html, home.html and a.htm, under docs or docs2. Following js/up
        // would list index.html again, and dead.html must be neither walked nor reported.
        const QStringList listWalked = Walk(QStringLiteral("*.htm*"), QStringLiteral("node_modules"), &listErrors);
        // The folder behind docs2 is walked once, under one of its names.
        QCOMPARE(listWalked.size(), 3);
        QVERIFY(listWalked.contains(QStringLiteral("home.html")));
        QVERIFY(listWalked.contains(QStringLiteral("index.html")));
        QCOMPARE(listErrors, QStringList());
    }

    void unreadableFolderIsReported()
    {
        Write(QStringLiteral("locked/inside.html"));
        // The top is opened to every user, so that locked alone stands in the way of the walk.
        QVERIFY(QFile::setPermissions(m_dir.path(), QFile::Permissions(0x7777)));
        QVERIFY(QFile::setPermissions(m_dir.filePath(QStringLiteral("locked")), QFile::WriteOwner));
        QStringList listErrors;
        QStringList listWalked;
        {
            // Root reads a folder whatever its permissions, so the walk needs a lesser user. The
            // object lives for this block only and is gone before the results are compared and
            // cleanup runs.
            const CRunAsNobody nobody;
            QVERIFY(nobody.Effective());
            listWalked = Walk(QStringLiteral("*.html"), QStringLiteral("node_modules"), &listErrors);
        }
        QCOMPARE(listWalked, QStringList{QStringLiteral("index.html")});
        QCOMPARE(listErrors, QStringList{QStringLiteral("locked")});
    }
};

QTEST_GUILESS_MAIN(TestFileWalker)
#include "tst_filewalker.moc"
