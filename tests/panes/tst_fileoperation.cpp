// Copy, move, delete and rename of files and folders without windows: a scripted callback answers
// the questions. Trees are compared entry by entry (type, mode, content hash or link text) before
// and after.
#include "FileOpsFixture.h"
#include "TmpfsMount.h"
#include "panes/core/FileOpCallback.h"
#include "panes/core/FileOpNames.h"
#include "panes/core/FileOperation.h"
#include "panes/core/FileRename.h"
#include "panes/core/FileTrash.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Answers from a script and records what was asked.
class CScript : public CFileOpCallback
{
public:
    // Taken from the front, so a row lists its answers in the order in which the questions come.
    QList<CConflictAnswer> m_listAnswers; // in order; Cancel when none is left
    QStringList m_listConflicts;          // target paths asked about
    QStringList m_listErrors;
    QStringList m_listDeleteQuestions;
    // The default is no, so a test that forgets to set it deletes nothing for good.
    bool m_bDeleteForGood = false;
    // The count starts at 0, so -1 is never reached and nothing is cancelled.
    int m_nCancelAtProgress = -1; // the progress report that answers Cancel
    int m_nProgress = 0;

    CConflictAnswer AskConflict(const CConflictEntry &, const CConflictEntry &target) override
    {
        // Recorded before the answer is chosen, so a question that the script has no answer for
        // still shows up in the list.
        m_listConflicts << target.m_strPath;
        return m_listAnswers.isEmpty() ? CConflictAnswer() : m_listAnswers.takeFirst();
    }
    // False means cancel, and exactly one report gives it: with 3, reports 0, 1 and 2 go on and
    // the fourth stops the work.
    bool Progress(qint64, qint64, const QString &) override { return m_nProgress++ != m_nCancelAtProgress; }
    void Error(const QString &strMessage) override { m_listErrors << strMessage; }
    bool ConfirmPermanentDelete(const QString &strPath, const QString &) override
    {
        m_listDeleteQuestions << strPath;
        return m_bDeleteForGood;
    }
};

CConflictAnswer Answer(CConflictAnswer::Choice nChoice, bool bForAll = false)
{
    CConflictAnswer answer;
    answer.m_nChoice = nChoice;
    answer.m_bForAll = bForAll;
    return answer;
}
} // namespace

// Qt Test keeps table values in QVariant, so these enums need a metatype before they can be
// columns. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(CConflictAnswer::Choice)
Q_DECLARE_METATYPE(CFileOperation::Kind)

