// Keys in the wizards and the Settings dialog. Every editable drop-down list takes the text as typed:
// Enter or OK neither completes it to a longer item, nor re-cases it to an item that differs only in
// case, nor adds it to the list. Return after a click on one of the dialog's own buttons presses OK
// (Next or Finish in the Table wizard), not that button again.
#include "tests/support/CleanState.h"
#include "tests/support/Controls.h"
#include "tests/support/PromptRecorder.h"
#include "base/ProfileStore.h"
#include "editor/ui/SyntaxSettingsDlg.h"
#include "wizards/ui/BodyTagDlg.h"
#include "wizards/ui/ColorTagDlg.h"
#include "wizards/ui/FontTagDlg.h"
#include "wizards/ui/ImageTagDlg.h"
#include "wizards/ui/ListWizardDlg.h"
#include "wizards/ui/PositionalDlg.h"
#include "wizards/ui/TableWizSheet.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QWizard>
#include <QTest>

#include <memory>

namespace {
// How a row closes its dialog: Enter sends Return to the field, Ok clicks the button. The values
// travel through the tables as int, hence the casts in the rows.
enum EAccept { Enter, Ok };

// A dialog and the text it gives after OK (for the Settings dialog: the stored file size).
struct CDialogUnderTest
{
    // Owns the dialog. It has to live as long as m_result is in use, because for the wizards that
    // function reads from the dialog through a plain pointer.
    std::unique_ptr<QDialog> m_pDialog;
    std::function<QString()> m_result;
};

// Takes ownership of pDialog. The function keeps the pointer in its real type because m_strResult
// belongs to the wizard classes and not to QDialog. It reads the member when called, so it gives
// the text as it stands after OK and not as it was here.
template <class T> CDialogUnderTest Wizard(T *pDialog)
{
    return {std::unique_ptr<QDialog>(pDialog), [pDialog]() { return pDialog->m_strResult; }};
}

// Builds the dialog a row asks for by name, without showing it. A name that matches none of the
// tests below ends up at the Settings dialog, so a new dialog needs its own branch before that
// point.
CDialogUnderTest MakeDialog(const QString &strName)
{
    if (strName == QLatin1String("Positional"))
        return Wizard(new CPositionalDlg);
    if (strName == QLatin1String("List")) {
        // One item in each list, so that the types show in the text.
        auto *pDialog = new CListWizardDlg;
        FillIn(*pDialog, {{1162, QStringLiteral("1")}, {1165, QStringLiteral("1")}});
        return Wizard(pDialog);
    }
    if (strName == QLatin1String("Body"))
        return Wizard(new CBodyTagDlg(QString()));
    if (strName == QLatin1String("Colour"))
        return Wizard(new CColorTagDlg);
    if (strName == QLatin1String("Font"))
        return Wizard(new CFontTagDlg);
    if (strName == QLatin1String("Image")) {
        auto *pDialog = new CImageTagDlg(QString());
        FillIn(*pDialog, {{1088, QStringLiteral("a.gif")}});
        return Wizard(pDialog);
    }
    if (strName == QLatin1String("Table"))
        return Wizard(new CTableWizSheet(QString(), QString()));
    // Written before the dialog is built, so the setting is already in the store when the
    // constructor runs.
    WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("SyntaxColoringOn"), 1);
    auto *pDialog = new CSyntaxSettingsDlg;
    // This dialog leaves its outcome in the store, so the text is made from there. The default of
    // -99 matches no row, so a size that was never saved shows up as a failure.
    return {std::unique_ptr<QDialog>(pDialog), []() {
                return QStringLiteral("SyntaxFileSize=\"%1\"")
                    .arg(GetProfileInt(QStringLiteral("Settings"), QStringLiteral("SyntaxFileSize"), -99));
            }};
}

