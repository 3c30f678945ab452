// Find in Files through the whole program: the search of a folder, a result opened in its editor,
// a replace in two files, one open and modified, one closed; a new search or Stop ending the one
// that runs; Find in This Folder on the Desktop tree; the open documents, with a file or without;
// the dialog's recent entries.
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "app/MainFrame.h"
#include "base/CommandIds.h"
#include "editor/ui/EditorView.h"
#include "frame/CommandRouter.h"
#include "frame/Document.h"
#include "frame/MDIChildWnd.h"
#include "frame/MDIFrameWnd.h"
#include "panes/ui/DesktopTreeCtrl.h"
#include "search/ui/FindInFilesDlg.h"
#include "search/ui/ReplacePreviewDlg.h"
#include "search/ui/SearchResultsPane.h"
#include "tests/support/TreeItems.h"

#include <QCheckBox>
#include <QLabel>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

// Each test drives the running program through the fixture, started and ended around every test.
// Dialogs are answered by functions queued beforehand: the test queues one for each dialog it
// expects, in the order they appear, then executes the command that opens the first. Searches run
// on after the command returns, so the tests wait until the pane is idle, a message has come or a
// dialog was seen before they look at rows, files or editors. Some tests skip the dialog and start
// the search on the results pane directly.
class TestFindInFiles : public QObject
{
    Q_OBJECT
private:
    CProgramFixture m_fix;

    // The dialog is filled in and closed with Find or Replace...
    void QueueSearch(const QString &strFind, const QString &strReplace, bool bReplace)
    {
        // The answer runs after this method has returned, so it holds copies of the folder and the
        // strings.
        const QString strFolder = m_fix.Dir();
        m_fix.Prompts().QueueDialog([=](QDialog *pDialog) {
            auto *pDlg = qobject_cast<CFindInFilesDlg *>(pDialog);
            // Another dialog than the expected one is turned away instead of being left open, and
            // the test then fails on the result it misses.
            if (!pDlg)
                return int(QDialog::Rejected);
            pDlg->m_pFind->setEditText(strFind);
            pDlg->m_pReplace->setEditText(strReplace);
            pDlg->m_pIn->setEditText(strFolder);
            // Without a name pattern every file is searched, logo.png included, which the count of
            // binary files needs.
            pDlg->m_pFiles->setEditText(QString());
            // The fixture's settings file, which takes the dialog's entries, lies in the folder too.
            pDlg->m_pSkipped->setText(CSearchOptions::DefaultSkipped() + QStringLiteral("; config"));
            (bReplace ? pDlg->m_pReplaceButton : pDlg->m_pFindButton)->click();
            // The button has closed the dialog by now, and its own result is handed on as the
            // answer.
            return pDlg->result();
        });
    }
    void WriteSite()
    {
        // Searching for "old" finds two matches in a.html and one in b.html, none in c.css, and
        // logo.png is counted as binary for its NUL byte. The counts expected in the tests below
        // rest on this.
        m_fix.WriteFile(QStringLiteral("a.html"), "<p>old one</p>\n<p>old two</p>\n");
        m_fix.WriteFile(QStringLiteral("b.html"), "old three\n");
        m_fix.WriteFile(QStringLiteral("c.css"), "p { color: red; }\n");
        m_fix.WriteFile(QStringLiteral("logo.png"), QByteArray("old\0\x01\x02", 6));
    }
    static CEditorView *ActiveEditor(CMainFrame *pFrame)
    {
        return pFrame ? dynamic_cast<CEditorView *>(pFrame->GetActiveView()) : nullptr;
    }
    // For searches started on the pane itself. No dialog takes part, so the settings file is not
    // added to the skipped names as in QueueSearch.
    static CSearchOptions Options(const QString &strFind)
    {
        CSearchOptions options;
        options.m_strFind = strFind;
        options.m_strSkipped = CSearchOptions::DefaultSkipped();
        return options;
    }
    // The labels of the pane's file rows.
    static QStringList FileRows(CSearchResultsPane *pPane)
    {
        QStringList list;
        for (int i = 0; i < pPane->Tree()->topLevelItemCount(); ++i)
            list << pPane->Tree()->topLevelItem(i)->text(0);
        return list;
    }

private Q_SLOTS:
    void init() { m_fix.Begin(); }
    void cleanup() { m_fix.End(); }

