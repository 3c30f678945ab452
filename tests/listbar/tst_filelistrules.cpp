// The List bar's rules without windows: the rows a folder gives and their order, the row a step
// reaches, which files the browser takes and how a row's file is opened.
#include "panes/core/FileListRules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace FileListRules;

namespace {
// Makes a row in memory without touching the disk. The status is marked as known because size,
// type and date are filled in here. nDay is a day of January 2024 at noon, so a larger number is a
// later date; it must be 1 to 31 to give a valid date.
CFileListEntry Entry(const QString &strName, bool bFolder, qint64 nSize, const QString &strType, int nDay)
{
    CFileListEntry entry;
    entry.m_strName = strName;
    entry.m_bFolder = bFolder;
    entry.m_nSize = nSize;
    entry.m_strType = strType;
    entry.m_bStatusKnown = true;
    entry.m_nModified = QDateTime(QDate(2024, 1, nDay), QTime(12, 0)).toMSecsSinceEpoch();
    return entry;
}

// Keeps the order of the entries, so comparing the result also checks how they were sorted.
QStringList Names(const QVector<CFileListEntry> &entries)
{
    QStringList list;
    for (const CFileListEntry &entry : entries)
        list << entry.m_strName;
    return list;
}
} // namespace

// Tests the rules behind the List bar as plain functions, most of them from tables of inputs and
// expected answers. Sorting and stepping work on values made in memory, while reading a folder and
// choosing how a file opens need real files, which live in a QTemporaryDir that deletes them when
// the test ends.
class TestFileListRules : public QObject
{
    Q_OBJECT
private slots:
    void readFolderListsEveryEntryFoldersFirst()
    {
        QTemporaryDir dir;
        // Opening for writing creates the file, and the temporary QFile closes it again at the end
        // of the statement, so all four files are empty.
        for (const char *pszName : {"a.b", "Makefile", ".htaccess", "Zeta.html"})
            QVERIFY(QFile(dir.filePath(QLatin1String(pszName))).open(QIODevice::WriteOnly));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("images")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral(".git")));
        bool bReadable = false;
        const QVector<CFileListEntry> entries = ReadFolder(dir.path(), &bReadable);
        QVERIFY(bReadable);
        // Names beginning with a dot are listed like the others. Within folders and within files
        // the order follows character codes: "." comes before capitals and capitals before small
        // letters, so "Zeta.html" stands before "a.b".
        QCOMPARE(Names(entries), QStringList({".git", "images", ".htaccess", "Makefile", "Zeta.html", "a.b"}));
        QVERIFY(entries[0].m_bFolder && entries[1].m_bFolder && !entries[2].m_bFolder);
        // Index 4 is Zeta.html. Reading the folder leaves the status unread, and ReadStatus()
        // fills it in afterwards in the entry passed to it. The copy leaves the list as it was
        // read.
        CFileListEntry entry = entries[4];
        QVERIFY(!entry.m_bStatusKnown);
        ReadStatus(dir.path(), entry);
        QVERIFY(entry.m_bStatusKnown && entry.m_nModified > 0);
        // bReadable is true from the call above, so the false checked next must have been set by
        // this call. It is what tells an unreadable folder from an empty one, as both give an
        // empty list.
        QVERIFY(ReadFolder(dir.filePath(QStringLiteral("gone")), &bReadable).isEmpty());
        QVERIFY(!bReadable);
    }

    void sortKeepsFoldersFirst_data()
    {
        // clang-format off
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("name up") << int(NameColumn) << true << QStringList{"d1", "d2", "a", "b", "c"};
        // Sorting down reverses the folders among themselves too, yet they stay above the files.
        QTest::newRow("name down") << int(NameColumn) << false << QStringList{"d2", "d1", "c", "b", "a"};
        // The files have 1, 20 and 300 bytes, giving c, a, b. Both folders have size 0, so the
        // name decides between them.
        QTest::newRow("size up") << int(SizeColumn) << true << QStringList{"d1", "d2", "c", "a", "b"};
        QTest::newRow("size down") << int(SizeColumn) << false << QStringList{"d2", "d1", "b", "a", "c"};
        // "HTML" sorts before "Text", so b leads; a and c share a type and fall back to their
        // names.
        QTest::newRow("type up, ties by name") << int(TypeColumn) << true << QStringList{"d1", "d2", "b", "a", "c"};
        // Folders are compared by date among themselves, day 2 before day 5, and the files follow
        // with days 1, 3 and 4. No file moves above a folder, although b is the oldest of all.
        QTest::newRow("modified up") << int(ModifiedColumn) << true << QStringList{"d2", "d1", "b", "c", "a"};
        // clang-format on
    }
    void sortKeepsFoldersFirst()
    {
        QFETCH(int, column);
        QFETCH(bool, ascending);
        QFETCH(QStringList, order);
        // The input order differs from each expected order, so a sort that did nothing would fail
        // every row.
        QVector<CFileListEntry> entries = {Entry("c", false, 1, "Text", 3), Entry("d1", true, 0, "Folder", 5),
                                           Entry("a", false, 20, "Text", 4), Entry("b", false, 300, "HTML", 1),
                                           Entry("d2", true, 0, "Folder", 2)};
        SortEntries(entries, column, ascending);
        QCOMPARE(Names(entries), order);
    }

    void stepTarget_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("target");
        QTest::newRow("down from the first") << "a.html" << false << 1;
        // With case ignored, "A.html" would match row 0 and the step would give 1. The expected 2
        // shows that row 1 was found.
        QTest::newRow("down to the last") << "A.html" << false << 2;
        // There is no wrapping round: a step beyond either end gives -1, the same answer as for a
        // name that is not in the list.
        QTest::newRow("down from the last") << "b.html" << false << -1;
        QTest::newRow("up from the last") << "b.html" << true << 1;
        QTest::newRow("up from the first") << "a.html" << true << -1;
        QTest::newRow("names compared exactly") << "B.html" << false << -1;
        QTest::newRow("no name") << "" << false << -1;
        // clang-format on
    }
    void stepTarget()
    {
        QFETCH(QString, name);
        QFETCH(bool, up);
        QFETCH(int, target);
        QCOMPARE(StepTarget({"a.html", "A.html", "b.html"}, name, up), target);
    }

    void browsable_data()
    {
        // clang-format off
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<bool>("browsable");
        QTest::newRow("page") << "/s/page.HTML" << "" << true;
        QTest::newRow("picture") << "/s/logo.JPG" << "" << true;
        QTest::newRow("png without the extra") << "/s/PHOTO.PNG" << "" << false;
        // The extra extension is written in small letters with its dot and matches a file name in
        // capitals. The next two rows show that "png" and ".PNG" as the extra match nothing.
        QTest::newRow("png with the extra") << "/s/PHOTO.PNG" << ".png" << true;
        QTest::newRow("extra without its dot") << "/s/PHOTO.PNG" << "png" << false;
        QTest::newRow("extra in upper case") << "/s/PHOTO.PNG" << ".PNG" << false;
        // The last dot of the whole path belongs to the folder "s.html". The extension must come
        // from the file name alone, and README has none.
        QTest::newRow("no extension, dotted folder") << "/s.html/README" << ".html" << false;
        // clang-format on
    }
    void browsable()
    {
        QFETCH(QString, path);
        QFETCH(QString, extra);
        QFETCH(bool, browsable);
        QCOMPARE(IsListBrowsable(path, extra), browsable);
    }

    // How a row opens (double-click) and whether Edit Item opens it.
    void openKind_data()
    {
        // clang-format off
        const QByteArray script("#!/bin/sh\necho hi\n");
        // Content with zero bytes, given in hex so that they are kept; a C string would end at the
        // first one.
        const QByteArray program = QByteArray::fromHex("7f454c46020101000000");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("executable");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("editable");
        QTest::newRow("page") << "page.HTML" << QByteArray("<p>") << false << int(OpenInEditor) << true;
        // A script can be both run and edited: the double-click runs it, while Edit Item still
        // opens its text.
        QTest::newRow("script with the bit") << "tool" << script << true << int(OpenByRunning) << true;
        QTest::newRow("cgi script") << "form.cgi" << QByteArray("#!perl\n") << true << int(OpenByRunning) << true;
        QTest::newRow("program") << "prog" << program << true << int(OpenByRunning) << false;
        // The same content with the same execute bit as "tool", but the .txt name makes it open in
        // the editor instead of running.
        QTest::newRow("text with the bit") << "notes.txt" << script << true << int(OpenInEditor) << true;
        // Without the execute bit it is not run, and its content is not text, so nothing is left
        // to do with it.
        QTest::newRow("exe without the bit") << "tool.exe" << program << false << int(OpenNothing) << false;
        QTest::newRow("picture") << "photo.gif" << QByteArray("GIF89a") << false << int(OpenNothing) << false;
        // clang-format on
    }
    void openKind()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, executable);
        QFETCH(int, kind);
        QFETCH(bool, editable);
        QTemporaryDir dir;
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Written data may still sit in the buffer until the file is closed, and the functions
        // below look at the file by its path.
        file.close();
        if (executable)
            QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
        QCOMPARE(int(OpenKindOf(file.fileName())), kind);
        QCOMPARE(IsEditableText(file.fileName()), editable);
        // A folder is neither opened nor edited by these rules, whichever file it holds.
        QCOMPARE(OpenKindOf(dir.path()), OpenNothing);
        QVERIFY(!IsEditableText(dir.path()));
    }

    void editItem()
    {
        // No such file is created, so the answer comes from the name alone, with the extension
        // compared in any case.
        QVERIFY(!CanEditItem(QStringLiteral("/s/setup.BAT")));
        QVERIFY(CanEditItem(QStringLiteral("/s/page.html")));
        // The root already ends in a slash, so joining must not add a second one and give "//a".
        QCOMPARE(FullPath(QStringLiteral("/"), QStringLiteral("a")), QStringLiteral("/a"));
        QCOMPARE(FullPath(QStringLiteral("/s"), QStringLiteral("a")), QStringLiteral("/s/a"));
    }
};

QTEST_GUILESS_MAIN(TestFileListRules)
#include "tst_filelistrules.moc"
