/*
 * Tests the wizard rules as plain functions, without opening a window: for which paths a command
 * is enabled, whether a dialog's result leads to an insertion, which message belongs to a missing
 * window, and which base path is chosen. Each test takes its rows from the data function of the
 * same name. The first three go through the command table, while the base path depends only on the
 * four values passed in. Paths are plain strings here, so the files named need not exist.
 */
#include "base/CommandIds.h"
#include "wizards/core/WizardBaseDir.h"
#include "wizards/core/WizardCommandTable.h"

#include <QTest>

class TestWizardRules : public QObject
{
    Q_OBJECT

private slots:
    void enabledFor_data();
    void enabledFor();
    void dialogEnd_data();
    void dialogEnd();
    void noWindowMessage_data();
    void noWindowMessage();
    void baseDir_data();
    void baseDir();
};

// The last extension decides, whatever its case: .html and .htm enable every wizard, .css the
// Colour wizard alone. So page.html.bak counts as .bak, and .shtml does not pass as .html.
void TestWizardRules::enabledFor_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("page");   // Body, Font, Table, Image, Align and List
    QTest::addColumn<bool>("colour"); // the Colour wizard

    QTest::newRow("INDEX.HTML") << "/w/INDEX.HTML" << true << true;
    QTest::newRow("page.htm") << "/w/page.htm" << true << true;
    QTest::newRow("style.css") << "/w/style.css" << false << true;
    QTest::newRow("STYLE.CSS") << "/w/STYLE.CSS" << false << true;
    QTest::newRow("page.shtml") << "/w/page.shtml" << false << false;
    QTest::newRow("notes.txt") << "/w/notes.txt" << false << false;
    QTest::newRow("page.html.bak") << "/w/page.html.bak" << false << false;
    QTest::newRow("never saved") << "" << false << false;
    QTest::newRow("dot only in the folder name") << "/w/my.site/page" << false << false;
    // The name is html but has no dot of its own. A test for the ending "html" alone would wrongly
    // enable the page wizards.
    QTest::newRow("dot in the folder, none in a .html name") << "/w/my.site/html" << false << false;
}

void TestWizardRules::enabledFor()
{
    QFETCH(QString, path);
    QFETCH(bool, page);
    QFETCH(bool, colour);
    // Every command in the table is checked on each row; one added later is held to the page
    // column unless its id is WizColor.
    for (const CWizardCommand &command : WizardCommands())
        QCOMPARE(IsWizardEnabledFor(command, path), command.m_nId == Cmd::WizColor ? colour : page);
}

// Results 1 and 0 are QDialog's Accepted and Rejected; 2 stands for a dialog ended with some other
// value. Only that third case tells the two groups apart: with 2, WizFont drops its text and
// WizList inserts it.
void TestWizardRules::dialogEnd_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("inserts");

    // This group inserts on 1 alone.
    for (const int nId : {int(Cmd::WizBody), int(Cmd::WizFont), int(Cmd::WizTable), int(Cmd::WizImage)}) {
        QTest::addRow("%d OK", nId) << nId << 1 << true;
        QTest::addRow("%d Cancel", nId) << nId << 0 << false;
        QTest::addRow("%d other end", nId) << nId << 2 << false;
    }
    // This group holds back only on 0, so a result of 2 still inserts.
    for (const int nId : {int(Cmd::WizColor), int(Cmd::WizAlign), int(Cmd::WizList)}) {
        QTest::addRow("%d OK", nId) << nId << 1 << true;
        QTest::addRow("%d Cancel", nId) << nId << 0 << false;
        QTest::addRow("%d other end", nId) << nId << 2 << true;
    }
}

void TestWizardRules::dialogEnd()
{
    QFETCH(int, command);
    QFETCH(int, result);
    QFETCH(bool, inserts);
    QCOMPARE(InsertsOnEnd(WizardCommand(command), result), inserts);
}

// The wording splits the commands into the same two groups as dialogEnd_data: the first four say
// "No open file", the other three "No file".
void TestWizardRules::noWindowMessage_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("message");

    QTest::newRow("Body") << int(Cmd::WizBody) << "No open file in editor!";
    QTest::newRow("Font") << int(Cmd::WizFont) << "No open file in editor!";
    QTest::newRow("Table") << int(Cmd::WizTable) << "No open file in editor!";
    QTest::newRow("Image") << int(Cmd::WizImage) << "No open file in editor!";
    QTest::newRow("Colour") << int(Cmd::WizColor) << "No file in editor!";
    QTest::newRow("Align") << int(Cmd::WizAlign) << "No file in editor!";
    QTest::newRow("List") << int(Cmd::WizList) << "No file in editor!";
}

void TestWizardRules::noWindowMessage()
{
    QFETCH(int, command);
    QFETCH(QString, message);
    QCOMPARE(QLatin1String(WizardCommand(command).m_pszNoWindow), message);
}

// An active HTML view decides alone, through the first page. Without one, the folder of the tree
// item comes first, then the project path, then an empty result.
void TestWizardRules::baseDir_data()
{
    QTest::addColumn<bool>("htmlViewActive");
    QTest::addColumn<QString>("firstHtml");
    QTest::addColumn<QString>("treeItem");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("expected");

    QTest::newRow("HTML view: folder of the first page, not of the active one") << true << "/A/first.html"
                                                                                << "/Web/Pages/x.html"
                                                                                << "/Web/My.qvp"
                                                                                << "/A";
    // With an HTML view active, an unsaved first page gives an empty result; the project path is
    // not used as a fallback.
    QTest::newRow("HTML view, first page never saved") << true << ""
                                                       << ""
                                                       << "/Web/My.qvp"
                                                       << "";
    // The root keeps its slash. Cutting "/a.html" just before its last slash would leave an empty
    // string.
    QTest::newRow("HTML view, page in the root folder") << true << "/a.html"
                                                        << ""
                                                        << ""
                                                        << "/";
    QTest::newRow("case of the folder kept") << true << "/Web/Site/Index.HTML"
                                             << ""
                                             << ""
                                             << "/Web/Site";
    // The project path comes back whole, file name included, unlike a tree item, which is reduced
    // to its folder. The first page is ignored although it is given.
    QTest::newRow("no HTML view, nothing selected: the project file itself") << false << "/A/first.html"
                                                                             << ""
                                                                             << "/Web/My.qvp"
                                                                             << "/Web/My.qvp";
    QTest::newRow("no HTML view, tree item selected: its folder") << false << "/A/first.html"
                                                                  << "/Web/Pages/x.html"
                                                                  << "/Web/My.qvp"
                                                                  << "/Web/Pages";
    // The last part of the path is dropped even when it names a folder, so "/Web/Pages" gives
    // "/Web".
    QTest::newRow("no HTML view, tree folder selected: the folder above") << false << ""
                                                                          << "/Web/Pages"
                                                                          << ""
                                                                          << "/Web";
    QTest::newRow("nothing at all") << false << ""
                                    << ""
                                    << ""
                                    << "";
}

void TestWizardRules::baseDir()
{
    QFETCH(bool, htmlViewActive);
    QFETCH(QString, firstHtml);
    QFETCH(QString, treeItem);
    QFETCH(QString, project);
    QFETCH(QString, expected);
    QCOMPARE(WizardBaseDir(htmlViewActive, firstHtml, treeItem, project), expected);
}

// Creates only a QCoreApplication, so no test in this class may build a widget.
QTEST_GUILESS_MAIN(TestWizardRules)
#include "tst_wizardrules.moc"