// OK of a dialog; Next, then Finish, of the Table wizard.
void ClickOk(QDialog &dlg)
{
    // The wizard is clicked through to its end, from whichever page it is on. It must be visible
    // at the start, or the loop does nothing, and each click has to move it on or close it for the
    // loop to end.
    if (auto *pWizard = qobject_cast<QWizard *>(&dlg)) {
        // The button is picked anew for each page: Next while pages follow, Finish on the final
        // one, which hides the wizard and ends the loop.
        while (pWizard->isVisible())
            pWizard->button(pWizard->currentPage()->isFinalPage() ? QWizard::FinishButton : QWizard::NextButton)
                ->click();
        return;
    }
    // The other dialogs are expected to have a button box with an OK button in it.
    dlg.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

// Shows the dialog as the active window, the Table wizard on the page that holds pControl.
void ShowWith(QDialog &dlg, QWidget *pControl)
{
    dlg.show();
    dlg.activateWindow();
    // Keyboard focus works only in the active window, so the tests have to wait for the window
    // system here.
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    auto *pWizard = qobject_cast<QWizard *>(&dlg);
    // Controls on a page that is not current are not visible, so going on until pControl shows
    // finds its page. For a plain dialog pWizard is null and the loop ends at once.
    while (pWizard && !pControl->isVisible())
        pWizard->next();
}

// The text the dialog gives once accepted; a Table wizard still open is finished first.
QString AcceptedResult(const CDialogUnderTest &test)
{
    QDialog &dlg = *test.m_pDialog;
    // Return on an early page of the wizard only moves to the next page, so the remaining pages
    // are still to be gone through. A wizard that was finished is already hidden and is left
    // alone.
    if (dlg.isVisible() && qobject_cast<QWizard *>(&dlg))
        ClickOk(dlg);
    // Returning a text of its own for a dialog that was not accepted makes the row fail with a
    // readable reason, since no expected text is part of it.
    return dlg.result() == QDialog::Accepted ? test.m_result() : QStringLiteral("(not accepted)");
}
} // namespace

class TestDialogKeys : public QObject
{
    Q_OBJECT

private slots:
    // Comes before the first CCleanState and before a dialog reads or writes a setting.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { m_pState = std::make_unique<CCleanState>(); }
    void cleanup() { m_pState.reset(); }
    void typedTextStays_data();
    void typedTextStays();
    void returnAfterButtonPressesOk_data();
    void returnAfterButtonPressesOk();

private:
    std::unique_ptr<CCleanState> m_pState;
};