    void resultOpensWithTheMatchSelected()
    {
        WriteSite();
        QueueSearch(QStringLiteral("old"), QString(), false);
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::FindInFiles));
        CSearchResultsPane *pPane = CSearchResultsPane::Get();
        QVERIFY(pPane);
        QTRY_VERIFY(!pPane->IsRunning());
        // One row for each file with a match: a.html and b.html.
        QCOMPARE(pPane->Tree()->topLevelItemCount(), 2);
        QVERIFY2(pPane->StatusText().startsWith(QStringLiteral("3 matches in 2 files")),
                 qPrintable(pPane->StatusText()));
        QVERIFY(pPane->StatusText().contains(QStringLiteral("1 binary skipped")));
        // F8 opens the first result, then the next one.
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::NextResult));
        CEditorView *pView = ActiveEditor(m_fix.Frame());
        QVERIFY(pView);
        QCOMPARE(pView->selectedText(), QStringLiteral("old"));
        // Which of the two files comes first is not fixed, so the first path is kept for the check
        // of the second result.
        const QString strFirst = pView->GetDocument()->GetPathName();
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::NextResult));
        pView = ActiveEditor(m_fix.Frame());
        QCOMPARE(pView->selectedText(), QStringLiteral("old"));
        int nLine = 0, nIndex = 0;
        pView->getCursorPosition(&nLine, &nIndex);
        QVERIFY(pView->GetDocument()->GetPathName() != strFirst || nLine == 1);
    }

    void replaceInAnOpenAndAClosedFile()
    {
        WriteSite();
        CDocument *pOpen = m_fix.Open(QStringLiteral("b.html"), "old three\n");
        QVERIFY(pOpen);
        auto *pView = dynamic_cast<CEditorView *>(pOpen->GetFirstView());
        QVERIFY(pView);
        // The typed text goes in at the very start, ahead of the match. The editor then differs
        // from the disk, and the match stands two characters further on than in the file.
        pView->SendScintilla(QsciScintilla::SCI_GOTOPOS, 0L);
        pView->InsertTyped("x ");
        QVERIFY(pOpen->IsModified());
        QueueSearch(QStringLiteral("old"), QStringLiteral("new"), true);
        // Queued second, for the preview that follows once the search has ended.
        m_fix.Prompts().QueueDialog([](QDialog *pDialog) {
            auto *pDlg = qobject_cast<CReplacePreviewDlg *>(pDialog);
            if (!pDlg)
                return int(QDialog::Rejected);
            // The second match of a.html stays.
            QTreeWidgetItem *pFile = pDlg->m_pTree->findItems(QStringLiteral("a.html"), Qt::MatchEndsWith).value(0);
            if (!pFile || pFile->childCount() != 2)
                return int(QDialog::Rejected);
            pFile->child(1)->setCheckState(0, Qt::Unchecked);
            return int(QDialog::Accepted);
        });
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::FindInFiles));
        // The search and the preview come after the command has returned, so the summary has to be
        // waited for.
        QTRY_COMPARE(m_fix.Messages().size(), 1);
        const QString strSummary = m_fix.Messages().first();
        // One of the two matches in a.html and the one in b.html.
        QVERIFY2(strSummary.startsWith(QStringLiteral("Replaced 2 matches in 2 files.")), qPrintable(strSummary));
        // The closed file on disk, the open one in its editor only, left modified.
        QCOMPARE(CProgramFixture::ReadFile(m_fix.Path(QStringLiteral("a.html"))),
                 QByteArray("<p>new one</p>\n<p>old two</p>\n"));
        QCOMPARE(CProgramFixture::ReadFile(m_fix.Path(QStringLiteral("b.html"))), QByteArray("old three\n"));
        QCOMPARE(pView->GetBytes(), QByteArray("x new three\n"));
        QVERIFY(pOpen->IsModified());
        // Undo takes the replacement back, in one step.
        pView->undo();
        // The "x " typed before stays: undo takes back the replacement and not the typing with it.
        QCOMPARE(pView->GetBytes(), QByteArray("x old three\n"));
        m_fix.CloseAll();
    }

    void fileChangedSinceTheSearchIsSkipped()
    {
        WriteSite();
        QueueSearch(QStringLiteral("old"), QStringLiteral("new"), true);
        m_fix.Prompts().QueueDialog([this](QDialog *) {
            // Another program writes the page while the preview is shown.
            m_fix.WriteFile(QStringLiteral("b.html"), "old three, changed\n");
            return int(QDialog::Accepted);
        });
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::FindInFiles));
        QTRY_COMPARE(m_fix.Messages().size(), 1);
        const QString strSummary = m_fix.Messages().first();
        QVERIFY2(strSummary.contains(QStringLiteral("Changed since the search, left as they are:\n") +
                                     m_fix.Path(QStringLiteral("b.html"))),
                 qPrintable(strSummary));
        QCOMPARE(CProgramFixture::ReadFile(m_fix.Path(QStringLiteral("b.html"))), QByteArray("old three, changed\n"));
        // One file left out does not hold back the others: both matches of a.html are replaced.
        QCOMPARE(CProgramFixture::ReadFile(m_fix.Path(QStringLiteral("a.html"))),
                 QByteArray("<p>new one</p>\n<p>new two</p>\n"));
    }

    void newSearchOrStopEndsTheOldOne_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::newRow("a new search") << false;
        QTest::newRow("Stop") << true;
    }
    void newSearchOrStopEndsTheOldOne()
    {
        QFETCH(bool, stop);
        WriteSite();
        // Enough files that the first search is still running when it is stopped or followed by
        // the next one.
        for (int i = 0; i < 3000; ++i)
            m_fix.WriteFile(QStringLiteral("many/f%1.txt").arg(i), "old\n");
        CSearchResultsPane *pPane = CSearchResultsPane::Show();
        QVERIFY(pPane);
        // "many" is the only folder searched here, and each of its files has one match, so a
        // search run to its end would give 3000 rows.
        QVERIFY(pPane->Start(Options(QStringLiteral("old")), {m_fix.Path(QStringLiteral("many"))}, {},
                             QStringLiteral("many"), false));
        if (stop) {
            // The button is looked up by its object name, which is the command number written as
            // text.
            pPane->findChild<QPushButton *>(QString::number(CSearchResultsPane::IdStop))->click();
            // Checked without waiting: the pane must be idle as soon as the click returns, even if
            // worker threads are still winding down.
            QVERIFY(!pPane->IsRunning());
            QVERIFY2(pPane->StatusText().startsWith(QStringLiteral("Stopped. ")), qPrintable(pPane->StatusText()));
        }
        // The newest search shows its own rows alone.
        QVERIFY(pPane->Start(Options(QStringLiteral("three")), {m_fix.Dir()}, {}, m_fix.Dir(), false));
        QCOMPARE(pPane->RunCount(), 2);
        QTRY_VERIFY(!pPane->IsRunning());
        QCOMPARE(FileRows(pPane), QStringList{m_fix.Path(QStringLiteral("b.html")) + QStringLiteral(" (1)")});
        // The old search took nothing in after it was ended, while the new one ran and afterwards.
        pPane->ShowRun(1);
        const int nOldRows = pPane->Tree()->topLevelItemCount();
        QVERIFY2(pPane->StatusText().startsWith(QStringLiteral("Stopped. ")), qPrintable(pPane->StatusText()));
        QVERIFY(pPane->Start(Options(QStringLiteral("one")), {m_fix.Dir()}, {}, m_fix.Dir(), false));
        QTRY_VERIFY(!pPane->IsRunning());
        pPane->ShowRun(2);
        // The same number of rows after another whole search shows that no late result was added
        // to the ended run.
        QCOMPARE(pPane->Tree()->topLevelItemCount(), nOldRows);
        // Fewer rows than files proves that the search was really cut short; otherwise the checks
        // above would say nothing.
        QVERIFY(nOldRows < 3000);
    }

    void searchStopsAtTheLimitOfMatches()
    {
        // One match on each line and five more than the limit, so 20,005 matches for a limit of
        // 20,000.
        m_fix.WriteFile(QStringLiteral("big.txt"), QByteArray("x\n").repeated(CFileSearch::kMatchLimit + 5));
        CSearchResultsPane *pPane = CSearchResultsPane::Show();
        QVERIFY(pPane);
        QVERIFY(pPane->Start(Options(QStringLiteral("x")), {m_fix.Dir()}, {}, m_fix.Dir(), false));
        QTRY_VERIFY(!pPane->IsRunning());
        const QString strLimit = QStringLiteral("The search stopped at 20,000 matches.");
        QVERIFY2(pPane->StatusText().startsWith(strLimit + QStringLiteral(" 20,000 matches in 1 file")),
                 qPrintable(pPane->StatusText()));
        // The file's row, then a row that only carries the notice about the limit.
        QCOMPARE(pPane->Tree()->topLevelItemCount(), 2);
        QCOMPARE(pPane->Tree()->topLevelItem(0)->childCount(), int(CFileSearch::kMatchLimit));
        QCOMPARE(pPane->Tree()->topLevelItem(1)->text(0), strLimit);
        // Shown again from the list of searches, the run still says so.
        pPane->ShowRun(0);
        QCOMPARE(pPane->Tree()->topLevelItem(1)->text(0), strLimit);
    }

    void replacePreviewSaysTheSearchStopped()
    {
        m_fix.WriteFile(QStringLiteral("big.txt"), QByteArray("x\n").repeated(CFileSearch::kMatchLimit + 5));
        QueueSearch(QStringLiteral("x"), QStringLiteral("y"), true);
        // Filled by the answer below, which holds a reference to it. It stays empty if another
        // dialog appears, and the wait then fails.
        QString strIntro;
        m_fix.Prompts().QueueDialog([&strIntro](QDialog *pDialog) {
            if (auto *pDlg = qobject_cast<CReplacePreviewDlg *>(pDialog))
                strIntro = pDlg->m_pIntro->text();
            // The text is all that is wanted, so the preview is refused and big.txt is not
            // rewritten.
            return int(QDialog::Rejected);
        });
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::FindInFiles));
        QTRY_VERIFY(!strIntro.isEmpty());
        QVERIFY2(strIntro.contains(QStringLiteral("The search stopped at 20,000 matches. The matches after them are "
                                                  "left as they are.")),
                 qPrintable(strIntro));
    }

    void desktopTreeFindsInTheFolder()
    {
        auto *pTree = m_fix.Frame()->findChild<CDesktopTreeCtrl *>();
        QVERIFY(pTree);
        // The tree has to be on screen for the item to have a rectangle that can be clicked.
        pTree->window()->show();
        QTreeWidgetItem *pHome = pTree->findItems(QStringLiteral("Home"), Qt::MatchExactly).value(0);
        QVERIFY(pHome);
        QString strIn;
        // Queued before the menu is used, because choosing the entry opens the dialog. Refusing it
        // keeps a search of the whole home folder from starting.
        m_fix.Prompts().QueueDialog([&strIn](QDialog *pDialog) {
            if (auto *pDlg = qobject_cast<CFindInFilesDlg *>(pDialog))
                strIn = pDlg->m_pIn->currentText();
            return int(QDialog::Rejected);
        });
        const QRect rc = pTree->visualItemRect(pHome);
        // The point lies one row height and 4 pixels in from the item's left edge, halfway down
        // the row: with a left edge of 20 and a height of 18, x is 42. The entry is named with its
        // "&", as the menu stores it.
        const QStringList listMenu = TreeItems::ContextMenuAt(
            pTree, QPoint(rc.left() + rc.height() + 4, rc.center().y()), QStringLiteral("Find in This F&older"));
        QVERIFY2(listMenu.contains(QStringLiteral("Find in This F&older")), qPrintable(listMenu.join(", ")));
        // The dialog shows the folder with the separators of the platform, so the home path is
        // converted before comparing.
        QTRY_COMPARE(strIn, QDir::toNativeSeparators(QDir::homePath()));
    }

    void openDocumentsWithAndWithoutAFile()
    {
        WriteSite();
        CDocument *pSaved = m_fix.Open(QStringLiteral("b.html"), "old three\n");
        QVERIFY(pSaved);
        CDocument *pUntitled = m_fix.NewEmptyPage();
        QVERIFY(pUntitled);
        auto *pView = dynamic_cast<CEditorView *>(pUntitled->GetFirstView());
        QVERIFY(pView);
        // This text exists in the editor alone, so a match in it can only come from the open
        // document.
        pView->InsertTyped("an old draft");
        // The first document becomes the active one again.
        m_fix.Frame()->MDIActivate(CProgramFixture::FrameOf(pSaved));
        QTRY_COMPARE(m_fix.Frame()->MDIGetActive(), CProgramFixture::FrameOf(pSaved));
        m_fix.Prompts().QueueDialog([](QDialog *pDialog) {
            auto *pDlg = qobject_cast<CFindInFilesDlg *>(pDialog);
            if (!pDlg)
                return int(QDialog::Rejected);
            pDlg->m_pFind->setEditText(QStringLiteral("old"));
            // The entry for the open documents stands in place of a folder. a.html also contains
            // "old" but is not open, so it must not appear among the rows.
            pDlg->m_pIn->setEditText(CFindInFilesDlg::OpenDocumentsEntry());
            pDlg->m_pFindButton->click();
            return pDlg->result();
        });
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::FindInFiles));
        CSearchResultsPane *pPane = CSearchResultsPane::Get();
        QVERIFY(pPane);
        QTRY_VERIFY(!pPane->IsRunning());
        QStringList listRows = FileRows(pPane);
        // The order of the two rows is not fixed. The document without a file is listed under its
        // title where the other has its path.
        listRows.sort();
        QCOMPARE(listRows, QStringList({m_fix.Path(QStringLiteral("b.html")) + QStringLiteral(" (1)"),
                                        pUntitled->GetTitle() + QStringLiteral(" (1)")}));
        // The untitled document's result brings its window to the front with the match selected.
        QTreeWidgetItem *pFile =
            pPane->Tree()->findItems(pUntitled->GetTitle() + QStringLiteral(" (1)"), Qt::MatchExactly).value(0);
        QVERIFY(pFile);
        // The match is the child row, and Return on it does what F8 does in the first test: it
        // opens that result.
        pPane->Tree()->setCurrentItem(pFile->child(0));
        QTest::keyClick(pPane->Tree(), Qt::Key_Return);
        QCOMPARE(m_fix.Frame()->MDIGetActive(), CProgramFixture::FrameOf(pUntitled));
        QCOMPARE(pView->selectedText(), QStringLiteral("old"));
        m_fix.CloseAll();
    }

    void recentEntriesAreKept()
    {
        WriteSite();
        m_fix.Prompts().QueueDialog([this](QDialog *pDialog) {
            auto *pDlg = qobject_cast<CFindInFilesDlg *>(pDialog);
            if (!pDlg)
                return int(QDialog::Rejected);
            pDlg->m_pFind->setEditText(QStringLiteral("old"));
            pDlg->m_pReplace->setEditText(QStringLiteral("new"));
            pDlg->m_pIn->setEditText(m_fix.Dir());
            // The pattern also keeps the settings file out of this search, so the skipped names
            // can stay as they are.
            pDlg->m_pFiles->setEditText(QStringLiteral("*.html"));
            pDlg->m_pMatchCase->setChecked(true);
            pDlg->m_pFindButton->click();
            return pDlg->result();
        });
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::FindInFiles));
        // The pane may not exist until the search begins, so Get() is tested for null first. Later
        // waits can rely on it.
        QTRY_VERIFY(CSearchResultsPane::Get() && !CSearchResultsPane::Get()->IsRunning());
        // A second search with other words and an empty replacement, to see how the older entries
        // are kept behind newer ones.
        QueueSearch(QStringLiteral("three"), QString(), false);
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::FindInFiles));
        QTRY_VERIFY(!CSearchResultsPane::Get()->IsRunning());
        // The next dialog, and the one after a new start of the program, offer them again.
        for (bool bRestart : {false, true}) {
            if (bRestart) {
                // Stopping and starting within the test sends the entries through the settings on
                // disk; the first pass sees only what the running program remembers.
                m_fix.Stop();
                QVERIFY(m_fix.Start());
            }
            // Declared inside the loop so that each pass begins with empty lists and cannot pass
            // on what the one before had collected.
            QStringList listFind, listReplace, listIn, listFiles;
            bool bMatchCase = false;
            // The lists are copied while the dialog exists and compared after it has closed. The
            // dialog is refused, so this look adds no entry of its own.
            m_fix.Prompts().QueueDialog([&](QDialog *pDialog) {
                if (auto *pDlg = qobject_cast<CFindInFilesDlg *>(pDialog)) {
                    for (int i = 0; i < pDlg->m_pFind->count(); ++i)
                        listFind << pDlg->m_pFind->itemText(i);
                    for (int i = 0; i < pDlg->m_pReplace->count(); ++i)
                        listReplace << pDlg->m_pReplace->itemText(i);
                    for (int i = 0; i < pDlg->m_pIn->count(); ++i)
                        listIn << pDlg->m_pIn->itemText(i);
                    for (int i = 0; i < pDlg->m_pFiles->count(); ++i)
                        listFiles << pDlg->m_pFiles->itemText(i);
                    bMatchCase = pDlg->m_pMatchCase->isChecked();
                }
                return int(QDialog::Rejected);
            });
            QVERIFY(CCommandRouter::Instance().Execute(Cmd::FindInFiles));
            // The newest entry comes first. Only the first two are compared, so further entries
            // would do no harm.
            QCOMPARE(listFind.mid(0, 2), QStringList({"three", "old"}));
            // The second search had no replacement, and that empty text must not take the first
            // place from "new".
            QCOMPARE(listReplace.value(0), QStringLiteral("new"));
            QVERIFY2(listIn.contains(m_fix.Dir()), qPrintable(listIn.join(", ")));
            QVERIFY(listFiles.contains(QStringLiteral("*.html")));
            // The box was ticked for the first search and QueueSearch did not touch it, so it has
            // to come through the second dialog as well.
            QVERIFY(bMatchCase);
        }
    }
};

TARNBECK_GUI_TEST_MAIN(TestFindInFiles)
#include "tst_findinfiles.moc"
