#include "tests/support/Controls.h"
#include "tests/support/PromptRecorder.h"
#include "wizards/core/TextCap.h"
#include "wizards/ui/ListWizardDlg.h"
#include "wizards/ui/PositionalDlg.h"

#include <QAbstractButton>
#include <QStandardPaths>
#include <QTest>

class TestAlignListDlg : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the first test, so paths taken from QStandardPaths lead to its test locations
    // and not to the user's own settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void positional_data();
    void positional();
    void positionalValueOnlyWhileTicked();
    void list_data();
    void list();
    void listTooLarge();
};

void TestAlignListDlg::positional_data()
{
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<CFieldMap>("values");
    QTest::addColumn<QList<int>>("unticked");
    QTest::addColumn<QString>("expected");

    // With no box ticked the result is one blank, not an empty string.
    QTest::newRow("nothing ticked") << QList<int>() << CFieldMap() << QList<int>() << " ";
    QTest::newRow("Horizontal Center, Width 50%")
        << QList<int>{1154, 1157} << CFieldMap{{1152, "Center"}, {1159, "50%"}} << QList<int>()
        << " ALIGN=\"Center\" WIDTH=\"50%\" ";
    QTest::newRow("Horizontal Center, Height 100%")
        << QList<int>{1154, 1156} << CFieldMap{{1152, "Center"}, {1158, "100%"}} << QList<int>()
        << " ALIGN=\"Center\" HEIGHT=\"100%\" ";
    // A ticked box writes its attribute even when no value was chosen, here as a pair of empty
    // quotes.
    QTest::newRow("Vertical ticked, value left empty")
        << QList<int>{1155} << CFieldMap() << QList<int>() << " VALIGN=\"\" ";
    // Box 1157 is off again by the time of accept(), so the 10% chosen in 1159 is dropped and only
    // VALIGN remains.
    QTest::newRow("ticked, value chosen, unticked")
        << QList<int>{1157, 1155} << CFieldMap{{1159, "10%"}, {1153, "Top"}} << QList<int>{1157} << " VALIGN=\"Top\" ";
}

void TestAlignListDlg::positional()
{
    QFETCH(QList<int>, ticked);
    QFETCH(CFieldMap, values);
    QFETCH(QList<int>, unticked);
    QFETCH(QString, expected);
    CPositionalDlg dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Positional"));
    // Boxes are ticked before values are chosen because a value field is disabled until its box is
    // on.
    for (const int nId : ticked)
        Click(dlg, nId);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        ChooseItem(dlg, it.key(), it.value());
    for (const int nId : unticked)
        Click(dlg, nId);
    dlg.accept();
    QCOMPARE(dlg.m_strResult, expected);
}

void TestAlignListDlg::positionalValueOnlyWhileTicked()
{
    CPositionalDlg dlg;
    // Pairs are tick box, then value field. The ids have no common offset: 1154 goes with 1152,
    // but 1156 with 1158.
    const QList<QPair<int, int>> listPairs{{1154, 1152}, {1155, 1153}, {1156, 1158}, {1157, 1159}};
    for (const auto &pair : listPairs) {
        QVERIFY(!Control<QAbstractButton>(dlg, pair.first)->isChecked());
        QVERIFY(!Control<QWidget>(dlg, pair.second)->isEnabled());
        Click(dlg, pair.first);
        QVERIFY(Control<QWidget>(dlg, pair.second)->isEnabled());
        Click(dlg, pair.first);
        QVERIFY(!Control<QWidget>(dlg, pair.second)->isEnabled());
    }
}

void TestAlignListDlg::list_data()
{
    QTest::addColumn<CFieldMap>("fields");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ordered quantity 3, Bullet Type 1, Start 1")
        << CFieldMap{{1162, "3"}, {1163, "1"}, {1164, "1"}}
        << "<OL TYPE=\"1\"  START=\"1\" > \n\t<LI> Item here \n\t<LI> Item here \n\t<LI> Item here \n</OL> \n";
    QTest::newRow("ordered quantity 2 only")
        << CFieldMap{{1162, "2"}} << "<OL> \n\t<LI> Item here \n\t<LI> Item here \n</OL> \n";
    QTest::newRow("unordered quantity 2, Bullet Type disk")
        << CFieldMap{{1165, "2"}, {1166, "disk"}}
        << "<UL TYPE=\"disk\" > \n\t<LI> Item here \n\t<LI> Item here \n</UL> \n";
    // The quantity decides whether a list is written, so type and start values alone give no text.
    QTest::newRow("both quantities empty") << CFieldMap{{1163, "A"}, {1164, "5"}, {1166, "square"}} << "";
    // Text that is not a number still counts as a filled-in quantity: the list tags appear with no
    // items between them.
    QTest::newRow("quantity abc") << CFieldMap{{1162, "abc"}} << "<OL> \n</OL> \n";
    QTest::newRow("both lists") << CFieldMap{{1162, "1"}, {1165, "1"}}
                                << "<OL> \n\t<LI> Item here \n</OL> \n<UL> \n\t<LI> Item here \n</UL> \n";
}

void TestAlignListDlg::list()
{
    QFETCH(CFieldMap, fields);
    QFETCH(QString, expected);
    CListWizardDlg dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("List Wizard"));
    FillIn(dlg, fields);
    dlg.accept();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.m_strResult, expected);
}

void TestAlignListDlg::listTooLarge()
{
    CPromptRecorder prompts;
    CListWizardDlg dlg;
    // The dialog has to be shown first, or the isVisible() check below would fail even when
    // accept() had kept it open.
    dlg.show();
    // Eleven digits, beyond 32 bits. accept() must answer with one message, leave the dialog open
    // and leave the result empty.
    TypeInto(dlg, 1162, QStringLiteral("99999999999"));
    dlg.accept();
    QCOMPARE(prompts.Messages(), QStringList(TextTooLargeMessage()));
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.m_strResult, QString());
}

QTEST_MAIN(TestAlignListDlg)
#include "tst_alignlistdlg.moc"
