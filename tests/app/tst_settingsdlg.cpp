// The "Settings" dialog: its controls and texts, what it shows from the store, and what OK and
// Cancel write.
#include "tests/support/CleanState.h"
#include "tests/support/Controls.h"
#include "base/ProfileStore.h"
#include "editor/ui/SyntaxSettingsDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Drives the real dialog through its widgets and compares what it shows and what it writes with
// the settings store. Each test starts from a fresh CCleanState, may put values in with Store(),
// and only then creates the dialog, which has to pick them up. Clicks and typed keys go to a
// dialog that is shown and exposed. The results are read back from the dialog's public members and
// from the store, where changes may appear only after OK.
class TestSettingsDlg : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<CCleanState> m_pState;
    // The default -99 is not stored by any test here, so a missing key cannot pass for a value.
    static int Stored(const char *pszKey, int nDefault = -99)
    {
        return GetProfileInt(QStringLiteral("Settings"), QLatin1String(pszKey), nDefault);
    }
    static void Store(int nOn, int nSize)
    {
        WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("SyntaxColoringOn"), nOn);
        WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("SyntaxFileSize"), nSize);
    }
    // Compared character for character with the dialog's label, so the wording and spelling here
    // have to stay the same as in the dialog.
    static QString HelpOn()
    {
        return QStringLiteral("Set the maximum size of a file that Tarnbeck should allow syntax coloring on. "
                              "Slower machines(100 mhz and lower) should stay below 10000 bites to prevent lock-up.");
    }

