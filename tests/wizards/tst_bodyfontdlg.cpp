#include "tests/support/CleanState.h"
#include "tests/support/Controls.h"
#include "tests/support/PromptRecorder.h"
#include "wizards/ui/BodyTagDlg.h"
#include "wizards/ui/FontTagDlg.h"

#include <QFontDatabase>
#include <QFontDialog>
#include <QStandardPaths>
#include <QTest>

class TestBodyFontDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { m_pState = std::make_unique<CCleanState>(); }
    // Dropped here and not left to the next init(): there make_unique would build the new state
    // before the assignment destroyed the old one, so the old one's teardown would run after the
    // new setup.
    void cleanup() { m_pState.reset(); }
    void body_data();
    void body();
    void bodyColorLists();
    void bodyColorButton_data();
    void bodyColorButton();
    void bodyImageBrowse();
    void font_data();
    void font();
    void fontFaceButton();

private:
    std::unique_ptr<CCleanState> m_pState;
};

void TestBodyFontDlg::body_data()
{
    QTest::addColumn<CFieldMap>("fields");
    QTest::addColumn<QList<int>>("buttons");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing filled in") << CFieldMap() << QList<int>() << "<BODY >\n";
    QTest::newRow("Background White, Background Fixed?, Text color Black, LeftMargin 10")
        << CFieldMap{{1038, "White"}, {1042, "Black"}, {1072, "10"}} << QList<int>{1070}
        << "<BODY BGCOLOR=\"White\" BGPROPERTIES=\"FIXED\" TEXT=\"Black\" LEFTMARGIN=\"10\" >\n";
    QTest::newRow("only Not clicked") << CFieldMap() << QList<int>{1071} << "<BODY >\n";
    // The two buttons exclude each other and the last click wins, so BGPROPERTIES is not written.
    QTest::newRow("Fixed, then Not") << CFieldMap() << QList<int>{1070, 1071} << "<BODY >\n";
    QTest::newRow("links and margins")
        << CFieldMap{{1044, "Blue"}, {1046, "Red"}, {1048, "#800080"}, {1073, "40"}, {1039, "bg.gif"}} << QList<int>()
        << "<BODY BACKGROUND=\"bg.gif\" LINK=\"Blue\" ALINK=\"Red\" VLINK=\"#800080\" TOPMARGIN=\"40\" >\n";
}

void TestBodyFontDlg::body()
{
    QFETCH(CFieldMap, fields);
    QFETCH(QList<int>, buttons);
    QFETCH(QString, expected);
    // Braces are needed: with parentheses, dlg(QString()) would declare a function and not a
    // dialog.
    CBodyTagDlg dlg{QString()};
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Body tag"));
    FillIn(dlg, fields, buttons);
    dlg.accept();
    QCOMPARE(dlg.m_strResult, expected);
}

void TestBodyFontDlg::bodyColorLists()
{
    CBodyTagDlg dlg{QString()};
    // The visited-link list is in alphabetical order, unlike the four lists compared in the loop
    // below.
    QCOMPARE(ComboItems(dlg, 1048),
             (QStringList{"Black", "Blue", "Gray", "Green", "Magenta", "Red", "White", "Yellow"}));
    for (const int nId : {1038, 1042, 1044, 1046}) {
        QCOMPARE(ComboItems(dlg, nId),
                 (QStringList{"Red", "Yellow", "Blue", "Green", "Black", "White", "Magenta", "Gray"}));
    }
}

void TestBodyFontDlg::bodyColorButton_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("field");

    // Button ids run in sequence while field ids don't, so the pairs have to be listed one by one.
    QTest::newRow("Background") << 1065 << 1038;
    QTest::newRow("Text color") << 1066 << 1042;
    QTest::newRow("Link") << 1067 << 1044;
    QTest::newRow("Active link") << 1068 << 1046;
    QTest::newRow("Visited link") << 1069 << 1048;
}

void TestBodyFontDlg::bodyColorButton()
{
    QFETCH(int, button);
    QFETCH(int, field);
    CPromptRecorder prompts;
    CBodyTagDlg dlg{QString()};
    // Black has all components at zero. Accepting it must still write #000000, and must not be
    // mistaken for the cancelled case below.
    prompts.QueueColor(QColor(0, 0, 0));
    Click(dlg, button);
    QCOMPARE(FieldText(dlg, field), QStringLiteral("#000000"));
    // Puts visible text in the field first, so that the clearing on cancel can be told from a
    // field that never changed.
    TypeInto(dlg, field, QStringLiteral("Red"));
    // The same color, but the dialog is cancelled: here a cancel empties the field and does not
    // keep "Red".
    prompts.QueueColor(QColor(0, 0, 0), false);
    Click(dlg, button);
    QCOMPARE(FieldText(dlg, field), QString());
}

