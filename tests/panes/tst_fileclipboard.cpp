// The file clipboard between the List bar and the trees without windows: each row plays a few
// steps on files of a fresh folder and compares what is pending afterwards.
#include "panes/core/FileClipboard.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Each row is a small script: steps() plays its lines on a new CFileClipboard and compares the
// lists, the two pending flags and the last signal with the row. The rows use short names, which
// Paths() turns into full paths both for the calls and for the expected lists.
class TestFileClipboard : public QObject
{
    Q_OBJECT
private:
    // Made and removed around every row, because Qt Test calls init() and cleanup() for each of
    // them. Files deleted or renamed by one row are whole again in the next.
    std::unique_ptr<QTemporaryDir> m_pDir;

    // The names as paths in the row's folder.
    QStringList Paths(const QStringList &listNames) const
    {
        // Keeps the order and does not ask whether a file exists, so it also serves for names that
        // appear only after a rename, such as "f/a".
        QStringList list;
        for (const QString &strName : listNames)
            list << m_pDir->filePath(strName);
        return list;
    }

private Q_SLOTS:
    void init() { m_pDir = std::make_unique<QTemporaryDir>(); }
    void cleanup() { m_pDir.reset(); }

    void steps_data()
    {
        // Steps: "copy <names>", "cut <names>", "take" (its result goes to "taken"), "endpaste",
        // "gone <names>" (the files go from disk), "finish" (a paste moved the cut files), "endmove",
        // "rename <old> <new>" (the program renamed a folder; the folder is renamed on disk too).
        QTest::addColumn<QStringList>("steps");
        // One digit for each "take": 1 if a pending copy was taken over, 0 if not. "10" means the
        // first succeeded and the second did not.
        QTest::addColumn<QString>("taken");
        QTest::addColumn<bool>("copyPending");
        QTest::addColumn<QStringList>("copyList");
        QTest::addColumn<QStringList>("cutList");
        QTest::addColumn<bool>("movePending");
        QTest::addColumn<QStringList>("pasteList");
        // The list of the last CutFilesGone signal only; empty if none came.
        QTest::addColumn<QStringList>("goneSignalled");
        // clang-format off
        QTest::newRow("copy of one row leaves no copy pending")
            << QStringList{"copy a"} << "" << false << QStringList() << QStringList() << false << QStringList()
            << QStringList();
        QTest::newRow("copy of several rows is the pending copy")
            << QStringList{"copy a b"} << "" << true << QStringList{"a", "b"} << QStringList() << false
            << QStringList() << QStringList();
        QTest::newRow("copy gives up a pending move")
            << QStringList{"cut a", "copy b c"} << "" << true << QStringList{"b", "c"} << QStringList() << false
            << QStringList() << QStringList();
        // The copy list keeps a and b although the copy is no longer pending, so the flag and not
        // the list tells whether a copy waits.
        QTest::newRow("cut gives up a pending copy")
            << QStringList{"copy a b", "cut c"} << "" << false << QStringList{"a", "b"} << QStringList{"c"} << true
            << QStringList() << QStringList();
        // The first take hands the list to the paste list and empties the copy list. The second
        // finds nothing pending and leaves the paste list as it is.
        QTest::newRow("paste takes the pending copy over once")
            << QStringList{"copy a b c", "take", "take"} << "10" << false << QStringList() << QStringList() << false
            << QStringList{"a", "b", "c"} << QStringList();
        // The first take makes a and b the paste list. The cut then ends the pending copy of c and
        // d, so the second take gives 0 and the paste list is still a and b.
        QTest::newRow("paste with no copy pending keeps the earlier paste list")
            << QStringList{"copy a b", "take", "copy c d", "cut c", "take"} << "10" << false << QStringList{"c", "d"}
            << QStringList{"c"} << true << QStringList{"a", "b"} << QStringList();
        QTest::newRow("paste over lets the paste list go")
            << QStringList{"copy a b", "take", "endpaste"} << "1" << false << QStringList() << QStringList() << false
            << QStringList() << QStringList();
        // FinishMove() goes by what is left on disk: b is gone and is signalled, while a and c
        // stay cut for another paste.
        QTest::newRow("partial move keeps the files left cut and pending")
            << QStringList{"cut a b c", "gone b", "finish"} << "" << false << QStringList() << QStringList{"a", "c"}
            << true << QStringList() << QStringList{"b"};
        // Two signals come here, first for a and then for b; the table holds the last.
        QTest::newRow("the files left move with the next paste")
            << QStringList{"cut a b", "gone a", "finish", "gone b", "finish"} << "" << false << QStringList()
            << QStringList() << false << QStringList() << QStringList{"b"};
        QTest::newRow("a failed move keeps every file cut")
            << QStringList{"cut a b", "finish"} << "" << false << QStringList() << QStringList{"a", "b"} << true
            << QStringList() << QStringList();
        QTest::newRow("paste after the sources went: nothing stays cut")
            << QStringList{"cut a b", "gone a b", "finish"} << "" << false << QStringList() << QStringList() << false
            << QStringList() << QStringList{"a", "b"};
        // Taking over does not look at the disk, unlike finishing a move.
        QTest::newRow("paste after the copied files went still copies the list")
            << QStringList{"copy a b", "gone a b", "take"} << "1" << false << QStringList() << QStringList() << false
            << QStringList{"a", "b"} << QStringList();
        // EndMove() clears the pending flag but keeps the cut list, and it signals nothing.
        QTest::newRow("a paste that did its work ends the move")
            << QStringList{"cut a", "endmove"} << "" << false << QStringList() << QStringList{"a"} << false
            << QStringList() << QStringList();
        // Only paths inside the renamed folder change; e lies outside it. The copy list follows
        // too, although the cut ended its pending state.
        QTest::newRow("a renamed folder's copied and cut files follow")
            << QStringList{"copy d/a d/b", "cut d/c e", "rename d f"} << "" << false << QStringList{"f/a", "f/b"}
            << QStringList{"f/c", "e"} << true << QStringList() << QStringList();
        // clang-format on
    }
    void steps()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, taken);
        QFETCH(bool, copyPending);
        QFETCH(QStringList, copyList);
        QFETCH(QStringList, cutList);
        QFETCH(bool, movePending);
        QFETCH(QStringList, pasteList);
        QFETCH(QStringList, goneSignalled);
        QVERIFY(m_pDir->isValid());
        QVERIFY(QDir(m_pDir->path()).mkdir(QStringLiteral("d")));
        // Every file that a row may name is made up front, after the folder d that some of them
        // need.
        for (const QString &strPath : Paths({"a", "b", "c", "d/a", "d/b", "d/c", "e"})) {
            QFile file(strPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        CFileClipboard clipboard;
        // Has to be connected before the first step, or an early signal would be lost.
        QSignalSpy spyGone(&clipboard, &CFileClipboard::CutFilesGone);
        QString strTaken;
        for (const QString &strStep : std::as_const(steps)) {
            // Words are split at single spaces, so the names in the rows cannot hold one. What is
            // left after the verb is the list of names.
            QStringList listArgs = strStep.split(QLatin1Char(' '));
            const QString strVerb = listArgs.takeFirst();
            if (strVerb == QLatin1String("copy")) {
                clipboard.Copy(Paths(listArgs));
            } else if (strVerb == QLatin1String("cut")) {
                clipboard.Cut(Paths(listArgs));
            } else if (strVerb == QLatin1String("take")) {
                strTaken += clipboard.TakeOverCopyList() ? QLatin1Char('1') : QLatin1Char('0');
            } else if (strVerb == QLatin1String("endpaste")) {
                clipboard.EndPaste();
            } else if (strVerb == QLatin1String("gone")) {
                // Deleted without telling the clipboard, which has to find out by itself.
                for (const QString &strPath : Paths(listArgs))
                    QVERIFY(QFile::remove(strPath));
            } else if (strVerb == QLatin1String("finish")) {
                clipboard.FinishMove();
            } else if (strVerb == QLatin1String("endmove")) {
                clipboard.EndMove();
            } else {
                // Any verb not handled above must be "rename", so a misspelt step fails instead of
                // being passed over.
                QCOMPARE(strVerb, QStringLiteral("rename"));
                const QStringList listRenamed = Paths(listArgs);
                // The disk comes first and the clipboard is told afterwards, with the full old and
                // new paths.
                QVERIFY(QDir().rename(listRenamed[0], listRenamed[1]));
                clipboard.FollowRename(listRenamed[0], listRenamed[1]);
            }
        }
        QCOMPARE(strTaken, taken);
        QCOMPARE(clipboard.IsCopyPending(), copyPending);
        QCOMPARE(clipboard.CopyList(), Paths(copyList));
        QCOMPARE(clipboard.CutList(), Paths(cutList));
        QCOMPARE(clipboard.IsMovePending(), movePending);
        QCOMPARE(clipboard.PasteList(), Paths(pasteList));
        QStringList listGone;
        for (const QList<QVariant> &args : std::as_const(spyGone))
            listGone = args.at(0).toStringList();
        QCOMPARE(listGone, Paths(goneSignalled));
    }

    // The first clipboard made is the program's; a later one is not, and none is left when it goes.
    void firstMadeIsTheProgramsOne()
    {
        // Holds only while no other clipboard is alive; the one in steps() is a local object and
        // gone by now.
        QVERIFY(!CFileClipboard::Get());
        {
            CFileClipboard first;
            // Made while the first is alive, so it must not take its place. At the end of the
            // block it is also destroyed before the first.
            CFileClipboard second;
            QCOMPARE(CFileClipboard::Get(), &first);
        }
        QVERIFY(!CFileClipboard::Get());
    }
};

QTEST_GUILESS_MAIN(TestFileClipboard)
#include "tst_fileclipboard.moc"
