/*
 * Drives the folder dialog from outside and checks where its tree opens, what the path box shows
 * and what m_strPath holds after OK or Cancel. init builds a small home folder below the clean
 * state and points HOME at it, so "~" and the tree's first item lead there. Run queues a callback
 * before it executes the dialog; the callback works the controls by number, and its result decides
 * between accept and reject. What the tests need from the controls is copied out inside the
 * callback and compared once the dialog has ended.
 */
#include "tests/support/CleanState.h"
#include "tests/support/Controls.h"
#include "tests/support/PromptRecorder.h"
#include "panes/ui/ChooseDirDlg.h"
#include "panes/ui/FolderTreeCtrl.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTest>

class TestChooseDirDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();
    void opensAtInitialDir_data();
    void opensAtInitialDir();
    void goOpensTypedPath_data();
    void goOpensTypedPath();
    void treeSelectionFillsPath();
    void cancelKeepsPath();

private:
    QString Home(const QString &strBelow = QString()) const
    {
        return strBelow.isEmpty() ? m_strHome : m_strHome + QLatin1Char('/') + strBelow;
    }
    // The tests address controls by number: 1002 is the tree, 1006 the path box and 1012 the
    // button that opens the typed path.
    static CFolderTreeCtrl *Tree(const QDialog &dlg) { return Control<CFolderTreeCtrl>(dlg, 1002); }
    // Runs the dialog as its callers do; fill works it while it is shown.
    int Run(CChooseDirDlg &dlg, const std::function<int(QDialog &)> &fill);

    // Members are destroyed in reverse order, so the recorder goes before the state, as in
    // cleanup.
    std::unique_ptr<CCleanState> m_pState;
    std::unique_ptr<CPromptRecorder> m_pPrompts;
    QString m_strHome;
};

void TestChooseDirDlg::init()
{
    m_pState = std::make_unique<CCleanState>();
    m_pPrompts = std::make_unique<CPromptRecorder>();
    // Has to be set before the first call of Home, which builds its paths from it.
    m_strHome = m_pState->Path(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(Home(QStringLiteral("a/b"))));
    QVERIFY(QDir().mkpath(Home(QStringLiteral("c"))));
    QVERIFY(QDir().mkpath(Home(QStringLiteral(".local/share/P"))));
    qputenv("HOME", QFile::encodeName(m_strHome));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Home(QStringLiteral(".config"))));
}

void TestChooseDirDlg::cleanup()
{
    m_pPrompts.reset();
    m_pState.reset();
    CCleanState::CheckNoWindowsLeft();
}

int TestChooseDirDlg::Run(CChooseDirDlg &dlg, const std::function<int(QDialog &)> &fill)
{
    // Queued before Exec, which would otherwise find no callback to work the dialog. The lambda
    // holds its own copy of fill.
    m_pPrompts->QueueDialog([fill](QDialog *pDialog) {
        pDialog->show();
        const int nResult = fill(*pDialog);
        // Closing through accept or reject runs the dialog's own handling of OK and Cancel, on
        // which the checks of m_strPath rest.
        nResult == QDialog::Accepted ? pDialog->accept() : pDialog->reject();
        return nResult;
    });
    const int nResult = CPrompt::Exec(dlg);
    return nResult;
}

// Qt Test calls a _data slot before init, when m_strHome is not yet that of the row. The rows
// therefore say "<home>", and the test puts the real path in.
void TestChooseDirDlg::opensAtInitialDir_data()
{
    QTest::addColumn<QString>("initialDir");
    QTest::addColumn<QString>("path"); // m_strPath before the dialog runs
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("shown"); // the path box's text
    // clang-format off
    QTest::newRow("a folder")     << "<home>/a/b" << "old" << "<home>/a/b" << "<home>/a/b";
    // Without an initial folder the tree opens at Home, but the path box keeps the text it was
    // given.
    QTest::newRow("none: Home")   << ""           << "old" << "<home>"     << "old";
    QTest::newRow("a dot folder") << "<home>/.local/share/P" << "" << "<home>/.local/share/P"
                                  << "<home>/.local/share/P";
    // clang-format on
}

