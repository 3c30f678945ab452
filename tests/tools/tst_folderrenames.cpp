// The folder codes' renames: changing extensions and scrambling names, on real folders.
#include "tools/core/FolderRenames.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Name -> content hash of the folder's entries ("/" after a folder's name).
QMap<QString, QByteArray> Snapshot(const QString &strFolder)
{
    // A QMap iterates in key order, so keys() and values() come sorted by name. The tests compare
    // keys() with plain lists, which therefore have to be written in that order: upper case before
    // lower case, and "." before letters.
    QMap<QString, QByteArray> map;
    const QDir dir(strFolder);
    for (const QFileInfo &info : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile file(info.filePath());
        // A folder gets an empty hash. A file that cannot be opened gets no entry at all, so it
        // shows up as a missing name in the comparisons.
        if (info.isDir())
            map.insert(info.fileName() + "/", QByteArray());
        else if (file.open(QIODevice::ReadOnly))
            map.insert(info.fileName(), QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
    }
    return map;
}

// Creates a folder for a name ending in "/" and a file for any other. The content is made from the
// name, so each file has its own hash, and that hash still tells which file it was after a rename.
void Make(const QString &strFolder, const QStringList &listNames)
{
    for (const QString &strName : listNames) {
        if (strName.endsWith('/')) {
            QVERIFY(QDir(strFolder).mkdir(strName));
            continue;
        }
        // The file object ends with each turn of the loop, which closes and flushes it before a
        // snapshot reads it back.
        QFile file(strFolder + "/" + strName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("content of " + strName.toUtf8());
    }
}
} // namespace

class CFolderRenamesTest : public QObject
{
    Q_OBJECT
private slots:
    void changeExtensions_data();
    void changeExtensions();
    void cancelStops();
    void scrambledName_data();
    void scrambledName();
    void scrambleRoundTrip();
    void scrambleMovesContentWithTheName();
    void scrambleKeepsChainsBlockedBySubFolders();
};

// The "after" lists stand in the sorted order Snapshot gives. In the first row ".htm" also matches
// "b.HTM", while a.html is no candidate, so the total is 2; a.htm stays because its new name is
// taken.
void CFolderRenamesTest::changeExtensions_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("summary"); // "" when it succeeded
    QTest::addColumn<QStringList>("after");

    // clang-format off
    QTest::newRow("conflicts skipped") << QStringList{"a.htm", "a.html", "b.HTM"} << ".htm" << ".html"
                                       << "1 of 2 files renamed; a.htm skipped: a.html exists"
                                       << QStringList{"a.htm", "a.html", "b.html"};
    // The folder d.htm ends in the old extension too, but it is neither renamed nor told as
    // skipped.
    QTest::newRow("all renamed") << QStringList{"a.htm", "b.htm", "c.txt", "d.htm/"} << ".htm" << ".html" << ""
                                 << QStringList{"a.html", "b.html", "c.txt", "d.htm/"};
    // Both names become a.x. "a.HTM" sorts first ("H" before "h") and gets the name, so a.htm is
    // left over. The row needs a file system that tells upper from lower case.
    QTest::newRow("claimed twice") << QStringList{"a.HTM", "a.htm"} << ".htm" << ".x"
                                   << "1 of 2 files renamed; a.htm skipped: another file is renamed to a.x"
                                   << QStringList{"a.htm", "a.x"};
    // Of eight .x files only h.x is free to change. Seven are blocked: five are named in the
    // summary, and the other two are only counted.
    QTest::newRow("many skipped") << QStringList{"a.x", "a.y", "b.x", "b.y", "c.x", "c.y", "d.x", "d.y", "e.x",
                                                 "e.y", "f.x", "f.y", "g.x", "g.y", "h.x"} << ".x" << ".y"
                                  << "1 of 8 files renamed; a.x skipped: a.y exists; b.x skipped: b.y exists; "
                                     "c.x skipped: c.y exists; d.x skipped: d.y exists; e.x skipped: e.y exists; "
                                     "2 more skipped"
                                  << QStringList{"a.x", "a.y", "b.x", "b.y", "c.x", "c.y", "d.x", "d.y", "e.x",
                                                 "e.y", "f.x", "f.y", "g.x", "g.y", "h.y"};
    // The old extension is a plain ending that needs no dot: "xhtm" loses "htm" and becomes
    // "xtxt".
    QTest::newRow("without dot") << QStringList{"xhtm", "a.htm"} << "htm" << "txt" << ""
                                 << QStringList{"a.txt", "xtxt"};
    // An empty ending would match any name, so it is refused and the summary gives the reason.
    QTest::newRow("empty from") << QStringList{"a.htm"} << "" << ".x" << "No extension to replace was given."
                                << QStringList{"a.htm"};
    // With a slash the new name would be a path, here "a/../x", so the change is refused before a
    // file is touched.
    QTest::newRow("slash in to") << QStringList{"a.htm"} << ".htm" << "/../x"
                                 << "The new extension may not hold \"/\"." << QStringList{"a.htm"};
    // clang-format on
}

