// Child windows: placements, Cycle with the browser caption, tiling, sync-scroll of every editor,
// a second window on one text, the walk over the child windows, the panes, and the enable rules
// the frame keeps for commands handled elsewhere.
#include "tests/support/GuiTestMain.h"
#include "browser/ShowInBrowser.h"
#include "tests/support/ProgramFixture.h"
#include "base/CommandIds.h"
#include "base/ProfileStore.h"
#include "base/WindowPlacement.h"
#include "frame/CommandRouter.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "frame/MDIChildWnd.h"
#include "frame/View.h"
#include "app/MainFrame.h"
#include "app/TarnbeckApp.h"
#include "editor/ui/EditorView.h"

#include <QDockWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

namespace {
// The cases open files as child windows of the main frame, run window commands through the command
// router and check titles, geometry, activation, focus and enable states. OpenFrame leads from a
// file to its child window and EditorOf from there to the editor, so a case can act on the text
// and on the window around it. The file opened last is normally the active window, while a
// project's window is hidden, and many expectations build on both. Closing, focus and activation
// may finish in the event loop, which is why such results are waited for.
CCommandRouter &Router()
{
    return CCommandRouter::Instance();
}

// Null comes back for a null frame and also for a frame whose active view is not an editor, such
// as the browser's.
CEditorView *EditorOf(CMDIChildWnd *pFrame)
{
    return pFrame ? dynamic_cast<CEditorView *>(pFrame->GetActiveView()) : nullptr;
}

QByteArray LongText()
{
    QByteArray text;
    // 300 lines, each with more than 300 characters, overflow a tiled window both ways, so that
    // scrolling down and right has room to move.
    for (int i = 0; i < 300; ++i)
        text += "line " + QByteArray::number(i) + ' ' + QByteArray(300, 'x') + '\n';
    return text;
}

const QString kSettings = QStringLiteral("Settings");
} // namespace

class TestFrameWindows : public QObject
{
    Q_OBJECT
    // A question whether to save is answered No.
    CProgramFixture m_fix{CProgramOptions().DefaultAnswer(CPromptRecorder::AnswerNo)};
    // Belongs to the fixture and is fetched again after each Begin.
    CMainFrame *m_pFrame = nullptr;

    CMDIChildWnd *OpenFrame(const QString &strName, const QByteArray &content = "<p>text</p>\n")
    {
        return CProgramFixture::FrameOf(m_fix.Open(strName, content));
    }

private Q_SLOTS:
    void init()
    {
        m_fix.Begin();
        m_pFrame = m_fix.Frame();
    }

    void cleanup() { m_fix.End(); }