void TestBodyFontDlg::bodyImageBrowse()
{
    const QString strBase = m_pState->Dir();
    CPromptRecorder prompts;
    // The picked file lies below the base folder, so the field receives the relative path
    // img/bg.gif.
    prompts.QueueFile(strBase + QStringLiteral("/img/bg.gif"));
    CBodyTagDlg dlg(strBase);
    Click(dlg, 1041);
    QCOMPARE(prompts.m_listRequests.size(), 1);
    QCOMPARE(prompts.m_listRequests[0].m_strDir, strBase);
    QCOMPARE(prompts.m_listRequests[0].m_strFilter,
             QStringLiteral(".gif Files (*.gif) |*.GIF|.jpg Files (*.jpg) |*.JPG|all Files (*.*) |*.*|"));
    dlg.accept();
    QCOMPARE(dlg.m_strResult, QStringLiteral("<BODY BACKGROUND=\"img/bg.gif\" >\n"));

    Click(dlg, 1041); // cancelled: the field keeps its path
    QCOMPARE(FieldText(dlg, 1039), QStringLiteral("img/bg.gif"));
}

void TestBodyFontDlg::font_data()
{
    QTest::addColumn<CFieldMap>("fields");
    QTest::addColumn<QList<int>>("buttons");
    QTest::addColumn<QString>("expected");

    // A blank stands before the closing tag even when there is no text.
    QTest::newRow("nothing filled in") << CFieldMap() << QList<int>() << "<FONT > </FONT>\n";
    QTest::newRow("Face Arial, Size +1, Color Red, Text Hello")
        << CFieldMap{{1105, "Arial"}, {1075, "+1"}, {1076, "Red"}, {1082, "Hello"}} << QList<int>()
        << "<FONT FACE=\"Arial\" SIZE=\"+1\" COLOR=\"Red\" >Hello </FONT>\n";
    // Inside another tag the output starts with a blank in place of the opening bracket, and it
    // has no closing tag.
    QTest::newRow("Inside another tag ticked, Face Arial")
        << CFieldMap{{1105, "Arial"}} << QList<int>{1081} << " FONT FACE=\"Arial\" >\n";
    // With Basefont ticked, SIZE comes from 1079. The +2 in 1075 and the text in 1082 are left
    // out.
    QTest::newRow("Basefont ticked, Basefont Size 3, Color Red")
        << CFieldMap{{1079, "3"}, {1076, "Red"}, {1075, "+2"}, {1082, "unused"}} << QList<int>{1080}
        << "<BASEFONT SIZE=\"3\" COLOR=\"Red\" >\n";
    // Two clicks return the box to off, so the size in 1079 no longer counts.
    QTest::newRow("Basefont ticked and unticked")
        << CFieldMap{{1079, "3"}} << QList<int>{1080, 1080} << "<FONT > </FONT>\n";
    QTest::newRow("several words of text")
        << CFieldMap{{1082, "Big  sale today"}} << QList<int>() << "<FONT >Big  sale today </FONT>\n";
}

void TestBodyFontDlg::font()
{
    QFETCH(CFieldMap, fields);
    QFETCH(QList<int>, buttons);
    QFETCH(QString, expected);
    CFontTagDlg dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Choose font"));
    FillIn(dlg, fields, buttons);
    dlg.accept();
    QCOMPARE(dlg.m_strResult, expected);
}

void TestBodyFontDlg::fontFaceButton()
{
    const QStringList listFamilies = QFontDatabase::families();
    QVERIFY(!listFamilies.isEmpty());
    CPromptRecorder prompts;
    QStringList listChosen;
    for (int i = 0; i < 2; ++i) {
        // The answer runs later, during Click, when the loop is over. So i is captured by value,
        // while the two lists are captured by reference and must outlive the clicks.
        prompts.QueueDialog([&listChosen, &listFamilies, i](QDialog *pDialog) {
            auto *pFontDialog = qobject_cast<QFontDialog *>(pDialog);
            // With only one installed family, the second round falls back to the first, and the
            // same name is expected twice.
            pFontDialog->setCurrentFont(QFont(listFamilies.value(i, listFamilies.first())));
            // The family is read back from the dialog because the font it settles on may not carry
            // the requested name.
            listChosen.append(pFontDialog->currentFont().family());
            return int(QDialog::Accepted);
        });
    }
    CFontTagDlg dlg;
    Click(dlg, 1074);
    Click(dlg, 1074);
    Click(dlg, 1074); // cancelled: no change
    QCOMPARE(listChosen.size(), 2);
    // Each accepted choice is appended after a comma and a blank, and the third, unanswered click
    // adds nothing.
    QCOMPARE(FieldText(dlg, 1105), listChosen.join(QLatin1String(", ")));

    // The "Size" list ends with an empty item, which writes no SIZE.
    ChooseItem(dlg, 1075, QStringLiteral("+3"));
    ChooseItem(dlg, 1075, QString());
    dlg.accept();
    QCOMPARE(dlg.m_strResult, QStringLiteral("<FONT FACE=\"%1\" > </FONT>\n").arg(FieldText(dlg, 1105)));
}

QTEST_MAIN(TestBodyFontDlg)
#include "tst_bodyfontdlg.moc"