class TestFileOperation : public QObject, private CFileOpsFixture
{
    Q_OBJECT
private:
    // The text goes into the link as it is and need not lead anywhere. A relative one counts from
    // the link's own folder, not from the work folder.
    void Link(const QByteArray &target, const QString &strName) const
    {
        QDir().mkpath(QFileInfo(Path(strName)).absolutePath());
        QCOMPARE(::symlink(target.constData(), QFile::encodeName(Path(strName)).constData()), 0);
    }
    // Every entry below strDir, links not followed, names as bytes (percent-encoded):
    // "name mode folder", "name mode file <hash>" or "name mode link <text>".
    static QStringList Tree(const QString &strDir)
    {
        namespace fs = std::filesystem;
        QStringList list;
        const std::string root = QFile::encodeName(strDir).toStdString();
        // By default this iterator does not enter linked folders, so the link "images/up" to ".."
        // cannot send it round in circles. It also carries names as bytes, which a name that is
        // not valid text needs.
        for (const fs::directory_entry &entry : fs::recursive_directory_iterator(root)) {
            const std::string path = entry.path().native();
            struct stat st;
            // lstat and not stat: a link must show its own type, and a dangling one must not fail.
            if (::lstat(path.c_str(), &st) != 0)
                qFatal("cannot look at %s", path.c_str());
            QByteArray what = "folder";
            if (S_ISLNK(st.st_mode)) {
                what = "link " + QByteArray::fromStdString(fs::read_symlink(entry.path()).native());
            } else if (!S_ISDIR(st.st_mode)) {
                std::ifstream file(path, std::ios::binary);
                // The extra parentheses around the first iterator keep the line from being read as
                // a function declaration.
                const std::string data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
                // Sixteen hex digits are enough to tell the small test files apart and keep a
                // failed comparison readable.
                what = "file " + QCryptographicHash::hash(QByteArray::fromStdString(data), QCryptographicHash::Sha256)
                                     .toHex()
                                     .left(16);
            }
            // All three values go into a single arg() call, which fills every place at once. With
            // chained calls a percent-encoded name such as "a%20b" would be taken for another
            // placeholder. An entry looks like "/run.sh 750 file " plus the hash, and the byte FF
            // in a name shows as "%FF".
            list << QStringLiteral("%1 %2 %3")
                        .arg(QString::fromLatin1(
                                 QByteArray::fromStdString(path.substr(root.size())).toPercentEncoding("/")),
                             QString::number(st.st_mode & 07777, 8), QString::fromUtf8(what));
        }
        // The iterator promises no order, so two equal trees could otherwise compare as different.
        list.sort();
        return list;
    }
    // A small site: dot file, file without extension, modes, an empty folder, a link loop, a dangling
    // link, a name holding a line break and one that is not valid text.
    void WriteSite(const QString &strRoot) const
    {
        Write(strRoot + QStringLiteral("/index.html"), "<html>");
        Write(strRoot + QStringLiteral("/.htaccess"), "deny");
        Write(strRoot + QStringLiteral("/Makefile"), "all:");
        // This mode and the 0600 below differ from the default 0644, so a copy that loses the
        // modes is noticed.
        Write(strRoot + QStringLiteral("/run.sh"), "#!/bin/sh\n", 0750);
        Write(strRoot + QStringLiteral("/images/logo.gif"), QByteArray(3000, 'g'), 0600);
        Write(strRoot + QStringLiteral("/two\nlines.txt"), "x");
        QDir().mkpath(Path(strRoot + QStringLiteral("/empty")));
        // Points back to the site's own folder. An operation that followed links would copy the
        // site into itself again and again.
        Link("..", strRoot + QStringLiteral("/images/up"));
        Link("nowhere", strRoot + QStringLiteral("/dangling"));
        // The byte FF is not valid UTF-8 and cannot travel through a QString, so the path is put
        // together from bytes and the file made with plain system calls.
        const QByteArray odd = QFile::encodeName(Path(strRoot)) + "/odd-\xff.bin";
        const int fd = ::open(odd.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0 && ::write(fd, "odd", 3) == 3 && ::close(fd) == 0);
    }

private Q_SLOTS:
    // Has to run before any test touches the trash, since it points HOME and XDG_DATA_HOME into
    // the temporary folder.
    void initTestCase() { Start(); }
    void init() { NewWork(); }
    void cleanup() { EndWork(); }

    void copyKeepsTheTree()
    {
        WriteSite(QStringLiteral("Site"));
        // The target folder must exist, because the operation does not make a missing one; see the
        // "missing target" row below.
        QDir().mkpath(Path(QStringLiteral("Out")));
        CScript script;
        QVERIFY(CFileOperation(CFileOperation::Copy, script).Run({Path(QStringLiteral("Site"))}, Path("Out")));
        QCOMPARE(script.m_listErrors, QStringList());
        // The root is cut off in Tree(), so the copy and its source can be compared directly:
        // names, modes, contents and link texts.
        QCOMPARE(Tree(Path(QStringLiteral("Out/Site"))), Tree(Path(QStringLiteral("Site"))));
        QCOMPARE(Names(Path(QStringLiteral("Out"))), QStringList({"Site"}));
    }

