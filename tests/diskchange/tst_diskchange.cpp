// Another program changes a file open in the editor. When the user comes back to the window, an
// unmodified page is read again (one undoable edit, byte for byte); a modified one asks "Reload" or
// "Keep mine"; a file gone asks whether to keep the text. Saving over a file changed since it was
// read asks first, and a link put in the file's place is never written through.
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "base/CommandIds.h"
#include "frame/CommandRouter.h"
#include "frame/Document.h"
#include "frame/MDIChildWnd.h"
#include "app/MainFrame.h"
#include "editor/ui/EditorView.h"
#include "editor/ui/TarnbeckView.h"
#include "projects/ui/ProjectBar.h"
#include "projects/ui/ProjectCommands.h"
#include "projects/ui/ProjectDoc.h"
#include "projects/ui/ProjectTreeCtrl.h"
#include "tests/support/TreeItems.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace {
const QByteArray kOld = "one\ntwo\nthree\nfour\nfive\nsix\n";

QByteArray AllByteValues()
{
    QByteArray data = "1\n2\n3\n4\n";
    for (int i = 0; i < 256; ++i)
        data.append(char(i));
    return data;
}

// The other program: writes the file in place (same inode), and can put the old time stamps back.
void Rewrite(const QString &strPath, const QByteArray &data, bool bKeepTime = false)
{
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(strPath).constData(), &st), 0);
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(data), data.size());
    file.close();
    if (bKeepTime) {
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(strPath).constData(), times, 0), 0);
    }
}

// The other program adds to the end of the file.
void Append(const QString &strPath, const QByteArray &data)
{
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
    QCOMPARE(file.write(data), data.size());
}

// The same page with one letter changed: same size.
QByteArray OneLetterChanged()
{
    QByteArray data = kOld;
    data[0] = 'O';
    return data;
}
} // namespace

class TestDiskChange : public QObject
{
    Q_OBJECT
private:
    CProgramFixture m_fix{CProgramOptions().DefaultAnswer(CPromptRecorder::AnswerCancel)};
    QString m_strPath;
    CMDIChildWnd *m_pChild = nullptr;

    CTarnbeckView *View() const { return CProgramFixture::HtmlView(m_pChild); }
    CDocument *Doc() const { return m_pChild->GetActiveDocument(); }
    void OpenPage(const QByteArray &data)
    {
        m_pChild = m_fix.OpenWindow(QStringLiteral("page.html"), data);
        QVERIFY(m_pChild && View());
        m_strPath = m_fix.Path(QStringLiteral("page.html"));
    }
    // The user goes to another program and comes back to the main window.
    void ComeBack()
    {
        {
            QWidget other;
            other.setWindowTitle(QStringLiteral("another program"));
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }
        m_fix.Frame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_fix.Frame()));
        QCoreApplication::processEvents();
    }
    // The user comes back and answers the question about the file with the button; the question
    // names the file, and its Yes and No buttons carry the texts given.
    void ComeBackAnswering(QMessageBox::StandardButton nButton, const QString &strQuestion, const QString &strButtons)
    {
        QString strText;
        QString strShownButtons;
        m_fix.Prompts().QueueDialog([&](QDialog *pDialog) {
            auto *pBox = qobject_cast<QMessageBox *>(pDialog);
            if (!pBox)
                return int(QDialog::Rejected);
            strText = pBox->text();
            strShownButtons =
                pBox->button(QMessageBox::Yes)->text() + QLatin1Char('/') + pBox->button(QMessageBox::No)->text();
            return int(nButton);
        });
        ComeBack();
        // The file is dealt with once the other program has left it alone for a moment.
        QTRY_COMPARE(strText, QDir::toNativeSeparators(m_strPath) + QStringLiteral("\n\n") + strQuestion);
        QCOMPARE(strShownButtons, strButtons);
    }
    static CProjectTreeCtrl *Tree() { return CProjectBar::Get()->ProjectTree(); }
    static QTreeWidgetItem *TreeItem(const QString &strPath) { return TreeItems::ItemAt(Tree()->RootItem(), strPath); }
    // Renames the item in the project tree as the user does: Rename, the new label, Enter.
    static void RenameInTree(const QString &strPath, const QString &strLabel)
    {
        Tree()->setCurrentItem(TreeItem(strPath));
        Tree()->m_hSelItem = TreeItem(strPath);
        QVERIFY(Tree()->m_hSelItem);
        CCommandRouter::Instance().Execute(Cmd::TreeRename);
        auto *pEdit = Tree()->findChild<QLineEdit *>();
        QVERIFY(pEdit);
        pEdit->setText(strLabel);
        QTest::keyClick(pEdit, Qt::Key_Return);
        QTRY_VERIFY(!Tree()->IsEditingLabel());
    }
    int CaretLine() const
    {
        int nLine = 0;
        int nIndex = 0;
        View()->getCursorPosition(&nLine, &nIndex);
        return nLine;
    }

