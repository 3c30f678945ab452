// The List bar in the running program: the rows of a folder, sorting, the commands on the
// selection, opening and running files, stepping through the folder and files dropped on it.
#include "tests/panes/TmpfsMount.h"
#include "tests/support/ConflictAnswer.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/RawNames.h"
#include "tests/support/TreeItems.h"
#include "base/CommandIds.h"
#include "base/ItemDrag.h"
#include "base/ProfileStore.h"
#include "frame/AppState.h"
#include "frame/CommandRouter.h"
#include "frame/Document.h"
#include "frame/MDIChildWnd.h"
#include "frame/MenuResources.h"
#include "app/MainFrame.h"
#include "app/TarnbeckApp.h"
#include "panes/core/FileClipboard.h"
#include "panes/core/FileListRules.h"
#include "panes/ui/FileListCtrl.h"
#include "panes/ui/FileListModel.h"
#include "panes/ui/ListBar.h"
#include "panes/ui/ShellFileOps.h"
#include "projects/ui/KeywordTreeCtrl.h"
#include "projects/ui/ProjectBar.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>
#include <QTest>

using namespace FileListRules;

namespace {
// Run, it leaves a mark named after the path it was started as.
const QByteArray kMarkingScript("#!/bin/sh\ntouch \"$1.ran\"\n");
} // namespace

// Drives the List bar of the running program. Most tests write files, show their folder, select
// rows by name and then run a command through the command router, as a menu would. Results are
// read from the list's model, the clipboard, the disk and the messages recorded by the prompt
// recorder. Answers to prompts are queued before the command that asks, because the command
// returns only after it has been answered.
class TestListBar : public QObject
{
    Q_OBJECT
private:
    // One fixture serves all tests, with Begin() and End() around each. A prompt that a test has
    // not prepared for is answered with AnswerOk.
    CProgramFixture m_fix{CProgramOptions().DefaultAnswer(CPromptRecorder::AnswerOk)};

    // Fetched anew on each call, so no pointer to the list is carried from one test to the next.
    static CFileListCtrl *List() { return CListBar::Get()->List(); }
    // Asks the router for the command's state without running it.
    static bool Enabled(int nID) { return CCommandRouter::Instance().Query(nID).m_bEnabled; }
    // The texts as the user sees them, in row order. A test can therefore check the sorting by
    // comparing the list.
    static QStringList Column(int nColumn)
    {
        QStringList list;
        for (int i = 0; i < List()->Model()->rowCount(); ++i)
            list << List()->Model()->index(i, nColumn).data().toString();
        return list;
    }
    // Shows a folder of the test's folder (made with the files) as a tree selection would.
    QString Show(const QString &strFolder, const QStringList &listFiles)
    {
        // Each file's content is its own name, so a test can recognise a file after a copy or
        // move: "a.txt" holds "a.txt". It also fixes the sizes, such as 8 bytes for "Makefile".
        for (const QString &strFile : listFiles)
            m_fix.WriteFile(strFolder + QLatin1Char('/') + strFile, strFile.toUtf8());
        const QString strPath = m_fix.Path(strFolder);
        // Without files nothing has created the folder yet. It must exist before the list is told
        // to show it.
        QDir().mkpath(strPath);
        m_fix.Frame()->ShowFolderInListBar(strPath);
        return strPath;
    }
    // Empty when no window or no document is active. That lets a test poll it with QTRY_COMPARE
    // while a file is still being opened.
    QString ActivePath() const
    {
        CMDIChildWnd *pChild = m_fix.Frame()->MDIGetActive();
        CDocument *pDoc = pChild ? pChild->GetActiveDocument() : nullptr;
        return pDoc ? pDoc->GetPathName() : QString();
    }
    // Drags the data onto the list and drops it there; false when the list refused the drag.
    static bool DropOnList(const QMimeData &mime)
    {
        // Item views take drag events on their viewport, not on the outer widget, so both events
        // are sent there.
        QWidget *pViewport = List()->viewport();
        const QPoint pt(10, 10);
        QDragEnterEvent enter(pt, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pViewport, &enter);
        // A refused drag ends here without a drop, as it would under the mouse. The return value
        // tells only that the drag was taken in; what the drop did has to be checked by the
        // caller.
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(pt), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pViewport, &drop);
        return true;
    }
    // Selects a folder of the keyword library as a user clicks it (the List bar shows it too).
    static void SelectKeywordFolder(const QString &strPath)
    {
        CKeywordTreeCtrl *pTree = CProjectBar::Get()->KeywordTree();
        QTreeWidgetItem *pItem = TreeItems::ItemAt(pTree->RootItem(), strPath);
        // On failure this returns to the caller, which goes on with the earlier selection; the
        // test is marked as failed all the same.
        QVERIFY(pItem);
        pTree->setCurrentItem(pItem);
        // The tree has this selection field besides Qt's current item. Both are set so that they
        // agree on the folder before a paste command runs.
        pTree->m_hSelItem = pItem;
    }
    // The trash folder of the user's data location, where deleted files keep their names. The path
    // ends in a slash so that a name can be appended directly.
    static QString Trash()
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash/files/");
    }

