/*
 * Checks path and label-editing rules as plain functions, without opening a window. Most tests are
 * a pair: a slot ending in _data fills a table, then Qt Test runs the slot of the same name once
 * per row, where QFETCH reads the columns by name. The tests that need real folders build them in
 * a QTemporaryDir of their own, so no test relies on files left by another. The remaining ones
 * compare strings or key codes and never touch the disk.
 */
#include "panes/core/FolderTreeRules.h"
#include "panes/core/LabelEditKeys.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace FolderTreeRules;

// Qt Test finds the tests through the private slots, so a test declared elsewhere in the class
// would not run. A _data slot must keep the exact name of its test plus the suffix, and its column
// names and types must match the QFETCH lines.
class TestFolderTreeRules : public QObject
{
    Q_OBJECT

private slots:
    void subFolderNames();
    void userVolume_data();
    void userVolume();
    void expandTilde_data();
    void expandTilde();
    void nearestExistingFolder_data();
    void nearestExistingFolder();
    void namesBelow_data();
    void namesBelow();
    void movedPath_data();
    void movedPath();
    void editorTakesKey_data();
    void editorTakesKey();
};

void TestFolderTreeRules::subFolderNames()
{
    QTemporaryDir dir;
    // Created out of order, so the sorted result cannot come from creation order. Having both "b"
    // and "B" needs a file system that tells case apart; elsewhere the second mkdir fails the
    // test. "a\\b" is one folder whose name contains a backslash.
    for (const char *pszName : {"b", "Tools (old)", "a", "C", ".hidden", "B", "a\\b"})
        QVERIFY(QDir(dir.path()).mkdir(QLatin1String(pszName)));
    QFile file(dir.filePath(QStringLiteral("file.html")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // QFile::link takes the target first, then the name of the link. A link that leads to a folder
    // is listed like a folder.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("C")), dir.filePath(QStringLiteral("link"))));

    // Case is ignored first and then breaks ties, upper case ahead: "B", "b", "C". The hidden
    // folder and the plain file are left out.
    QCOMPARE(SubFolderNames(dir.path()), QStringList({"a", "a\\b", "B", "b", "C", "link", "Tools (old)"}));
    // Two folders whose names read alike once decoded are both listed; the one that is not valid
    // UTF-8 shows its byte escaped.
    QTemporaryDir raw;
    // The names are made from raw bytes, because a QString cannot carry the lone byte E9. The
    // bytes EF BF BD are valid UTF-8 for U+FFFD, the very character a decoder puts in place of a
    // bad byte.
    const QByteArray rawPath = QFile::encodeName(raw.path());
    QCOMPARE(::mkdir((rawPath + "/caf\xE9").constData(), 0755), 0);
    QCOMPARE(::mkdir((rawPath + "/caf\xEF\xBF\xBD").constData(), 0755), 0);
    QCOMPARE(SubFolderNames(raw.path()), QStringList({"caf\\xE9", "caf\uFFFD"}));
    // Removed by bytes as well, since a path that went through QString may not lead back to the
    // invalid name.
    for (const QByteArray &name : {QByteArray("/caf\xE9"), QByteArray("/caf\xEF\xBF\xBD")})
        QCOMPARE(::rmdir((rawPath + name).constData()), 0);
    // A folder that does not exist gives an empty list.
    QCOMPARE(SubFolderNames(dir.filePath(QStringLiteral("missing"))), QStringList());
}

void TestFolderTreeRules::userVolume_data()
{
    QTest::addColumn<QString>("mountPoint");
    QTest::addColumn<bool>("expected");
    // clang-format off
    QTest::newRow("/media/user/STICK")    << "/media/user/STICK"    << true;
    QTest::newRow("/run/media/user/DISK") << "/run/media/user/DISK" << true;
    QTest::newRow("/mnt/data")            << "/mnt/data"            << true;
    // The parent of the mount points is not itself a volume; something must follow it.
    QTest::newRow("/mnt itself")          << "/mnt"                 << false;
    QTest::newRow("/")                    << "/"                    << false;
    QTest::newRow("/home")                << "/home"                << false;
    QTest::newRow("/boot/efi")            << "/boot/efi"            << false;
    // Sharing /run is not enough, the path has to lie below /run/media.
    QTest::newRow("/run/user/1000")       << "/run/user/1000"       << false;
    // Begins with the letters "/media" but has no slash after them, so a bare prefix test would
    // wrongly accept it.
    QTest::newRow("/mediax")              << "/mediax"              << false;
    // clang-format on
}

void TestFolderTreeRules::userVolume()
{
    QFETCH(QString, mountPoint);
    QFETCH(bool, expected);
    QCOMPARE(IsUserVolume(mountPoint), expected);
}

void TestFolderTreeRules::expandTilde_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("~")          << "~"          << "/home/u";
    QTest::newRow("~/a b")      << "~/a b"      << "/home/u/a b";
    // Only "~" alone or before a slash stands for the home folder; another user's home is left as
    // typed.
    QTest::newRow("~other/x")   << "~other/x"   << "~other/x";
    QTest::newRow("/a/~/b")     << "/a/~/b"     << "/a/~/b";
    QTest::newRow("relative")   << "a/b"        << "a/b";
    // clang-format on
}

void TestFolderTreeRules::expandTilde()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The home folder is passed in, so the result does not depend on who runs the test.
    QCOMPARE(ExpandTilde(text, QStringLiteral("/home/u")), expected);
}