// Each row names a dialog, the buttons to click first, the field to type into, the text, the way
// to accept, and a part of the result. Many texts are short beginnings such as "le" or "m", or
// differ in case such as "WHITE", because those are the ones a completing list would change.
void TestDialogKeys::typedTextStays_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QList<int>>("clicks"); // buttons clicked before typing
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("accept");
    QTest::addColumn<QString>("expected"); // part of the text the dialog gives

    const QList<int> none;
    QTest::newRow("Positional horizontal le")
        << "Positional" << QList<int>{1154} << 1152 << "le" << int(Enter) << " ALIGN=\"le\" ";
    QTest::newRow("Positional vertical m")
        << "Positional" << QList<int>{1155} << 1153 << "m" << int(Ok) << " VALIGN=\"m\" ";
    QTest::newRow("Positional height 1") << "Positional" << QList<int>{1156} << 1158 << "1" << int(Enter)
                                         << " HEIGHT=\"1\" ";
    QTest::newRow("Positional width 100")
        << "Positional" << QList<int>{1157} << 1159 << "100" << int(Enter) << " WIDTH=\"100\" ";
    QTest::newRow("List quantity 1 stays 1, not 10")
        << "List" << none << 1162 << "1" << int(Enter) << "<LI> Item here \n</OL>";
    QTest::newRow("List ordered type a") << "List" << none << 1163 << "a" << int(Enter) << "TYPE=\"a\"";
    QTest::newRow("List ordered type i") << "List" << none << 1163 << "i" << int(Ok) << "TYPE=\"i\"";
    QTest::newRow("List start 1") << "List" << none << 1164 << "1" << int(Enter) << "START=\"1\"";
    QTest::newRow("List unordered quantity 1") << "List" << none << 1165 << "1" << int(Ok) << "<LI> Item here \n</UL>";
    QTest::newRow("List unordered type c") << "List" << none << 1166 << "c" << int(Enter) << "TYPE=\"c\"";
    QTest::newRow("Body background red") << "Body" << none << 1038 << "red" << int(Enter) << "BGCOLOR=\"red\"";
    QTest::newRow("Body text b") << "Body" << none << 1042 << "b" << int(Ok) << " TEXT=\"b\"";
    QTest::newRow("Body link g") << "Body" << none << 1044 << "g" << int(Enter) << " LINK=\"g\"";
    QTest::newRow("Body active link WHITE") << "Body" << none << 1046 << "WHITE" << int(Enter) << "ALINK=\"WHITE\"";
    QTest::newRow("Body visited link m") << "Body" << none << 1048 << "m" << int(Ok) << "VLINK=\"m\"";
    QTest::newRow("Body left margin 1") << "Body" << none << 1072 << "1" << int(Enter) << "LEFTMARGIN=\"1\"";
    QTest::newRow("Body top margin 4") << "Body" << none << 1073 << "4" << int(Ok) << "TOPMARGIN=\"4\"";
    QTest::newRow("Font basefont size +") << "Font" << QList<int>{1080} << 1079 << "+" << int(Enter) << "SIZE=\"+\"";
    QTest::newRow("Font size 1") << "Font" << none << 1075 << "1" << int(Enter) << "SIZE=\"1\"";
    QTest::newRow("Font colour yellow") << "Font" << none << 1076 << "yellow" << int(Ok) << "COLOR=\"yellow\"";
    // The typed folder is not looked for in the result, only the start of the tag. What matters in
    // this row are the checks on the field's text and on its list.
    QTest::newRow("Image picture folder /") << "Image" << none << 1093 << "/" << int(Enter) << "<IMG ";
    QTest::newRow("Image align l") << "Image" << none << 1086 << "l" << int(Enter) << "ALIGN=\"l\"";
    QTest::newRow("Image border 1") << "Image" << none << 1106 << "1" << int(Ok) << "BORDER=\"1\"";
    QTest::newRow("Table width 1") << "Table" << none << 1015 << "1" << int(Enter) << "<TABLE WIDTH=\"1\" ";
    QTest::newRow("Table height 9") << "Table" << none << 1026 << "9" << int(Ok) << " HEIGHT=\"9\" ";
    QTest::newRow("Table align c") << "Table" << none << 1025 << "c" << int(Enter) << " ALIGN=\"c\" ";
    QTest::newRow("Table valign t") << "Table" << none << 1027 << "t" << int(Enter) << " VALIGN=\"t\" ";
    QTest::newRow("Table border 1") << "Table" << none << 1028 << "1" << int(Enter) << " BORDER=\"1\" ";
    QTest::newRow("Table cellpadding 2") << "Table" << none << 1029 << "2" << int(Ok) << " CELLPADDING=\"2\" ";
    QTest::newRow("Table cellspacing 3") << "Table" << none << 1030 << "3" << int(Enter) << " CELLSPACING=\"3\" ";
    QTest::newRow("Table bordercolor r") << "Table" << none << 1043 << "r" << int(Enter) << " BORDERCOLOR=\"r\" ";
    QTest::newRow("Table bordercolorlight b")
        << "Table" << none << 1047 << "b" << int(Ok) << " BORDERCOLORLIGHT=\"b\" ";
    QTest::newRow("Table bordercolordark BLACK")
        << "Table" << none << 1050 << "BLACK" << int(Enter) << " BORDERCOLORDARK=\"BLACK\" ";
    QTest::newRow("Table background gray") << "Table" << none << 1037 << "gray" << int(Enter) << " BGCOLOR=\"gray\" ";
    // From here on the expected part begins with the tag name, which ties the attribute to the row
    // or the cell. WIDTH="5" alone would also be found in the TABLE tag.
    QTest::newRow("Table row width 5") << "Table" << none << 1052 << "5" << int(Enter) << "<TR WIDTH=\"5\" ";
    QTest::newRow("Table row height 7") << "Table" << none << 1053 << "7" << int(Ok) << "<TR HEIGHT=\"7\" ";
    QTest::newRow("Table row align r") << "Table" << none << 1054 << "r" << int(Enter) << "<TR ALIGN=\"r\" ";
    QTest::newRow("Table row valign b") << "Table" << none << 1062 << "b" << int(Enter) << "<TR VALIGN=\"b\" ";
    QTest::newRow("Table row background y") << "Table" << none << 1055 << "y" << int(Ok) << "<TR BGCOLOR=\"y\" ";
    QTest::newRow("Table cell width 8") << "Table" << none << 1057 << "8" << int(Enter) << "<TD WIDTH=\"8\" ";
    QTest::newRow("Table cell height 10") << "Table" << none << 1058 << "10" << int(Enter) << "<TD HEIGHT=\"10\" ";
    QTest::newRow("Table cell align left") << "Table" << none << 1059 << "left" << int(Ok) << "<TD ALIGN=\"left\" ";
    QTest::newRow("Table cell valign top") << "Table" << none << 1063 << "top" << int(Enter) << "<TD VALIGN=\"top\" ";
    QTest::newRow("Table cell background blue")
        << "Table" << none << 1060 << "blue" << int(Enter) << "<TD BGCOLOR=\"blue\" ";
    // The typed text comes back through GetProfileInt, so this also shows that it was stored as a
    // number.
    QTest::newRow("Settings size 2") << "Settings" << none << 1216 << "2" << int(Enter) << "SyntaxFileSize=\"2\"";
    QTest::newRow("Settings size 1") << "Settings" << none << 1216 << "1" << int(Ok) << "SyntaxFileSize=\"1\"";
}

