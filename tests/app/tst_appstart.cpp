// The whole program started in the test process, as a user's runs follow each other: the first
// start, the command line, and an Exit whose open files come back at the next start.
#include "tests/support/Controls.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/RawNames.h"
#include "base/NativeName.h"
#include "base/CommandIds.h"
#include "base/EditingAids.h"
#include "base/ProfileStore.h"
#include "base/WindowPlacement.h"
#include "frame/CommandRouter.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "frame/MDIChildWnd.h"
#include "frame/View.h"
#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/SplashWnd.h"
#include "app/TarnbeckApp.h"
#include "editor/ui/EncodingPane.h"
#include "frame/TabbedDocuments.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

// A case puts files and settings in place after init() and before Start(), because the start is
// what reads them, and then looks at the running program. Cases that start twice keep the same
// folder and settings, so the second run sees what the first one left behind.
class TestAppStart : public QObject
{
    Q_OBJECT
private:
    // Each case starts the program itself, some of them twice.
    CProgramFixture m_fix{
        CProgramOptions().BeginWith(CProgramOptions::Nothing).DefaultAnswer(CPromptRecorder::AnswerCancel)};
    // The fallback text sets a key that was never written apart from one stored with an empty
    // value.
    static QString Setting(const QString &strSection, const QString &strKey)
    {
        return GetProfileString(strSection, strKey, QStringLiteral("<absent>"));
    }
    // What shows for the active window: its title, the main menu bar's menus, the encoding pane.
    static QString ActiveShown(CMainFrame *pFrame)
    {
        CMDIChildWnd *pChild = pFrame->MDIGetActive();
        QStringList listMenus;
        // Texts keep their mnemonic marks, so expected values have to be written as "&File", not
        // "File".
        for (QAction *pMenu : pFrame->menuBar()->actions())
            listMenus << pMenu->text();
        // Looked up on every call, so the answer follows the pane as it is now. A name label can
        // only be found through a pane, which is why testing pName alone protects the later
        // pPane->isVisible().
        const CEncodingPane *pPane = CEncodingPane::Find();
        const QLabel *pName = pPane ? pPane->findChild<QLabel *>(QStringLiteral("encodingName")) : nullptr;
        // With a.html active this gives "a.html | &File,&Edit,&View,Wi&zards,&Window,&Help |
        // UTF-8". All three texts go in with one arg() call, so a percent sign in a title is not
        // taken for another placeholder.
        return QStringLiteral("%1 | %2 | %3")
            .arg(pChild ? pChild->windowTitle() : QStringLiteral("<none>"), listMenus.join(QLatin1Char(',')),
                 pName && pPane->isVisible() ? pName->text() : QStringLiteral("<no pane>"));
    }

private Q_SLOTS:
    void init() { m_fix.Begin(); }
    void cleanup() { m_fix.End(); }

