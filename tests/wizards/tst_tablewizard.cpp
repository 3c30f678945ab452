/*
 * Runs the table wizard as a user would, typing into numbered controls and pressing its buttons,
 * and compares the HTML left in m_strResult. The first page describes the opening tag; the second
 * holds the counts and the row and cell attributes, and Finish joins both. Other tests cover what
 * makes the wizard refuse to finish, and the buttons that pick a background image or a colour.
 * File and colour prompts and messages go through CPromptRecorder, which must exist before the
 * button is pressed. Each test gets its own state object from init().
 */
#include "tests/support/CleanState.h"
#include "tests/support/Controls.h"
#include "tests/support/PromptRecorder.h"
#include "base/ProfileStore.h"
#include "wizards/core/TextCap.h"
#include "wizards/ui/TableWizSheet.h"

#include <QAbstractButton>
#include <QDir>
#include <QWizard>
#include <QStandardPaths>
#include <QTest>

class TestTableWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { m_pState = std::make_unique<CCleanState>(); }
    void cleanup() { m_pState.reset(); }
    void wholeText_data();
    void wholeText();
    void backAndNextKeepsOneTableStart();
    void countNotAnInteger_data();
    void countNotAnInteger();
    void sizeCap_data();
    void sizeCap();
    void backgroundImage_data();
    void backgroundImage();
    void backgroundImageCancelled();
    void colorButton_data();
    void colorButton();

private:
    // Presses the real button, so QWizard validates the page as it does for a user; the refusal
    // tests depend on this.
    static void Finish(QWizard &sheet) { sheet.button(QWizard::FinishButton)->click(); }
    static void Next(QWizard &sheet) { sheet.button(QWizard::NextButton)->click(); }

    // Exists only between init() and cleanup(), so the _data functions cannot use it.
    std::unique_ptr<CCleanState> m_pState;
};

void TestTableWizard::wholeText_data()
{
    QTest::addColumn<CFieldMap>("page1");
    // Numbers of the CLASS and ID buttons to press on that page, next to the map of texts by
    // control number.
    QTest::addColumn<QList<int>>("buttons1");
    QTest::addColumn<CFieldMap>("page2");
    QTest::addColumn<QList<int>>("buttons2");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing filled in, 1 row, 1 cell")
        << CFieldMap() << QList<int>() << CFieldMap() << QList<int>()
        << "<TABLE >\n\t<TR >\n\t\t<TD >\nCell data goes here.\n\t\t</TD>\n\t</TR>\n</TABLE>\n";

    const QString strCell = QStringLiteral("\t\t<TD CLASS=x ALIGN=\"Center\" >\nCell data goes here.\n\t\t</TD>\n");
    const QString strRow = QStringLiteral("\t<TR >\n") + strCell + strCell + QStringLiteral("\t</TR>\n");
    // On the second page 1064 is the number of rows and 1033 the cells per row. Button 1183
    // chooses CLASS for the cells, and 1182 holds its text.
    QTest::newRow("WIDTH 100% and BORDER 1; 2 rows of 2 cells; cell ALIGN Center; cells CLASS x")
        << CFieldMap{{1015, "100%"}, {1028, "1"}} << QList<int>()
        << CFieldMap{{1064, "2"}, {1033, "2"}, {1059, "Center"}, {1182, "x"}} << QList<int>{1183}
        << "<TABLE WIDTH=\"100%\" BORDER=\"1\" >\n" + strRow + strRow + "</TABLE>\n";

    // Zero is a valid count: the wizard finishes without a message and the table is just opened
    // and closed.
    QTest::newRow("CLASS pressed with empty text, no rows")
        << CFieldMap() << QList<int>{1176} << CFieldMap{{1064, "0"}} << QList<int>() << "<TABLE CLASS= >\n</TABLE>\n";

    // The row count is left at its default of 1, so one row appears even though it has no cells.
    QTest::newRow("typed values, ID pressed, rows without cells")
        << CFieldMap{{1015, "75%"}, {1037, "#123456"}, {1178, "t1"}} << QList<int>{1177}
        << CFieldMap{{1033, "0"}, {1181, "r"}, {1055, "Gray"}} << QList<int>{1179}
        << "<TABLE ID=t1 WIDTH=\"75%\" BGCOLOR=\"#123456\" >\n\t<TR CLASS=r BGCOLOR=\"Gray\" >\n\t</TR>\n</TABLE>\n";
}