    void sourcesAndTargets_data()
    {
        // clang-format off
        QTest::addColumn<QString>("content"); // a folder whose whole content is asked for, or none
        QTest::addColumn<QStringList>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("expected"); // entries of the target afterwards
        // In the order in which Names() sorts: '*' comes before '.', then capitals, then small
        // letters. A new entry has to go in at its sorted place.
        const QStringList all = {"*", "*.*", ".hidden", "Makefile", "a.b", "images"};
        QTest::newRow("whole folder") << "Site" << QStringList() << "Out" << true << all;
        QTest::newRow("whole folder, target with /") << "Site" << QStringList() << "Out/" << true << all;
        QTest::newRow("a file named *") << "" << QStringList{"Site/*"} << "Out" << true << QStringList{"*"};
        QTest::newRow("a file named *.*") << "" << QStringList{"Site/*.*"} << "Out" << true << QStringList{"*.*"};
        // The star stands in the target path here: the files must land inside the folder of that
        // name and not beside it.
        QTest::newRow("a folder named * as target") << "" << QStringList{"Site/Makefile", "Site/a.b"} << "Star/*"
                                                    << true << QStringList{"Makefile", "a.b"};
        // Nothing to do counts as success.
        QTest::newRow("empty list") << "" << QStringList() << "Out" << true << QStringList();
        // The missing file comes first on purpose. It makes the result false, yet a.b after it is
        // still copied.
        QTest::newRow("missing source") << "" << QStringList{"Site/gone", "Site/a.b"} << "Out" << false
                                        << QStringList{"a.b"};
        // The target is not created, so Names() finds nothing there.
        QTest::newRow("missing target") << "" << QStringList{"Site/a.b"} << "Nowhere" << false << QStringList();
        QTest::newRow("missing folder") << "Gone" << QStringList() << "Out" << false << QStringList();
        // clang-format on
    }
    void sourcesAndTargets()
    {
        QFETCH(QString, content);
        QFETCH(QStringList, from);
        QFETCH(QString, to);
        QFETCH(bool, ok);
        QFETCH(QStringList, expected);
        Write(QStringLiteral("Site/.hidden"), "h");
        Write(QStringLiteral("Site/Makefile"), "m");
        Write(QStringLiteral("Site/a.b"), "a");
        Write(QStringLiteral("Site/*"), "star");
        Write(QStringLiteral("Site/*.*"), "star dot star");
        Write(QStringLiteral("Site/images/x.gif"), "x");
        QDir().mkpath(Path(QStringLiteral("Out")));
        QDir().mkpath(Path(QStringLiteral("Star/*")));
        // The table is filled with bare names, because each row runs in a new work folder.
        for (QString &strFrom : from)
            strFrom = Path(strFrom);
        CScript script;
        CFileOperation operation(CFileOperation::Copy, script);
        QCOMPARE(content.isEmpty() ? operation.Run(from, Path(to))
                                   : operation.RunFolderContent(Path(content), Path(to)),
                 ok);
        QCOMPARE(Names(Path(to)), expected);
        // The sources stay as they were, and a name with "*" is never taken for other files.
        QCOMPARE(Names(Path(QStringLiteral("Site"))),
                 QStringList({"*", "*.*", ".hidden", "Makefile", "a.b", "images"}));
        // All the files have different contents, so this shows that the file named "*" came over
        // and not one it could match as a pattern.
        if (expected.contains(QStringLiteral("*")))
            QCOMPARE(Read(Path(to + QStringLiteral("/*"))), QByteArray("star"));
        QCOMPARE(Names(Path(QStringLiteral("Star"))), QStringList({"*"}));
        // A failing row gives exactly one message, also where other files were copied.
        QCOMPARE(script.m_listErrors.size(), ok ? 0 : 1);
        if (!ok)
            QVERIFY2(script.m_listErrors[0].endsWith(QLatin1String(": No such file or directory")),
                     qPrintable(script.m_listErrors[0]));
    }