    void firstStartShowsTheSettingsOnce_data()
    {
        // "Cancel", "OK" and "Off" are actions; any other text is typed into the size field before
        // the dialog is accepted.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("on");
        QTest::addColumn<int>("size");
        QTest::newRow("Cancel keeps the defaults") << "Cancel" << 1 << 10000;
        QTest::newRow("OK as shown") << "OK" << 1 << 10000;
        QTest::newRow("OK with another size") << "20000" << 1 << 20000;
        QTest::newRow("OK with colouring off") << "Off" << 0 << 10000;
    }
    void firstStartShowsTheSettingsOnce()
    {
        QFETCH(QString, answer);
        QFETCH(int, on);
        QFETCH(int, size);
        // Filled while the dialog is open and checked after Start() has returned, since the
        // controls can be read only during the prompt.
        bool bOnShown = false;
        bool bEncodingsShown = false;
        QString strSizeShown;
        // The handler stays in place for both starts, so a second Settings dialog would be
        // answered in the same way and then show up in the count.
        m_fix.Prompts().SetDefault([&](const CPromptRequest &req) {
            CPromptAnswer a;
            // The start-up "New" chooser is cancelled.
            if (req.m_nKind != CPromptRequest::Dialog || !req.m_pDialog || req.m_strText != QLatin1String("Settings"))
                return a;
            const QDialog &dlg = *req.m_pDialog;
            // Read before anything is clicked or typed, so these are the values the dialog offers
            // and not the ones the row chooses.
            bOnShown = Control<QRadioButton>(dlg, 1214)->isChecked();
            strSizeShown = FieldText(dlg, 1216);
            bEncodingsShown = dlg.findChild<QCheckBox *>(QStringLiteral("fileEncodings"))->isChecked();
            if (answer == QLatin1String("Cancel")) {
                req.m_pDialog->reject();
                return a;
            }
            // Clicking 1215 must store 0 for SyntaxColoringOn. In the row "20000" that text goes
            // into field 1216 and must come back as SyntaxFileSize, with colouring still 1.
            if (answer == QLatin1String("Off"))
                Click(dlg, 1215);
            else if (answer != QLatin1String("OK"))
                TypeInto(dlg, 1216, answer);
            // Accepted only after the fields are changed, so that the changed values are the ones
            // stored.
            req.m_pDialog->accept();
            a.m_nResult = QDialog::Accepted;
            return a;
        });
        // Has to be set before Start(), which otherwise would not run as a first start.
        m_fix.Options().m_bFirstStartDone = false;
        QVERIFY(m_fix.Start());
        QCOMPARE(m_fix.Prompts().CountDialogs(QStringLiteral("Settings")), 1);
        QVERIFY(bOnShown);
        QCOMPARE(strSizeShown, QStringLiteral("10000"));
        // Files are read in their own encoding from the first start on (offered switched on).
        QVERIFY(bEncodingsShown);
        // The fallback -5 is expected by no row, so a key that was not written fails the check.
        // The Cancel row expects stored values as well: cancelling still writes 1 and 10000.
        QCOMPARE(GetProfileInt(QStringLiteral("Settings"), QStringLiteral("FileEncodings"), -5), 1);
        QCOMPARE(GetProfileInt(QStringLiteral("Settings"), QStringLiteral("SyntaxColoringOn"), -5), on);
        QCOMPARE(GetProfileInt(QStringLiteral("Settings"), QStringLiteral("SyntaxFileSize"), -5), size);
        // Nothing was reopened and, with no command line, nothing opened.
        QVERIFY(m_fix.App()->DocManager().AllDocuments().isEmpty());
        QVERIFY(m_fix.Frame()->isVisible());
        // The next start shows no dialog and keeps the values.
        QVERIFY(m_fix.Start());
        // The recorded prompts were not cleared between the starts, so a total of 1 means that the
        // second start asked nothing.
        QCOMPARE(m_fix.Prompts().CountDialogs(QStringLiteral("Settings")), 1);
        QCOMPARE(GetProfileInt(QStringLiteral("Settings"), QStringLiteral("SyntaxColoringOn"), -5), on);
        QCOMPARE(GetProfileInt(QStringLiteral("Settings"), QStringLiteral("SyntaxFileSize"), -5), size);
    }