private Q_SLOTS:
    void init() { m_fix.Begin(); }
    void cleanup() { m_fix.End(); }

    void unmodifiedPageReloads_data()
    {
        QTest::addColumn<QByteArray>("newBytes");
        QTest::addColumn<bool>("bKeepTime");
        QTest::newRow("all byte values") << AllByteValues() << false;
        QTest::newRow("CR only") << QByteArray("1\r2\r3\r4\r5\r") << false;
        QTest::newRow("NUL run, no final line end") << QByteArray("1\n2\n3\n\0\0\0\0x", 11) << false;
        QTest::newRow("same size, time stamp put back") << OneLetterChanged() << true;
    }
    void unmodifiedPageReloads()
    {
        QFETCH(QByteArray, newBytes);
        QFETCH(bool, bKeepTime);
        OpenPage(kOld);
        View()->setCursorPosition(3, 1);
        Rewrite(m_strPath, newBytes, bKeepTime);
        ComeBack();
        QTRY_COMPARE(View()->GetBytes(), newBytes);
        QVERIFY(!Doc()->IsModified());
        QCOMPARE(CaretLine(), 3);
        QVERIFY(m_fix.Prompts().m_listRequests.isEmpty());
        // One undoable edit: undo gives the text as it was, which the file no longer holds.
        View()->undo();
        QCOMPARE(View()->GetBytes(), kOld);
        QVERIFY(Doc()->IsModified());
        // The change was dealt with: coming back again asks nothing and reads nothing.
        ComeBack();
        QCOMPARE(View()->GetBytes(), kOld);
        QVERIFY(m_fix.Prompts().m_listRequests.isEmpty());
    }

    // A long page read again is shown where the user was: same first line on the screen, same caret line.
    void reloadKeepsPlace()
    {
        QByteArray old;
        for (int i = 0; i < 300; ++i)
            old += "line " + QByteArray::number(i) + '\n';
        OpenPage(old);
        View()->setCursorPosition(120, 2);
        View()->setFirstVisibleLine(100);
        QByteArray theirs = old;
        theirs.replace("line 5\n", "line five\n");
        Rewrite(m_strPath, theirs);
        ComeBack();
        QTRY_COMPARE(View()->GetBytes(), theirs);
        QCOMPARE(CaretLine(), 120);
        QCOMPARE(View()->firstVisibleLine(), 100);
    }

    // The status bar says that the page was read again, for a few seconds.
    void reloadIsToldForAWhile()
    {
        OpenPage(kOld);
        Rewrite(m_strPath, "theirs\n");
        ComeBack();
        const QString strNotice = QDir::toNativeSeparators(m_strPath) +
                                  QStringLiteral(" was changed by another program and has been reloaded.");
        QTRY_COMPARE(m_fix.Frame()->StatusText(), strNotice);
        QTRY_COMPARE_WITH_TIMEOUT(m_fix.Frame()->StatusText(), QString(), 10000);
    }

    // Another program writes the file in two steps while the page is modified. Nothing is asked
    // and nothing read while the file is half written; the finished file is asked about once, and
    // Reload reads it whole (one undoable edit back to the user's text).
    void halfWrittenFileIsAskedAboutOnceWhenWhole_data()
    {
        QTest::addColumn<bool>("bReload");
        QTest::newRow("Reload") << true;
        QTest::newRow("Keep mine") << false;
    }
    void halfWrittenFileIsAskedAboutOnceWhenWhole()
    {
        QFETCH(bool, bReload);
        OpenPage(kOld);
        View()->ReplaceSel("mine ");
        const QByteArray mine = View()->GetBytes();
        QByteArray onDiskWhenAsked;
        m_fix.Prompts().QueueDialog([&](QDialog *) {
            onDiskWhenAsked = CProgramFixture::ReadFile(m_strPath);
            return int(bReload ? QMessageBox::Yes : QMessageBox::No);
        });
        const QByteArray theirs = "their first half\ntheir second half\n";
        Rewrite(m_strPath, theirs.left(17));
        // The user comes back just then.
        Doc()->CheckFileOnDisk();
        Append(m_strPath, theirs.mid(17));
        QTRY_COMPARE(m_fix.Prompts().m_listRequests.size(), 1);
        QCOMPARE(onDiskWhenAsked, theirs);
        QTRY_COMPARE(View()->GetBytes(), bReload ? theirs : mine);
        ComeBack();
        QCOMPARE(m_fix.Prompts().m_listRequests.size(), 1);
        QCOMPARE(Doc()->IsModified(), !bReload);
        if (bReload) {
            View()->undo();
            QCOMPARE(View()->GetBytes(), mine);
        }
    }

    // Another program writes the file while its window is active: the watch on the file has it read
    // again, also after a new file was renamed over the name (which ends a watch on the old one).
    void writeWhileActiveReloads()
    {
        OpenPage(kOld);
        QCoreApplication::processEvents();
        Rewrite(m_strPath, "first\n");
        QTRY_COMPARE(View()->GetBytes(), QByteArray("first\n"));
        const QString strTemp = m_fix.WriteFile(QStringLiteral("page.tmp"), "second\n");
        QCOMPARE(::rename(QFile::encodeName(strTemp).constData(), QFile::encodeName(m_strPath).constData()), 0);
        QTRY_COMPARE(View()->GetBytes(), QByteArray("second\n"));
        Rewrite(m_strPath, "third\n");
        QTRY_COMPARE(View()->GetBytes(), QByteArray("third\n"));
        QVERIFY(!Doc()->IsModified());
        QVERIFY(m_fix.Prompts().m_listRequests.isEmpty());
    }

    void modifiedPageAsks_data()
    {
        QTest::addColumn<bool>("bReload");
        QTest::newRow("Reload") << true;
        QTest::newRow("Keep mine") << false;
    }
    void modifiedPageAsks()
    {
        QFETCH(bool, bReload);
        OpenPage(kOld);
        View()->ReplaceSel("mine ");
        const QByteArray mine = View()->GetBytes();
        QVERIFY(Doc()->IsModified());
        const QByteArray theirs = "theirs\r\n";
        Rewrite(m_strPath, theirs);
        ComeBackAnswering(bReload ? QMessageBox::Yes : QMessageBox::No,
                          QStringLiteral("This file was changed by another program. Reload it and lose your changes "
                                         "in Tarnbeck?"),
                          QStringLiteral("Reload/Keep mine"));
        QCOMPARE(View()->GetBytes(), bReload ? theirs : mine);
        QCOMPARE(Doc()->IsModified(), !bReload);
        // One question per change: switching windows again asks nothing more.
        ComeBack();
        m_fix.Frame()->MDIActivate(m_fix.OpenWindow(QStringLiteral("other.html"), "x"));
        m_fix.Frame()->MDIActivate(m_pChild);
        QCoreApplication::processEvents();
        QCOMPARE(m_fix.Prompts().m_listRequests.size(), 1);
        if (bReload) {
            View()->undo();
            QCOMPARE(View()->GetBytes(), mine);
            return;
        }
        // The user kept their text knowing of the change: saving it asks no more.
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::FileSave));
        QCOMPARE(m_fix.Prompts().m_listRequests.size(), 1);
        QCOMPARE(CProgramFixture::ReadFile(m_strPath), mine);
    }

    void fileGoneAsks_data()
    {
        QTest::addColumn<bool>("bFolder");
        QTest::addColumn<bool>("bKeep");
        QTest::newRow("deleted, kept") << false << true;
        QTest::newRow("deleted, closed") << false << false;
        QTest::newRow("replaced by a folder, kept") << true << true;
    }
    void fileGoneAsks()
    {
        QFETCH(bool, bFolder);
        QFETCH(bool, bKeep);
        OpenPage(kOld);
        QVERIFY(QFile::remove(m_strPath));
        if (bFolder)
            QVERIFY(QDir().mkdir(m_strPath));
        ComeBackAnswering(bKeep ? QMessageBox::Yes : QMessageBox::No,
                          QStringLiteral("This file was deleted or moved by another program. Keep it in the editor?"),
                          QStringLiteral("Keep/Close"));
        if (!bKeep) {
            QTRY_VERIFY(m_fix.Frame()->ChildFrames().isEmpty());
            return;
        }
        QCOMPARE(View()->GetBytes(), kOld);
        QVERIFY(Doc()->IsModified());
        // Still modified after an edit undone: closing it asks to save it somewhere.
        View()->ReplaceSel("x");
        View()->undo();
        QVERIFY(Doc()->IsModified());
        ComeBack();
        QCOMPARE(m_fix.Prompts().m_listRequests.size(), 1);
    }

    void saveOverChangedFileAsks_data()
    {
        QTest::addColumn<QByteArray>("theirs");
        QTest::addColumn<bool>("bKeepTime");
        QTest::addColumn<bool>("bOverwrite");
        QTest::newRow("new content, No") << QByteArray("theirs\n") << false << false;
        QTest::newRow("new content, Yes") << QByteArray("theirs\n") << false << true;
        QTest::newRow("same size, time stamp put back, No") << OneLetterChanged() << true << false;
    }
    void saveOverChangedFileAsks()
    {
        QFETCH(QByteArray, theirs);
        QFETCH(bool, bKeepTime);
        QFETCH(bool, bOverwrite);
        OpenPage(kOld);
        View()->ReplaceSel("mine ");
        Rewrite(m_strPath, theirs, bKeepTime);
        m_fix.Prompts().QueueButton(bOverwrite ? QMessageBox::Yes : QMessageBox::No);
        QCOMPARE(CCommandRouter::Instance().Execute(Cmd::FileSave), true);
        QCOMPARE(m_fix.Messages(), QStringList{QDir::toNativeSeparators(m_strPath) +
                                               QStringLiteral("\n\nThe file was changed by another program since "
                                                              "it was opened. Overwrite it?")});
        QCOMPARE(CProgramFixture::ReadFile(m_strPath), bOverwrite ? View()->GetBytes() : theirs);
        QCOMPARE(Doc()->IsModified(), !bOverwrite);
    }

    // The page gets another name (renamed or moved in the project tree, its folder renamed, saved
    // under another name); then another program changes the file under the new name. Saving asks
    // before it overwrites that change, as it does under the name the page was opened with.
    void pathChangeKeepsTheFileWatched_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("newName");
        QTest::newRow("renamed in the tree") << "rename"
                                             << "site/renamed.html";
        QTest::newRow("moved in the tree") << "move"
                                           << "site/Docs/page.html";
        QTest::newRow("its folder renamed") << "folder"
                                            << "site/Pages/page.html";
        QTest::newRow("saved under another name") << "save as"
                                                  << "site/copy.html";
    }
    void pathChangeKeepsTheFileWatched()
    {
        QFETCH(QString, how);
        QFETCH(QString, newName);
        const QString strProject = m_fix.WriteFile(QStringLiteral("site/Site.qvp"), "Site\r\n");
        m_fix.WriteFile(QStringLiteral("site/Docs/Index.txt"), "index");
        const QString strPage =
            how == QLatin1String("folder") ? QStringLiteral("site/Docs/page.html") : QStringLiteral("site/page.html");
        ProjectCommands::OpenProject(strProject);
        m_pChild = m_fix.OpenWindow(strPage, kOld);
        QVERIFY(m_pChild && View());
        if (how == QLatin1String("rename"))
            RenameInTree(QStringLiteral("page.html"), QStringLiteral("renamed.html"));
        else if (how == QLatin1String("move"))
            Tree()->OnDropItem(TreeItem(QStringLiteral("page.html")), TreeItem(QStringLiteral("Docs")));
        else if (how == QLatin1String("folder"))
            RenameInTree(QStringLiteral("Docs"), QStringLiteral("Pages"));
        else
            QVERIFY(Doc()->DoSave(m_fix.Path(newName)));
        m_strPath = m_fix.Path(newName);
        QCOMPARE(Doc()->GetPathName(), m_strPath);
        QCOMPARE(CProgramFixture::ReadFile(m_strPath), kOld);
        m_fix.Prompts().m_listRequests.clear();

        View()->ReplaceSel("mine ");
        const QByteArray theirs = "theirs\n";
        Rewrite(m_strPath, theirs);
        m_fix.Prompts().QueueButton(QMessageBox::No);
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::FileSave));
        QCOMPARE(m_fix.Messages(), QStringList{QDir::toNativeSeparators(m_strPath) +
                                               QStringLiteral("\n\nThe file was changed by another program since "
                                                              "it was opened. Overwrite it?")});
        QCOMPARE(CProgramFixture::ReadFile(m_strPath), theirs);
        QVERIFY(Doc()->IsModified());
    }

    // The project document is an editor document too: Save Project over a project file another
    // program changed asks first, and No leaves that program's bytes.
    void projectSaveAsks()
    {
        const QString strProject = m_fix.WriteFile(QStringLiteral("site/Site.qvp"), "Site\r\n");
        ProjectCommands::OpenProject(strProject);
        CProjectDoc *pProject = ProjectCommands::FirstProjectDoc();
        QVERIFY(pProject && pProject->GetView());
        pProject->GetView()->ReplaceSel("x");
        Rewrite(strProject, "Site\r\nchanged\r\n");
        m_fix.Prompts().QueueButton(QMessageBox::No);
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::ProjectSave));
        QCOMPARE(m_fix.Messages(), QStringList{QDir::toNativeSeparators(strProject) +
                                               QStringLiteral("\n\nThe file was changed by another program since "
                                                              "it was opened. Overwrite it?")});
        QCOMPARE(CProgramFixture::ReadFile(strProject), QByteArray("Site\r\nchanged\r\n"));
        QVERIFY(pProject->IsModified());
    }

    // A link to another file put in the page's place: the save asks, and even when told to go on
    // it replaces the link with the page and leaves the other file as it was. An unmodified page
    // shows what the link leads to, and its next save replaces the link as well.
    void linkSwappedInIsNotWrittenThrough_data()
    {
        QTest::addColumn<bool>("bReadAgain");
        QTest::addColumn<bool>("bOverwrite");
        QTest::newRow("asked at save, No") << false << false;
        QTest::newRow("asked at save, Yes") << false << true;
        QTest::newRow("read again, then saved") << true << true;
    }
    void linkSwappedInIsNotWrittenThrough()
    {
        QFETCH(bool, bReadAgain);
        QFETCH(bool, bOverwrite);
        const QByteArray victim = "victim\n";
        const QString strVictim = m_fix.WriteFile(QStringLiteral("victim.txt"), victim);
        OpenPage(kOld);
        if (!bReadAgain)
            View()->ReplaceSel("mine ");
        QVERIFY(QFile::remove(m_strPath));
        QVERIFY(QFile::link(strVictim, m_strPath));
        if (bReadAgain) {
            ComeBack();
            QTRY_COMPARE(View()->GetBytes(), victim);
            View()->ReplaceSel("mine ");
        } else {
            m_fix.Prompts().QueueButton(bOverwrite ? QMessageBox::Yes : QMessageBox::No);
        }
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::FileSave));
        QCOMPARE(m_fix.Messages().size(), bReadAgain ? 0 : 1);
        QCOMPARE(CProgramFixture::ReadFile(strVictim), victim);
        QCOMPARE(QFileInfo(m_strPath).isSymLink(), !bOverwrite);
        if (bOverwrite)
            QCOMPARE(CProgramFixture::ReadFile(m_strPath), View()->GetBytes());
    }
};

TARNBECK_GUI_TEST_MAIN(TestDiskChange)
#include "tst_diskchange.moc"