    // The Window menu lists the open windows, numbered, the active one checked; an entry activates
    // its window.
    void windowMenuListsTheWindows()
    {
        CMDIChildWnd *pA = OpenFrame(QStringLiteral("a.html"));
        CMDIChildWnd *pB = OpenFrame(QStringLiteral("b&c.html"));
        QVERIFY(pA && pB);
        QMenu *pWindowMenu = nullptr;
        for (QAction *pTop : m_pFrame->menuBar()->actions())
            if (pTop->text() == QLatin1String("&Window"))
                pWindowMenu = pTop->menu();
        QVERIFY(pWindowMenu);
        // The signal is sent by hand, as the menu brings its window list up to date when it is
        // about to show. No popup has to be opened for it.
        Q_EMIT pWindowMenu->aboutToShow();
        QList<QAction *> entries;
        // Entries without this property give an invalid value, which reads as 0, so the fixed
        // commands of the menu are passed over.
        for (QAction *pAction : pWindowMenu->actions())
            if (pAction->property("windowEntry").toInt() > 0)
                entries.append(pAction);
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[0]->text(), QStringLiteral("&1 a.html"));
        // The "&" of the file name is doubled, since a single one would mark the next letter as
        // the access key and not be shown.
        QCOMPARE(entries[1]->text(), QStringLiteral("&2 b&&c.html"));
        QVERIFY(!entries[0]->isChecked());
        // b&c.html was opened last and is therefore the active window.
        QVERIFY(entries[1]->isChecked());
        entries[0]->trigger();
        QCOMPARE(m_pFrame->MDIGetActive(), pA);
        // Shown again, the list follows the windows there are.
        pB->CloseWithoutAsking();
        // The closed window leaves the list later, through the event loop, so the menu must not be
        // filled again before the count is down to 1.
        QTRY_COMPARE(m_pFrame->ChildFrames().size(), 1);
        Q_EMIT pWindowMenu->aboutToShow();
        int nEntries = 0;
        // The comparison adds 1 for a window entry and 0 for any other action.
        for (QAction *pAction : pWindowMenu->actions())
            nEntries += pAction->property("windowEntry").toInt() > 0;
        QCOMPARE(nEntries, 1);
    }

    // Two windows on one text tell which is which by their number; Ctrl+F4 closes the active
    // window only.
    void windowsOfOneDocumentAndCtrlF4()
    {
        CMDIChildWnd *pFirst = OpenFrame(QStringLiteral("one.html"));
        QVERIFY(pFirst);
        QCOMPARE(pFirst->windowTitle(), QStringLiteral("one.html"));
        QVERIFY(Router().Execute(Cmd::WindowNew));
        // The new window becomes the active one, and Ctrl+F4 below relies on that to close it and
        // leave the first.
        CMDIChildWnd *pSecond = m_pFrame->MDIGetActive();
        QVERIFY(pSecond != pFirst);
        // The first window gets its number only when a second one on the same text appears. With
        // one window left the number goes away again.
        QCOMPARE(pFirst->windowTitle(), QStringLiteral("one.html:1"));
        QCOMPARE(pSecond->windowTitle(), QStringLiteral("one.html:2"));
        m_pFrame->activateWindow();
        // The shortcut works in the active main window, so the key must wait until the activation
        // has taken effect.
        QTRY_VERIFY(QApplication::activeWindow() == m_pFrame);
        QTest::keyClick(m_pFrame, Qt::Key_F4, Qt::ControlModifier);
        QTRY_COMPARE(m_pFrame->ChildFrames().size(), 1);
        QCOMPARE(m_pFrame->ChildFrames().first(), pFirst);
        QTRY_COMPARE(pFirst->windowTitle(), QStringLiteral("one.html"));
    }

    // A project's window stays hidden when its file is opened again, by whatever route.
    void reopenedProjectStaysHidden_data()
    {
        QTest::addColumn<QString>("strRoute");
        QTest::newRow("File Open") << QStringLiteral("File Open");
        QTest::newRow("recent list") << QStringLiteral("recent list");
        QTest::newRow("command line") << QStringLiteral("command line");
    }
    void reopenedProjectStaysHidden()
    {
        QFETCH(QString, strRoute);
        CMDIChildWnd *pEditor = OpenFrame(QStringLiteral("a.html"));
        CDocument *pProject = m_fix.Open(QStringLiteral("site.qvp"), "[Project]\n");
        QVERIFY(pEditor && pProject);
        CMDIChildWnd *pProjectFrame = CProgramFixture::FrameOf(pProject);
        QVERIFY(pProjectFrame->isHidden());
        const QString strPath = pProject->GetPathName();
        // Remembered before the file is opened again, because the check is that the active window
        // does not change either.
        CMDIChildWnd *pActive = m_pFrame->MDIGetActive();
        if (strRoute == QLatin1String("File Open")) {
            // The answer has to be queued before the command runs, as File Open asks for its file
            // while it is executing.
            m_fix.Prompts().QueueFile(strPath);
            QVERIFY(Router().Execute(Cmd::FileOpen));
        } else if (strRoute == QLatin1String("recent list")) {
            m_fix.App()->ReopenRecentFiles(1);
        } else {
            // Opening a path that is already open must return the same document and not a second
            // one.
            QVERIFY(m_fix.App()->OpenDocumentFile(strPath) == pProject);
        }
        QVERIFY(pProjectFrame->isHidden());
        QCOMPARE(m_pFrame->MDIGetActive(), pActive);
    }

    void pendingPlacementOfAReopenedFile()
    {
        // Set before the file is opened, for the next child window to take up. State 2 means
        // minimised, and the corners 30,40 and 330,240 give a normal rectangle of 300 by 200.
        m_fix.App()->State().SetPendingPlacement(QStringLiteral("0,2,-1,-1,-1,-1,30,40,330,240"));
        CMDIChildWnd *pFrame = OpenFrame(QStringLiteral("w2.html"));
        QVERIFY(pFrame);
        QVERIFY(pFrame->isMinimized());
        QCOMPARE(pFrame->NormalGeometry(), QRect(30, 40, 300, 200));
    }

    void newWindowAfterStartKeepsItsOwnPlacement()
    {
        // The stored line asks for a maximised window. A file opened after the start must not
        // follow it, so the window comes up normal and visible.
        WriteProfileString(kSettings, QStringLiteral("QVTypeWindowPos"),
                           QStringLiteral("0,3,-1,-1,-1,-1,50,60,450,360"));
        CMDIChildWnd *pFrame = OpenFrame(QStringLiteral("fresh.html"));
        QVERIFY(pFrame);
        QVERIFY(!pFrame->isMaximized());
        QVERIFY(!pFrame->isMinimized());
        QVERIFY(pFrame->isVisible());
    }

    void closingAnEditorStoresItsPlacement()
    {
        CMDIChildWnd *pFrame = OpenFrame(QStringLiteral("closing.html"));
        // The normal rectangle is set before maximising, so that it is the one the window
        // remembers while it is maximised.
        pFrame->SetNormalGeometry(QRect(20, 30, 400, 250));
        pFrame->showMaximized();
        pFrame->close();
        CWindowPlacement wp;
        QVERIFY(CWindowPlacement::Parse(GetProfileString(kSettings, QStringLiteral("QVTypeWindowPos")), &wp));
        // A window closed while maximised stores the maximised state both in the flags and as its
        // show state, unlike the main window, which stores no flags.
        QCOMPARE(wp.m_nFlags, unsigned(CWindowPlacement::RestoreToMaximized));
        QCOMPARE(wp.m_nShowCmd, unsigned(CWindowPlacement::ShowMaximized));
        // The size stored is the one to return to, 400 by 250 at 20,30, and not that of the
        // maximised window.
        QCOMPARE(wp.NormalRect(), QRect(20, 30, 400, 250));
    }

    void defaultShowStatesOfBrowserAndProject()
    {
        CDocument *pProject = m_fix.Open(QStringLiteral("site.qvp"), "project\n");
        QVERIFY(CProgramFixture::FrameOf(pProject)->isHidden());
        const QString strPage = m_fix.Path(QStringLiteral("shown.html"));
        m_fix.Open(QStringLiteral("shown.html"), "<p>shown</p>\n");
        ShowInBrowser(strPage, strPage);
        CDocument *pBrowser = m_fix.App()->State().GetBrowserTemplate()->GetDocuments().value(0);
        QVERIFY(pBrowser);
        // A browser window starts maximised even though nothing asked for it, while the project's
        // window above starts hidden.
        QTRY_VERIFY(CProgramFixture::FrameOf(pBrowser)->isMaximized());
    }

    void walkOverChildWindows()
    {
        CMDIChildWnd *pA = OpenFrame(QStringLiteral("a.html"));
        CMDIChildWnd *pB = OpenFrame(QStringLiteral("b.txt"), "b\n");
        CMDIChildWnd *pHidden = CProgramFixture::FrameOf(m_fix.Open(QStringLiteral("walk.qvp"), "p\n"));
        QVERIFY(pHidden->isHidden());
        // The null after the last window also sets the walk back to its start; without that the
        // second round could not begin with the first window again. Hidden windows are part of the
        // walk.
        for (int nRound = 0; nRound < 2; ++nRound) {
            QCOMPARE(m_pFrame->GetNextMDIChild(), pA);
            QCOMPARE(m_pFrame->GetNextMDIChild(), pB);
            QCOMPARE(m_pFrame->GetNextMDIChild(), pHidden);
            QCOMPARE(m_pFrame->GetNextMDIChild(), nullptr);
        }
    }

    void syncScrollMovesEveryEditor()
    {
        QList<CEditorView *> editors;
        for (const char *pszName : {"s1.html", "s2.html", "s3.txt"})
            editors << EditorOf(OpenFrame(QLatin1String(pszName), LongText()));
        // Tiling gives the three editors a limited size side by side or stacked, so that the long
        // text overflows in each of them.
        QVERIFY(Router().Execute(Cmd::TileHorz));
        const struct
        {
            int nID;
            long nLine;
            bool bScrolledRight;
        } steps[] = {
            {Cmd::SyncDown, 1, false}, {Cmd::SyncDown, 2, false}, {Cmd::SyncUp, 1, false},
            {Cmd::SyncRight, 1, true}, {Cmd::SyncLeft, 1, false},
        };
        for (const auto &step : steps) {
            QVERIFY(Router().Execute(step.nID));
            for (CEditorView *pEditor : editors) {
                QCOMPARE(pEditor->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE), step.nLine);
                // Only whether the text is shifted is compared, so the case does not depend on how
                // many pixels one step moves.
                QCOMPARE(pEditor->SendScintilla(QsciScintillaBase::SCI_GETXOFFSET) > 0, step.bScrolledRight);
            }
        }
    }

    void cycleKeepsTheBrowserCaption()
    {
        OpenFrame(QStringLiteral("one.html"));
        OpenFrame(QStringLiteral("two.html"));
        const QString strPage = m_fix.Path(QStringLiteral("one.html"));
        ShowInBrowser(strPage, strPage);
        CMDIChildWnd *pBrowser =
            CProgramFixture::FrameOf(m_fix.App()->State().GetBrowserTemplate()->GetDocuments().value(0));
        QVERIFY(pBrowser);
        QCOMPARE(m_fix.App()->State().GetBrowserTitle(), QStringLiteral("one.html"));
        // A set, so that a window activated twice counts once. Three steps over two editors and
        // the browser must therefore reach three different windows.
        QSet<CMDIChildWnd *> activated;
        for (int i = 0; i < 3; ++i) {
            // The caption is spoiled in each round, so the check below passes only if Cycle puts
            // the page's name back every time.
            pBrowser->setWindowTitle(QStringLiteral("changed by the page"));
            QVERIFY(Router().Execute(Cmd::Cycle));
            activated.insert(m_pFrame->MDIGetActive());
            QCOMPARE(pBrowser->windowTitle(), QStringLiteral("one.html"));
            QVERIFY(pBrowser->IsCaptionDrawnInactive());
        }
        QCOMPARE(activated.size(), 3);
        // Activated by the user, the browser's caption is drawn as usual again.
        QCOMPARE(m_pFrame->MDIGetActive(), pBrowser);
        // Another window is activated first, since activating the browser while it is already
        // active would be no change and would not clear the inactive drawing.
        m_pFrame->MDIActivate(m_pFrame->ChildFrames().first());
        m_pFrame->MDIActivate(pBrowser);
        QVERIFY(!pBrowser->IsCaptionDrawnInactive());
    }

    // Drawn inactive after Cycle, a maximised browser window keeps its own title bar, and the main
    // window's caption is the one the program set.
    void cycleLeavesAMaximisedBrowserAsItWas()
    {
        OpenFrame(QStringLiteral("one.html"));
        const QString strPage = m_fix.Path(QStringLiteral("one.html"));
        ShowInBrowser(strPage, strPage);
        CMDIChildWnd *pBrowser = m_pFrame->MDIGetActive();
        QVERIFY(pBrowser);
        pBrowser->showMaximized();
        const QString strCaption = m_pFrame->windowTitle();
        // With one editor and one browser open, two steps take the activation away from the
        // browser and on again.
        QVERIFY(Router().Execute(Cmd::Cycle));
        QVERIFY(Router().Execute(Cmd::Cycle));
        QVERIFY(pBrowser->IsCaptionDrawnInactive() || m_pFrame->MDIGetActive() == pBrowser);
        // With this hint on, Qt keeps drawing a child window's own title bar while it is
        // maximised, and does not move it into the main window's menu bar.
        QCOMPARE(pBrowser->style()->styleHint(QStyle::SH_Workspace_FillSpaceOnMaximize, nullptr, pBrowser), 1);
        // Qt itself appends " - [child title]" to the main window's caption when a child is
        // maximised, which must not happen here.
        QVERIFY2(!m_pFrame->windowTitle().contains(QLatin1String(" - [")), qPrintable(m_pFrame->windowTitle()));
        // The part before " - [" is the program's own caption. It is cut out here in case the text
        // taken earlier already had the addition.
        QVERIFY(m_pFrame->windowTitle().startsWith(strCaption.section(QLatin1String(" - ["), 0, 0)));
    }

    // Cascaded windows overlap one step apart and keep a useful size.
    void cascadeKeepsAUsefulSize()
    {
        for (const char *pszName : {"a.html", "b.html", "c.html"})
            QVERIFY(OpenFrame(QLatin1String(pszName)));
        CMDIChildWnd *pActive = m_pFrame->MDIGetActive();
        QVERIFY(Router().Execute(Cmd::WindowCascade));
        const QRect rcArea = m_pFrame->MdiArea()->viewport()->rect();
        const QList<CMDIChildWnd *> windows = m_pFrame->ChildFrames();
        for (int i = 0; i < windows.size(); ++i) {
            const QRect rc = windows[i]->geometry();
            // In an area of 900 by 600 a window must be at least 600 by 400. The message shows the
            // size that was too small.
            QVERIFY2(rc.width() >= rcArea.width() * 2 / 3 && rc.height() >= rcArea.height() * 2 / 3,
                     qPrintable(QStringLiteral("%1 x %2").arg(rc.width()).arg(rc.height())));
            QVERIFY(rcArea.contains(rc));
            // The windows are compared in the order of ChildFrames, so each must stand further
            // right than the one before it in that list.
            if (i > 0)
                QVERIFY(rc.topLeft().x() > windows[i - 1]->geometry().x());
        }
        QCOMPARE(m_pFrame->MDIGetActive(), pActive);
    }

    // True stands for windows of full width one above the other, false for windows of full height
    // next to each other. Two commands lead to each layout.
    void tile_data()
    {
        QTest::addColumn<int>("nID");
        QTest::addColumn<bool>("bHorizontal");
        QTest::newRow("Ctrl+keypad / stacks") << int(Cmd::TileHorz) << true;
        QTest::newRow("Ctrl+keypad * side by side") << int(Cmd::TileVert) << false;
        QTest::newRow("Window menu Tile stacks") << int(Cmd::WindowTileHorz) << true;
        QTest::newRow("Browse bar Tile side by side") << int(Cmd::WindowTileButton) << false;
    }

    void tile()
    {
        QFETCH(int, nID);
        QFETCH(bool, bHorizontal);
        QList<CMDIChildWnd *> frames;
        for (const char *pszName : {"t1.html", "t2.html", "t3.html"})
            frames << OpenFrame(QLatin1String(pszName));
        // A maximised window among the others must go back to normal, or it would cover the tiles.
        frames[1]->showMaximized();
        CMDIChildWnd *pIcon = OpenFrame(QStringLiteral("t4.html"));
        pIcon->showMinimized();
        // Noted before tiling, because a minimised window must neither move nor take a share of
        // the area.
        const QPoint ptIcon = pIcon->pos();
        QVERIFY(Router().Execute(nID));
        const QRect area = m_pFrame->MdiArea()->viewport()->rect();
        for (int i = 0; i < 3; ++i) {
            const QRect rc = frames[i]->geometry();
            QVERIFY(!frames[i]->isMaximized());
            if (bHorizontal) {
                QCOMPARE(rc.width(), area.width());
                // The area is divided by three and not four, as the icon does not count. A height
                // of 600 gives the tops 0, 200 and 400, in the order the files were opened.
                QCOMPARE(rc.top(), i * (area.height() / 3));
            } else {
                QCOMPARE(rc.height(), area.height());
                QCOMPARE(rc.left(), i * (area.width() / 3));
            }
        }
        QVERIFY(pIcon->isMinimized());
        QCOMPARE(pIcon->pos(), ptIcon);
    }

    void cascadeOverlapsTheWindows()
    {
        QList<CMDIChildWnd *> frames;
        for (const char *pszName : {"c1.html", "c2.html", "c3.html"})
            frames << OpenFrame(QLatin1String(pszName));
        // Tiling first puts the windows edge to edge, so the overlap found afterwards must come
        // from the cascade.
        QVERIFY(Router().Execute(Cmd::TileVert));
        QVERIFY(Router().Execute(Cmd::WindowCascade));
        // Each window a step further right and down, all of the same size.
        QList<QPoint> corners;
        for (CMDIChildWnd *pFrame : frames)
            corners << pFrame->pos();
        // Sorted from top to bottom, so the check does not depend on which window the cascade puts
        // first. Going down the list, x must then rise as well.
        std::sort(corners.begin(), corners.end(), [](const QPoint &a, const QPoint &b) { return a.y() < b.y(); });
        QVERIFY(corners[0].x() < corners[1].x() && corners[1].x() < corners[2].x());
        QVERIFY(corners[0].y() < corners[1].y() && corners[1].y() < corners[2].y());
        QCOMPARE(frames[0]->size(), frames[2]->size());
    }

    void arrangeIconsAlongTheBottom()
    {
        CMDIChildWnd *pA = OpenFrame(QStringLiteral("i1.html"));
        CMDIChildWnd *pB = OpenFrame(QStringLiteral("i2.html"));
        OpenFrame(QStringLiteral("i3.html"));
        pA->showMinimized();
        pB->showMinimized();
        // Moved away from the bottom so that the command has something to put right.
        pA->move(300, 10);
        QVERIFY(Router().Execute(Cmd::WindowArrange));
        const int nBottom = m_pFrame->MdiArea()->viewport()->rect().bottom();
        QCOMPARE(pA->geometry().bottom(), nBottom);
        QCOMPARE(pA->x(), 0);
        QCOMPARE(pB->geometry().bottom(), nBottom);
        // The icons form a row from the left edge without a gap: the second begins where the first
        // one ends. The third window stays normal and takes no place in the row.
        QCOMPARE(pB->x(), pA->width());
    }

    void newWindowShowsTheSameText()
    {
        CMDIChildWnd *pFirst = OpenFrame(QStringLiteral("shared.html"), "<p>one</p>\n");
        CDocument *pDoc = pFirst->GetActiveDocument();
        QVERIFY(Router().Execute(Cmd::WindowNew));
        // A new window adds a view to the same document and does not open the file a second time.
        QCOMPARE(pDoc->GetViews().size(), 2);
        CEditorView *pSecond = dynamic_cast<CEditorView *>(pDoc->GetViews().last());
        QVERIFY(pSecond);
        QCOMPARE(pSecond->GetBytes(), QByteArray("<p>one</p>\n"));
        pSecond->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0L);
        pSecond->setFocus();
        QTest::keyClicks(pSecond, QStringLiteral("new "));
        // The text was typed in the second window and must appear in the first, as both show one
        // text.
        QCOMPARE(EditorOf(pFirst)->GetBytes(), QByteArray("new <p>one</p>\n"));
        QVERIFY(pDoc->IsModified());
        // Closing one of the two windows keeps the document open, unasked.
        CMDIChildWnd::FromView(pSecond)->close();
        // The document lives on as long as one view is left, with its text and its modified state
        // unchanged.
        QTRY_COMPARE(pDoc->GetViews().size(), 1);
        QVERIFY(pDoc->IsModified());
        QCOMPARE(EditorOf(pFirst)->GetBytes(), QByteArray("new <p>one</p>\n"));
    }

    void closeAsksForAModifiedDocument()
    {
        CMDIChildWnd *pFrame = OpenFrame(QStringLiteral("close.html"), "<p>c</p>\n");
        CDocument *pDoc = pFrame->GetActiveDocument();
        QVERIFY(Router().Execute(Cmd::WindowNew));
        EditorOf(pFrame)->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0L);
        QTest::keyClicks(EditorOf(pFrame), QStringLiteral("x"));
        QVERIFY(pDoc->IsModified());
        // Unlike closing a single window, this command closes the document with both of its
        // windows, so the question about saving comes even though two are open.
        QVERIFY(Router().Execute(Cmd::FileClose));
        // The fixture answers No: both windows of the document close, the file stays as it was.
        QCOMPARE(m_fix.Messages().size(), 1);
        QTRY_VERIFY(m_pFrame->ChildFrames().isEmpty());
        // With the last window gone there is no document to close, and the command is off.
        QVERIFY(!Router().Query(Cmd::FileClose).m_bEnabled);
    }

    void nextPaneMovesTheFocus()
    {
        CMDIChildWnd *pFrame = OpenFrame(QStringLiteral("pane.html"));
        QWidget *pEditor = EditorOf(pFrame);
        m_pFrame->activateWindow();
        pEditor->setFocus();
        // The steps below count from the editor, so its focus must be in place before the first
        // command.
        QTRY_VERIFY(pEditor->hasFocus());
        QWidget *pProject = m_pFrame->m_wndProjectBar->widget();
        QWidget *pList = m_pFrame->m_wndListBar->widget();
        // The panes form a ring: editor, project bar, list bar and back to the editor. One step
        // back from the editor therefore ends at the list bar.
        QVERIFY(Router().Execute(Cmd::NextPane));
        QTRY_VERIFY(pProject->hasFocus());
        QVERIFY(Router().Execute(Cmd::NextPane));
        QTRY_VERIFY(pList->hasFocus());
        QVERIFY(Router().Execute(Cmd::NextPane));
        QTRY_VERIFY(pEditor->hasFocus());
        QVERIFY(Router().Execute(Cmd::PrevPane));
        QTRY_VERIFY(pList->hasFocus());
    }

    void enableRules_data()
    {
        QTest::addColumn<QString>("strOpen"); // files opened in order; the last one is active
        QTest::addColumn<int>("nID");
        QTest::addColumn<bool>("bEnabled");
        // An empty list opens nothing, so the command is queried with no child window at all.
        QTest::newRow("Cycle, no window") << QString() << int(Cmd::Cycle) << false;
        QTest::newRow("Cycle, one window") << QStringLiteral("a.html") << int(Cmd::Cycle) << true;
        // A hidden project window counts for Cycle just like a visible one.
        QTest::newRow("Cycle, only a hidden project") << QStringLiteral("p.qvp") << int(Cmd::Cycle) << true;
        QTest::newRow("tile, editor active") << QStringLiteral("a.html") << int(Cmd::TileHorz) << true;
        // The word "browser" stands for the browser window showing the first file of the list.
        // Being last, it is active, and tiling is off although an editor is open too.
        QTest::newRow("tile, browser active") << QStringLiteral("a.html browser") << int(Cmd::TileVert) << false;
        QTest::newRow("sync-scroll, browser active") << QStringLiteral("a.html browser") << int(Cmd::SyncDown) << false;
        QTest::newRow("sync-scroll, no window") << QString() << int(Cmd::SyncUp) << false;
        QTest::newRow("Show as Web Page, .html") << QStringLiteral("a.html") << int(Cmd::ShowAsWebPage) << true;
        // The capital letters show that the extension is compared without regard to case.
        QTest::newRow("Show as Web Page, .HTM") << QStringLiteral("b.HTM") << int(Cmd::ShowAsWebPage) << true;
        QTest::newRow("Show as Web Page, .css") << QStringLiteral("c.css") << int(Cmd::ShowAsWebPage) << false;
        QTest::newRow("Show as Web Page, plain text") << QStringLiteral("d.txt") << int(Cmd::ShowAsWebPage) << false;
        QTest::newRow("Open in I.E., .html") << QStringLiteral("a.html") << int(Cmd::OpenInBrowser) << true;
        QTest::newRow("Open in I.E., no window") << QString() << int(Cmd::OpenInBrowser) << false;
        QTest::newRow("Font wizard, .htm") << QStringLiteral("b.htm") << int(Cmd::WizFont) << true;
        QTest::newRow("Font wizard, .css") << QStringLiteral("c.css") << int(Cmd::WizFont) << false;
        // Style sheets have colours, so this wizard is on for .css, while the font wizard in the
        // row above is off for the same file.
        QTest::newRow("Colour wizard, .css") << QStringLiteral("c.css") << int(Cmd::WizColor) << true;
        QTest::newRow("List wizard, plain text") << QStringLiteral("d.txt") << int(Cmd::WizList) << false;
        // The command leads from the browser to the page's source, so it is on with the browser
        // active and off in the next row, where the editor is active already.
        QTest::newRow("Edit document, browser of an open page")
            << QStringLiteral("a.html browser") << int(Cmd::EditDocument) << true;
        QTest::newRow("Edit document, editor active") << QStringLiteral("a.html") << int(Cmd::EditDocument) << false;
        QTest::newRow("Project Save As, no project") << QStringLiteral("a.html") << int(Cmd::ProjectSaveAs) << false;
        QTest::newRow("Close Web Project, project open") << QStringLiteral("p.qvp") << int(Cmd::ProjectClose) << true;
        // Commands that nothing handles yet stay disabled, whatever the state.
        QTest::newRow("Move-Cut, no List bar") << QString() << int(Cmd::ListMoveCut) << false;
        // An open project alone is not enough for saving; it would also have to be modified.
        QTest::newRow("Save Project, unmodified") << QStringLiteral("p.qvp") << int(Cmd::ProjectSave) << false;
        QTest::newRow("Edit selected file, no tree yet") << QString() << int(Cmd::TreeEditFile) << false;
        QTest::newRow("New Window, editor active") << QStringLiteral("a.html") << int(Cmd::WindowNew) << true;
        QTest::newRow("Cascade, no window") << QString() << int(Cmd::WindowCascade) << false;
    }

    void enableRules()
    {
        QFETCH(QString, strOpen);
        QFETCH(int, nID);
        QFETCH(bool, bEnabled);
        // Empty parts are skipped, so an empty string gives no items and not one empty file name.
        // "a.html browser" gives two steps, the file and then the browser.
        const QStringList items = strOpen.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &strItem : items) {
            if (strItem == QLatin1String("browser")) {
                // The browser shows the first item, so a row that names "browser" must put a file
                // before it.
                const QString strPage = m_fix.Path(items.first());
                ShowInBrowser(strPage, strPage);
            } else {
                QVERIFY(m_fix.Open(strItem, "content\n"));
            }
        }
        // Just the state is queried here, after the whole list has been opened, so the last item
        // decides which window is active.
        QCOMPARE(Router().Query(nID).m_bEnabled, bEnabled);
    }
};

TARNBECK_GUI_TEST_MAIN(TestFrameWindows)
#include "tst_frame_windows.moc"
