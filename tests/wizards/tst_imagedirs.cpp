/*
 * Checks the list of recent image folders, both as a plain list and as kept under ImageDir1 and
 * the following keys of the LastDirectory section. AddImageDir is tested on lists alone, without
 * the store. The other tests plant or read single keys through Dir and SetDir and compare them
 * with what the read and save functions do. Before each test, init gives the store a new file, so
 * a key exists only if the test wrote it.
 */
#include "base/ProfileStore.h"
#include "wizards/core/ImageDirs.h"

#include <QTemporaryDir>
#include <QTest>

class TestImageDirs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void addImageDir_data();
    void addImageDir();
    void readSkipsEmptyMarks();
    void saveWritesEmptyMarkAndLeavesLaterKeys();

private:
    // Keys count from 1, while the lists count from 0: the first list entry is ImageDir1.
    static QString Dir(int n)
    {
        return GetProfileString(QStringLiteral("LastDirectory"), QStringLiteral("ImageDir%1").arg(n));
    }
    static void SetDir(int n, const QString &str)
    {
        WriteProfileString(QStringLiteral("LastDirectory"), QStringLiteral("ImageDir%1").arg(n), str);
    }
    std::unique_ptr<QTemporaryDir> m_pDir;
};

void TestImageDirs::init()
{
    m_pDir = std::make_unique<QTemporaryDir>();
    CProfileStore::SetFileName(m_pDir->filePath(QStringLiteral("Tarnbeck.conf")));
}

void TestImageDirs::addImageDir_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("first browse") << QStringList() << "/home/u/Pics" << QStringList{"/home/u/Pics"};
    QTest::newRow("new folder in front") << QStringList{"/a", "/b"} << "/c" << QStringList{"/c", "/a", "/b"};
    // The folder is moved and not added twice, and the others keep their order.
    QTest::newRow("known folder moves to the top")
        << QStringList{"/a", "/b", "/c"} << "/b" << QStringList{"/b", "/a", "/c"};
    QTest::newRow("case makes another folder")
        << QStringList{"/a/Pics"} << "/a/pics" << QStringList{"/a/pics", "/a/Pics"};
    // The fifth folder pushes out the oldest, /d.
    QTest::newRow("at most four") << QStringList{"/a", "/b", "/c", "/d"} << "/e" << QStringList{"/e", "/a", "/b", "/c"};
}

void TestImageDirs::addImageDir()
{
    QFETCH(QStringList, before);
    QFETCH(QString, dir);
    QFETCH(QStringList, after);
    QCOMPARE(AddImageDir(before, dir), after);
}

void TestImageDirs::readSkipsEmptyMarks()
{
    QCOMPARE(ReadImageDirs(), QStringList());
    QCOMPARE(ReadFirstImageDir(), QString());
    // The word "empty" marks an unused key. Like the blank value in key 3 it is skipped, so the
    // list closes up to /b, /d.
    SetDir(1, QStringLiteral("empty"));
    SetDir(2, QStringLiteral("/b"));
    SetDir(3, QString());
    SetDir(4, QStringLiteral("/d"));
    QCOMPARE(ReadImageDirs(), (QStringList{"/b", "/d"}));
    // Looks at key 1 alone: with the mark there the answer is empty, although key 2 holds a
    // folder.
    QCOMPARE(ReadFirstImageDir(), QString());
    SetDir(1, QStringLiteral("/home/u/Pics"));
    QCOMPARE(ReadFirstImageDir(), QStringLiteral("/home/u/Pics"));
}

void TestImageDirs::saveWritesEmptyMarkAndLeavesLaterKeys()
{
    // Planted beyond the two entries saved next. Saving writes one key per entry, so this one has
    // to survive, while the empty second entry is stored as the mark.
    SetDir(3, QStringLiteral("/old3"));
    SaveImageDirs(QStringList{"/home/u/Pics", QString()});
    QCOMPARE(Dir(1), QStringLiteral("/home/u/Pics"));
    QCOMPARE(Dir(2), QStringLiteral("empty"));
    QCOMPARE(Dir(3), QStringLiteral("/old3"));
}

QTEST_GUILESS_MAIN(TestImageDirs)
#include "tst_imagedirs.moc"