void TestTableWizard::wholeText()
{
    QFETCH(CFieldMap, page1);
    QFETCH(QList<int>, buttons1);
    QFETCH(CFieldMap, page2);
    QFETCH(QList<int>, buttons2);
    QFETCH(QString, expected);

    CTableWizSheet sheet{QString(), QString()};
    // QWizard goes to its first page when it is shown; before that it has no current page and Next
    // would have nothing to leave.
    sheet.show();
    QCOMPARE(sheet.windowTitle(), QStringLiteral("Wizard"));
    FillIn(sheet, page1, buttons1);
    // The second page has to be current before Finish, as its fields are part of the result.
    Next(sheet);
    FillIn(sheet, page2, buttons2);
    Finish(sheet);
    QCOMPARE(sheet.result(), int(QDialog::Accepted));
    QCOMPARE(sheet.m_strResult, expected);
}

// Going back must replace the first page's tag, not add another. Leaving the page with 90% and
// again with 50% has to give a single opening tag, with the later width.
void TestTableWizard::backAndNextKeepsOneTableStart()
{
    CTableWizSheet sheet{QString(), QString()};
    sheet.show();
    TypeInto(sheet, 1015, QStringLiteral("90%"));
    Next(sheet);
    sheet.button(QWizard::BackButton)->click();
    TypeInto(sheet, 1015, QStringLiteral("50%"));
    Next(sheet);
    Finish(sheet);
    QCOMPARE(sheet.m_strResult,
             QStringLiteral("<TABLE WIDTH=\"50%\" >\n\t<TR >\n\t\t<TD >\nCell data goes here.\n\t\t</TD>\n"
                            "\t</TR>\n</TABLE>\n"));
}

void TestTableWizard::countNotAnInteger_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");

    QTest::newRow("rows abc") << 1064 << "abc";
    QTest::newRow("rows empty") << 1064 << "";
    QTest::newRow("rows 1.5") << 1064 << "1.5";
    // The digits are fine, but the value exceeds 2,147,483,647, so it is refused like any other
    // text that is no int.
    QTest::newRow("rows beyond 32 bits") << 1064 << "99999999999";
    QTest::newRow("cells 2x") << 1033 << "2x";
}

// A bad count gives exactly one message and keeps the wizard open on the second page, whose id is
// 1, with the focus in the field at fault.
void TestTableWizard::countNotAnInteger()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    CPromptRecorder prompts;
    CTableWizSheet sheet{QString(), QString()};
    sheet.show();
    Next(sheet);
    TypeInto(sheet, field, text);
    Finish(sheet);
    QCOMPARE(prompts.Messages(), QStringList(QStringLiteral("Please enter an integer.")));
    QVERIFY(sheet.isVisible());
    QCOMPARE(sheet.currentId(), 1);
    // Asks the wizard for its own focus widget, which does not depend on the window being active
    // on the desktop.
    QCOMPARE(sheet.focusWidget(), Control<QWidget>(sheet, field));
}

void TestTableWizard::sizeCap_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<bool>("inserted");

    QTest::newRow("100000 x 100000") << "100000"
                                     << "100000" << false;
    QTest::newRow("1000 x 10") << "1000"
                               << "10" << true;
}

// Both counts are valid integers here; it is the size of the resulting text that decides. A
// refusal shows one message and leaves no cells in the result, while 1000 x 10 finishes silently
// with 10000 cells.
void TestTableWizard::sizeCap()
{
    QFETCH(QString, rows);
    QFETCH(QString, cells);
    QFETCH(bool, inserted);
    CPromptRecorder prompts;
    CTableWizSheet sheet{QString(), QString()};
    sheet.show();
    Next(sheet);
    TypeInto(sheet, 1064, rows);
    TypeInto(sheet, 1033, cells);
    Finish(sheet);
    QCOMPARE(sheet.result() == QDialog::Accepted, inserted);
    // The expected wording comes from the same function as the cap's message, so a change of text
    // does not break the test.
    QCOMPARE(prompts.Messages(), inserted ? QStringList() : QStringList(TextTooLargeMessage()));
    QCOMPARE(sheet.m_strResult.count(QLatin1String("<TD >")), inserted ? rows.toInt() * cells.toInt() : 0);
}

