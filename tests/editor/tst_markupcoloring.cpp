// The mark-up colouring through the whole program: a lower-case page typed into the HTML editor, the
// setting and its check box, the first start, and the status bar's note on a page too large to colour.
#include "tests/support/FirstStart.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/ViewStyles.h"
#include "base/CommandIds.h"
#include "base/ProfileStore.h"
#include "frame/CommandRouter.h"
#include "app/MainFrame.h"
#include "editor/core/MarkupTokenizer.h"
#include "editor/ui/ColoringNotePane.h"
#include "editor/ui/TarnbeckView.h"

#include <QCheckBox>
#include <QDialog>
#include <QStatusBar>

namespace {
// Opens pages in a running program, reads the styles back from the control as one letter per byte,
// and compares them with strings written by hand or with a fresh tokenizer pass. One program
// fixture is a member of the test object, so every test must run between its Begin and End.
// Settings reach the editor through the profile store or the Settings dialog. Colouring finishes
// after the call that caused it, so a test waits until none is pending before it reads styles that
// an edit or a setting has changed.
const char *const kCheckBoxText = "Colour mark-up (tags, attributes, style and script blocks) in any case";

// Reference for the edits below: a new tokenizer runs over the view's current bytes from the top,
// so nothing carried over from earlier edits can influence the result.
QByteArray FreshStyles(CTarnbeckView *pView)
{
    return StyleLetters(CMarkupTokenizer(CMarkupTokenizer::ModePage).StyleText(pView->GetBytes()));
}

// Only the store is written and no open view is told, so the page has to be opened after this
// call.
void SetMarkupColoring(int nValue)
{
    WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("MarkupColoring"), nValue);
}
} // namespace

class TestMarkupColoring : public QObject
{
    Q_OBJECT
private:
    CProgramFixture m_fix{CProgramOptions().Coloring(1, 100000)};

    // Puts the caret after the given text, so that typed keys append to it. The result is null
    // when no HTML view was opened, and callers check that first.
    CTarnbeckView *OpenPage(const QByteArray &text, const QString &strName = QStringLiteral("page.html"))
    {
        CTarnbeckView *pView = CProgramFixture::HtmlView(m_fix.OpenWindow(strName, text));
        if (pView) {
            pView->setFocus();
            pView->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
        }
        return pView;
    }
    // Return follows the last line too, so the page ends with a line end and every row of the
    // expected letters closes with a dot.
    static void TypeLines(CTarnbeckView *pView, const QStringList &listLines)
    {
        for (const QString &strLine : listLines) {
            QTest::keyClicks(pView, strLine);
            QTest::keyClick(pView, Qt::Key_Return);
        }
    }

private Q_SLOTS:
    void init() { m_fix.Begin(); }
    void cleanup() { m_fix.End(); }

    void typedPageShowsItsMarkup()
    {
        SetMarkupColoring(1);
        CTarnbeckView *pView = OpenPage(QByteArray());
        QVERIFY(pView && pView->IsMarkupColoring());
        TypeLines(pView, {"<section class=\"intro\">", "<p>table &amp; nav</p>", "<style>", "a{color:#fff}", "</style>",
                          "<script>", "let x = /a/;", "</script>", "</section>"});
        // One row for each typed line, with a dot for plain bytes. In the second row "<p>" gives
        // ttt, "table " six dots, "&amp;" eeeee, " nav" four dots and "</p>" tttt; the last dot is
        // the line end. The word "table" stays plain because it is prose.
        const QByteArray expected("tttttttt.aaaaa.ssssssst."
                                  "ttt......eeeee....tttt."
                                  "ttttttt."
                                  "l.ppppp.####.."
                                  "tttttttt."
                                  "tttttttt."
                                  "jjj.....rrr.."
                                  "ttttttttt."
                                  "tttttttttt.");
        QTRY_VERIFY(!pView->IsColoringPending());
        QCOMPARE(ViewStyles(pView), expected);

        // "<!--" at the top turns everything after it into a comment, "-->" just after it restores it;
        // each step styles as a fresh colouring of the whole text.
        pView->SendScintilla(QsciScintillaBase::SCI_DOCUMENTSTART);
        QTest::keyClicks(pView, QStringLiteral("<!--"));
        QTRY_VERIFY(!pView->IsColoringPending());
        QCOMPARE(ViewStyles(pView), FreshStyles(pView));
        // The last line, "</section>", has ten bytes and all are now comment; its line end stays
        // plain even inside the comment.
        QVERIFY(ViewStyles(pView).endsWith("cccccccccc."));
        // The caret still stands behind the typed "<!--", so the page now begins with "<!---->":
        // seven comment bytes, which are the seven letters put before the expected string.
        QTest::keyClicks(pView, QStringLiteral("-->"));
        QTRY_VERIFY(!pView->IsColoringPending());
        QCOMPARE(ViewStyles(pView), "ccccccc" + expected);
        // Deleting lines in the middle, and undoing it.
        pView->SendScintilla(QsciScintillaBase::SCI_SETSEL, 60L, 90L);
        // The 30 selected bytes run from the ">" of "<style>" to the "i" of "<script>". What
        // remains joins into "<stylept>", so both opening tags are gone and the lines after the
        // cut need other styles than before.
        QTest::keyClick(pView, Qt::Key_Delete);
        QTRY_VERIFY(!pView->IsColoringPending());
        QCOMPARE(ViewStyles(pView), FreshStyles(pView));
        QTest::keyClick(pView, Qt::Key_Z, Qt::ControlModifier);
        QTRY_VERIFY(!pView->IsColoringPending());
        QCOMPARE(ViewStyles(pView), "ccccccc" + expected);
    }