void CFolderRenamesTest::changeExtensions()
{
    QFETCH(QStringList, before);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, summary);
    QFETCH(QStringList, after);
    QTemporaryDir dir;
    Make(dir.path(), before);
    const QList<QByteArray> hashes = Snapshot(dir.path()).values();
    const FolderRenames::CExtensionChange change = FolderRenames::ChangeExtensions(dir.path(), from, to);
    // An empty summary column stands for success; the text given on success is not compared.
    QCOMPARE(change.Succeeded(), summary.isEmpty());
    if (!summary.isEmpty())
        QCOMPARE(change.Summary(), summary);
    QStringList names = Snapshot(dir.path()).keys();
    QCOMPARE(names, after);
    QList<QByteArray> hashesAfter = Snapshot(dir.path()).values();
    // New names can change the order of the map, so the hashes are sorted on both sides. This
    // shows that no content was lost, doubled or overwritten, but not which name holds it.
    QList<QByteArray> sortedBefore = hashes;
    std::sort(sortedBefore.begin(), sortedBefore.end());
    std::sort(hashesAfter.begin(), hashesAfter.end());
    QCOMPARE(hashesAfter, sortedBefore);
}

// Cancel stops a change of extensions where it is (what was renamed stays renamed, and is told), and
// undoes a scramble wholly.
void CFolderRenamesTest::cancelStops()
{
    QTemporaryDir dir;
    Make(dir.path(), {"a.htm", "b.htm", "c.htm", "d.htm"});
    // The callback returns true to go on. It refuses at 2 done, and at once if the total is not 4,
    // which would then fail the summary below.
    auto stopAtTwo = [](qsizetype nDone, qsizetype nTotal) { return nDone < 2 && nTotal == 4; };
    const FolderRenames::CExtensionChange change = FolderRenames::ChangeExtensions(dir.path(), ".htm", ".x", stopAtTwo);
    QVERIFY(!change.Succeeded());
    QCOMPARE(change.Summary(), "2 of 4 files renamed; stopped by Cancel");
    QCOMPARE(Snapshot(dir.path()).keys(), QStringList({"a.x", "b.x", "c.htm", "d.htm"}));
    const auto before = Snapshot(dir.path());
    // The folder holds four files, yet the callback first refuses at 5, so the test relies on a
    // scramble's count going past the number of files.
    QVERIFY(!FolderRenames::ScrambleNames(dir.path(), 1, [](qsizetype nDone, qsizetype) { return nDone < 5; }));
    QCOMPARE(Snapshot(dir.path()), before);
}

