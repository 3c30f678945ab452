/*
 * Tests the color chooser and the Get Color dialog built around it, with scripted answers in place
 * of a user. A CPromptRecorder is set up and given its answers before the call or click that opens
 * the chooser. The tests then look at the returned text, the dialog's field and preview, and the
 * sixteen custom colors kept as Color1 to Color16 in the Settings section. Each test runs between
 * init and cleanup, which create and drop a CCleanState.
 */
#include "tests/support/CleanState.h"
#include "tests/support/Controls.h"
#include "tests/support/PromptRecorder.h"
#include "base/ProfileStore.h"
#include "wizards/ui/ColorChooser.h"
#include "wizards/ui/ColorTagDlg.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>

class TestColorDlg : public QObject
{
    Q_OBJECT

private slots:
    // Test mode sends the standard paths to separate test folders; it is switched on once, before
    // the first CCleanState is made.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { m_pState = std::make_unique<CCleanState>(); }
    // QTest calls cleanup after a failed test too, so the state ends here and not only when the
    // next init replaces it.
    void cleanup() { m_pState.reset(); }
    void chooseColor_data();
    void chooseColor();
    void chooseColorCancelled();
    void customColorsLoadedAndSavedOnCancel();
    void firstUseWritesSixteenWhites();
    void colorForms_data();
    void colorForms();
    void okAtOnceGivesWhite();
    void typedTextIsIgnored();
    void cancelledChooserKeepsColor();
    void keepsItsSizeWhateverTheForm();

private:
    static QString Color(int n)
    {
        return GetProfileString(QStringLiteral("Settings"), QStringLiteral("Color%1").arg(n));
    }

    std::unique_ptr<CCleanState> m_pState;
};

void TestColorDlg::chooseColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("text");

    QTest::newRow("orange") << QColor(255, 128, 0) << "#FF8000";
    QTest::newRow("small components") << QColor(10, 0, 5) << "#0A0005";
    QTest::newRow("black") << QColor(0, 0, 0) << "#000000";
    QTest::newRow("pure blue") << QColor(0, 0, 255) << "#0000FF";
}

void TestColorDlg::chooseColor()
{
    QFETCH(QColor, color);
    QFETCH(QString, text);
    CPromptRecorder prompts;
    prompts.QueueColor(color);
    // Starts with another value so that the test sees it replaced: the chosen color comes back
    // both as the return value and in this string.
    QString strColor = QStringLiteral("Red");
    QCOMPARE(CColorChooser().ChooseColor(strColor), text);
    QCOMPARE(strColor, text);
}

void TestColorDlg::chooseColorCancelled()
{
    CPromptRecorder prompts;
    // The false marks the answer as cancelled, so orange must reach neither the return value,
    // which is empty, nor the string passed in.
    prompts.QueueColor(QColor(255, 128, 0), false);
    QString strColor = QStringLiteral("#123456");
    QCOMPARE(CColorChooser(true).ChooseColor(strColor), QString());
    QCOMPARE(strColor, QStringLiteral("#123456"));
}

void TestColorDlg::customColorsLoadedAndSavedOnCancel()
{
    WriteProfileString(QStringLiteral("Settings"), QStringLiteral("Color1"), QStringLiteral("255,128,0"));
    WriteProfileString(QStringLiteral("Settings"), QStringLiteral("Color2"), QStringLiteral("junk"));
    // Each part is limited to 0..255, so this loads as 255,0,7, while the unreadable Color2 loads
    // as white.
    WriteProfileString(QStringLiteral("Settings"), QStringLiteral("Color3"), QStringLiteral("300,-5,7"));
    QList<QColor> listShown;
    CPromptRecorder prompts;
    // Runs while the chooser is up, so it sees the custom colors as loaded from the store. Qt
    // counts them from 0 and the store from 1: slot 4 is saved as Color5, even though the dialog
    // is rejected.
    prompts.QueueDialog([&listShown](QDialog *) {
        for (int i = 0; i < 3; ++i)
            listShown.append(QColorDialog::customColor(i));
        QColorDialog::setCustomColor(4, QColor(1, 2, 3)); // edited, then cancelled
        return int(QDialog::Rejected);
    });
    QString strColor;
    CColorChooser().ChooseColor(strColor);
    QCOMPARE(listShown, (QList<QColor>{QColor(255, 128, 0), QColor(255, 255, 255), QColor(255, 0, 7)}));
    QCOMPARE(Color(1), QStringLiteral("255,128,0"));
    QCOMPARE(Color(2), QStringLiteral("255,255,255"));
    QCOMPARE(Color(5), QStringLiteral("1,2,3"));
}