private Q_SLOTS:
    void init() { m_pState = std::make_unique<CCleanState>(); }
    // The test's dialog is a local object and is gone by now, so any window still open was left
    // behind. The check runs before the clean state is given up.
    void cleanup()
    {
        CCleanState::CheckNoWindowsLeft();
        m_pState.reset();
    }

    // Finds the controls by object name, which here is a number written as text. The size list is
    // compared in order and the button texts as a sorted list, so an extra button fails too.
    void controlsAndTexts()
    {
        CSyntaxSettingsDlg dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Settings"));
        QCOMPARE(dlg.findChild<QGroupBox *>()->title(), QStringLiteral("Syntax Coloring"));
        QCOMPARE(dlg.findChild<QRadioButton *>(QStringLiteral("1214"))->text(), QStringLiteral("Syntax coloring On"));
        QCOMPARE(dlg.findChild<QRadioButton *>(QStringLiteral("1215"))->text(), QStringLiteral("Syntax coloring Off"));
        QVERIFY(dlg.findChild<QLabel *>(QStringLiteral("1213")));
        QStringList labels;
        for (QLabel *pLabel : dlg.findChildren<QLabel *>())
            labels << pLabel->text();
        QVERIFY(labels.contains(QStringLiteral("File size")));
        auto *pSize = dlg.findChild<QComboBox *>(QStringLiteral("1216"));
        QVERIFY(pSize && pSize->isEditable());
        QStringList items;
        for (int i = 0; i < pSize->count(); ++i)
            items << pSize->itemText(i);
        QCOMPARE(items, QStringList({"5000", "7000", "10000", "12000", "15000", "17000", "20000", "25000"}));
        QStringList buttons;
        for (QPushButton *pButton : dlg.findChildren<QPushButton *>())
            buttons << pButton->text();
        buttons.sort();
        QCOMPARE(buttons, QStringList({"Cancel", "OK"}));
        QCOMPARE(dlg.m_nColoringOn, 0); // from the empty store
    }

    void showsTheStoredValues_data()
    {
        QTest::addColumn<int>("on");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("store");
        QTest::addColumn<QString>("text");
        // With store false nothing is written, so the dialog has to treat the missing keys as Off
        // and size 0. The 10000 of the next row has to come from the store.
        QTest::newRow("empty store") << 0 << 0 << false << "0";
        QTest::newRow("first-start values") << 1 << 10000 << true << "10000";
        QTest::newRow("off with a size") << 0 << 7000 << true << "7000";
        // A negative size is shown as it is stored, not raised to zero.
        QTest::newRow("negative size") << 1 << -5 << true << "-5";
    }
    // The state of the size box and the help text both follow the coloring switch, while the size
    // itself is shown even when coloring is off.
    void showsTheStoredValues()
    {
        QFETCH(int, on);
        QFETCH(int, size);
        QFETCH(bool, store);
        QFETCH(QString, text);
        if (store)
            Store(on, size);
        CSyntaxSettingsDlg dlg;
        QCOMPARE(dlg.m_pOn->isChecked(), on != 0);
        QCOMPARE(dlg.m_pOff->isChecked(), on == 0);
        QCOMPARE(dlg.m_pFileSize->currentText(), text);
        QCOMPARE(dlg.m_pFileSize->isEnabled(), on != 0);
        QCOMPARE(dlg.m_pHelpText->text(), on ? HelpOn() : QStringLiteral("No syntax coloring."));
        QCOMPARE(dlg.m_nColoringOn, on);
    }

    // The typed 15000 has to survive the box being disabled and enabled again, and must not fall
    // back to the stored 12000.
    void offAndOnAgain()
    {
        Store(1, 12000);
        CSyntaxSettingsDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.m_pFileSize->setEditText(QStringLiteral("15000"));
        ClickRadio(dlg.m_pOff);
        QCOMPARE(dlg.m_nColoringOn, 0);
        QVERIFY(!dlg.m_pFileSize->isEnabled());
        QCOMPARE(dlg.m_pHelpText->text(), QStringLiteral("No syntax coloring."));
        ClickRadio(dlg.m_pOn);
        QCOMPARE(dlg.m_nColoringOn, 1);
        QVERIFY(dlg.m_pFileSize->isEnabled());
        QCOMPARE(dlg.m_pFileSize->currentText(), QStringLiteral("15000"));
        QCOMPARE(dlg.m_pHelpText->text(), HelpOn());
        // Nothing is written before OK.
        QCOMPARE(Stored("SyntaxFileSize"), 12000);
    }

    // The dialog has one size, in which every text is whole, with coloring Off or On.
    void textsFitAfterSwitching_data()
    {
        QTest::addColumn<int>("on");
        QTest::newRow("opened Off, switched On") << 0;
        QTest::newRow("opened On, switched Off and On") << 1;
    }
    void textsFitAfterSwitching()
    {
        QFETCH(int, on);
        Store(on, 10000);
        CSyntaxSettingsDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // Taken once before any switching, as both states have to fit into this size.
        const QSize size = dlg.size();
        for (QRadioButton *pButton : {dlg.m_pOff, dlg.m_pOn}) {
            ClickRadio(pButton);
            // A changed label text only posts a layout request. Delivering it now brings the
            // geometry up to date before it is measured.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCOMPARE(dlg.size(), size);
            for (QLabel *pLabel : dlg.findChildren<QLabel *>()) {
                // The height of a wrapped label depends on the width it was given, so it is asked
                // for that width; other labels need the height of their size hint.
                const int nNeeded =
                    pLabel->wordWrap() ? pLabel->heightForWidth(pLabel->width()) : pLabel->sizeHint().height();
                QVERIFY2(pLabel->height() >= nNeeded, qPrintable(pLabel->text()));
                QVERIFY2(pLabel->width() >= pLabel->minimumSizeHint().width(), qPrintable(pLabel->text()));
            }
        }
    }

    // The typed text is read as a leading number: blanks in front are skipped, reading stops at
    // the first character that does not fit, and no digits at all give 0. A number beyond the
    // range ends at 2147483647, whereas the store's own reader gives its default for such a text.
    void okWritesBothKeys_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("off");
        QTest::addColumn<int>("size");
        QTest::newRow("a listed size") << "20000" << false << 20000;
        QTest::newRow("12000x") << "12000x" << false << 12000;
        QTest::newRow("abc") << "abc" << false << 0;
        QTest::newRow("-5") << "-5" << false << -5;
        QTest::newRow("leading blanks") << "  7000" << false << 7000;
        QTest::newRow("beyond 32 bits saturates") << "99999999999" << false << 2147483647;
        QTest::newRow("off keeps the typed size") << "5000" << true << 5000;
    }
    void okWritesBothKeys()
    {
        QFETCH(QString, typed);
        QFETCH(bool, off);
        QFETCH(int, size);
        Store(1, 10000);
        CSyntaxSettingsDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // The box already shows the stored 10000; selecting it lets the typed keys replace it
        // instead of adding to it.
        dlg.m_pFileSize->lineEdit()->selectAll();
        QTest::keyClicks(dlg.m_pFileSize->lineEdit(), typed);
        // Switched off after typing, so the size box is disabled when OK is clicked, and its 5000
        // still has to be written along with 0 for the coloring.
        if (off)
            ClickRadio(dlg.m_pOff);
        QPushButton *pOk = nullptr;
        for (QPushButton *pButton : dlg.findChildren<QPushButton *>())
            if (pButton->text() == QLatin1String("OK"))
                pOk = pButton;
        QTest::mouseClick(pOk, Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.m_nFileSize, size);
        QCOMPARE(Stored("SyntaxFileSize"), size);
        QCOMPARE(Stored("SyntaxColoringOn"), off ? 0 : 1);
    }

    // Both settings are changed before Cancel. Asking for the keys themselves, and not for their
    // values, also catches a default being written to the empty store.
    void cancelWritesNothing()
    {
        CSyntaxSettingsDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        ClickRadio(dlg.m_pOn);
        dlg.m_pFileSize->setEditText(QStringLiteral("25000"));
        for (QPushButton *pButton : dlg.findChildren<QPushButton *>())
            if (pButton->text() == QLatin1String("Cancel"))
                QTest::mouseClick(pButton, Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(!CProfileStore::Instance().HasKey(QStringLiteral("Settings"), QStringLiteral("SyntaxFileSize")));
        QVERIFY(!CProfileStore::Instance().HasKey(QStringLiteral("Settings"), QStringLiteral("SyntaxColoringOn")));
    }
};

// Widgets need a QApplication, which this main creates.
QTEST_MAIN(TestSettingsDlg)
#include "tst_settingsdlg.moc"
