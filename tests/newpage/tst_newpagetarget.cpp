// Where the New Page dialog's OK puts the new page: its file name and full path from the Title and
// Path fields, and the Path field's first text.
#include "wizards/core/NewPageTarget.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Runs tables of path and title pairs through NewPageTarget(), and base folders through
// NewPagePathField(), and compares the returned strings. Qt Test calls initTestCase() first, then
// runs each slot that has a _data partner once per row. The rows write $T, $H and $W for the
// temporary, home and working folders; Real() fills in the first, target() the other two. The
// folders made on disk matter to the results: a last path part with a dot is taken for a folder
// when it exists and for a file name when it does not.
class TestNewPageTarget : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // "$T" in a table text stands for the test's folder.
    QString Real(QString str) const { return str.replace(QLatin1String("$T"), m_dir.path()); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // v1.2 has to exist before the tables run. Without it the row for $T/v1.2 would be read
        // like the one for $T/v2.0, giving $T/x.html instead of $T/v1.2/x.html.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("v1.2")));
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Web/Site")));
    }

    void target_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("fullPath");
        QTest::addColumn<QString>("name");
        // The folder keeps its case; only the file name is lower-cased.
        QTest::newRow("name and folder") << "Index"
                                         << "$T/Web/Site"
                                         << "$T/Web/Site/index.html"
                                         << "index.html";
        // The title already has an extension, so no .html is added, and the slash at the end of
        // the folder is not doubled.
        QTest::newRow("folder ending in /") << "style.css"
                                            << "$T/Web/Site/"
                                            << "$T/Web/Site/style.css"
                                            << "style.css";
        // With no title, a last path part with a dot supplies the file name, and the folder is
        // what stands before it.
        QTest::newRow("file named by the path") << ""
                                                << "$T/Web/Site/about.htm"
                                                << "$T/Web/Site/about.htm"
                                                << "about.htm";
        QTest::newRow("path's file name lower-cased") << ""
                                                      << "$T/s/About.HTM"
                                                      << "$T/s/about.htm"
                                                      << "about.htm";
        QTest::newRow("title wins over the path's name") << "x"
                                                         << "$T/s/about.htm"
                                                         << "$T/s/x.html"
                                                         << "x.html";
        // A dot in a folder name higher up does not make the path a file.
        QTest::newRow("dot in an upper folder") << "news"
                                                << "$T/my.site/pages"
                                                << "$T/my.site/pages/news.html"
                                                << "news.html";
        QTest::newRow("existing folder with a dot") << "x"
                                                    << "$T/v1.2"
                                                    << "$T/v1.2/x.html"
                                                    << "x.html";
        // v2.0 is not on disk, so it is read as a file name and then overruled by the title. The
        // page lands in $T itself, one level above the folder typed.
        QTest::newRow("missing last folder with a dot") << "x"
                                                        << "$T/v2.0"
                                                        << "$T/x.html"
                                                        << "x.html";
        // A dot in first place does not start an extension, so .html is still added.
        QTest::newRow("leading dot only") << ".htaccess"
                                          << "$T"
                                          << "$T/.htaccess.html"
                                          << ".htaccess.html";
        QTest::newRow("inner dot kept") << "Page.Php"
                                        << "$T"
                                        << "$T/page.php"
                                        << "page.php";
        // Empty means home; a relative path is taken from the working folder.
        QTest::newRow("empty path: home") << "x"
                                          << ""
                                          << "$H/x.html"
                                          << "x.html";
        QTest::newRow("relative path") << "x"
                                       << "sub/dir"
                                       << "$W/sub/dir/x.html"
                                       << "x.html";
        QTest::newRow("root") << "x"
                              << "/"
                              << "/x.html"
                              << "x.html";
    }
    void target()
    {
        QFETCH(QString, title);
        QFETCH(QString, path);
        QFETCH(QString, fullPath);
        QFETCH(QString, name);
        // Both folders are passed in as plain text and need not exist, which keeps the results the
        // same on each machine. The last part of the home folder has a dot on purpose of the rule:
        // an empty path must still give $H/x.html, not a file name cut from the home folder.
        const QString strHome = QStringLiteral("/home/j.smith");
        const QString strWork = QStringLiteral("/work/place");
        const CNewPageTarget result = NewPageTarget(Real(path), title, strHome, strWork);
        QVERIFY(!result.m_bNeedsTitle);
        // m_strTitle comes back as the finished file name, not as the text typed: Index gives
        // index.html.
        QCOMPARE(result.m_strTitle, name);
        QCOMPARE(result.m_strFullPath,
                 Real(fullPath).replace(QLatin1String("$H"), strHome).replace(QLatin1String("$W"), strWork));
    }

    void needsTitle_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("every field empty") << "";
        QTest::newRow("folder only") << "$T/Web/Site";
        QTest::newRow("folder ending in /") << "$T/Web/Site/";
        // This counts as a folder only because initTestCase() made it. A missing v1.2 would serve
        // as the file name, and no title would be needed.
        QTest::newRow("existing folder with a dot") << "$T/v1.2";
    }
    void needsTitle()
    {
        QFETCH(QString, path);
        const CNewPageTarget result = NewPageTarget(Real(path), QString(), QDir::homePath(), QDir::currentPath());
        QVERIFY(result.m_bNeedsTitle);
        // When a title is needed the path stays empty, so there is no half-built path to open by
        // mistake.
        QVERIFY(result.m_strFullPath.isEmpty());
    }

    void pathField_data()
    {
        QTest::addColumn<QString>("baseDir");
        QTest::addColumn<QString>("field");
        // The field starts one level above the base, whether its last part is a folder, as here,
        // or a project file, as in the next row.
        QTest::newRow("page folder") << "/srv/web/site"
                                     << "/srv/web";
        QTest::newRow("project file") << "/srv/web/My.qvp"
                                      << "/srv/web";
        // The level above /srv would be the root, but the field is left empty, and NewPageTarget()
        // reads an empty path as the home folder.
        QTest::newRow("top folder") << "/srv"
                                    << "";
        QTest::newRow("nothing open") << ""
                                      << "";
    }
    void pathField()
    {
        QFETCH(QString, baseDir);
        QFETCH(QString, field);
        QCOMPARE(NewPagePathField(baseDir), field);
    }
};

QTEST_GUILESS_MAIN(TestNewPageTarget)
#include "tst_newpagetarget.moc"