void TestDialogKeys::typedTextStays()
{
    QFETCH(QString, dialog);
    QFETCH(QList<int>, clicks);
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(int, accept);
    QFETCH(QString, expected);

    CDialogUnderTest test = MakeDialog(dialog);
    QDialog &dlg = *test.m_pDialog;
    // Looked up before the dialog is shown, because ShowWith needs it to find the right wizard
    // page.
    auto *pCombo = Control<QComboBox>(dlg, field);
    ShowWith(dlg, pCombo);
    // Taken before the clicks and the typing, so that an item added or changed later stands out in
    // the comparison below.
    const QStringList listItems = ComboItems(dlg, field);
    for (const int nId : clicks)
        Click(dlg, nId);
    // The clicks above may have left the focus on a button. The field gets it back, so typing and
    // Return happen as they would for a user working in it.
    pCombo->setFocus();
    TypeInto(dlg, field, typed);
    // Return goes to the field and not to a button, so the row covers the way from the field to
    // the dialog's default button, where a completion could step in.
    if (accept == Enter)
        QTest::keyClick(pCombo, Qt::Key_Return);
    else
        ClickOk(dlg);
    // Checked after accepting, since the text may be changed by Return or by leaving the field and
    // not only by typing. The dialog is hidden by then, but test still owns it, so its controls
    // can be read.
    QCOMPARE(pCombo->currentText(), typed);
    QCOMPARE(ComboItems(dlg, field), listItems);
    const QString strResult = AcceptedResult(test);
    // Only a part has to match; on failure the whole result is printed.
    QVERIFY2(strResult.contains(expected), qPrintable(strResult));
}

void TestDialogKeys::returnAfterButtonPressesOk_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("expected"); // part of the text the dialog gives

    // No color is chosen in this row or the next, so the text holds the initial white in the form
    // that was clicked.
    QTest::newRow("Colour background-color") << "Colour" << 1174 << "background-color: #FFFFFF;";
    QTest::newRow("Colour BGCOLOR") << "Colour" << 1167 << " BGCOLOR=\"#FFFFFF\" ";
    // The attribute stands once, right before the closing bracket. If Return pressed the button
    // again, a second CLASS or a missing one would not match.
    QTest::newRow("Table CLASS of the table: Next") << "Table" << 1176 << "<TABLE CLASS= >";
    QTest::newRow("Table ID of the rows: Finish") << "Table" << 1180 << "<TR ID= >";
    QTest::newRow("Table CLASS of the cells: Finish") << "Table" << 1183 << "<TD CLASS= >";
    // The button opens a font dialog for which no answer is queued, and the tag must come out
    // without a FACE.
    QTest::newRow("Font Face, font dialog cancelled") << "Font" << 1074 << "<FONT >";
}

void TestDialogKeys::returnAfterButtonPressesOk()
{
    QFETCH(QString, dialog);
    QFETCH(int, button);
    QFETCH(QString, expected);

    // In place before the first click, so that it is there when the Face button opens its dialog.
    CPromptRecorder prompts;
    CDialogUnderTest test = MakeDialog(dialog);
    QDialog &dlg = *test.m_pDialog;
    auto *pButton = Control<QAbstractButton>(dlg, button);
    ShowWith(dlg, pButton);
    auto *pWizard = qobject_cast<QWizard *>(&dlg);
    // The page is noted before Return can change it. The 0 for a plain dialog is not used.
    const int nPage = pWizard ? pWizard->currentId() : 0;
    QTest::mouseClick(pButton, Qt::LeftButton);
    // Focus may arrive a moment after the click, so this waits for it. Without focus on the button
    // the test would miss its point, which is what Return does there.
    QTRY_COMPARE(QApplication::focusWidget(), pButton);
    QTest::keyClick(pButton, Qt::Key_Return);
    // A wizard still open must have gone forward by exactly one page, which relies on page ids
    // that rise by one. After Finish it is hidden, and the result below is the check.
    if (pWizard && pWizard->isVisible())
        QCOMPARE(pWizard->currentId(), nPage + 1); // Next
    const QString strResult = AcceptedResult(test);
    QVERIFY2(strResult.contains(expected), qPrintable(strResult));
}

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestDialogKeys)
#include "tst_dialogkeys.moc"
