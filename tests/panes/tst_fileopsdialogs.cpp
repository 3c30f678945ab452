// The file operations as the user meets them: the name conflict dialog, the question before the
// trash, the messages, and the progress window with Cancel.
#include "FileOpsFixture.h"
#include "panes/ui/FileOpPrompts.h"
#include "panes/ui/ShellFileOps.h"
#include "tests/support/CleanState.h"
#include "tests/support/ConflictAnswer.h"
#include "tests/support/PromptRecorder.h"

#include <QApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Runs the copy, move, rename and trash calls of CShellFileOps on real files in a work folder and
// checks what the user was asked, what came back and what is left on disk. The calls block on
// their dialogs, so a test that expects a question queues the answer in a CPromptRecorder first,
// makes the call, and then reads the recorded titles and messages. The last test drives
// CFileOpPrompts directly and clicks its real Cancel button. Declaring the metatype lets the enum
// be a column of a data table.
Q_DECLARE_METATYPE(CConflictAnswer::Choice)

class TestFileOpsDialogs : public QObject, private CFileOpsFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Start(); }
    // Qt Test runs init() and cleanup() around each data row as well as each plain test, so rows
    // that write the same file names do not meet the files of the row before.
    void init() { NewWork(); }
    void cleanup()
    {
        EndWork();
        CCleanState::CheckNoWindowsLeft();
    }

    void conflictDialog_data()
    {
        // clang-format off
        QTest::addColumn<CConflictAnswer::Choice>("choice");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<QByteArray>("target");
        // The last two columns describe the folder To afterwards: its file names, and the content
        // of To/a.txt. In the rename row a.txt still holds "old!" because the incoming file went
        // to "a (2).txt". Skip and Cancel both make the copy return false.
        QTest::newRow("overwrite") << CConflictAnswer::Overwrite << true << QStringList{"a.txt"} << QByteArray("new");
        QTest::newRow("skip") << CConflictAnswer::Skip << false << QStringList{"a.txt"} << QByteArray("old!");
        QTest::newRow("rename") << CConflictAnswer::Rename << true << QStringList{"a (2).txt", "a.txt"}
                                << QByteArray("old!");
        QTest::newRow("cancel") << CConflictAnswer::Cancel << false << QStringList{"a.txt"} << QByteArray("old!");
        // clang-format on
    }
    void conflictDialog()
    {
        QFETCH(CConflictAnswer::Choice, choice);
        QFETCH(bool, ok);
        QFETCH(QStringList, targets);
        QFETCH(QByteArray, target);
        // The two contents differ in length, 3 and 4 bytes, so the sizes in the dialog show which
        // file each line describes.
        const QString strSource = Write(QStringLiteral("From/a.txt"), "new");
        const QString strTarget = Write(QStringLiteral("To/a.txt"), "old!");
        CPromptRecorder recorder;
        QString strShown;
        // The handler runs later, while ShellCopyFiles has the dialog open. It captures by
        // reference, so strShown and choice must outlive that call. The labels are collected
        // before the answer closes the dialog.
        recorder.QueueDialog([&](QDialog *pDlg) {
            for (const QLabel *pLabel : pDlg->findChildren<QLabel *>())
                strShown += pLabel->text() + QLatin1Char('\n');
            return AnswerConflict(pDlg, choice);
        });
        QCOMPARE(CShellFileOps::ShellCopyFiles(nullptr, {strSource}, Path(QStringLiteral("To"))), ok);
        QCOMPARE(recorder.Dialogs(), QStringList({"Name Conflict"}));
        // Skip and Cancel return false without a message box, since the user made that choice.
        QCOMPARE(recorder.Messages(), QStringList());
        for (const QString &strPart :
             {strSource + "\n3 bytes", strTarget + "\n4 bytes", QString("\"a.txt\" already exists.")})
            QVERIFY2(strShown.contains(strPart), qPrintable(strShown));
        QCOMPARE(Names(Path(QStringLiteral("To"))), targets);
        QCOMPARE(Read(strTarget), target);
    }

    void applyToAllAsksOnce()
    {
        for (const char *pszName : {"a.txt", "b.txt"}) {
            Write(QStringLiteral("From/") + QLatin1String(pszName), "new");
            Write(QStringLiteral("To/") + QLatin1String(pszName), "old");
        }
        CPromptRecorder recorder;
        // One answer is queued for two conflicts. The last argument ticks the choice for the rest,
        // so b.txt has to be overwritten without a second dialog.
        QueueConflictAnswer(recorder, CConflictAnswer::Overwrite, true);
        QVERIFY(CShellFileOps::ShellMoveFiles(nullptr, {Path(QStringLiteral("From/a.txt")), Path("From/b.txt")},
                                              Path("To")));
        QCOMPARE(recorder.CountDialogs(QStringLiteral("Name Conflict")), 1);
        QCOMPARE(Read(Path(QStringLiteral("To/a.txt"))), QByteArray("new"));
        QCOMPARE(Read(Path(QStringLiteral("To/b.txt"))), QByteArray("new"));
        // A move must also take the sources away, including the one whose conflict was settled
        // without asking.
        QCOMPARE(Names(Path(QStringLiteral("From"))), QStringList());
    }

    void deleteAsksFirst_data()
    {
        // clang-format off
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<QString>("question");
        // The file name holds a real line break, while the question must show it as a backslash
        // and an n, which keeps the question on one line.
        const QString strOne = QStringLiteral("Move \"a\\nb.html\" to the trash?");
        QTest::newRow("one, no") << QStringList{"a\nb.html"} << QMessageBox::No << strOne;
        QTest::newRow("one, yes") << QStringList{"a\nb.html"} << QMessageBox::Yes << strOne;
        QTest::newRow("two, yes") << QStringList{"a.html", "Docs/"} << QMessageBox::Yes
                                  << "Move these 2 items to the trash?";
        // clang-format on
    }
    void deleteAsksFirst()
    {
        QFETCH(QStringList, names);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(QString, question);
        Write(QStringLiteral("Docs/x.html"), "x");
        QStringList items;
        // A trailing slash marks a folder that exists already through Docs/x.html; other names are
        // written as files here. The two-item row therefore covers a file and a folder that is not
        // empty.
        for (const QString &strName : names)
            items << (strName.endsWith(QLatin1Char('/')) ? Path(strName) : Write(strName, "page"));
        CPromptRecorder recorder;
        recorder.QueueButton(answer);
        QCOMPARE(CShellFileOps::ShellDeleteItems(nullptr, items), answer == QMessageBox::Yes);
        QCOMPARE(recorder.Messages(), QStringList({question}));
        QCOMPARE(recorder.m_listRequests[0].m_nButtons, QMessageBox::Yes | QMessageBox::No);
        for (const QString &strItem : items)
            QCOMPARE(QFileInfo::exists(strItem), answer == QMessageBox::No);
        // This is a lower bound, so entries already in the trash do no harm. The two-item row
        // needs at least 2.
        if (answer == QMessageBox::Yes)
            QVERIFY(Names(Trash() + QStringLiteral("/files")).size() >= names.size());
    }

    void failuresAreShown_data()
    {
        // clang-format off
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("message");
        // {dir} stands for the work folder, whose path is known only at run time; the test puts it
        // in before comparing.
        QTest::newRow("rename onto an existing name") << "rename b.html" << "{dir}/b.html already exists.";
        QTest::newRow("rename with a slash") << "rename x/y" << "The name \"x/y\" cannot contain \"/\".";
        QTest::newRow("copy of a missing file") << "copy" << "Cannot copy {dir}/gone: No such file or directory";
        // clang-format on
    }
    void failuresAreShown()
    {
        QFETCH(QString, operation);
        QFETCH(QString, message);
        const QString strFrom = Write(QStringLiteral("a.html"), "a");
        Write(QStringLiteral("b.html"), "b");
        CPromptRecorder recorder;
        // For a rename, mid(7) drops the seven characters of "rename " and leaves the new name, so
        // "rename x/y" gives "x/y".
        if (operation == QLatin1String("copy"))
            QVERIFY(!CShellFileOps::ShellCopyFiles(nullptr, {Path(QStringLiteral("gone"))}, Dir()));
        else
            QVERIFY(!CShellFileOps::ShellRenameFiles(nullptr, strFrom, Path(operation.mid(7))));
        QCOMPARE(recorder.Messages(), QStringList({message.replace(QLatin1String("{dir}"), Dir())}));
        QCOMPARE(recorder.m_listRequests[0].m_nIcon, QMessageBox::Warning);
        // A refused operation leaves both files under their old names and adds nothing, such as an
        // empty "gone".
        QCOMPARE(Names(Dir()), QStringList({"a.html", "b.html"}));
    }

    void progressShowsAfterAMomentAndCancels()
    {
        CFileOpPrompts prompts(nullptr, QStringLiteral("Copying"));
        // Progress() returns true while the work may go on. The first call comes before the delay
        // has passed, so no window may be up yet.
        QVERIFY(prompts.Progress(0, 100, Path(QStringLiteral("big.bin"))));
        QVERIFY(!qobject_cast<QProgressDialog *>(QApplication::activeModalWidget()));
        // qWait keeps the event loop running, and the extra 50 ms put the next call clearly past
        // the delay.
        QTest::qWait(CFileOpPrompts::ProgressDelayMs + 50);
        QVERIFY(prompts.Progress(10, 100, Path(QStringLiteral("big.bin"))));
        auto *pProgress = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        QVERIFY(pProgress);
        QCOMPARE(pProgress->labelText(), QStringLiteral("Copying big.bin"));
        // A QProgressDialog has just one push button by default, so the first one found is Cancel.
        // The click stops nothing by itself: the worker learns of it from the false that its next
        // Progress() call returns.
        QTest::mouseClick(pProgress->findChild<QPushButton *>(), Qt::LeftButton);
        QVERIFY(!prompts.Progress(20, 100, Path(QStringLiteral("big.bin"))));
    }
};

QTEST_MAIN(TestFileOpsDialogs)
#include "tst_fileopsdialogs.moc"
