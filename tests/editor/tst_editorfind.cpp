// A search that finds nothing says so in a message box and, after it, in the status bar.
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "base/CommandIds.h"
#include "frame/CommandRouter.h"
#include "app/MainFrame.h"
#include "editor/ui/FindReplaceDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Runs one search without a match through Find Next in a page and one through Replace All in a
// text file, then compares the recorded message box with the status bar label. Each data row works
// in a program that init starts and cleanup ends, so no search text or message passes from one row
// to the next.
class TestEditorFind : public QObject
{
    Q_OBJECT
private:
    CProgramFixture m_fix;

private Q_SLOTS:
    void init() { m_fix.Begin(); }
    void cleanup() { m_fix.End(); }

    void notFoundInTheStatusBar_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("replaceAll");
        QTest::newRow("Find Next in a page") << "page.html" << false;
        QTest::newRow("Replace All in a text file") << "notes.txt" << true;
    }
    void notFoundInTheStatusBar()
    {
        QFETCH(QString, file);
        QFETCH(bool, replaceAll);
        QVERIFY(m_fix.OpenWindow(file, "one two three\n"));
        QVERIFY(CCommandRouter::Instance().Execute(replaceAll ? Cmd::EditReplace : Cmd::EditFind));
        CFindReplaceDlg *pDlg = CFindReplaceDlg::Current();
        QVERIFY(pDlg);
        pDlg->m_pFindEdit->setText(QStringLiteral("four"));
        QTest::mouseClick(replaceAll ? pDlg->m_pReplaceAll : pDlg->m_pFindNext, Qt::LeftButton);
        // The opened text has no "four", so both buttons must give these words; comparing the
        // whole list also fails on a second box.
        const QString strText = QStringLiteral("Cannot find \"four\".");
        QCOMPARE(m_fix.Messages(), QStringList{strText});
        QCOMPARE(m_fix.Frame()->m_pStatusText->text(), strText);
        pDlg->close();
    }
};

TARNBECK_GUI_TEST_MAIN(TestEditorFind)
#include "tst_editorfind.moc"