void CFolderRenamesTest::scrambledName_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("shift");
    QTest::addColumn<QByteArray>("scrambled");
    // Upper case, lower case and digits each wrap within their own range, and the extension stays.
    QTest::newRow("letters and digits") << QByteArray("Zz9.txt") << 1 << QByteArray("Aa0.txt");
    // Only the last dot starts the extension: "c" is shifted to "b", "txt" is kept.
    QTest::newRow("negative") << QByteArray("Aa0b.c.txt") << -1 << QByteArray("Zz9a.b.txt");
    // The only dot is the first character, so the whole name counts as extension and nothing is
    // shifted.
    QTest::newRow("leading dot") << QByteArray(".htaccess") << 5 << QByteArray(".htaccess");
    // Letters wrap at 26, so 27 acts as 1. Other bytes pass unchanged, even one that is not valid
    // UTF-8. The blank after \xff also ends the escape, as "b" is a hex digit.
    QTest::newRow("other bytes") << QByteArray("a-\xff b") << 27 << QByteArray("b-\xff c");
    QTest::newRow("zero") << QByteArray("abc") << 0 << QByteArray("abc");
}

void CFolderRenamesTest::scrambledName()
{
    QFETCH(QByteArray, name);
    QFETCH(int, shift);
    QFETCH(QByteArray, scrambled);
    QCOMPARE(FolderRenames::ScrambledName(name, shift), scrambled);
    // The opposite shift has to give the name back, so each row is checked in both directions.
    QCOMPARE(FolderRenames::ScrambledName(scrambled, -shift), name);
}

void CFolderRenamesTest::scrambleRoundTrip()
{
    QTemporaryDir dir;
    Make(dir.path(), {"Index.html", "a1.txt", ".htaccess", "Zz9", "sub/"});
    const auto before = Snapshot(dir.path());
    QVERIFY(FolderRenames::ScrambleNames(dir.path(), 3));
    const auto scrambled = Snapshot(dir.path());
    // With a shift of 3, "Index" becomes "Lqgha" (x wraps to a), "a1" becomes "d4" and "Zz9"
    // becomes "Cc2". The dot file and the folder keep their names.
    QCOMPARE(scrambled.keys(), QStringList({".htaccess", "Cc2", "Lqgha.html", "d4.txt", "sub/"}));
    QCOMPARE(scrambled.value("d4.txt"), before.value("a1.txt"));
    QVERIFY(FolderRenames::ScrambleNames(dir.path(), -3));
    QCOMPARE(Snapshot(dir.path()), before);
}

void CFolderRenamesTest::scrambleMovesContentWithTheName()
{
    QTemporaryDir dir;
    // The new name of a.txt is held by b.txt until that one has moved on to c.txt. Renaming one
    // after the other without care for this would overwrite b.txt or stop.
    Make(dir.path(), {"a.txt", "b.txt"});
    const auto before = Snapshot(dir.path());
    QVERIFY(FolderRenames::ScrambleNames(dir.path(), 1));
    const auto after = Snapshot(dir.path());
    QCOMPARE(after.keys(), QStringList({"b.txt", "c.txt"}));
    QCOMPARE(after.value("b.txt"), before.value("a.txt"));
    QCOMPARE(after.value("c.txt"), before.value("b.txt"));
}

void CFolderRenamesTest::scrambleKeepsChainsBlockedBySubFolders()
{
    QTemporaryDir dir;
    Make(dir.path(), {"a", "z", "b/", "m"});
    const auto before = Snapshot(dir.path());
    // a -> b is held by the folder b; z -> a is then held by a, which stays.
    QVERIFY(FolderRenames::ScrambleNames(dir.path(), 1));
    // The scramble reports success although "a" and "z" kept their names; only "m" was free to
    // move.
    const auto after = Snapshot(dir.path());
    QCOMPARE(after.keys(), QStringList({"a", "b/", "n", "z"}));
    QCOMPARE(after.value("n"), before.value("m"));
    QCOMPARE(after.value("a"), before.value("a"));
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(CFolderRenamesTest)
#include "tst_folderrenames.moc"