    // The project's window, reopened at start, stays hidden and never becomes the active window,
    // whatever window command runs.
    void projectWindowStaysHiddenThroughWindowCommands_data()
    {
        // The same text serves as row name and as data, and the test selects its action by it. A
        // new menu command therefore also needs an entry in the command map below.
        QTest::addColumn<QString>("strCommand");
        for (const char *pName : {"Cascade", "Tile", "Tile horizontally", "Tile vertically", "Arrange Icons", "Cycle",
                                  "Ctrl+Tab", "Window menu"})
            QTest::newRow(pName) << QString::fromLatin1(pName);
    }
    void projectWindowStaysHiddenThroughWindowCommands()
    {
        QFETCH(QString, strCommand);
        const QString strProject = m_fix.WriteFile(QStringLiteral("site/site.qvp"), "site\r\n");
        // The flag and the first entry of the recent projects together make the start reopen the
        // project.
        WriteProfileString(QStringLiteral("Startup"), QStringLiteral("ProjectOnExit"), QStringLiteral("yes"));
        WriteProfileString(QStringLiteral("Recent Project List"), QStringLiteral("Project1"), strProject);
        QVERIFY(m_fix.Start());
        CMainFrame *pFrame = m_fix.Frame();
        // value(0) gives null for an empty list, so a project that was not reopened fails at the
        // check of its frame and does not crash here.
        CDocument *pProject = m_fix.App()->State().GetProjectTemplate()->GetDocuments().value(0);
        CMDIChildWnd *pProjectFrame = pProject ? CProgramFixture::FrameOf(pProject) : nullptr;
        QVERIFY(pProjectFrame);
        if (strCommand == QLatin1String("Ctrl+Tab")) {
            // Repeated, because a window passed over on the first step could still be reached on a
            // later one.
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(pFrame->MdiArea(), Qt::Key_Tab, Qt::ControlModifier);
        } else if (strCommand == QLatin1String("Window menu")) {
            // The list names no window.
            for (QMenu *pMenu : pFrame->menuBar()->findChildren<QMenu *>())
                Q_EMIT pMenu->aboutToShow();
            // A second pass, so that every menu has had its chance to fill before any is
            // inspected. An action without the property gives an invalid variant, which reads as
            // 0, so only real window entries fail.
            for (QMenu *pMenu : pFrame->menuBar()->findChildren<QMenu *>())
                for (QAction *pAction : pMenu->actions())
                    QVERIFY(pAction->property("windowEntry").toInt() == 0);
        } else {
            // The keys must match the row names exactly: value() returns 0 for an unknown name,
            // and the loop would then run no window command at all.
            const QMap<QString, int> commands{{QStringLiteral("Cascade"), Cmd::WindowCascade},
                                              {QStringLiteral("Tile"), Cmd::WindowTileHorz},
                                              {QStringLiteral("Tile horizontally"), Cmd::TileHorz},
                                              {QStringLiteral("Tile vertically"), Cmd::TileVert},
                                              {QStringLiteral("Arrange Icons"), Cmd::WindowArrange},
                                              {QStringLiteral("Cycle"), Cmd::Cycle}};
            for (int i = 0; i < 3; ++i)
                CCommandRouter::Instance().Execute(commands.value(strCommand));
        }
        // Both are needed: a window could stay hidden and still be made the active one.
        QVERIFY(pProjectFrame->isHidden());
        QVERIFY(!pFrame->MDIGetActive());
    }

    // The first editor window, with the bars in their first-run layout, lies inside the window
    // area: opened from the command line, or reopened with a stored placement that does not fit.
    void firstEditorWindowLiesInsideTheArea_data()
    {
        QTest::addColumn<QString>("strStored"); // "w1" of a reopened file; empty: the command line
        QTest::newRow("command line") << QString();
        QTest::newRow("reopened, stored left of the area") << QStringLiteral("0,1,-1,-1,-1,-1,-400,20,240,420");
        QTest::newRow("reopened, stored larger than the area") << QStringLiteral("0,1,-1,-1,-1,-1,0,0,3000,3000");
    }
    void firstEditorWindowLiesInsideTheArea()
    {
        QFETCH(QString, strStored);
        const QString strPage = m_fix.WriteFile(QStringLiteral("page.html"), "<p>page</p>\n");
        // The page goes on the command line unless the row stores a placement. Then the list is
        // emptied, so that reopening is the only way the page can appear.
        QStringList listArgs{strPage};
        if (!strStored.isEmpty()) {
            listArgs.clear();
            // These belong together by number: FilesOpen says how many files come back, File1
            // names the first and w1 holds its placement.
            WriteProfileString(QStringLiteral("Startup"), QStringLiteral("FilesOnExit"), QStringLiteral("yes"));
            WriteProfileInt(QStringLiteral("Startup"), QStringLiteral("FilesOpen"), 1);
            WriteProfileString(QStringLiteral("Recent File List"), QStringLiteral("File1"), strPage);
            WriteProfileString(QStringLiteral("Settings"), QStringLiteral("w1"), strStored);
        }
        QVERIFY(m_fix.Start(listArgs));
        CMainFrame *pFrame = m_fix.Frame();
        CMDIChildWnd *pChild = pFrame->MDIGetActive();
        QVERIFY(pChild);
        // Child windows are placed in the viewport's coordinates, so their geometry can be
        // compared with this rectangle without any conversion.
        const QRect area = pFrame->MdiArea()->viewport()->rect();
        // Retried, because the layout may still settle after the start. The message gives both
        // sizes, which a bare failure would not show.
        QTRY_VERIFY2(area.contains(pChild->geometry()),
                     qPrintable(QStringLiteral("window %1,%2 %3x%4 in an area of %5x%6")
                                    .arg(pChild->x())
                                    .arg(pChild->y())
                                    .arg(pChild->width())
                                    .arg(pChild->height())
                                    .arg(area.width())
                                    .arg(area.height())));
        // A window opened now lies inside as well.
        CMDIChildWnd *pNext = m_fix.OpenWindow(QStringLiteral("next.html"), "<p>next</p>\n");
        QVERIFY(pNext);
        QTRY_VERIFY(area.contains(pNext->geometry()));
    }

