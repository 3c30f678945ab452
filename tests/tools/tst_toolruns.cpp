// Tool runs a developer works with, in the whole program: input typed to a running Perl script, the
// docked Tool Output pane with its runs and error links, the errors marked in the editors with next
// and previous error, and the dialogs' remembered entries.
#include "tests/support/Controls.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "ToolProbe.h"
#include "ToolSteps.h"
#include "base/CommandIds.h"
#include "base/ProfileStore.h"
#include "frame/CommandRouter.h"
#include "frame/Document.h"
#include "app/MainFrame.h"
#include "editor/ui/SyntaxSettingsDlg.h"
#include "editor/ui/TarnbeckView.h"
#include "tools/ui/ConsoleOutputView.h"
#include "tools/ui/ConsoleWnd.h"
#include "tools/ui/PerlArgsDlg.h"
#include "tools/ui/RunConsoleDlg.h"
#include "tools/ui/ToolErrorMarks.h"
#include "tools/ui/ToolOutputPane.h"
#include "tools/ui/ToolSettings.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

class CToolRunsTest : public QObject
{
    Q_OBJECT
private:
    CProgramFixture m_fix{CProgramOptions().DefaultAnswer(CPromptRecorder::AnswerOk)};

    static void Run(int nCommand) { ToolSteps::Run(nCommand); }
    static bool Enabled(int nCommand) { return ToolSteps::Enabled(nCommand); }
    void QueueFields(const CFieldMap &fields) { ToolSteps::QueueFields(m_fix.Prompts(), fields); }
    // The console window is closed once its program has ended.
    void QueueConsoleUntilEnd() { ToolSteps::QueueConsoleUntilEnd(m_fix.Prompts()); }
    // Run console process of a shell script with the body; its console is closed when it has ended.
    void RunScript(const QString &strName, const QByteArray &body)
    {
        const QString strScript = WriteScript(m_fix.Path(strName), body);
        QueueFields({{CRunConsoleDlg::IdExecutable, strScript}});
        QueueConsoleUntilEnd();
        Run(Cmd::RunConsole);
    }
    CTarnbeckView *ActiveView() const { return dynamic_cast<CTarnbeckView *>(m_fix.Frame()->GetActiveView()); }
    static int CaretLine(CTarnbeckView *pView)
    {
        int nLine = -1;
        int nIndex = -1;
        pView->getCursorPosition(&nLine, &nIndex);
        return nLine;
    }

private slots:
    void init()
    {
        m_fix.Begin();
        for (auto nOption : {ToolSettings::RunInput, ToolSettings::RunOutputPane, ToolSettings::RunHistory})
            ToolSettings::SetOn(nOption, true);
    }
    void cleanup() { m_fix.End(); }

    void perlReadsTwoLinesFromTheInputLine();
    void paneKeepsTheRunsAndFollowsErrorLines();
    void nextErrorGoesThroughThreeErrorsInTwoFiles();
    void fieldsOfferTheLastTenEntries();
    void settingsDialogOffersTheToolRunSettings();
};

// The real perl runs a script that reads two lines: they are typed into the console's input line,
// which has the focus; End of input (Ctrl+D) gives the script its end of file.
void CToolRunsTest::perlReadsTwoLinesFromTheInputLine()
{
    const QString strPerl = QStandardPaths::findExecutable("perl");
    if (strPerl.isEmpty())
        QSKIP("no perl");
    CProfileStore::Instance().WriteProfileString("Settings", "Perl path", strPerl);
    QVERIFY(m_fix.OpenWindow("two.pl",
                             "$| = 1; print \"ready\\n\"; my $a = <STDIN>; my $b = <STDIN>;\n"
                             "print \"got: $a\", \"got: $b\"; print defined(<STDIN>) ? \"more\\n\" : \"end\\n\";\n"));
    QueueFields({});
    QString strOutput;
    bool bFocus = false;
    m_fix.Prompts().QueueDialog([&](QDialog *pDlg) {
        auto *pWnd = qobject_cast<CConsoleWnd *>(pDlg);
        if (!pWnd)
            return int(QDialog::Rejected);
        pWnd->show();
        auto *pInput = pWnd->findChild<QLineEdit *>(QString::number(CConsoleWnd::IdInput));
        bFocus = pInput && pWnd->focusWidget() == pInput;
        if (!pInput || !QTest::qWaitFor([pWnd] { return pWnd->Output() == "ready\n"; }))
            return int(QDialog::Rejected);
        pInput->setText(QString::fromUtf8("h\u00e9llo w\u00f6rld"));
        QTest::keyClick(pInput, Qt::Key_Return);
        QTest::keyClicks(pInput, "second");
        QTest::keyClick(pInput, Qt::Key_Return);
        QTest::keyClick(pInput, Qt::Key_D, Qt::ControlModifier);
        if (!QTest::qWaitFor([pWnd] { return !pWnd->IsRunning(); }))
            return int(QDialog::Rejected);
        strOutput = pWnd->Output() + pWnd->Status();
        return int(QDialog::Accepted);
    });
    Run(Cmd::PerlRun);
    QVERIFY(bFocus);
    QCOMPARE(strOutput,
             QString::fromUtf8("ready\ngot: h\u00e9llo w\u00f6rld\ngot: second\nend\nEnded with exit status 0."));
}