    void conflicts_data()
    {
        // clang-format off
        QTest::addColumn<CFileOperation::Kind>("kind");
        QTest::addColumn<CConflictAnswer::Choice>("choice");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("targets"); // entries of To afterwards
        QTest::addColumn<QByteArray>("target");   // To/a.txt afterwards
        QTest::addColumn<bool>("sourceKept");
        const QStringList one = {"a.txt"};
        // The space sorts before the dot, so the renamed file comes first.
        const QStringList two = {"a (2).txt", "a.txt"};
        const QByteArray newBytes("new"), oldBytes("old");
        const auto Copy = CFileOperation::Copy, Move = CFileOperation::Move;
        QTest::newRow("copy overwrite") << Copy << CConflictAnswer::Overwrite << true << one << newBytes << true;
        // A skipped file makes the result false, although nothing failed and no error is reported.
        QTest::newRow("copy skip") << Copy << CConflictAnswer::Skip << false << one << oldBytes << true;
        QTest::newRow("copy rename") << Copy << CConflictAnswer::Rename << true << two << oldBytes << true;
        QTest::newRow("copy cancel") << Copy << CConflictAnswer::Cancel << false << one << oldBytes << true;
        QTest::newRow("move overwrite") << Move << CConflictAnswer::Overwrite << true << one << newBytes << false;
        QTest::newRow("move skip") << Move << CConflictAnswer::Skip << false << one << oldBytes << true;
        // The move is done under the new name: the source is gone, the old a.txt is untouched, and
        // the new bytes are in "a (2).txt".
        QTest::newRow("move rename") << Move << CConflictAnswer::Rename << true << two << oldBytes << false;
        // clang-format on
    }
    void conflicts()
    {
        QFETCH(CFileOperation::Kind, kind);
        QFETCH(CConflictAnswer::Choice, choice);
        QFETCH(bool, ok);
        QFETCH(QStringList, targets);
        QFETCH(QByteArray, target);
        QFETCH(bool, sourceKept);
        const QString strSource = Write(QStringLiteral("From/a.txt"), "new");
        Write(QStringLiteral("To/a.txt"), "old");
        CScript script;
        // Just one answer, so a second question would get Cancel and also lengthen the list of
        // conflicts compared below.
        script.m_listAnswers << Answer(choice);
        QCOMPARE(CFileOperation(kind, script).Run({strSource}, Path(QStringLiteral("To"))), ok);
        QCOMPARE(script.m_listConflicts, QStringList({Path(QStringLiteral("To/a.txt"))}));
        QCOMPARE(Names(Path(QStringLiteral("To"))), targets);
        QCOMPARE(Read(Path(QStringLiteral("To/a.txt"))), target);
        if (targets.size() == 2)
            QCOMPARE(Read(Path(QStringLiteral("To/a (2).txt"))), QByteArray("new"));
        QCOMPARE(QFileInfo::exists(strSource), sourceKept);
        // Skip and Cancel are the user's choice and must not be reported as errors.
        QCOMPARE(script.m_listErrors, QStringList());
    }

    void answerForAll()
    {
        // Rename for all: asked once; a taken "a (2).txt" makes "a (3).txt".
        for (const char *pszName : {"a.txt", "b"})
            Write(QStringLiteral("From/") + QLatin1String(pszName), "new");
        // Both source names are taken, and so is the first free-looking name for a.txt. The number
        // goes before the extension, giving "a (3).txt", while b has none and becomes "b (2)".
        for (const char *pszName : {"a.txt", "a (2).txt", "b"})
            Write(QStringLiteral("To/") + QLatin1String(pszName), "old");
        CScript script;
        script.m_listAnswers << Answer(CConflictAnswer::Rename, true);
        QVERIFY(CFileOperation(CFileOperation::Copy, script).RunFolderContent(Path("From"), Path("To")));
        // Two conflicts but a single question, because the answer holds for all.
        QCOMPARE(script.m_listConflicts.size(), 1);
        QCOMPARE(Names(Path(QStringLiteral("To"))), QStringList({"a (2).txt", "a (3).txt", "a.txt", "b", "b (2)"}));
        QCOMPARE(Read(Path(QStringLiteral("To/a (2).txt"))), QByteArray("old"));
        // The new file went to the next free number and did not replace "a (2).txt", whose old
        // bytes are checked above.
        QCOMPARE(Read(Path(QStringLiteral("To/a (3).txt"))), QByteArray("new"));
    }

    void folderOverwriteMerges_data()
    {
        // clang-format off
        QTest::addColumn<CFileOperation::Kind>("kind");
        QTest::newRow("copy") << CFileOperation::Copy;
        QTest::newRow("move") << CFileOperation::Move;
        // clang-format on
    }
    void folderOverwriteMerges()
    {
        QFETCH(CFileOperation::Kind, kind);
        Write(QStringLiteral("From/Docs/x.html"), "new");
        Write(QStringLiteral("From/Docs/y.html"), "y");
        Write(QStringLiteral("To/Docs/x.html"), "old");
        Write(QStringLiteral("To/Docs/z.html"), "z");
        CScript script;
        // The folder is asked about first and then the file inside it. Overwrite is not given for
        // all here, so x.html gets a question of its own, which is answered with Skip.
        script.m_listAnswers << Answer(CConflictAnswer::Overwrite) << Answer(CConflictAnswer::Skip);
        // False, because one file was skipped.
        QVERIFY(!CFileOperation(kind, script).Run({Path("From/Docs")}, Path("To")));
        QCOMPARE(script.m_listConflicts, QStringList({Path("To/Docs"), Path("To/Docs/x.html")}));
        // Overwriting a folder merges it: z.html was only in the target and stays, y.html is added
        // without a question.
        QCOMPARE(Names(Path(QStringLiteral("To/Docs"))), QStringList({"x.html", "y.html", "z.html"}));
        QCOMPARE(Read(Path(QStringLiteral("To/Docs/x.html"))), QByteArray("old"));
        // The skipped file stays where it was, and so does its folder.
        QCOMPARE(Names(Path(QStringLiteral("From/Docs"))),
                 kind == CFileOperation::Copy ? QStringList({"x.html", "y.html"}) : QStringList({"x.html"}));
    }

