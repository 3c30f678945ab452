/*
 * Checks that right click, F1 and What's This on a wizard control bring up the help topic whose id
 * is the control's own numeric id. The tests build the dialogs directly, find a control by its id,
 * send it the event and read the result back through ShownTopic. They share one help window,
 * reached through the static CWizardHelp::Window(), so init() deletes it before each test and each
 * data row.
 */
#include "tests/support/CleanState.h"
#include "tests/support/Controls.h"
#include "wizards/ui/BodyTagDlg.h"
#include "wizards/ui/ColorTagDlg.h"
#include "wizards/ui/FontTagDlg.h"
#include "wizards/ui/ImageTagDlg.h"
#include "wizards/ui/ListWizardDlg.h"
#include "wizards/ui/PositionalDlg.h"
#include "wizards/ui/TableWizSheet.h"
#include "wizards/ui/WizardHelp.h"
#include "wizards/ui/WizardHelpWindow.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

using CDialogFactory = std::function<QDialog *()>;
// QTest::addColumn and QFETCH carry values as meta-types, so the factory type has to be declared
// before it can be a column.
Q_DECLARE_METATYPE(CDialogFactory)

class TestWizardHelp : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests and moves the writable standard locations to test folders, away
    // from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup() { m_pState.reset(); }
    void rightClickShowsTopic_data();
    void rightClickShowsTopic();
    void f1OnFocusedControl();
    void whatsThisOnControl();
    void rightClickOnDisabledControl();
    void controlWithoutTopicShowsNoHelp();

private:
    // Gives 0 when there is no help window or it is hidden, so an old topic left in a hidden
    // window does not count as shown.
    static int ShownTopic()
    {
        return CWizardHelp::Window() && CWizardHelp::Window()->isVisible() ? CWizardHelp::Window()->TopicId() : 0;
    }
    // pos is in pWidget's own coordinates. sendEvent delivers at once, so the caller can read
    // ShownTopic straight after.
    static void RightClick(QWidget *pWidget, const QPoint &pos)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, pWidget->mapToGlobal(pos));
        QApplication::sendEvent(pWidget, &event);
    }

    std::unique_ptr<CCleanState> m_pState;
};

void TestWizardHelp::init()
{
    m_pState = std::make_unique<CCleanState>();
    // A window still visible from an earlier row would let ShownTopic report an old id; deleting
    // null is harmless.
    delete CWizardHelp::Window();
}

void TestWizardHelp::rightClickShowsTopic_data()
{
    // The rows hold factories because this function runs before init(); each dialog is then built
    // inside the test, on the fresh state.
    QTest::addColumn<CDialogFactory>("dialog");
    QTest::addColumn<QList<int>>("ids");

    QTest::newRow("Table") << CDialogFactory([] { return new CTableWizSheet(QString(), QString()); })
                           << QList<int>{1037, 1015, 1043, 1047, 1025, 1026, 1050, 1027, 1028, 1029, 1030, 1034,
                                         1059, 1060, 1062, 1063, 1064, 1052, 1053, 1054, 1055, 1033, 1057, 1058};
    QTest::newRow("Body") << CDialogFactory([] { return new CBodyTagDlg(QString()); })
                          << QList<int>{1038, 1039, 1042, 1044, 1046, 1070, 1071, 1048, 1072, 1073};
    QTest::newRow("Font") << CDialogFactory([] { return new CFontTagDlg; })
                          << QList<int>{1105, 1082, 1075, 1076, 1079, 1080, 1081};
    QTest::newRow("Image") << CDialogFactory([] { return new CImageTagDlg(QString()); })
                           << QList<int>{1106, 1086, 1088, 1089, 1091, 1093};
    QTest::newRow("Colour") << CDialogFactory([] { return new CColorTagDlg; })
                            << QList<int>{1174, 1167, 1169, 1172, 1173};
    QTest::newRow("Positional") << CDialogFactory([] { return new CPositionalDlg; })
                                << QList<int>{1152, 1153, 1154, 1155, 1156, 1157, 1158, 1159};
    QTest::newRow("List") << CDialogFactory([] { return new CListWizardDlg; })
                          << QList<int>{1162, 1163, 1164, 1165, 1166};
}

void TestWizardHelp::rightClickShowsTopic()
{
    QFETCH(CDialogFactory, dialog);
    QFETCH(QList<int>, ids);
    std::unique_ptr<QDialog> pDialog(dialog());
    for (const int nId : ids) {
        // All ids of a row are clicked in the same dialog, so the window must change its topic on
        // each click.
        RightClick(Control<QWidget>(*pDialog, nId), QPoint(2, 2));
        QCOMPARE(ShownTopic(), nId);
        // Each topic is a page of the shipped help, with its own title.
        QVERIFY2(!CWizardHelp::Window()->documentTitle().isEmpty(), qPrintable(QString::number(nId)));
    }
}

void TestWizardHelp::f1OnFocusedControl()
{
    CTableWizSheet sheet{QString(), QString()};
    // The key goes to the line edit inside the combo box, yet the topic must be that of the combo
    // box, 1026.
    QWidget *pEdit = Control<QComboBox>(sheet, 1026)->lineEdit();
    QTest::keyClick(pEdit, Qt::Key_F1);
    QCOMPARE(ShownTopic(), 1026);
    QVERIFY(CWizardHelp::Window()->toPlainText().contains(QLatin1String("height of the whole table")));
}

void TestWizardHelp::whatsThisOnControl()
{
    CListWizardDlg dlg;
    QWidget *pControl = Control<QWidget>(dlg, 1164);
    QHelpEvent query(QEvent::QueryWhatsThis, QPoint(2, 2), pControl->mapToGlobal(QPoint(2, 2)));
    // Events start out accepted; without ignore() the check below would pass even if nothing
    // handled the query.
    query.ignore();
    QApplication::sendEvent(pControl, &query);
    QVERIFY(query.isAccepted());
    QHelpEvent event(QEvent::WhatsThis, QPoint(2, 2), pControl->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(pControl, &event);
    QCOMPARE(ShownTopic(), 1164);
}

void TestWizardHelp::rightClickOnDisabledControl()
{
    CPositionalDlg dlg;
    dlg.show();
    QWidget *pCombo = Control<QWidget>(dlg, 1153);
    QVERIFY(!pCombo->isEnabled());
    // The click reaches the group around the disabled control.
    QWidget *pGroup = pCombo->parentWidget();
    // geometry() is relative to the parent, which is the coordinate system RightClick expects for
    // pGroup.
    RightClick(pGroup, pCombo->geometry().center());
    QCOMPARE(ShownTopic(), 1153);
}

// Id 1178 is not among the Table ids of rightClickShowsTopic_data; F1 on it must leave ShownTopic
// at 0.
void TestWizardHelp::controlWithoutTopicShowsNoHelp()
{
    CTableWizSheet sheet{QString(), QString()};
    QWidget *pClassText = Control<QWidget>(sheet, 1178);
    QTest::keyClick(pClassText, Qt::Key_F1);
    QCOMPARE(ShownTopic(), 0);
}

QTEST_MAIN(TestWizardHelp)
#include "tst_wizardhelp.moc"