// A run whose output fills the pane: the pane docks where the List bar is, shows the command line,
// the end and the output; a click on its error line puts the editor's caret on that line and the
// pane stays. The next run is added in front; the earlier one can be shown again and saved.
void CToolRunsTest::paneKeepsTheRunsAndFollowsErrorLines()
{
    CMDIChildWnd *pChild = m_fix.OpenWindow("a.pl", "one\ntwo\nthree\nfour\n");
    QVERIFY(pChild);
    CTarnbeckView *pView = m_fix.HtmlView(pChild);
    RunScript("fail", "echo 'a.pl:3: broken'; seq 1 300; exit 2");
    CToolOutputPane *pPane = CToolOutputPane::Get();
    QVERIFY(pPane);
    auto *pDock = qobject_cast<QDockWidget *>(pPane->parentWidget());
    QVERIFY(pDock && pDock->isVisible() && !pDock->isFloating());
    QCOMPARE(m_fix.Frame()->dockWidgetArea(pDock), m_fix.Frame()->dockWidgetArea(m_fix.Frame()->m_wndListBar));
    QCOMPARE(pPane->RunCount(), 1);
    QCOMPARE(pPane->CommandText(), m_fix.Path("fail") + " ");
    QCOMPARE(pPane->StatusText(), "Ended with exit status 2.");
    QVERIFY(pPane->Output().startsWith("a.pl:3: broken\n1\n2\n"));
    QVERIFY(pPane->View()->verticalScrollBar()->maximum() > 0);

    pView->setCursorPosition(0, 0);
    QTest::mouseClick(pPane->View()->viewport(), Qt::LeftButton, {}, QPoint(20, 3));
    QCOMPARE(CaretLine(pView), 2);
    QVERIFY(pDock->isVisible());
    QCOMPARE(ToolErrorMarks::MarkedLines(pView), QList<int>{2});
    QCOMPARE(ToolErrorMarks::MarkTip(pView, 2), "a.pl:3: broken");

    RunScript("good", "echo fine");
    QCOMPARE(pPane->RunCount(), 2);
    QCOMPARE(pPane->StatusText(), "Ended with exit status 0.");
    QCOMPARE(pPane->Output(), "fine\n");
    QVERIFY(ToolErrorMarks::MarkedLines(pView).isEmpty());
    pPane->ShowRun(1);
    QCOMPARE(pPane->CommandText(), m_fix.Path("fail") + " ");
    m_fix.Prompts().QueueFile(m_fix.Path("saved.txt"));
    Click(*pPane, CToolOutputPane::IdSave);
    QCOMPARE(m_fix.ReadFile(m_fix.Path("saved.txt")), pPane->Output().toUtf8());
}

// Three errors in two files, one of them not open: F4 goes through them in the output's order and
// round, opening the file; Shift+F4 goes back. Each line carries a marker with its message; an edit
// on a marked line takes its marker away, and the next run all of them.
void CToolRunsTest::nextErrorGoesThroughThreeErrorsInTwoFiles()
{
    CMDIChildWnd *pChild = m_fix.OpenWindow("one.pl", "a\nb\nc\nd\ne\n");
    QVERIFY(pChild);
    CTarnbeckView *pOne = m_fix.HtmlView(pChild);
    m_fix.WriteFile("two.pl", "x\ny\n");
    QVERIFY(!Enabled(Cmd::NextError));
    RunScript("errs", "echo 'one.pl:2: first'; echo 'x at two.pl line 1.'; echo 'one.pl:4:2: third'; exit 1");
    QVERIFY(Enabled(Cmd::NextError));
    QCOMPARE(ToolErrorMarks::MarkedLines(pOne), QList<int>({1, 3}));
    QCOMPARE(ToolErrorMarks::MarkTip(pOne, 3), "one.pl:4:2: third");

    pOne->setFocus();
    QTest::keyClick(pOne, Qt::Key_F4);
    QCOMPARE(ActiveView(), pOne);
    QCOMPARE(CaretLine(pOne), 1);
    Run(Cmd::NextError);
    CTarnbeckView *pTwo = ActiveView();
    QVERIFY(pTwo && pTwo != pOne);
    QCOMPARE(pTwo->GetDocument()->GetPathName(), m_fix.Path("two.pl"));
    QCOMPARE(CaretLine(pTwo), 0);
    QCOMPARE(ToolErrorMarks::MarkedLines(pTwo), QList<int>{0});
    QCOMPARE(ToolErrorMarks::MarkTip(pTwo, 0), "x at two.pl line 1.");
    Run(Cmd::NextError);
    QCOMPARE(ActiveView(), pOne);
    int nLine = -1;
    int nIndex = -1;
    pOne->getCursorPosition(&nLine, &nIndex);
    QCOMPARE(nLine, 3);
    QCOMPARE(nIndex, 1);
    Run(Cmd::NextError);
    QCOMPARE(CaretLine(pOne), 1);
    QTest::keyClick(pOne, Qt::Key_F4, Qt::ShiftModifier);
    QCOMPARE(CaretLine(pOne), 3);

    // An edit on line 2 takes its marker away; a line added above moves the last one down.
    pOne->setCursorPosition(1, 0);
    QTest::keyClicks(pOne, "z");
    QTRY_COMPARE(ToolErrorMarks::MarkedLines(pOne), QList<int>{3});
    pOne->setCursorPosition(0, 0);
    QTest::keyClick(pOne, Qt::Key_Return);
    QTRY_COMPARE(ToolErrorMarks::MarkedLines(pOne), QList<int>{4});
    QCOMPARE(ToolErrorMarks::Errors().Count(), 2);
    QCOMPARE(ToolErrorMarks::MarkTip(pOne, 4), "one.pl:4:2: third");
    Run(Cmd::PrevError);
    QCOMPARE(ActiveView(), pTwo);
    Run(Cmd::PrevError);
    QCOMPARE(ActiveView(), pOne);
    QCOMPARE(CaretLine(pOne), 4);

    RunScript("clean", "exit 0");
    QVERIFY(ToolErrorMarks::MarkedLines(pOne).isEmpty());
    QVERIFY(ToolErrorMarks::MarkedLines(pTwo).isEmpty());
    QVERIFY(!Enabled(Cmd::NextError));
}