    void refused_data()
    {
        // clang-format off
        QTest::addColumn<CFileOperation::Kind>("kind");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("reason");
        // Only a part of the message, since the full text may also hold paths that differ from run
        // to run.
        const QString strInto = QStringLiteral("into itself or into a folder inside it");
        const QString strSameFile = QStringLiteral("is the same file");
        QTest::newRow("folder into itself") << CFileOperation::Copy << "A" << "A" << strInto;
        QTest::newRow("folder into its child") << CFileOperation::Copy << "A" << "A/B" << strInto;
        QTest::newRow("move into grandchild") << CFileOperation::Move << "A" << "A/B/C" << strInto;
        // Comparing the paths as text would miss this one: "A/./B" has to be resolved before it is
        // seen to contain "A/B/C".
        QTest::newRow("dot in the path") << CFileOperation::Move << "A/./B" << "A/B/C" << strInto;
        QTest::newRow("trailing slashes") << CFileOperation::Copy << "A/" << "A/B/" << strInto;
        // LinkToB leads to A/B, so the target is really A/B/C, inside the source, although its
        // path does not begin with A.
        QTest::newRow("through a linked folder") << CFileOperation::Copy << "A" << "LinkToB/C" << strInto;
        // The target is a folder, so the copy would land on A/g.txt, which is the source itself.
        QTest::newRow("file onto itself") << CFileOperation::Copy << "A/g.txt" << "A" << strSameFile;
        QTest::newRow("file through a linked folder") << CFileOperation::Copy << "A/B/C/f.txt" << "LinkToB/C"
                                                      << strSameFile;
        // Other/h.txt and A/h.txt are two names of one file. The paths differ, so only the file's
        // identity on disk shows it.
        QTest::newRow("hard link") << CFileOperation::Move << "Other/h.txt" << "A" << strSameFile;
        // The target would be A/B again. This gets its own wording, apart from copying a folder
        // into itself.
        QTest::newRow("folder onto itself") << CFileOperation::Copy << "A/B" << "A" << "is the same folder";
        // clang-format on
    }
    void refused()
    {
        QFETCH(CFileOperation::Kind, kind);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, reason);
        Write(QStringLiteral("A/B/C/f.txt"), "f");
        Write(QStringLiteral("A/g.txt"), "g");
        Write(QStringLiteral("Other/h.txt"), "h");
        // A hard link and not a copy, so both names share one file.
        QCOMPARE(
            ::link(QFile::encodeName(Path("Other/h.txt")).constData(), QFile::encodeName(Path("A/h.txt")).constData()),
            0);
        Link("A/B", QStringLiteral("LinkToB"));
        // Taken after the whole set-up, so that any later difference is the operation's doing.
        const QStringList before = Tree(Dir());
        CScript script;
        // If the operation did ask, this answer would let it go on and the tree comparison would
        // show the damage. The empty conflict list proves that it refuses before asking.
        script.m_listAnswers << Answer(CConflictAnswer::Overwrite, true);
        QVERIFY(!CFileOperation(kind, script).Run({Path(from)}, Path(to)));
        QCOMPARE(script.m_listConflicts, QStringList());
        QCOMPARE(script.m_listErrors.size(), 1);
        QVERIFY2(script.m_listErrors[0].contains(reason), qPrintable(script.m_listErrors[0]));
        QCOMPARE(Tree(Dir()), before);
    }

    // A move whose target is the folder the item is already in succeeds without doing anything. A
    // copy in the same place is refused, as in the row "file onto itself" above.
    void moveToItsOwnFolderDoesNothing_data()
    {
        // clang-format off
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("file") << "A/g.txt" << "A";
        QTest::newRow("folder, trailing slash") << "A/B/" << "A/";
        // The source's folder and the target are one folder under two paths, so this too has to be
        // resolved through the link.
        QTest::newRow("through a linked folder") << "A/B/f.txt" << "LinkToB";
        // clang-format on
    }
    void moveToItsOwnFolderDoesNothing()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        Write(QStringLiteral("A/B/f.txt"), "f");
        Write(QStringLiteral("A/g.txt"), "g");
        Link("A/B", QStringLiteral("LinkToB"));
        const QStringList before = Tree(Dir());
        CScript script;
        QVERIFY(CFileOperation(CFileOperation::Move, script).Run({Path(from)}, Path(to)));
        QCOMPARE(script.m_listErrors, QStringList());
        QCOMPARE(Tree(Dir()), before);
    }

    void cancelLeavesNoPartialFile()
    {
        // 3 << 20 is 3145728 bytes, or 3 MiB, large enough for several progress reports within one
        // file.
        Write(QStringLiteral("From/big.bin"), QByteArray(3 << 20, 'b'));
        Write(QStringLiteral("To/keep.txt"), "keep");
        const QStringList before = Tree(Dir());
        CScript script;
        script.m_nCancelAtProgress = 3; // within the second MiB
        QVERIFY(!CFileOperation(CFileOperation::Copy, script).Run({Path("From")}, Path("To")));
        // The whole work folder is compared, so besides the half-written file the new folder
        // To/From must be gone as well.
        QCOMPARE(Tree(Dir()), before);
    }

    void moveAcrossFileSystems_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("targetSize");
        QTest::addColumn<bool>("readOnlySource");
        QTest::addColumn<bool>("ok");
        // {big}, {src} and {dst} stand for paths that are known only once the row's work folder
        // exists; the test fills them in.
        QTest::addColumn<QString>("error");
        QTest::newRow("fits") << QByteArray("1m") << false << true << QString();
        // The photo alone has 100 * 1024 = 102400 bytes, more than the 65536 of the target.
        QTest::newRow("target fills up") << QByteArray("64k") << false << false
                                         << QStringLiteral("Cannot move {big}: No space left on device");
        const QString strNotRemoved = QStringLiteral("Cannot move {src}: it was copied to {dst} but not removed");
        // Here the copy succeeds and only the removal of the source fails, so both sides hold the
        // files afterwards.
        QTest::newRow("source cannot be removed") << QByteArray("1m") << true << false << strNotRemoved;
        // clang-format on
    }
    void moveAcrossFileSystems()
    {
        QFETCH(QByteArray, targetSize);
        QFETCH(bool, readOnlySource);
        QFETCH(bool, ok);
        QFETCH(QString, error);
        // Two mounts, because a rename does not work across file systems and the move has to copy
        // and then remove. They are local objects, so the disks are unmounted before cleanup()
        // deletes the work folder, also when the test skips.
        const CTmpfsMount source(Path(QStringLiteral("src")), "1m");
        const CTmpfsMount target(Path(QStringLiteral("dst")), targetSize);
        if (!source.Mounted() || !target.Mounted())
            QSKIP("tmpfs cannot be mounted here (needs root)");
        WriteSite(QStringLiteral("src/Site"));
        const QString strBig = Write(QStringLiteral("src/Site/images/photo.jpg"), QByteArray(100 * 1024, 'p'));
        Write(QStringLiteral("dst/keep.txt"), "keep");
        // Only after the files are written, since nothing can be changed on the disk from here on.
        if (readOnlySource)
            QVERIFY(source.MakeReadOnly());
        const QStringList sourceTree = Tree(Path(QStringLiteral("src")));
        const QStringList targetTree = Tree(Path(QStringLiteral("dst")));
        CScript script;
        QCOMPARE(CFileOperation(CFileOperation::Move, script).Run({Path("src/Site")}, Path("dst")), ok);
        if (ok) {
            QCOMPARE(script.m_listErrors, QStringList());
            QCOMPARE(Names(Path(QStringLiteral("src"))), QStringList());
            // Tree() gives paths relative to its root, so "/Site/..." reads the same on both
            // disks. The expected target is its old entries plus those of the source, sorted again
            // because two sorted lists were joined.
            QStringList expected = targetTree + sourceTree;
            expected.sort();
            QCOMPARE(Tree(Path(QStringLiteral("dst"))), expected);
            return;
        }
        QCOMPARE(script.m_listErrors.size(), 1);
        // replace() changes "error" itself; a placeholder that the row does not use is simply not
        // found.
        const QString strExpected = error.replace(QLatin1String("{big}"), strBig)
                                        .replace(QLatin1String("{src}"), Path("src/Site"))
                                        .replace(QLatin1String("{dst}"), Path("dst/Site"));
        // Only the start is compared, as the message may go on with details.
        QVERIFY2(script.m_listErrors[0].startsWith(strExpected), qPrintable(script.m_listErrors[0]));
        // In both failing rows the source must be complete, whether the copy or the removal went
        // wrong.
        QCOMPARE(Tree(Path(QStringLiteral("src"))), sourceTree);
        // Where the disk filled up, the files already copied must be gone again and only keep.txt
        // is left.
        if (readOnlySource) // the verified copy stays
            QCOMPARE(Tree(Path(QStringLiteral("dst/Site"))), Tree(Path(QStringLiteral("src/Site"))));
        else
            QCOMPARE(Tree(Path(QStringLiteral("dst"))), targetTree);
    }

    void trashKeepsEveryCopy()
    {
        const QString strName = QStringLiteral("my page.html");
        CScript script;
        // The same path is written and deleted twice, so the second item meets its own name in the
        // trash.
        for (const QByteArray &data : {QByteArray("first"), QByteArray("second")}) {
            const QString strPath = Write(strName, data);
            QVERIFY(FileTrash::DeleteItems({strPath}, script));
            QVERIFY(!QFileInfo::exists(strPath));
        }
        QCOMPARE(script.m_listDeleteQuestions, QStringList());
        const QString strTrash = Trash();
        const QStringList files = Names(strTrash + QStringLiteral("/files"));
        // The trash lasts for the whole program, not for one function as the work folder does. A
        // function that puts something there before this one runs would break the count.
        QCOMPARE(files.size(), 2);
        // A set, because the test does not fix which of the two files gets which name in the
        // trash.
        QSet<QByteArray> contents;
        for (const QString &strFile : files) {
            contents << Read(strTrash + QStringLiteral("/files/") + strFile);
            const QByteArray info = Read(strTrash + QStringLiteral("/info/") + strFile + QStringLiteral(".trashinfo"));
            // The original path is stored percent-encoded with its slashes kept, so the name ends
            // in "my%20page.html". Both entries must give this path, whatever their own names in
            // the trash are.
            QVERIFY2(info.contains("Path=" + QUrl::toPercentEncoding(Path(strName), "/") + '\n'), info.constData());
        }
        QCOMPARE(contents, QSet<QByteArray>({"first", "second"}));
    }

    void noTrashAsksBeforeDeleting_data()
    {
        // clang-format off
        QTest::addColumn<bool>("forGood");
        QTest::newRow("no: the file stays") << false;
        QTest::newRow("yes: deleted") << true;
        // clang-format on
    }
    void noTrashAsksBeforeDeleting()
    {
        QFETCH(bool, forGood);
        // Another file system whose own trash folder cannot be made (a file holds its name, .Trash-<uid>);
        // the home trash is on another file system.
        const CTmpfsMount disk(Path(QStringLiteral("disk")), "64k");
        if (!disk.Mounted())
            QSKIP("tmpfs cannot be mounted here (needs root)");
        // A plain file under the name the trash folder would need, so that folder cannot be
        // created there.
        Write(QStringLiteral("disk/.Trash-%1").arg(::getuid()), "");
        const QString strPath = Write(QStringLiteral("disk/page.html"), "page");
        CScript script;
        script.m_bDeleteForGood = forGood;
        // The result follows the answer: a file that was kept counts as not deleted.
        QCOMPARE(FileTrash::DeleteItems({strPath}, script), forGood);
        QCOMPARE(script.m_listDeleteQuestions, QStringList({strPath}));
        QCOMPARE(QFileInfo::exists(strPath), !forGood);
        // Saying no is not an error.
        QCOMPARE(script.m_listErrors, QStringList());
    }

    void newNames_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("problem"); // part of the message; empty: the name can be used
        QTest::newRow("empty") << "" << "cannot be empty";
        QTest::newRow("dot") << "." << "cannot be used";
        QTest::newRow("dot dot") << ".." << "cannot be used";
        QTest::newRow("slash") << "x/y" << "cannot contain \"/\"";
        // The length 3 is passed because the zero in the middle would otherwise end the text after
        // "a".
        QTest::newRow("nul") << QString::fromUtf16(u"a\0b", 3) << "NUL";
        // One more than the 255 bytes that a file name may have.
        QTest::newRow("256 bytes") << QString(256, QLatin1Char('x')) << "too long: 256 bytes";
        // The limit counts bytes and not letters: each of these 128 letters takes two bytes in
        // UTF-8, which makes 256.
        QTest::newRow("128 two-byte letters") << QString(128, QChar(0xfc)) << "too long: 256 bytes";
        // The longest name that passes.
        QTest::newRow("255 bytes") << QString(255, QLatin1Char('x')) << "";
        QTest::newRow("line break") << "a\nb.html" << "";
        // Shell characters, quotes and a leading dash are ordinary parts of a file name and are
        // accepted.
        QTest::newRow("shell characters") << "-x $(id); 'a' \"b\" `c` & *?[]~.html" << "";
        QTest::newRow("leading dot") << ".htaccess" << "";
        // clang-format on
    }
    void newNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, problem);
        const QString strMessage = FileOpNames::CheckNewName(name);
        // Works both ways: a usable name must give no message at all, and a bad one must give the
        // message that fits.
        QVERIFY2(problem.isEmpty() ? strMessage.isEmpty() : strMessage.contains(problem), qPrintable(strMessage));
        QVERIFY(!strMessage.contains(QLatin1Char('\n')));
    }

    void rename_data()
    {
        // clang-format off
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("error"); // empty: renamed
        QTest::addColumn<QStringList>("names");
        // Names() sorts by byte, so a new file in the set-up has to be added here at its sorted
        // place.
        const QStringList unchanged = {"a.html", "b.html", "n\nl.html"};
        QTest::newRow("existing name") << "b.html" << "{dir}/b.html already exists." << unchanged;
        // The message shows the line break as a backslash and an n, so it stays on one line.
        QTest::newRow("existing name with a line break") << "n\nl.html" << "{dir}/n\\nl.html already exists."
                                                         << unchanged;
        QTest::newRow("slash") << "x/y" << "The name \"x/y\" cannot contain \"/\"." << unchanged;
        QTest::newRow("empty") << "" << "A name cannot be empty." << unchanged;
        QTest::newRow("dot dot") << ".." << "\"..\" cannot be used as a name." << unchanged;
        // A name that differs only in case is another name here and sorts before b.html.
        QTest::newRow("case only") << "A.html" << "" << QStringList({"A.html", "b.html", "n\nl.html"});
        QTest::newRow("line break") << "c\nd.html" << "" << QStringList({"b.html", "c\nd.html", "n\nl.html"});
        // The target exists, but it is the file itself, so this succeeds and is not refused as
        // already existing.
        QTest::newRow("same name") << "a.html" << "" << unchanged;
        // clang-format on
    }
    void rename()
    {
        QFETCH(QString, to);
        QFETCH(QString, error);
        QFETCH(QStringList, names);
        const QString strFrom = Write(QStringLiteral("a.html"), "a");
        Write(QStringLiteral("b.html"), "b");
        Write(QStringLiteral("n\nl.html"), "n");
        QString strError;
        // The path is joined by hand. For "x/y" it ends in two components, yet the expected
        // message quotes "x/y" as one name.
        QCOMPARE(FileRename::Rename(strFrom, Dir() + QLatin1Char('/') + to, &strError), error.isEmpty());
        // On success the expected text is empty, so this also checks that strError was left empty.
        QCOMPARE(strError, error.replace(QLatin1String("{dir}"), Dir()));
        QCOMPARE(Names(Dir()), names);
        // A refused rename must not have replaced the file that already had the name.
        QCOMPARE(Read(Path(QStringLiteral("b.html"))), QByteArray("b"));
    }
};

QTEST_GUILESS_MAIN(TestFileOperation)
#include "tst_fileoperation.moc"