void TestFolderTreeRules::nearestExistingFolder_data()
{
    QTest::addColumn<QString>("path"); // below the test folder, "" for none
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("existing")            << "a/b"         << "a/b";
    QTest::newRow("missing leaf")        << "a/b/new"     << "a/b";
    QTest::newRow("missing two levels")  << "a/x/y"       << "a";
    // The path exists but is not a folder, so the answer is the folder that holds it.
    QTest::newRow("a file")              << "a/f.txt"     << "a";
    QTest::newRow("trailing slash")      << "a/b/"        << "a/b";
    // "a/b/../x" means "a/x", which is missing, so the answer is "a", spelled without the dots.
    QTest::newRow("dot dot")             << "a/b/../x"    << "a";
    // clang-format on
}

void TestFolderTreeRules::nearestExistingFolder()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("a/b")));
    QFile file(dir.filePath(QStringLiteral("a/f.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(NearestExistingFolder(dir.filePath(path)), dir.filePath(expected));

    const QString strOld = QDir::currentPath();
    // A relative path is taken from the current folder and still gives an absolute result. The
    // current folder belongs to the whole process, so it is put back before the temporary folder
    // is removed.
    QDir::setCurrent(dir.path());
    QCOMPARE(NearestExistingFolder(path), dir.filePath(expected));
    QDir::setCurrent(strOld);
}

void TestFolderTreeRules::namesBelow_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("expected");
    // clang-format off
    QTest::newRow("same")           << "/home/u"        << "/home/u" << QStringList();
    QTest::newRow("below")          << "/home/u/a/b"    << "/home/u" << QStringList({"a", "b"});
    // The root already ends in a slash; adding another before comparing would look for "//" and
    // find nothing.
    QTest::newRow("below root")     << "/usr/lib"       << "/"       << QStringList({"usr", "lib"});
    QTest::newRow("name prefix")    << "/home/user/a"   << "/home/u" << QStringList();
    QTest::newRow("backslash")      << "/home/u/a\\b"   << "/home/u" << QStringList({"a\\b"});
    // clang-format on
}

void TestFolderTreeRules::namesBelow()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QStringList, expected);
    QCOMPARE(NamesBelow(path, folder), expected);
    // An empty list has two meanings: the same folder, which counts as same or below, and an
    // unrelated path, which does not. "/home/user/a" against "/home/u" is the second case.
    QCOMPARE(IsSameOrBelow(path, folder), path == folder || !expected.isEmpty());
}

void TestFolderTreeRules::movedPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("the folder")     << "/h/Tools (old)"       << "/h/Tools";
    QTest::newRow("below it")       << "/h/Tools (old)/x/y"   << "/h/Tools/x/y";
    // The old path is a prefix here too, but the next character is "2" and not a slash, so nothing
    // is replaced.
    QTest::newRow("a sibling")      << "/h/Tools (old)2"      << "/h/Tools (old)2";
    QTest::newRow("elsewhere")      << "/h/other"             << "/h/other";
    // clang-format on
}

void TestFolderTreeRules::movedPath()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(MovedPath(path, QStringLiteral("/h/Tools (old)"), QStringLiteral("/h/Tools")), expected);
}

void TestFolderTreeRules::editorTakesKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("expected");
    const int nCtrl = Qt::ControlModifier;
    // clang-format off
    QTest::newRow("Return")         << int(Qt::Key_Return)    << 0                           << true;
    // Qt reports this key with KeypadModifier set, which must not make it count as a different
    // key.
    QTest::newRow("keypad Enter")   << int(Qt::Key_Enter)     << int(Qt::KeypadModifier)     << true;
    QTest::newRow("Delete")         << int(Qt::Key_Delete)    << 0                           << true;
    QTest::newRow("Shift+Delete")   << int(Qt::Key_Delete)    << int(Qt::ShiftModifier)      << true;
    QTest::newRow("Escape")         << int(Qt::Key_Escape)    << 0                           << true;
    QTest::newRow("Ctrl+C")         << int(Qt::Key_C)         << nCtrl                       << true;
    QTest::newRow("Ctrl+N")         << int(Qt::Key_N)         << nCtrl                       << true;
    QTest::newRow("Ctrl+Alt+E")     << int(Qt::Key_E)         << int(nCtrl | Qt::AltModifier) << true;
    QTest::newRow("F1")             << int(Qt::Key_F1)        << 0                           << false;
    QTest::newRow("F6")             << int(Qt::Key_F6)        << 0                           << false;
    // Alt without Ctrl is not the editor's, while Ctrl+Alt+E above is.
    QTest::newRow("Alt+Backspace")  << int(Qt::Key_Backspace) << int(Qt::AltModifier)        << false;
    // clang-format on
}

void TestFolderTreeRules::editorTakesKey()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, expected);
    QCOMPARE(LabelEditKeys::EditorTakesKey(key, Qt::KeyboardModifiers(modifiers)), expected);
}

// The guiless main creates a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestFolderTreeRules)
#include "tst_foldertreerules.moc"