void TestChooseDirDlg::opensAtInitialDir()
{
    QFETCH(QString, initialDir);
    QFETCH(QString, path);
    QFETCH(QString, selected);
    QFETCH(QString, shown);
    initialDir.replace(QStringLiteral("<home>"), Home());
    selected.replace(QStringLiteral("<home>"), Home());
    shown.replace(QStringLiteral("<home>"), Home());
    CChooseDirDlg dlg;
    dlg.m_strInitialDir = initialDir;
    dlg.m_strPath = path;
    QString strShown;
    QString strTreePath;
    const int nResult = Run(dlg, [&](QDialog &dialog) {
        strShown = FieldText(dialog, 1006);
        strTreePath = Tree(dialog)->GetSelectedPath();
        return int(QDialog::Accepted);
    });
    QCOMPARE(m_pPrompts->Dialogs(), QStringList({"Choose Directory"}));
    QCOMPARE(nResult, int(QDialog::Accepted));
    QCOMPARE(strTreePath, selected);
    QCOMPARE(strShown, shown);
    // The result comes from the path box and not from the tree: in the second row the tree stands
    // on Home while "old" is returned.
    QCOMPARE(dlg.m_strPath, shown);
    QCOMPARE(dlg.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

void TestChooseDirDlg::goOpensTypedPath_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("selected");
    // clang-format off
    QTest::newRow("~/a/b")             << "~/a/b"           << "<home>/a/b";
    QTest::newRow("full path")         << "<home>/c"        << "<home>/c";
    // The folder does not exist, so the tree goes to its parent, while the box and the result keep
    // the typed path.
    QTest::newRow("missing: parent")   << "~/a/new folder"  << "<home>/a";
    QTest::newRow("~")                 << "~"               << "<home>";
    // clang-format on
}

void TestChooseDirDlg::goOpensTypedPath()
{
    QFETCH(QString, typed);
    QFETCH(QString, selected);
    typed.replace(QStringLiteral("<home>"), Home());
    selected.replace(QStringLiteral("<home>"), Home());
    CChooseDirDlg dlg;
    // Starting at "c" means that the rows expecting another folder pass only if the click moves
    // the selection.
    dlg.m_strInitialDir = Home(QStringLiteral("c"));
    QString strTreePath;
    QString strShown;
    Run(dlg, [&](QDialog &dialog) {
        TypeInto(dialog, 1006, typed);
        Click(dialog, 1012);
        strTreePath = Tree(dialog)->GetSelectedPath();
        strShown = FieldText(dialog, 1006);
        return int(QDialog::Accepted);
    });
    QCOMPARE(strTreePath, selected);
    // The box keeps the text as typed; "~" is not replaced by the full path.
    QCOMPARE(strShown, typed);
    QCOMPARE(dlg.m_strPath, typed);
}

void TestChooseDirDlg::treeSelectionFillsPath()
{
    CChooseDirDlg dlg;
    QString strShown;
    QStringList listFolders;
    Run(dlg, [&](QDialog &dialog) {
        CFolderTreeCtrl *pTree = Tree(dialog);
        QTreeWidgetItem *pHome = pTree->topLevelItem(0);
        for (int i = 0; i < pHome->childCount(); ++i)
            listFolders << pHome->child(i)->text(0);
        // The last child is "c". Making it current has to fill the path box without a click on any
        // button.
        pTree->setCurrentItem(pHome->child(pHome->childCount() - 1));
        strShown = FieldText(dialog, 1006);
        return int(QDialog::Accepted);
    });
    // .local exists on the disk as well, but dot folders are left out of the list.
    QCOMPARE(listFolders, QStringList({"a", "c"}));
    QCOMPARE(strShown, Home(QStringLiteral("c")));
    QCOMPARE(dlg.m_strPath, Home(QStringLiteral("c")));
}

void TestChooseDirDlg::cancelKeepsPath()
{
    CChooseDirDlg dlg;
    dlg.m_strPath = QStringLiteral("before");
    const int nResult = Run(dlg, [](QDialog &dialog) {
        // The typed text must be dropped on Cancel, so m_strPath still holds its earlier value.
        TypeInto(dialog, 1006, QStringLiteral("~/c"));
        return int(QDialog::Rejected);
    });
    QCOMPARE(nResult, int(QDialog::Rejected));
    QCOMPARE(dlg.m_strPath, QStringLiteral("before"));
}

QTEST_MAIN(TestChooseDirDlg)
#include "tst_choosedirdlg.moc"