// The fields of Run console process keep their last ten entries, the latest first, each once.
void CToolRunsTest::fieldsOfferTheLastTenEntries()
{
    for (int i = 0; i < 12; ++i) {
        QueueFields({{CRunConsoleDlg::IdParameters, QString::number(i % 11)}, {CRunConsoleDlg::IdSwitches, "-v"}});
        m_fix.Prompts().QueueDialog([](QDialog *) { return int(QDialog::Accepted); });
        Run(Cmd::RunConsole);
    }
    QStringList listParameters;
    QStringList listSwitches;
    m_fix.Prompts().QueueDialog([&](QDialog *pDlg) {
        listParameters = ComboItems(*pDlg, CRunConsoleDlg::IdParameters);
        listSwitches = ComboItems(*pDlg, CRunConsoleDlg::IdSwitches);
        return int(QDialog::Rejected);
    });
    Run(Cmd::RunConsole);
    QCOMPARE(listParameters, QStringList({"0", "10", "9", "8", "7", "6", "5", "4", "3", "2"}));
    QCOMPARE(listSwitches, QStringList{"-v"});
}

// The Settings dialog shows the tool runs' settings and OK stores them; a first start switches all
// of them on but the console's closing by itself.
void CToolRunsTest::settingsDialogOffersTheToolRunSettings()
{
    const QStringList listKeys = {"ToolInput", "ToolOutputPane", "ToolGentleStop", "ToolHistory", "ToolCloseOnSuccess"};
    CProfileStore &store = CProfileStore::Instance();
    for (const QString &strKey : listKeys)
        store.WriteProfileInt("Settings", strKey, strKey == "ToolHistory" ? 1 : 0);
    QStringList listShown;
    m_fix.Prompts().QueueDialog([&](QDialog *pDlg) {
        for (const QString &strKey : listKeys) {
            auto *pBox = pDlg->findChild<QCheckBox *>(strKey);
            if (!pBox)
                return int(QDialog::Rejected);
            listShown << strKey + (pBox->isChecked() ? "=1" : "=0");
            pBox->setChecked(strKey == "ToolInput" || strKey == "ToolCloseOnSuccess");
        }
        pDlg->accept();
        return pDlg->result();
    });
    Run(Cmd::SyntaxColoring);
    QCOMPARE(listShown, QStringList({"ToolInput=0", "ToolOutputPane=0", "ToolGentleStop=0", "ToolHistory=1",
                                     "ToolCloseOnSuccess=0"}));
    QList<int> listStored;
    for (const QString &strKey : listKeys)
        listStored << store.GetProfileInt("Settings", strKey, -1);
    QCOMPARE(listStored, QList<int>({1, 0, 0, 0, 1}));

    for (const QString &strKey : listKeys)
        store.WriteProfileInt("Settings", strKey, 0);
    CSyntaxSettingsDlg::SwitchOnFirstStartOptions();
    listStored.clear();
    for (const QString &strKey : listKeys)
        listStored << store.GetProfileInt("Settings", strKey, -1);
    QCOMPARE(listStored, QList<int>({1, 1, 1, 1, 0}));
}

TARNBECK_GUI_TEST_MAIN(CToolRunsTest)
#include "tst_toolruns.moc"