void TestColorDlg::firstUseWritesSixteenWhites()
{
    // Qt keeps custom colors for the whole process. Were they not reloaded from the store first,
    // this one would be written out as Color8.
    QColorDialog::setCustomColor(7, QColor(9, 9, 9)); // left over in the process, not in the store
    CPromptRecorder prompts;
    QString strColor;
    CColorChooser().ChooseColor(strColor);
    for (int n = 1; n <= 16; ++n)
        QCOMPARE(Color(n), QStringLiteral("255,255,255"));
}

void TestColorDlg::colorForms_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("text");

    QTest::newRow("BGCOLOR") << 1167 << " BGCOLOR=\"#FF8000\" ";
    QTest::newRow("Alone") << 1169 << "#FF8000";
    QTest::newRow("background") << 1172 << "background: #FF8000;";
    QTest::newRow("color") << 1173 << "color: #FF8000;";
    QTest::newRow("background-color") << 1174 << "background-color: #FF8000;";
}

void TestColorDlg::colorForms()
{
    QFETCH(int, button);
    QFETCH(QString, text);
    CPromptRecorder prompts;
    // Queued first because the click on 1170 opens the chooser at once.
    prompts.QueueColor(QColor(255, 128, 0));
    CColorTagDlg dlg;
    Click(dlg, 1170);
    QCOMPARE(FieldText(dlg, 1171), QStringLiteral("#FF8000"));
    Click(dlg, button);
    // The preview follows the chosen form straight away; m_strResult is read only after accept().
    QCOMPARE(Control<QLabel>(dlg, 1175)->text(), text);
    dlg.accept();
    QCOMPARE(dlg.m_strResult, text);
}

void TestColorDlg::okAtOnceGivesWhite()
{
    CColorTagDlg dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Get Color"));
    QVERIFY(Control<QAbstractButton>(dlg, 1169)->isChecked());
    QCOMPARE(FieldText(dlg, 1171), QStringLiteral("#FFFFFF"));
    QCOMPARE(Control<QLabel>(dlg, 1175)->text(), QStringLiteral("#FFFFFF"));
    dlg.accept();
    QCOMPARE(dlg.m_strResult, QStringLiteral("#FFFFFF"));
}

void TestColorDlg::typedTextIsIgnored()
{
    CColorTagDlg dlg;
    Click(dlg, 1173);
    // The typed text reaches the field but not the color behind it, so preview and result stay at
    // the initial white.
    TypeInto(dlg, 1171, QStringLiteral("#123456"));
    QCOMPARE(Control<QLabel>(dlg, 1175)->text(), QStringLiteral("color: #FFFFFF;"));
    dlg.accept();
    QCOMPARE(dlg.m_strResult, QStringLiteral("color: #FFFFFF;"));
}

void TestColorDlg::cancelledChooserKeepsColor()
{
    CPromptRecorder prompts;
    prompts.QueueColor(QColor(255, 128, 0));
    // Blue is offered but cancelled, so the second click has to leave the orange from the first.
    prompts.QueueColor(QColor(0, 0, 255), false);
    CColorTagDlg dlg;
    Click(dlg, 1170);
    Click(dlg, 1170);
    QCOMPARE(FieldText(dlg, 1171), QStringLiteral("#FF8000"));
    dlg.accept();
    QCOMPARE(dlg.m_strResult, QStringLiteral("#FF8000"));
}

void TestColorDlg::keepsItsSizeWhateverTheForm()
{
    CColorTagDlg dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const QSize size = dlg.size();
    auto *pPreview = Control<QLabel>(dlg, 1175);
    // Begins with the longest text, background-color, and then goes through the shorter ones, so
    // both a growing and a shrinking dialog would be noticed.
    for (const int nId : {1174, 1167, 1172, 1173, 1169}) {
        QTest::mouseClick(Control<QAbstractButton>(dlg, nId), Qt::LeftButton);
        // Layouts resize on a posted event. Delivering it now makes sure that a change of size has
        // happened before the sizes are compared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(dlg.size(), size);
        // A constant size is not enough: the label must also be wide enough for its whole text.
        QVERIFY2(pPreview->width() >= pPreview->sizeHint().width(), qPrintable(pPreview->text()));
    }
}

QTEST_MAIN(TestColorDlg)
#include "tst_colordlg.moc"