    // Started with the tabs on: the page opened last is the active window, with its menus, its
    // encoding in the status bar and its commands; the tabs switch by a click and by Ctrl+Tab.
    void tabbedStartActivatesThePage_data()
    {
        // In each row just one of args and reopened holds names, so the pages come either from the
        // command line or from the recent files, not from both.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("reopened");
        QTest::addColumn<bool>("project");
        QTest::newRow("one page") << QStringList{"a.html"} << QStringList() << false;
        QTest::newRow("two pages") << QStringList{"a.html", "b.html"} << QStringList() << false;
        QTest::newRow("reopened page") << QStringList() << QStringList{"a.html"} << false;
        QTest::newRow("one page, the project reopened") << QStringList{"a.html"} << QStringList() << true;
        QTest::newRow("two pages, the project reopened") << QStringList{"a.html", "b.html"} << QStringList() << true;
    }
    void tabbedStartActivatesThePage()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, reopened);
        QFETCH(bool, project);
        // Pages from both lists must exist on disk before the start tries to open them.
        for (const QString &strName : args + reopened)
            m_fix.WriteFile(strName, "<p>x</p>\n");
        if (!reopened.isEmpty()) {
            WriteProfileString(QStringLiteral("Startup"), QStringLiteral("FilesOnExit"), QStringLiteral("yes"));
            // The count and the numbered entries have to agree. Entries start at 1, so reopened[0]
            // becomes File1, the most recent file.
            WriteProfileInt(QStringLiteral("Startup"), QStringLiteral("FilesOpen"), int(reopened.size()));
            for (int i = 0; i < reopened.size(); ++i)
                WriteProfileString(QStringLiteral("Recent File List"), QStringLiteral("File%1").arg(i + 1),
                                   m_fix.Path(reopened[i]));
        }
        if (project) {
            const QString strProject = m_fix.WriteFile(QStringLiteral("site/site.qvp"), "site\r\n");
            WriteProfileString(QStringLiteral("Startup"), QStringLiteral("ProjectOnExit"), QStringLiteral("yes"));
            WriteProfileString(QStringLiteral("Recent Project List"), QStringLiteral("Project1"), strProject);
        }
        // Switched on before Start(), so the program comes up with tabs and is not changed over to
        // them later.
        EditingAids::SetOn(EditingAids::TabbedDocuments, true);
        WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("FileEncodings"), 1);
        QVERIFY(m_fix.Start(args));
        CMainFrame *pFrame = m_fix.Frame();
        QVERIFY(pFrame->Tabs()->IsTabbed());
        QTabBar *pBar = pFrame->Tabs()->TabBar();
        QVERIFY(pBar);
        // Whichever list is filled; the size test and the choice of the other page work on it.
        const QStringList pages = args.isEmpty() ? reopened : args;
        // The last page named on the command line opens last; of reopened files, the most recent.
        const QString strFirst = args.isEmpty() ? reopened.first() : args.last();
        // The three parts follow the form ActiveShown() builds, with %1 left open for the page.
        // For a.html and b.html on the command line it is filled with b.html first, with a.html
        // after the click and with b.html again after Ctrl+Tab.
        const QString strShown = QStringLiteral("%1 | &File,&Edit,&View,Wi&zards,&Window,&Help | UTF-8");
        QCOMPARE(ActiveShown(pFrame), strShown.arg(strFirst));
        QCOMPARE(pBar->tabText(pBar->currentIndex()), strFirst);
        // An enabled Find shows that commands are routed to the page, which the title and the
        // menus alone would not prove.
        QVERIFY(CCommandRouter::Instance().Query(Cmd::EditFind).m_bEnabled);
        if (project)
            QCOMPARE(m_fix.App()->State().GetProjectTemplate()->GetDocuments().size(), 1);
        // With a single page there is no other tab to switch to.
        if (pages.size() < 2)
            return;
        // The other page's tab, clicked.
        const QString strOther = pages.first() == strFirst ? pages.last() : pages.first();
        // A hidden tab keeps its index in the bar, so the position cannot be worked out from the
        // page list. The tab is searched by its text among the visible ones, and -1 remains if
        // there is none.
        int nOther = -1;
        for (int i = 0; i < pBar->count(); ++i)
            if (pBar->isTabVisible(i) && pBar->tabText(i) == strOther)
                nOther = i;
        QVERIFY(nOther >= 0);
        QTest::mouseClick(pBar, Qt::LeftButton, {}, pBar->tabRect(nOther).center());
        // Activation may follow the click only after further events, so the comparison is retried.
        QTRY_COMPARE(ActiveShown(pFrame), strShown.arg(strOther));
        // Ctrl+Tab goes back (past the hidden project window).
        QWidget *pTabbed = pFrame->MDIGetActive();
        // Control is pressed and released as a key of its own around the Tab, as on a keyboard, so
        // that handling tied to letting go of Control runs too. With two pages one step leads back
        // to the first.
        QTest::keyPress(pTabbed, Qt::Key_Control);
        QTest::keyClick(pTabbed, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyRelease(pTabbed, Qt::Key_Control);
        QTRY_COMPARE(ActiveShown(pFrame), strShown.arg(strFirst));
        QCOMPARE(pBar->tabText(pBar->currentIndex()), strFirst);
    }

    // At an empty start with the splash window up, the first click on the "New" chooser is the
    // user's: the splash ends when the chooser shows.
    void firstClickOnTheChooserCounts()
    {
        // Both options are read by the start: one brings up the splash, the other lets the chooser
        // appear.
        m_fix.Options().m_bSplash = true;
        m_fix.Options().m_bKeepStartPage = true;
        bool bChecked = false;
        // The handler has to run the dialog itself. exec() blocks, so the click is scheduled
        // beforehand and happens inside the dialog's own event loop. With pDlg as context, the
        // timer dies with the dialog.
        m_fix.Prompts().QueueDialog([&bChecked](QDialog *pDlg) {
            QTimer::singleShot(0, pDlg, [&bChecked, pDlg]() {
                if (QTest::qWaitForWindowExposed(pDlg)) {
                    // The button is clicked once and read straight away. Had the splash swallowed
                    // that click, the button would still be unchecked.
                    auto *pPlainText = Control<QRadioButton>(*pDlg, 1102);
                    ClickRadio(pPlainText);
                    bChecked = pPlainText->isChecked();
                }
                // Outside the condition on purpose: the dialog must close even if it was never
                // exposed, or exec() and with it Start() would not return.
                pDlg->reject();
            });
            return pDlg->exec();
        });
        QVERIFY(m_fix.Start());
        QCOMPARE(m_fix.Prompts().CountDialogs(QStringLiteral("New")), 1);
        // Also false if the handler never ran, so a chooser that did not come up cannot pass.
        QVERIFY(bChecked);
        QVERIFY(!CSplashWnd::Current());
    }

    // A file named on the command line is found from the folder the program was started in, also
    // when the project reopened before it made its own folder the current one.
    void commandLineNamesAreFromTheStartFolder()
    {
        // Two files share the name a.html, one in the start folder and one beside the project. A
        // name resolved from the wrong folder would still open a file, and only the path check at
        // the end tells them apart.
        const QString strPage = m_fix.WriteFile(QStringLiteral("a.html"), "<p>start folder</p>\n");
        m_fix.WriteFile(QStringLiteral("site/a.html"), "<p>project folder</p>\n");
        const QString strProject = m_fix.WriteFile(QStringLiteral("site/site.qvp"), "site\r\n");
        WriteProfileString(QStringLiteral("Startup"), QStringLiteral("ProjectOnExit"), QStringLiteral("yes"));
        WriteProfileString(QStringLiteral("Recent Project List"), QStringLiteral("Project1"), strProject);
        QVERIFY(m_fix.Start({QStringLiteral("a.html")}));
        // The project belongs to its own template, so it is not counted here although it is open
        // too.
        const QList<CDocument *> docs = m_fix.App()->State().GetHtmlTemplate()->GetDocuments();
        QCOMPARE(docs.size(), 1);
        QCOMPARE(docs[0]->GetPathName(), strPage);
    }

    void commandLine_data()
    {
        // Names in opened are created by the test and must open. Those in refused must each give
        // one message, listed in the order of the arguments.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("refused");
        // Nothing named: the program starts as File New does, with the "New" chooser (cancelled here).
        QTest::newRow("no argument") << QStringList() << QStringList() << QStringList();
        QTest::newRow("one page") << QStringList{"a.html"} << QStringList{"a.html"} << QStringList();
        QTest::newRow("several files") << QStringList{"a.html", "notes.txt", "b.css"}
                                       << QStringList{"a.html", "notes.txt", "b.css"} << QStringList();
        // A leading hyphen must not make the program take the name for a switch.
        QTest::newRow("a name like an option") << QStringList{"-x.html"} << QStringList{"-x.html"} << QStringList();
        QTest::newRow("missing file, the others open") << QStringList{"a.html", "nope.html", "b.css"}
                                                       << QStringList{"a.html", "b.css"} << QStringList{"nope.html"};
        QTest::newRow("fifo refused without blocking")
            << QStringList{"pipe.html", "a.html"} << QStringList{"a.html"} << QStringList{"pipe.html"};
        QTest::newRow("folder refused") << QStringList{"dir.html"} << QStringList() << QStringList{"dir.html"};
        // Gives p00.html to p49.html; the zero padding keeps the names in number order when they
        // are sorted.
        QStringList listFifty;
        for (int i = 0; i < 50; ++i)
            listFifty << QStringLiteral("p%1.html").arg(i, 2, 10, QLatin1Char('0'));
        // The second position counts in the list that has already grown by one. So nope.html
        // stands between p09 and p10, and dir.html between p28 and p29: both refusals have files
        // after them that must still open.
        QStringList listArgs = listFifty;
        listArgs.insert(10, QStringLiteral("nope.html"));
        listArgs.insert(30, QStringLiteral("dir.html"));
        QTest::newRow("50 files and two refused") << listArgs << listFifty << QStringList{"nope.html", "dir.html"};
    }
    void commandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, opened);
        QFETCH(QStringList, refused);
        // Only files that should open are written, so nope.html is missing simply because nothing
        // creates it.
        for (const QString &strName : opened)
            m_fix.WriteFile(strName, "<p>x</p>");
        // Made for every row, though few rows name it. Opening a pipe for reading normally waits
        // for a writer, and none ever comes here, so a program that tried it would hang the test.
        QCOMPARE(::mkfifo(QFile::encodeName(m_fix.Dir() + QStringLiteral("/pipe.html")).constData(), 0600), 0);
        QVERIFY(QDir(m_fix.Dir()).mkdir(QStringLiteral("dir.html")));
        // Arguments are relative to the working folder, as typed.
        m_fix.Options().m_bKeepStartPage = true;
        QVERIFY(m_fix.Start(args));
        QVERIFY(m_fix.Frame()->isVisible());
        QStringList listOpen;
        for (CDocument *pDoc : m_fix.App()->DocManager().AllDocuments())
            listOpen << pDoc->GetTitle();
        // Both lists are sorted because the order of the open documents is not what is tested.
        listOpen.sort();
        opened.sort();
        QCOMPARE(listOpen, opened);
        // A window made for a file that could not be opened leaves no placement behind.
        QVERIFY(!CProfileStore::Instance().HasKey(QStringLiteral("Settings"), QStringLiteral("QVTypeWindowPos")));
        // A refused file must leave no empty window behind, so there are just as many frames as
        // opened files.
        QCOMPARE(m_fix.Frame()->ChildFrames().size(), opened.size());
        QCOMPARE(m_fix.Prompts().CountDialogs(QStringLiteral("New")), args.isEmpty() ? 1 : 0);
        const QStringList messages = m_fix.Messages();
        // Compared first, so the loop below cannot index past the end of the messages.
        QCOMPARE(messages.size(), refused.size());
        // The text after the colon is left out of the check, because the reason differs between a
        // missing file, a folder and a pipe.
        for (int i = 0; i < refused.size(); ++i)
            QVERIFY2(messages[i].startsWith(QStringLiteral("Cannot open %1/%2: ").arg(m_fix.Dir(), refused[i])),
                     qPrintable(messages[i]));
    }

    // A name that is not valid UTF-8 comes to the program escaped and is refused with a message naming
    // it; it never opens the file its decoded text names. Its look-alike opens as any file.
    void commandLineNameNotValidUtf8_data()
    {
        // Bytes and not text, since one of the names cannot be held in a QString unchanged. An
        // empty opened means that the file must be refused.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("opened");
        QTest::newRow("not valid UTF-8: refused") << RawNames::Latin1Name() << QString();
        QTest::newRow("the replacement character: opens")
            << RawNames::ReplacementName() << RawNames::ReplacementShown();
    }
    void commandLineNameNotValidUtf8()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, opened);
        const QString strDir = m_fix.Path(QStringLiteral("raw"));
        QVERIFY(QDir().mkpath(strDir));
        // Empties the folder on every way out, including a failed check. It is set up before the
        // files are written, so a write that fails halfway is cleared as well.
        const auto empty = qScopeGuard([&strDir] { RawNames::EmptyFolder(strDir); });
        // Both files exist in both rows. If the invalid name were decoded too early, its
        // look-alike would be there to open by mistake, and the list of open titles would show it.
        QVERIFY(RawNames::WriteBoth(strDir));
        QByteArray program("tarnbeck");
        QByteArray path = RawNames::Join(strDir, name);
        // Built like the arguments of main(): the program name first and a null pointer at the
        // end. The two byte arrays are local variables because the pointers must stay valid during
        // the conversion.
        char *argv[] = {program.data(), path.data(), nullptr};
        QVERIFY(m_fix.Start(NativeName::Arguments(2, argv)));
        QStringList listOpen;
        for (CDocument *pDoc : m_fix.App()->DocManager().AllDocuments())
            listOpen << pDoc->GetTitle();
        // Checked in the refused row too: a message alone would not rule out that the look-alike
        // was opened besides.
        QCOMPARE(listOpen, opened.isEmpty() ? QStringList() : QStringList(opened));
        if (opened.isEmpty())
            QVERIFY2(RawNames::IsRefusal(m_fix.Messages(), strDir), qPrintable(m_fix.Messages().join('|')));
        else
            QCOMPARE(m_fix.Messages(), QStringList());
    }

    // Exit with three pages open; the next start reopens them, each with the placement stored for
    // its place in the recent-file list.
    void exitAndNextStart()
    {
        QVERIFY(m_fix.Start());
        const QStringList names = {"one.html", "two.html", "three.html"};
        // rects[i] belongs to names[i]. All three differ in position and size, so a placement
        // given to the wrong window cannot go unnoticed.
        QList<QRect> rects = {QRect(10, 10, 300, 200), QRect(40, 30, 320, 210), QRect(70, 50, 340, 220)};
        for (int i = 0; i < names.size(); ++i) {
            const QString strPath = m_fix.WriteFile(names[i], names[i].toLatin1());
            CDocument *pDoc = m_fix.App()->OpenDocumentFile(strPath);
            QVERIFY(pDoc);
            CMDIChildWnd *pFrame = CMDIChildWnd::FromView(pDoc->GetFirstView());
            // Made normal first, because the placements expected below carry show command 1.
            pFrame->showNormal();
            pFrame->SetNormalGeometry(rects[i]);
        }
        // The active window is the last opened; placements run from it on, in window order.
        QCOMPARE(m_fix.Frame()->MDIGetActive()->windowTitle(), QStringLiteral("three.html"));
        // The exit writes the settings, so nothing below may be read before this command has
        // returned.
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::AppExit));
        QCOMPARE(Setting(QStringLiteral("Startup"), QStringLiteral("FilesOnExit")), QStringLiteral("yes"));
        QCOMPARE(GetProfileInt(QStringLiteral("StartUp"), QStringLiteral("FilesOpen"), -1), 3);
        QCOMPARE(Setting(QStringLiteral("Startup"), QStringLiteral("ProjectOnExit")), QStringLiteral("no"));
        QStringList placements;
        // Starting at the active window and wrapping round, the order is three, one, two. So w1
        // holds rects[2], w2 holds rects[0] and w3 holds rects[1].
        for (int i : {2, 0, 1}) {
            CWindowPlacement wp;
            wp.m_nShowCmd = 1;
            wp.SetNormalRect(rects[i]);
            placements << wp.Format();
        }
        for (int i = 0; i < 3; ++i)
            QCOMPARE(Setting(QStringLiteral("Settings"), QStringLiteral("w%1").arg(i + 1)), placements[i]);
        // Three windows were open, so no fourth placement may be written.
        QCOMPARE(Setting(QStringLiteral("Settings"), QStringLiteral("w4")), QStringLiteral("<absent>"));

        // Drops the prompts of the first run, so that the message check covers the second start
        // alone.
        m_fix.Prompts().m_listRequests.clear();
        QVERIFY(m_fix.Start());
        QVERIFY(m_fix.Messages().isEmpty());
        // Most recent first: three, two, one get w1, w2, w3.
        const QStringList order = {"three.html", "two.html", "one.html"};
        QCOMPARE(m_fix.App()->State().GetHtmlTemplate()->GetDocuments().size(), 3);
        // Exit numbers the placements in window order, the start hands them out in recent-file
        // order, and the two differ. three.html gets w1 and so its own rects[2], but two.html gets
        // w2, which holds rects[0] of one.html, and one.html gets w3 with rects[1].
        for (int i = 0; i < 3; ++i) {
            // Looked up by full path, because the order in which documents were reopened says
            // nothing about which placement each received.
            CDocument *pDoc = m_fix.App()->DocManager().FindOpenDocument(m_fix.Dir() + QLatin1Char('/') + order[i]);
            QVERIFY(pDoc);
            CMDIChildWnd *pFrame = CMDIChildWnd::FromView(pDoc->GetFirstView());
            QCOMPARE(CChildFrame::ReadPlacement(pFrame).Format(), placements[i]);
        }
        // Every stored placement has been used by its window, and none is left waiting for a
        // window opened later.
        QVERIFY(m_fix.App()->State().GetPendingPlacement().isEmpty());
    }
};

TARNBECK_GUI_TEST_MAIN(TestAppStart)
#include "tst_appstart.moc"