    // A store without the key colours as before; the check box in the Settings dialog switches the
    // open page over at once.
    void settingRecoloursOpenPages()
    {
        // With the key absent only the quoted string and the upper-case TABLE are coloured; the
        // lower-case tag and its attribute stay plain. The same bytes are compared again after the
        // switch.
        const QByteArray text("<section class=\"intro\"><TABLE>\n");
        CTarnbeckView *pView = OpenPage(text);
        QVERIFY(pView && !pView->IsMarkupColoring());
        QCOMPARE(ViewStyles(pView), QByteArray("...............sssssss..kkkkk.."));
        bool bShownUnchecked = false;
        // The answer is queued before the command that opens the dialog. If the box is missing or
        // has another text, the dialog is rejected and bShownUnchecked stays false, which fails
        // the check after Execute.
        m_fix.Prompts().QueueDialog([&bShownUnchecked](QDialog *pDialog) {
            auto *pBox = pDialog->findChild<QCheckBox *>(QStringLiteral("markupColoring"));
            if (!pBox || pBox->text() != QLatin1String(kCheckBoxText))
                return int(QDialog::Rejected);
            bShownUnchecked = !pBox->isChecked();
            pBox->setChecked(true);
            pDialog->accept();
            return int(QDialog::Accepted);
        });
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::SyntaxColoring));
        QVERIFY(bShownUnchecked);
        // The default of -1 tells a key that was never written from a stored 0.
        QCOMPARE(GetProfileInt(QStringLiteral("Settings"), QStringLiteral("MarkupColoring"), -1), 1);
        QTRY_VERIFY(!pView->IsColoringPending());
        QVERIFY(pView->IsMarkupColoring());
        QCOMPARE(ViewStyles(pView), QByteArray("tttttttt.aaaaa.ssssssstttttttt."));
    }

    // An absent key leaves mark-up colouring off in the test above, so a first start has to store
    // the 1 itself; -1 here would mean that it wrote nothing.
    void firstStartShowsItChecked()
    {
        QStringList listChecked;
        QVERIFY(StartFirstTime(m_fix, &listChecked));
        QVERIFY(listChecked.contains(QStringLiteral("markupColoring")));
        QCOMPARE(GetProfileInt(QStringLiteral("Settings"), QStringLiteral("MarkupColoring"), -1), 1);
    }

    // The limit is stored before the page opens: 200 bytes against 100, and the note repeats the
    // limit.
    void tooLargePageSaysSo()
    {
        WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("SyntaxFileSize"), 100);
        CTarnbeckView *pView = OpenPage(QByteArray(200, 'x'));
        QVERIFY(pView);
        CColoringNotePane *pPane = nullptr;
        // Find may return null at first, so the lookup is part of the polled condition and is
        // repeated until the pane exists and shows.
        QTRY_VERIFY((pPane = CColoringNotePane::Find()) && pPane->isVisible());
        QCOMPARE(pPane->text(), QStringLiteral("Not coloured: larger than the 100-byte limit"));
        QVERIFY(m_fix.Frame()->statusBar()->isAncestorOf(pPane));
        QTest::mouseClick(pPane, Qt::LeftButton);
        QCOMPARE(m_fix.Prompts().CountDialogs(QStringLiteral("Settings")), 1);
        // A small page has no note.
        QVERIFY(OpenPage(QByteArray("<p>"), QStringLiteral("small.html")));
        // pPane is still the pointer found for the large page, so the pane must be hidden for the
        // small one and not destroyed.
        QTRY_VERIFY(!pPane->isVisible());
    }
};

TARNBECK_GUI_TEST_MAIN(TestMarkupColoring)
#include "tst_markupcoloring.moc"