// Qt Test calls this before init() has made the state folder, so the rows use placeholders that
// the test replaces. They run through the order in which a start folder is chosen: last image
// folder, then the project, then none.
void TestTableWizard::backgroundImage_data()
{
    QTest::addColumn<QString>("imageDir1");   // "<pics>" stands for an existing folder
    QTest::addColumn<QString>("projectPath"); // "<project>" for a project folder, "<file>" for a project file
    QTest::addColumn<QString>("startDir");

    QTest::newRow("last image folder") << "<pics>"
                                       << "<project>"
                                       << "<pics>";
    QTest::newRow("no image folder yet: the project") << "empty"
                                                      << "<project>"
                                                      << "<project>";
    // A path to a file cannot serve as a start folder, so the prompt gets an empty one.
    QTest::newRow("the project is a file: current folder") << "empty"
                                                           << "<file>"
                                                           << "";
}

void TestTableWizard::backgroundImage()
{
    QFETCH(QString, imageDir1);
    QFETCH(QString, projectPath);
    QFETCH(QString, startDir);
    QDir(m_pState->Dir()).mkpath(QStringLiteral("pics"));
    QDir(m_pState->Dir()).mkpath(QStringLiteral("project"));
    // Takes its argument by value and edits that copy. Text without a placeholder, such as
    // "empty", comes back unchanged, so it can be applied to all three columns.
    auto resolve = [this](QString str) {
        return str.replace(QLatin1String("<pics>"), m_pState->Dir() + QLatin1String("/pics"))
            .replace(QLatin1String("<project>"), m_pState->Dir() + QLatin1String("/project"))
            .replace(QLatin1String("<file>"), m_pState->StoreFile());
    };
    // Written before the wizard is built, so the value is there whenever the wizard reads it.
    WriteProfileString(QStringLiteral("LastDirectory"), QStringLiteral("ImageDir1"), resolve(imageDir1));

    CPromptRecorder prompts;
    prompts.QueueFile(QStringLiteral("/Site/img/bg.gif"));
    // The first argument supplies the fallback start folder, the second the base that the picked
    // path is made relative to: /Site/img/bg.gif becomes img/bg.gif.
    CTableWizSheet sheet(resolve(projectPath), QStringLiteral("/Site"));
    Click(sheet, 1035);
    QCOMPARE(FieldText(sheet, 1034), QStringLiteral("img/bg.gif"));
    // Checked before the element access below, which needs at least one recorded request.
    QCOMPARE(prompts.m_listRequests.size(), 1);
    QCOMPARE(prompts.m_listRequests[0].m_strDir, resolve(startDir));
    QVERIFY(prompts.m_listRequests[0].m_strFilter.startsWith(QLatin1String(".gif Files (*.gif) |*.GIF|")));
}

// No file is queued, so the prompt ends without a choice, and the text typed earlier must stay.
void TestTableWizard::backgroundImageCancelled()
{
    CPromptRecorder prompts;
    CTableWizSheet sheet(QString(), QStringLiteral("/Site"));
    TypeInto(sheet, 1034, QStringLiteral("typed.gif"));
    Click(sheet, 1035);
    QCOMPARE(FieldText(sheet, 1034), QStringLiteral("typed.gif"));
}

// Pairs each colour button with the field it fills. The last two pairs sit on the second page and
// are reached without Next, so the controls of both pages must exist once the wizard is
// constructed.
void TestTableWizard::colorButton_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("field");

    QTest::newRow("Background Color") << 1036 << 1037;
    QTest::newRow("BORDERCOLOR") << 1045 << 1043;
    QTest::newRow("BORDERCOLORLIGHT") << 1049 << 1047;
    QTest::newRow("BORDERCOLORDARK") << 1051 << 1050;
    QTest::newRow("rows Background Color") << 1056 << 1055;
    QTest::newRow("cells Background Color") << 1061 << 1060;
}

void TestTableWizard::colorButton()
{
    QFETCH(int, button);
    QFETCH(int, field);
    CPromptRecorder prompts;
    CTableWizSheet sheet{QString(), QString()};
    // Starts from a colour name, so the test shows that a picked colour replaces the old text.
    TypeInto(sheet, field, QStringLiteral("Red"));
    prompts.QueueColor(QColor(255, 128, 0));
    Click(sheet, button);
    // Two upper-case hex digits per channel: 255 is FF, 128 is 80 and 0 is 00. QColor::name()
    // alone would give lower case.
    QCOMPARE(FieldText(sheet, field), QStringLiteral("#FF8000"));
    // With false as second argument the field ends up empty instead of showing #0000FF. This
    // differs from the image button, where cancelling keeps the text.
    prompts.QueueColor(QColor(0, 0, 255), false);
    Click(sheet, button);
    QCOMPARE(FieldText(sheet, field), QString());
}

// A wizard is a widget, so the full application object is needed here as well.
QTEST_MAIN(TestTableWizard)
#include "tst_tablewizard.moc"