private slots:
    // These two run around every test function and every data row, and cleanup() runs after a
    // failed check too.
    void init() { m_fix.Begin(); }
    void cleanup() { m_fix.End(); }

    void folderListsEveryEntryFoldersFirst()
    {
        Show(QStringLiteral("site"), {"Makefile", "a.b", ".htaccess", "images/logo.gif"});
        QCOMPARE(List()->Model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
        QCOMPARE(List()->Model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Modified"));
        QCOMPARE(Column(NameColumn), QStringList({"images", ".htaccess", "Makefile", "a.b"}));
        const QStringList listSizes = Column(SizeColumn);
        // Row 0 is the folder "images", whose size column stays blank.
        QVERIFY(listSizes[0].isEmpty());
        // Row 2 is Makefile, which Show() filled with its own name of 8 letters.
        QVERIFY(listSizes[2].contains(QLatin1String("8")));
        for (const QString &strType : Column(TypeColumn))
            QVERIFY(!strType.isEmpty());
        QVERIFY(!Column(ModifiedColumn)[1].isEmpty());
        QVERIFY(!List()->Model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
        // Showing a folder also makes it the working directory of the program.
        QCOMPARE(QDir::currentPath(), m_fix.Path(QStringLiteral("site")));
        QCOMPARE(List()->State().m_nItems, 4);
    }

    void focusShowsTheTreeFolder()
    {
        Show(QStringLiteral("shown"), {"a.txt"});
        // The first folder is shown again after this one, so the list and the tree's selected path
        // name different folders when the focus arrives.
        const QString strTree = Show(QStringLiteral("tree"), {"t.txt"});
        Show(QStringLiteral("shown"), {});
        AppState()->SetSelectedTreePath(strTree);
        // The event is sent directly instead of calling setFocus(), so the test does not depend on
        // the window being active.
        QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
        QApplication::sendEvent(List(), &focus);
        QCOMPARE(List()->Folder(), strTree);
        QCOMPARE(Column(NameColumn), QStringList({"t.txt"}));
    }

    void sortByColumnClick()
    {
        // The sizes are 3000 bytes for big.txt, 1 for small.txt and 7 for mid.txt, which holds its
        // own name. Sorted by name they would be big, mid, small, so an upward sort by size is a
        // visibly different order.
        m_fix.WriteFile(QStringLiteral("s/big.txt"), QByteArray(3000, 'x'));
        m_fix.WriteFile(QStringLiteral("s/small.txt"), "x");
        Show(QStringLiteral("s"), {"sub/x", "mid.txt"});
        QHeaderView *pHeader = List()->header();
        // A point 5 pixels inside the Size section, in the coordinates of the header's viewport,
        // which is where the click is sent.
        const QPoint ptSize(pHeader->sectionViewportPosition(SizeColumn) + 5, pHeader->height() / 2);
        QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, ptSize);
        const QStringList listFirst = Column(NameColumn);
        QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, ptSize);
        const QStringList listSecond = Column(NameColumn);
        // One click sorts one way, the next the other; the folder stays first.
        QCOMPARE(listFirst[0], QStringLiteral("sub"));
        QCOMPARE(listSecond[0], QStringLiteral("sub"));
        QStringList listUp = {"sub", "small.txt", "mid.txt", "big.txt"};
        QStringList listDown = {"sub", "big.txt", "mid.txt", "small.txt"};
        // Which way the first click sorts is left open. What must hold is that the second click
        // gives the opposite order.
        QVERIFY(listFirst == listUp ? listSecond == listDown : (listFirst == listDown && listSecond == listUp));
    }

    void columnWidthsKept()
    {
        List()->header()->resizeSection(TypeColumn, 222);
        // A second list made while the first one still exists. It can know the width only if the
        // resize itself stored it, not the closing of the first list.
        CFileListCtrl list;
        QCOMPARE(list.header()->sectionSize(TypeColumn), 222);
        QCOMPARE(list.header()->sectionSize(NameColumn), 150);
    }

    void copy_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("one row: its path on the clipboard") << QStringList{"b.html"};
        QTest::newRow("several: the pending copy") << QStringList{"a.html", "c.txt", "b.html"};
    }
    void copy()
    {
        QFETCH(QStringList, rows);
        const QString strDir = Show(QStringLiteral("c"), {"a.html", "b.html", "c.txt"});
        List()->SelectNames(rows);
        QVERIFY(Enabled(Cmd::ListCopy));
        // A known text on the clipboard shows afterwards whether the command replaced it.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        CCommandRouter::Instance().Execute(Cmd::ListCopy);
        CFileClipboard *pClipboard = CFileClipboard::Get();
        // One row puts its path on the clipboard as text and leaves no copy pending. Several rows
        // become a pending copy instead, and the clipboard text is not touched.
        QCOMPARE(pClipboard->IsCopyPending(), rows.size() > 1);
        if (rows.size() == 1) {
            QCOMPARE(QApplication::clipboard()->text(), strDir + QStringLiteral("/b.html"));
        } else {
            QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
            // The paths come in the order of the rows, although the names were selected as a, c,
            // b.
            QCOMPARE(pClipboard->CopyList(), QStringList({strDir + "/a.html", strDir + "/b.html", strDir + "/c.txt"}));
        }
    }

    void moveCut()
    {
        const QString strDir = Show(QStringLiteral("m"), {"a.html", "b b.html", "c.txt"});
        List()->SelectNames({"a.html", "b b.html"});
        CCommandRouter::Instance().Execute(Cmd::ListMoveCut);
        // The second name contains a blank, so the clipboard text separates the paths by line
        // breaks. The cut list holds the same paths as separate entries.
        const QStringList listCut = {strDir + "/a.html", strDir + "/b b.html"};
        QCOMPARE(QApplication::clipboard()->text(), listCut.join(QLatin1Char('\n')));
        QCOMPARE(CFileClipboard::Get()->CutList(), listCut);
        QVERIFY(CFileClipboard::Get()->IsMovePending());
        // A cut row stays in the list but is marked. The unselected row 2 must not be.
        QVERIFY(List()->Model()->IsCut(0) && List()->Model()->IsCut(1) && !List()->Model()->IsCut(2));
        // The files move away (as a tree paste moves them): only their rows go.
        QDir().mkpath(m_fix.Path(QStringLiteral("to")));
        for (const QString &strName : {QStringLiteral("a.html"), QStringLiteral("b b.html")})
            QVERIFY(QFile::rename(strDir + QLatin1Char('/') + strName, m_fix.Path("to/" + strName)));
        // The test moved the files itself, so it also has to tell the list. Once no cut file is
        // left, the cut list is empty and the move is no longer pending.
        List()->RemoveCutRows();
        QCOMPARE(Column(NameColumn), QStringList({"c.txt"}));
        QVERIFY(CFileClipboard::Get()->CutList().isEmpty());
        QVERIFY(!CFileClipboard::Get()->IsMovePending());
    }

    void partlyFailedMoveKeepsTheFilesLeft()
    {
        const QString strDir = Show(QStringLiteral("cut"), {"a.txt", "b.txt"});
        // The target folder already holds a b.txt with other content, which causes the conflict.
        // The content "theirs" shows later whether it was overwritten.
        m_fix.WriteFile(QStringLiteral("Keywords/k/b.txt"), "theirs");
        m_fix.WriteFile(QStringLiteral("Keywords/k2/k2.kwd"), "");
        // The tree is loaded after the folders have been written; otherwise there would be no
        // items for k and k2 to select.
        CProjectBar::Get()->KeywordTree()->LoadKeywordLibrary();
        List()->SelectNames({"a.txt", "b.txt"});
        CCommandRouter::Instance().Execute(Cmd::ListMoveCut);
        // A paste where b.txt exists: it is skipped and stays cut.
        SelectKeywordFolder(QStringLiteral("k"));
        // Queued ahead of the paste, which asks about b.txt while it is running.
        QueueConflictAnswer(m_fix.Prompts(), CConflictAnswer::Skip);
        CCommandRouter::Instance().Execute(Cmd::KwdPaste);
        QCOMPARE(m_fix.ReadFile(m_fix.Path(QStringLiteral("Keywords/k/a.txt"))), QByteArray("a.txt"));
        QCOMPARE(m_fix.ReadFile(m_fix.Path(QStringLiteral("Keywords/k/b.txt"))), QByteArray("theirs"));
        // a.txt has arrived and leaves the cut list, while the skipped b.txt stays in it. The move
        // is therefore still pending and can be finished with another paste.
        QCOMPARE(CFileClipboard::Get()->CutList(), QStringList({strDir + QStringLiteral("/b.txt")}));
        QVERIFY(CFileClipboard::Get()->IsMovePending());
        // The next paste moves it.
        SelectKeywordFolder(QStringLiteral("k2"));
        // k2 has no b.txt, so there is no conflict and no answer is queued. With this last file
        // moved, the cut list empties and the pending state ends.
        CCommandRouter::Instance().Execute(Cmd::KwdPaste);
        QCOMPARE(m_fix.ReadFile(m_fix.Path(QStringLiteral("Keywords/k2/b.txt"))), QByteArray("b.txt"));
        QVERIFY(!QFile::exists(strDir + QStringLiteral("/b.txt")));
        QVERIFY(CFileClipboard::Get()->CutList().isEmpty());
        QVERIFY(!CFileClipboard::Get()->IsMovePending());
    }

    void deleteToTrash()
    {
        const QString strDir = Show(QStringLiteral("d"), {"a.html", "b.txt", "keep.txt"});
        List()->SelectNames({"a.html", "b.txt"});
        // Answers the question whether to delete.
        m_fix.Prompts().QueueButton(QMessageBox::Yes);
        CCommandRouter::Instance().Execute(Cmd::ListDelete);
        QCOMPARE(Column(NameColumn), QStringList({"keep.txt"}));
        // Deleted files must be found in the trash, so the command has moved them there and not
        // removed them for good.
        QVERIFY(QFile::exists(Trash() + "a.html") && QFile::exists(Trash() + "b.txt"));
        QVERIFY(!m_fix.Messages().join(QLatin1Char('|')).contains(QLatin1String("canceled")));
    }

    void deleteKeepsRowOfFileNotDeleted()
    {
        const QString strDir = Show(QStringLiteral("u"), {"a.html", "b.txt"});
        // A mount point can be neither moved to the trash nor removed.
        const CTmpfsMount disk(strDir + QStringLiteral("/disk"), "64k");
        // Mounting needs rights that not every machine gives, so the test is skipped there and not
        // counted as failed.
        if (!disk.Mounted())
            QSKIP("tmpfs cannot be mounted here (needs root)");
        // The mount point was created after the folder had been shown; without reading the folder
        // again it would have no row to select.
        List()->Refresh();
        List()->SelectNames({"disk", "a.html", "b.txt"});
        // The first question gets Yes. Further questions, asked when the mount point resists, get
        // the new default No.
        m_fix.Prompts().QueueButton(QMessageBox::Yes);
        m_fix.Prompts().SetDefault(CPromptRecorder::AnswerNo);
        CCommandRouter::Instance().Execute(Cmd::ListDelete);
        // The one failure does not stop the rest: both files lose their rows, and the row of the
        // folder that is still on disk stays.
        QCOMPARE(Column(NameColumn), QStringList({"disk"}));
        QCOMPARE(m_fix.Messages().last(), QStringLiteral("delete files canceled."));
    }

    // Two names that read alike once decoded: each row acts on its own file, and the one that is not
    // valid UTF-8 is shown escaped and every command on it is refused with a message naming it.
    void namesNotValidUtf8_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("command");
        // The one row where the command succeeds. The other four aim at the name that is not valid
        // UTF-8 and expect a refusal.
        QTest::newRow("delete the valid one: only it goes") << RawNames::ReplacementShown() << int(Cmd::ListDelete);
        QTest::newRow("delete the escaped one") << RawNames::Latin1Shown() << int(Cmd::ListDelete);
        QTest::newRow("Edit Item on the escaped one") << RawNames::Latin1Shown() << int(Cmd::ListEditItem);
        QTest::newRow("Copy of the escaped one") << RawNames::Latin1Shown() << int(Cmd::ListCopy);
        QTest::newRow("Move-Cut of the escaped one") << RawNames::Latin1Shown() << int(Cmd::ListMoveCut);
    }
    void namesNotValidUtf8()
    {
        QFETCH(QString, row);
        QFETCH(int, command);
        const QString strDir = Show(QStringLiteral("raw"), {});
        // Runs however the test ends, also at the early return below. It is declared before the
        // pair and so is destroyed after it, which means the folder is emptied last.
        const auto empty = qScopeGuard([&strDir] { RawNames::EmptyFolder(strDir); });
        const RawNames::CPair pair(strDir);
        QVERIFY(pair.m_bWritten);
        List()->Refresh();
        const QStringList listBoth = {RawNames::Latin1Shown(), RawNames::ReplacementShown()};
        QCOMPARE(Column(NameColumn), listBoth);
        // Row 0 is the escaped name. A size in its column shows that the file's status was read
        // although its name cannot be decoded.
        QVERIFY(!Column(SizeColumn)[0].isEmpty());
        QApplication::clipboard()->setText(QStringLiteral("before"));
        List()->SelectNames({row});
        m_fix.Prompts().QueueButton(QMessageBox::Yes);
        CCommandRouter::Instance().Execute(command);
        // Holds for all five rows: whichever row the command was given, the file with the
        // undecodable name is still there and no document was opened.
        QVERIFY(pair.Latin1Kept());
        QVERIFY(m_fix.App()->DocManager().AllDocuments().isEmpty());
        if (row == RawNames::ReplacementShown()) {
            QVERIFY(!RawNames::Exists(pair.m_replacement));
            // The valid name went to the trash under its own name, and the look-alike next to it
            // keeps its row.
            QVERIFY(QFile::exists(Trash() + RawNames::ReplacementShown()));
            QCOMPARE(Column(NameColumn), QStringList({RawNames::Latin1Shown()}));
            return;
        }
        QVERIFY2(RawNames::IsRefusal(m_fix.Messages(), strDir), qPrintable(m_fix.Messages().join('|')));
        QVERIFY(pair.ReplacementKept());
        QCOMPARE(Column(NameColumn), listBoth);
        const CFileClipboard *pClipboard = CFileClipboard::Get();
        // A refused Copy or Move-Cut must leave nothing behind that a later paste could pick up.
        // The clipboard text set before the command has to be there still.
        QVERIFY(pClipboard->CutList().isEmpty() && !pClipboard->IsMovePending() && !pClipboard->IsCopyPending());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    }

    void openPageInEditor_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("Edit Item") << false;
        QTest::newRow("double-click") << true;
    }
    void openPageInEditor()
    {
        QFETCH(bool, doubleClick);
        const QString strDir = Show(QStringLiteral("o"), {"page.HTML", "photo.gif"});
        // A picture is asked for first and must open no document, so the path checked at the end
        // can come only from the page.
        List()->OpenItem(strDir + QStringLiteral("/photo.gif"), true);
        QVERIFY(ActivePath().isEmpty());
        List()->SelectNames({"page.HTML"});
        if (doubleClick) {
            // Row 0 is page.HTML, since "pa" sorts before "ph". The click goes to the middle of
            // its Name cell.
            const QRect rc = List()->visualRect(List()->Model()->index(0, 0));
            QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, rc.center());
        } else {
            CCommandRouter::Instance().Execute(Cmd::ListEditItem);
        }
        // Polls for a while, because the document need not be open yet when the click or command
        // returns.
        QTRY_COMPARE(ActivePath(), strDir + QStringLiteral("/page.HTML"));
    }

    void doubleClickRunsProgramWithoutShell()
    {
        // The script leaves a mark named after the path it was started as.
        const QString strDir = Show(QStringLiteral("r"), {});
        // The file name is itself a piece of shell code. Passed through a shell, "x; touch m"
        // would be split at the semicolon and create a file "m"; started directly, it is one path.
        // The script marks its first argument, so the program's path must also be handed over as
        // that argument.
        const QString strProgram = m_fix.WriteFile(QStringLiteral("r/x; touch m"), kMarkingScript);
        // A newly written file has no execute bit, and without it the double-click would not run
        // the file.
        QFile::setPermissions(strProgram, QFile::permissions(strProgram) | QFile::ExeOwner);
        List()->Refresh();
        List()->SelectNames({"x; touch m"});
        const QRect rc = List()->visualRect(List()->Model()->index(0, 0));
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, rc.center());
        // The script runs as a process of its own, so its mark may appear some time after the
        // double-click. Waiting for it also ensures that the checks for "m" come after the run.
        QTRY_VERIFY(QFile::exists(strProgram + QStringLiteral(".ran")));
        QVERIFY(!QFile::exists(strDir + QStringLiteral("/m")));
        QVERIFY(!QFile::exists(m_fix.Path(QStringLiteral("m"))));
    }

    void editItemOpensScriptsAndRunsNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("cgi script") << "form.cgi";
        QTest::newRow("shell script") << "deploy.sh";
        QTest::newRow("no extension") << "deploy";
    }
    void editItemOpensScriptsAndRunsNothing()
    {
        QFETCH(QString, name);
        Show(QStringLiteral("s"), {});
        // Written after the folder was shown, so the list has to be refreshed below before the row
        // can be selected.
        const QString strScript = m_fix.WriteFile(QStringLiteral("s/") + name, kMarkingScript);
        QFile::setPermissions(strScript, QFile::permissions(strScript) | QFile::ExeOwner);
        List()->Refresh();
        List()->SelectNames({name});
        QVERIFY(Enabled(Cmd::ListEditItem));
        CCommandRouter::Instance().Execute(Cmd::ListEditItem);
        QTRY_COMPARE(ActivePath(), strScript);
        // Checked once the document is open. The execute bit is set, so a double-click rule
        // applied here by mistake would have left the mark.
        QVERIFY(!QFile::exists(strScript + QStringLiteral(".ran")));
    }

    void stepAndOpen_data()
    {
        // clang-format off
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<bool>("atEnd");
        // "atEnd" describes the state after the step: from b the step reaches c, the last row, and
        // the same command must then be disabled.
        QTest::newRow("down to the last") << "b.html" << int(Cmd::DirectoryDown) << "c.html" << true;
        QTest::newRow("down") << "a.html" << int(Cmd::DirectoryDown) << "b.html" << false;
        QTest::newRow("up to the first") << "b.html" << int(Cmd::DirectoryUp) << "a.html" << true;
        // clang-format on
    }
    void stepAndOpen()
    {
        QFETCH(QString, from);
        QFETCH(int, command);
        QFETCH(QString, opened);
        QFETCH(bool, atEnd);
        const QString strDir = Show(QStringLiteral("p"), {"a.html", "b.html", "c.html"});
        List()->SelectNames({from});
        QVERIFY(Enabled(command));
        CCommandRouter::Instance().Execute(command);
        QTRY_COMPARE(ActivePath(), strDir + QLatin1Char('/') + opened);
        // The selection moves along with the opened file, so repeating the command steps on from
        // there.
        QCOMPARE(List()->GetSelectedName(), opened);
        QCOMPARE(Enabled(command), !atEnd);
        // The flag that is checked depends on the direction: top for a step up, bottom for a step
        // down.
        QCOMPARE(command == Cmd::DirectoryUp ? List()->State().m_bAtTop : List()->State().m_bAtBottom, atEnd);
    }

    void stepFindsItsTargetAgainAfterTheFolderChanged_data()
    {
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<QStringList>("selected");
        QTest::newRow("a row above the target goes") << QStringList{"a.html"} << QStringList{"b.html"};
        QTest::newRow("the target goes: the row stepped from stays") << QStringList{"b.html"} << QStringList{"a.html"};
        QTest::newRow("every row goes") << QStringList{"a.html", "b.html", "c.html"} << QStringList();
    }
    void stepFindsItsTargetAgainAfterTheFolderChanged()
    {
        QFETCH(QStringList, removed);
        QFETCH(QStringList, selected);
        // Only a.html and c.html are real files here; the link made next supplies the row between
        // them, which the step from a.html aims at.
        const QString strDir = Show(QStringLiteral("q"), {"a.html", "c.html"});
        // b.html names no file: opening it shows a message.
        QVERIFY(QFile::link(strDir + QStringLiteral("/gone.html"), strDir + QStringLiteral("/b.html")));
        List()->Refresh();
        List()->SelectNames({"a.html"});
        // While the message is up the folder changes and the list reads it again.
        const int nLeft = 3 - int(removed.size());
        bool bReadAgain = false;
        // This runs while the message is on screen, in the middle of the step. It may capture
        // local variables by reference because Execute() below returns only after the prompt has
        // been answered.
        m_fix.Prompts().Queue([&](const CPromptRequest &req) {
            for (const QString &strName : removed)
                QFile::remove(strDir + QLatin1Char('/') + strName);
            // Waiting this way keeps events running, so the list can notice the change and read
            // the folder before the message is closed. The result is checked after the command,
            // outside the callback.
            bReadAgain = QTest::qWaitFor([nLeft] { return List()->Model()->rowCount() == nLeft; });
            return CPromptRecorder::AnswerOk(req);
        });
        CCommandRouter::Instance().Execute(Cmd::DirectoryDown);
        QCOMPARE(m_fix.Messages().size(), 1);
        QVERIFY(bReadAgain);
        QCOMPARE(List()->SelectedNames(), selected);
        // In the first case b.html is followed by c.html, in the second a.html is, and in the
        // third nothing is selected. None of these counts as the bottom.
        QVERIFY(!List()->State().m_bAtBottom);
    }

    void commandsEnabledByRow_data()
    {
        // clang-format off
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("show");
        QTest::newRow("png") << "PHOTO.PNG" << "" << true << false;
        // The extra extension changes just what can be shown in the browser. Edit Item is enabled
        // for the picture with and without it.
        QTest::newRow("png with the extra extension") << "PHOTO.PNG" << ".png" << true << true;
        QTest::newRow("picture") << "logo.JPG" << "" << true << true;
        // A batch file can be neither edited nor shown, yet copying, cutting and deleting it stay
        // possible.
        QTest::newRow("batch file") << "setup.bat" << "" << false << false;
        // clang-format on
    }
    void commandsEnabledByRow()
    {
        QFETCH(QString, row);
        QFETCH(QString, extra);
        QFETCH(bool, edit);
        QFETCH(bool, show);
        Show(QStringLiteral("e"), {row});
        CListBar::Get()->SetExtraBrowseExt(extra);
        // With no row selected the commands are disabled, so the states checked below come from
        // the selection.
        QVERIFY(!Enabled(Cmd::ListShow) && !Enabled(Cmd::ListCopy));
        List()->SelectNames({row});
        QCOMPARE(Enabled(Cmd::ListEditItem), edit);
        QCOMPARE(Enabled(Cmd::ListShow), show);
        QVERIFY(Enabled(Cmd::ListCopy) && Enabled(Cmd::ListMoveCut) && Enabled(Cmd::ListDelete));
    }

    void contextMenu()
    {
        QScopedPointer<QMenu> pMenu(MenuResources::BuildPopup(MenuResources::ListBarContextMenu));
        QStringList listTexts;
        // Separators have no text of their own and are written as "-", so their places in the menu
        // are compared too.
        for (QAction *pAction : pMenu->actions())
            listTexts << (pAction->isSeparator() ? QStringLiteral("-") : pAction->text());
        QCOMPARE(listTexts, QStringList({"&Edit Item", "&Show in Browser", "&Copy", "&Move-Cut", "-",
                                         "&List bar window", "-", "&Delete"}));
    }

    void dragCarriesTheFiles()
    {
        const QString strDir = Show(QStringLiteral("g"), {"a #1.html", "b.gif", "c.txt"});
        List()->SelectNames({"a #1.html", "b.gif"});
        // NoUpdate moves the current row to b.gif and leaves both rows selected. The current row
        // and the first selected row now differ, which the last check of this test needs.
        List()->selectionModel()->setCurrentIndex(List()->Model()->index(1, 0), QItemSelectionModel::NoUpdate);
        QScopedPointer<QMimeData> pMime(List()->CreateDragData());
        // The first name contains a blank and a "#". Built with fromLocalFile(), the "#" stays
        // part of the path and does not start a fragment.
        QCOMPARE(pMime->urls(),
                 (QList<QUrl>{QUrl::fromLocalFile(strDir + "/a #1.html"), QUrl::fromLocalFile(strDir + "/b.gif")}));
        QVERIFY(pMime->hasFormat(QLatin1String(CFileListCtrl::kListRowsMime)));
        // The current row is the one the drag starts from.
        QCOMPARE(ItemDrag::DraggedItem(pMime.data()), strDir + QStringLiteral("/b.gif"));
    }

    void filesDroppedInAreCopied()
    {
        const QString strDir = Show(QStringLiteral("in"), {"a.txt"});
        const QString strOther = m_fix.WriteFile(QStringLiteral("elsewhere/new file.txt"), "new");
        QMimeData mime;
        // The data carries just a file address, without the mark of a tree item, so the drop
        // counts as files from outside and is copied into the folder shown.
        mime.setUrls({QUrl::fromLocalFile(strOther)});
        QVERIFY(DropOnList(mime));
        QCOMPARE(m_fix.ReadFile(strDir + QStringLiteral("/new file.txt")), QByteArray("new"));
        QCOMPARE(Column(NameColumn), QStringList({"a.txt", "new file.txt"}));
    }

    void treeItemDroppedOnTheListOpens_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("opens");
        QTest::newRow("text file") << "notes.txt" << true;
        QTest::newRow("picture") << "logo.png" << false;
    }
    void treeItemDroppedOnTheListOpens()
    {
        QFETCH(QString, name);
        QFETCH(bool, opens);
        Show(QStringLiteral("l"), {"a.txt"});
        const QString strItem = m_fix.WriteFile(QStringLiteral("project/") + name, "x");
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(strItem)});
        // This format marks the data as an item of the program's own trees. With the same kind of
        // address as in the previous test, the list now opens the file instead of copying it.
        mime.setData(QLatin1String(ItemDrag::kTreeItem), "1");
        QVERIFY(DropOnList(mime));
        // Nothing is copied into the folder shown.
        QCOMPARE(Column(NameColumn), QStringList({"a.txt"}));
        if (opens)
            QTRY_COMPARE(ActivePath(), strItem);
        // For the picture there is no window to wait for, so the count has to be 0 as soon as the
        // drop returns.
        QCOMPARE(m_fix.Frame()->ChildFrames().size(), opens ? 1 : 0);
    }

    void followsARenamedFolder_data()
    {
        // clang-format off
        QTest::addColumn<QString>("renamed");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the folder shown") << "site/docs" << "site/pages" << "site/pages";
        // The shown folder is "site/docs" and just its parent is renamed, so the new path has to
        // keep the part below it and become "web/docs".
        QTest::newRow("a folder above it") << "site" << "web" << "web/docs";
        // clang-format on
    }
    void followsARenamedFolder()
    {
        QFETCH(QString, renamed);
        QFETCH(QString, newName);
        QFETCH(QString, shown);
        // The tree's selected path is set to the folder shown, so that the rename has to update
        // both of them.
        AppState()->SetSelectedTreePath(Show(QStringLiteral("site/docs"), {"a.html", "b.html"}));
        List()->SelectNames({"b.html"});
        // Every rename of the program's trees goes through this one operation.
        QVERIFY(CShellFileOps::ShellRenameFiles(nullptr, m_fix.Path(renamed), m_fix.Path(newName)));
        // Compared without waiting: the list must have followed by the time the rename returns,
        // with its selection kept.
        QCOMPARE(List()->Folder(), m_fix.Path(shown));
        QCOMPARE(List()->SelectedNames(), QStringList({"b.html"}));
        // The tree's folder went along: the focus does not bring the old name back.
        QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
        QApplication::sendEvent(List(), &focus);
        QCOMPARE(List()->Folder(), m_fix.Path(shown));
        // Opens the selected row through the new path. A path left over from before the rename
        // would name no file and could not give the document expected here.
        CCommandRouter::Instance().Execute(Cmd::ListEditItem);
        QTRY_COMPARE(ActivePath(), m_fix.Path(shown + QStringLiteral("/b.html")));
        QCOMPARE(m_fix.Messages(), QStringList());
    }

    void followsTheDisk()
    {
        const QString strDir = Show(QStringLiteral("w"), {"a.txt", "b.txt"});
        List()->SelectNames({"b.txt"});
        // The changes are made directly on disk without telling the list. It learns of them
        // through events, so the result is polled for and not compared at once.
        m_fix.WriteFile(QStringLiteral("w/0.txt"), "0");
        QFile::remove(strDir + QStringLiteral("/a.txt"));
        QTRY_COMPARE(Column(NameColumn), QStringList({"0.txt", "b.txt"}));
        QCOMPARE(List()->SelectedNames(), QStringList({"b.txt"}));
        // The folder itself goes: the list empties.
        QVERIFY(QDir(strDir).removeRecursively());
        QTRY_COMPARE(List()->Model()->rowCount(), 0);
    }
};

TARNBECK_GUI_TEST_MAIN(TestListBar)
#include "tst_listbar.moc"
