// The two editors inside the running program: large pages, the font bar, Find and Replace, the Save
// rule, paste, the plain-text view's differences, printing and the preview copy.
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "base/CommandIds.h"
#include "base/ProfileStore.h"
#include "frame/CommandRouter.h"
#include "frame/Document.h"
#include "app/MainFrame.h"
#include "app/TarnbeckApp.h"
#include "editor/core/SyntaxStyle.h"
#include "editor/ui/FindReplaceDlg.h"
#include "editor/ui/FontToolBar.h"
#include "editor/ui/PlainTextView.h"
#include "editor/ui/TarnbeckView.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCryptographicHash>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {
// One sample line and its expected styles, a letter for each of the 22 characters before the line
// feed: TABLE gives kkkkk, Red gives CCC, "s" with its quotes gives sss, 12 gives nn, and blanks
// and "plain" give dots. A change to one constant needs the same change in the other.
const QByteArray kBigLine("TABLE Red \"s\" 12 plain\n");
const QByteArray kBigLineStyles("kkkkk.CCC.sss.nn......");

// Turns the styles of the positions from nFrom up to, but not including, nTo into a string of
// letters, so that colouring can be compared as text. A style number of 6 or more becomes '?',
// which fails a comparison instead of indexing past the table.
QByteArray StyleLetters(CEditorView *pView, long nFrom, long nTo)
{
    // The index into this table is the style number, so the letters must stay in the order of
    // those numbers.
    static const char s_achLetters[] = ".cnskC";
    // Scintilla returns two bytes for a position, the character and then its style, and closes
    // with two zero bytes. Five positions therefore need 12 bytes, and the styles sit at the odd
    // offsets.
    QByteArray styled(2 * (nTo - nFrom) + 2, '\0');
    pView->SendScintilla(QsciScintillaBase::SCI_GETSTYLEDTEXT, nFrom, nTo, styled.data());
    QByteArray letters;
    for (long i = 0; i < nTo - nFrom; ++i)
        letters += uchar(styled.at(2 * i + 1)) < 6 ? s_achLetters[int(styled.at(2 * i + 1))] : '?';
    return letters;
}

// The end position lies before the line end characters, so CR and LF add no letters and an empty
// line gives an empty result.
QByteArray LineStyles(CEditorView *pView, long nLine)
{
    return StyleLetters(pView, pView->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, (unsigned long)nLine),
                        pView->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, (unsigned long)nLine));
}

// Gives a whole line the string style without changing its text. The false style serves as a mark:
// it disappears where the editor colours again and stays where it does not.
void MarkLine(CEditorView *pView, long nLine)
{
    const long nFrom = pView->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, (unsigned long)nLine);
    const long nTo = pView->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, (unsigned long)nLine);
    const QByteArray marks(nTo - nFrom, char(StyleString));
    // This sets the position at which the next styling call begins, so it has to come before the
    // styles are sent.
    pView->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, (unsigned long)nFrom, 0xffL);
    pView->SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, (unsigned long)marks.size(), marks.constData());
}

int StyleSize(CEditorView *pView, int nStyle)
{
    return int(pView->SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE, (unsigned long)nStyle));
}

QString StyleFont(CEditorView *pView, int nStyle)
{
    char achFont[256] = {};
    // The name comes back as UTF-8 bytes in the caller's buffer, which must have room for the
    // longest family name and its closing zero.
    pView->SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, (unsigned long)nStyle, achFont);
    return QString::fromUtf8(achFont);
}
} // namespace

// The tests open files through OpenText, act with keys, clicks and routed commands or call the
// view directly, and read the outcome back from Scintilla, the profile and the disk. Settings that
// a test relies on are written after init has started the program and before the view or font bar
// that reads them is created. Dialogs are answered by the fixture's prompt recorder, either with
// its default answer or with a handler set by the test.
class TestEditorWindows : public QObject
{
    Q_OBJECT

private:
    QString Path(const QString &strName) const { return m_fix.Path(strName); }
    static QByteArray ReadFile(const QString &strPath) { return CProgramFixture::ReadFile(strPath); }
    CEditorView *OpenText(const QString &strName, const QByteArray &text);
    QStringList ContextMenuItems(CEditorView *pView, QList<bool> *pEnabled, QPoint *pAt);

    // Colouring on for files below 100 MB; a question whether to save is answered No.
    CProgramFixture m_fix{CProgramOptions().Coloring(1, 100000000).DefaultAnswer(CPromptRecorder::AnswerNo)};

private slots:
    void init();
    void cleanup();
    void bigPageOpensColouredAndTypingRecoloursOnlyItsLines();
    void fileAtTheSizeLimitIsNotColoured();
    void fontBarSizeChoices_data();
    void fontBarSizeChoices();
    void fontBarFaceIsAppliedWholeAndKeepsCaret();
    void fontBarStartsWithoutFaceWhenNotInstalled();
    void fontBarEnterGivesFocusToHtmlViewOnly_data();
    void fontBarEnterGivesFocusToHtmlViewOnly();
    void findWithCaseWordAndDirection_data();
    void findWithCaseWordAndDirection();
    void replaceAllIsOneUndo();
    void repeatFindsTheLastTextAgain();
    void findWorksInPlainTextEditor();
    void saveEnableRule();
    void pasteInsertsPlainTextWithTheFilesLineEnds();
    void plainTextFontDefaults();
    void plainTextIsNeverColoured();
    void contextMenus_data();
    void contextMenus();
    void printAsksFirstAndUsesHalfInchMargins();
    void printPreviewUsesHalfInchMargins();
    void previewCopy();
    void previewOfPageNamedTempFileWritesNothing();
    void previewReplacesALinkNeverFollowsIt();
};

void TestEditorWindows::init()
{
    // The last search is static and outlives a test. Without this reset, the text and options of
    // one test would still be there for Repeat in the next.
    CFindReplaceDlg::LastSearch() = CFindOptions();
    m_fix.Begin();
}

void TestEditorWindows::cleanup()
{
    m_fix.End();
}

// Returns null when the file does not open or its first view is not an editor, so callers check
// the result before using it. The focus is set so that later key presses and clipboard keys have
// the view as their target.
CEditorView *TestEditorWindows::OpenText(const QString &strName, const QByteArray &text)
{
    CDocument *pDoc = m_fix.Open(strName, text);
    auto *pView = pDoc ? dynamic_cast<CEditorView *>(pDoc->GetFirstView()) : nullptr;
    if (pView)
        pView->setFocus();
    return pView;
}

void TestEditorWindows::bigPageOpensColouredAndTypingRecoloursOnlyItsLines()
{
    QByteArray text;
    // The line has 23 bytes, so the loop stops after 434783 lines with 10000009 bytes, well below
    // the fixture's limit for colouring.
    while (text.size() < 10 * 1000 * 1000)
        text += kBigLine;
    auto *pView = dynamic_cast<CTarnbeckView *>(OpenText(QStringLiteral("big.html"), text));
    QVERIFY(pView);
    QVERIFY(pView->m_bColoring);
    // The lines on the screen are coloured at once, the rest from the event loop.
    QCOMPARE(LineStyles(pView, 0), kBigLineStyles);
    QTRY_VERIFY_WITH_TIMEOUT(!pView->IsColoringPending(), 60000);
    // The text ends in a line feed, after which Scintilla counts one more, empty line. Taking it
    // off leaves the 434783 filled lines, and nLines - 1 is the index of the last of them.
    const long nLines = pView->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT) - 1;
    const long nMiddle = nLines / 2;
    QCOMPARE(LineStyles(pView, nMiddle), kBigLineStyles);
    QCOMPARE(LineStyles(pView, nLines - 1), kBigLineStyles);

    // Three neighbouring lines get false styles. The key press below must repair the middle one
    // alone; marks still present on the other two show that they were not coloured again.
    for (long nLine : {nMiddle - 1, nMiddle, nMiddle + 1})
        MarkLine(pView, nLine);
    pView->SendScintilla(QsciScintillaBase::SCI_GOTOPOS,
                         pView->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, (unsigned long)nMiddle));
    QTest::keyClicks(pView, "9");
    // The 9 lands directly before TABLE. It is styled as a number and the word stays a keyword, so
    // the line reads as one n followed by the 22 known letters.
    QCOMPARE(LineStyles(pView, nMiddle), "n" + kBigLineStyles);
    QCOMPARE(LineStyles(pView, nMiddle - 1), QByteArray(kBigLineStyles.size(), 's'));
    QCOMPARE(LineStyles(pView, nMiddle + 1), QByteArray(kBigLineStyles.size(), 's'));
    // Nothing may be waiting for the event loop either, since a pending pass could still recolour
    // the neighbours after they were compared.
    QVERIFY(!pView->IsColoringPending());
}

void TestEditorWindows::fileAtTheSizeLimitIsNotColoured()
{
    // The limit becomes 23, exactly the size of the file. Colouring needs a size below the limit,
    // so equality already turns it off. The value must be stored before the file is opened.
    WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("SyntaxFileSize"), kBigLine.size());
    auto *pView = dynamic_cast<CTarnbeckView *>(OpenText(QStringLiteral("limit.html"), kBigLine));
    QVERIFY(pView);
    QVERIFY(!pView->m_bColoring);
    QCOMPARE(LineStyles(pView, 0), QByteArray(kBigLineStyles.size(), '.'));
}

void TestEditorWindows::fontBarSizeChoices_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("viewPoints");
    QTest::addColumn<QString>("nextBarShows");
    // The stored number is in twips, twenty to a point, so 14 points are 280. The test starts from
    // 200, which is why the ignored entries end at 200 and 10 points.
    QTest::newRow("14 chosen") << QString() << 280 << 14 << "14";
    // The store and the open view both take 100 points, 2000 twips. The cap applies when a new bar
    // reads the setting, and that bar shows 14.
    QTest::newRow("100 typed: stored as typed, read capped") << "100" << 2000 << 100 << "14";
    // The leading 9 is used and the x dropped: 9 * 20 = 180.
    QTest::newRow("9x typed: the digits count") << "9x" << 180 << 9 << "9";
    QTest::newRow("-5 typed: ignored") << "-5" << 200 << 10 << "10";
    QTest::newRow("abc typed: ignored") << "abc" << 200 << 10 << "10";
}

void TestEditorWindows::fontBarSizeChoices()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(int, viewPoints);
    QFETCH(QString, nextBarShows);
    WriteProfileInt(QStringLiteral("Startup"), QStringLiteral("FontSize"), 200);
    CEditorView *pView = OpenText(QStringLiteral("font.html"), "TABLE \"x\" 12\n");
    QVERIFY(pView);
    CCharFormat cf;
    // The mask says which fields of the format count. Here it is the height alone, 200 twips or 10
    // points, which gives the open view a known size before the bar is used.
    cf.m_dwMask = CCharFormat::CFM_SIZE;
    cf.m_yHeight = 200;
    pView->OnFontBarNotify(FontBarApplyFormat, cf);
    CFontToolBar bar(176, m_fix.Frame());
    if (typed.isEmpty()) {
        bar.m_wndSizeBox->setCurrentIndex(5);
        // Setting the index in code does not emit activated, which Qt keeps for a choice by the
        // user, so the signal is sent by hand. Item 5 is the size 14.
        emit bar.m_wndSizeBox->activated(5);
    } else {
        bar.m_wndSizeBox->lineEdit()->setFocus();
        // With the old size selected, the typed text replaces it instead of being added to it.
        // Return then commits the entry.
        bar.m_wndSizeBox->lineEdit()->selectAll();
        QTest::keyClicks(bar.m_wndSizeBox->lineEdit(), typed);
        QTest::keyClick(bar.m_wndSizeBox->lineEdit(), Qt::Key_Return);
    }
    QCOMPARE(GetProfileInt(QStringLiteral("Startup"), QStringLiteral("FontSize"), 0), stored);
    // Scintilla keeps a size for each style, so a change that reached only the default style would
    // leave coloured words at the old size.
    for (int nStyle : {int(StylePlain), int(StyleKeyword), int(StyleConstant), int(QsciScintillaBase::STYLE_DEFAULT)})
        QCOMPARE(StyleSize(pView, nStyle), viewPoints);
    // A second bar has seen none of the typing and shows what it reads from the profile.
    CFontToolBar nextBar(176, m_fix.Frame());
    QCOMPARE(nextBar.m_wndSizeBox->currentText(), nextBarShows);
}

void TestEditorWindows::fontBarFaceIsAppliedWholeAndKeepsCaret()
{
    QByteArray text;
    for (int i = 0; i < 200; ++i)
        text += "TABLE line " + QByteArray::number(i) + "\n";
    CEditorView *pView = OpenText(QStringLiteral("face.html"), text);
    QVERIFY(pView);
    pView->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, 50UL);
    pView->SendScintilla(QsciScintillaBase::SCI_SETSEL, 700UL, 710L);
    CFontToolBar bar(176, m_fix.Frame());
    QVERIFY(bar.m_wndFaceBox->count() > 0);
    // The longest installed family name, given whole.
    int nLongest = 0;
    // Only a longer name replaces the current choice, so the first of equally long ones wins. A
    // face cut to a shorter length would fail the comparisons below.
    for (int i = 1; i < bar.m_wndFaceBox->count(); ++i)
        if (bar.m_wndFaceBox->itemText(i).size() > bar.m_wndFaceBox->itemText(nLongest).size())
            nLongest = i;
    const QString strFace = bar.m_wndFaceBox->itemText(nLongest);
    bar.m_wndFaceBox->setCurrentIndex(nLongest);
    emit bar.m_wndFaceBox->activated(nLongest);
    QCOMPARE(GetProfileString(QStringLiteral("Startup"), QStringLiteral("FontFace")), strFace);
    for (int nStyle : {int(StylePlain), int(StyleKeyword), int(StyleConstant)})
        QCOMPARE(StyleFont(pView, nStyle), strFace);
    QCOMPARE(pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART), 700L);
    QCOMPARE(pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND), 710L);
    QCOMPARE(pView->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE), 50L);
    CCharFormat cf;
    // This request runs the other way: the view fills in the format and returns 1, and the face
    // must come back uncut.
    QCOMPARE(pView->OnFontBarNotify(FontBarGetDefault, cf), 1);
    QCOMPARE(cf.m_strFaceName, strFace);
}

void TestEditorWindows::fontBarStartsWithoutFaceWhenNotInstalled()
{
    WriteProfileString(QStringLiteral("Startup"), QStringLiteral("FontFace"), QStringLiteral("No Such Family Here"));
    CFontToolBar bar(176, m_fix.Frame());
    // An unknown family selects nothing; the box does not fall back on its first entry.
    QCOMPARE(bar.m_wndFaceBox->currentIndex(), -1);
    const QString strFirst = QFontDatabase::families().value(0);
    // Three lower-case letters are enough to find a family, as the stored face is matched by its
    // beginning without regard to case. Several families may share these letters, so only the
    // beginning of the selected name is checked.
    WriteProfileString(QStringLiteral("Startup"), QStringLiteral("FontFace"), strFirst.left(3).toLower());
    CFontToolBar barPrefix(176, m_fix.Frame());
    QVERIFY(barPrefix.m_wndFaceBox->currentText().startsWith(strFirst.left(3), Qt::CaseInsensitive));
}

void TestEditorWindows::fontBarEnterGivesFocusToHtmlViewOnly_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("viewTakesFocus");
    QTest::newRow("HTML editor") << "focus.html" << true;
    QTest::newRow("plain-text editor") << "focus.txt" << false;
}

void TestEditorWindows::fontBarEnterGivesFocusToHtmlViewOnly()
{
    QFETCH(QString, fileName);
    QFETCH(bool, viewTakesFocus);
    CEditorView *pView = OpenText(fileName, "text\n");
    QVERIFY(pView);
    // The frame is the bar's parent and would keep it until the frame itself goes, so the test
    // deletes it at the end. Deleting a child by hand also takes it out of its parent.
    auto *pBar = new CFontToolBar(176, m_fix.Frame());
    m_fix.Frame()->addToolBar(pBar);
    pBar->show();
    QLineEdit *pEdit = pBar->m_wndSizeBox->lineEdit();
    pEdit->setFocus();
    // Focus may arrive through later events. It has to be in the edit field before typing, or the
    // check that it stays there would prove nothing.
    QTRY_VERIFY(pEdit->hasFocus());
    pEdit->selectAll();
    QTest::keyClicks(pEdit, "12");
    QTest::keyClick(pEdit, Qt::Key_Return);
    QCOMPARE(StyleSize(pView, StylePlain), 12);
    // Both editors take the new size, but only the page view takes the focus. Its arrival is
    // waited for, while the other case must find the field still focused.
    if (viewTakesFocus)
        QTRY_VERIFY(pView->hasFocus());
    else
        QVERIFY(pEdit->hasFocus());
    delete pBar;
}

void TestEditorWindows::findWithCaseWordAndDirection_data()
{
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QList<long>>("starts");
    // "one Two two TWO twofold two"
    QTest::newRow("down, any case, whole words") << false << true << false << QList<long>{4, 8, 12, 24};
    // With parts of words allowed, the front of "twofold" at 16 is a hit as well; the whole-word
    // row before it leaves that position out.
    QTest::newRow("down, any case, parts of words") << false << false << false << QList<long>{4, 8, 12, 16, 24};
    QTest::newRow("down, match case") << true << false << false << QList<long>{8, 16, 24};
    // Going up reverses the order, and case rules out "Two" at 4 and "TWO" at 12, which leaves 24
    // and then 8.
    QTest::newRow("up, match case, whole words") << true << true << true << QList<long>{24, 8};
}

void TestEditorWindows::findWithCaseWordAndDirection()
{
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWord);
    QFETCH(bool, up);
    QFETCH(QList<long>, starts);
    CEditorView *pView = OpenText(QStringLiteral("find.html"), "one Two two TWO twofold two");
    QVERIFY(pView);
    // The text is 27 characters long, so an upward search starts behind the last word and a
    // downward one before the first.
    pView->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, up ? 27UL : 0UL);
    QVERIFY(CCommandRouter::Instance().Execute(Cmd::EditFind));
    CFindReplaceDlg *pDlg = CFindReplaceDlg::Current();
    QVERIFY(pDlg);
    QVERIFY(!pDlg->IsReplace());
    pDlg->m_pFindEdit->setText(QStringLiteral("two"));
    pDlg->m_pMatchCase->setChecked(matchCase);
    pDlg->m_pWholeWord->setChecked(wholeWord);
    (up ? pDlg->m_pUp : pDlg->m_pDown)->setChecked(true);
    // Each click goes on from the match selected by the click before, so the list must be in the
    // order of the search direction.
    for (long nStart : starts) {
        QTest::mouseClick(pDlg->m_pFindNext, Qt::LeftButton);
        QCOMPARE(pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART), nStart);
        QCOMPARE(pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND), nStart + 3);
    }
    QVERIFY(m_fix.Messages().isEmpty());
    // One more click finds nothing: the search does not wrap round to the other end, and the last
    // match stays selected.
    QTest::mouseClick(pDlg->m_pFindNext, Qt::LeftButton);
    QCOMPARE(m_fix.Messages(), QStringList{QStringLiteral("Cannot find \"two\".")});
    QCOMPARE(pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART), starts.last());
}

void TestEditorWindows::replaceAllIsOneUndo()
{
    const QByteArray original("one Two two TWO\ntwofold two\n");
    auto *pView = dynamic_cast<CTarnbeckView *>(OpenText(QStringLiteral("replace.html"), original));
    QVERIFY(pView);
    QVERIFY(CCommandRouter::Instance().Execute(Cmd::EditReplace));
    CFindReplaceDlg *pDlg = CFindReplaceDlg::Current();
    QVERIFY(pDlg && pDlg->IsReplace());
    pDlg->m_pFindEdit->setText(QStringLiteral("two"));
    // The replacement is a keyword, so the styles read below show whether inserted text was
    // coloured.
    pDlg->m_pReplaceEdit->setText(QStringLiteral("TABLE"));
    pDlg->m_pWholeWord->setChecked(true);
    pDlg->m_pMatchCase->setChecked(false);
    pDlg->m_pDown->setChecked(true);
    QTest::mouseClick(pDlg->m_pReplaceAll, Qt::LeftButton);
    // The four separate words are replaced whatever their case; "twofold" stays because of the
    // whole-word option.
    QCOMPARE(pView->GetBytes(), QByteArray("one TABLE TABLE TABLE\ntwofold TABLE\n"));
    // The replaced words are coloured.
    QCOMPARE(LineStyles(pView, 0), QByteArray("....kkkkk.kkkkk.kkkkk"));
    QCOMPARE(LineStyles(pView, 1), QByteArray("........kkkkk"));
    // One Undo has to bring back all four words on both lines, so the replacements must form a
    // single undo step.
    QVERIFY(CCommandRouter::Instance().Execute(Cmd::EditUndo));
    QCOMPARE(pView->GetBytes(), original);

    // Replace: the selected match is replaced and the next one selected.
    pView->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0UL);
    // With case matched, "Two" at 4 is passed over. The first click selects "two" at 8 and changes
    // nothing; the second replaces that selection and moves on.
    pDlg->m_pMatchCase->setChecked(true);
    QTest::mouseClick(pDlg->m_pReplace, Qt::LeftButton);
    QCOMPARE(pView->GetBytes(), original); // nothing selected yet: only found
    QCOMPARE(pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART), 8L);
    QTest::mouseClick(pDlg->m_pReplace, Qt::LeftButton);
    QCOMPARE(pView->GetBytes(), QByteArray("one Two TABLE TWO\ntwofold two\n"));
    // The last "two" stood at 24. TABLE is two characters longer than the word it replaced, so the
    // match is now at 26; "twofold" is still skipped as the whole-word box stays checked.
    QCOMPARE(pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART), 26L);
}

void TestEditorWindows::repeatFindsTheLastTextAgain()
{
    CEditorView *pView = OpenText(QStringLiteral("repeat.html"), "a x b x c x");
    QVERIFY(pView);
    // With default options, as before a first search, Repeat must be disabled.
    CFindReplaceDlg::LastSearch() = CFindOptions();
    QVERIFY(!CCommandRouter::Instance().Query(Cmd::EditRepeat).m_bEnabled);
    CFindOptions options;
    options.m_strFind = QStringLiteral("x");
    // Storing options here has the effect of an earlier search in the dialog, so Repeat works with
    // no dialog open.
    CFindReplaceDlg::LastSearch() = options;
    pView->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0UL);
    QVERIFY(CCommandRouter::Instance().Execute(Cmd::EditRepeat));
    QCOMPARE(pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART), 2L);
    QVERIFY(CCommandRouter::Instance().Execute(Cmd::EditRepeat));
    QCOMPARE(pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART), 6L);
    QCOMPARE(pView->GetBytes(), QByteArray("a x b x c x")); // Repeat never redoes an edit
}

void TestEditorWindows::findWorksInPlainTextEditor()
{
    CEditorView *pView = OpenText(QStringLiteral("find.txt"), "alpha beta\r\nbeta");
    QVERIFY(dynamic_cast<CPlainTextView *>(pView));
    CFindOptions options;
    options.m_strFind = QStringLiteral("beta");
    options.m_strReplace = QStringLiteral("gamma");
    // Called on the view without a dialog. The result is the number of replacements, and the CR LF
    // between the two matches must survive them.
    QCOMPARE(pView->ReplaceAll(options), 2);
    QCOMPARE(pView->GetBytes(), QByteArray("alpha gamma\r\ngamma"));
}

void TestEditorWindows::saveEnableRule()
{
    // The router is asked anew on each call, so the answer follows the active document.
    auto saveEnabled = []() { return CCommandRouter::Instance().Query(Cmd::FileSave).m_bEnabled; };
    QVERIFY(!saveEnabled());
    CEditorView *pHtml = OpenText(QStringLiteral("save.html"), "abc\n");
    QVERIFY(pHtml);
    QVERIFY(!saveEnabled());
    QTest::keyClicks(pHtml, "x");
    QVERIFY(saveEnabled());
    CEditorView *pText = OpenText(QStringLiteral("save.txt"), "abc\n");
    QVERIFY(pText);
    // The new text document is active and unmodified, so Save is off again although the page
    // opened earlier still has unsaved changes.
    QVERIFY(!saveEnabled());
    QTest::keyClicks(pText, "y");
    QVERIFY(saveEnabled());
}

void TestEditorWindows::pasteInsertsPlainTextWithTheFilesLineEnds()
{
    auto *pView = dynamic_cast<CTarnbeckView *>(OpenText(QStringLiteral("paste.html"), "first\r\nlast\r\n"));
    QVERIFY(pView);
    auto *pMime = new QMimeData;
    // The clipboard offers the same content as HTML and as text. Tags in the result would show
    // that the wrong form was taken.
    pMime->setHtml(QStringLiteral("<b>TABLE</b><i>rich</i>"));
    pMime->setText(QStringLiteral("TABLE\nsecond\n"));
    // The clipboard takes ownership of the data object, so the test must not delete it.
    QApplication::clipboard()->setMimeData(pMime);
    // "first" and its CR LF take 7 bytes, so this is the start of the second line.
    pView->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 7UL);
    QTest::keyClick(pView, Qt::Key_V, Qt::ControlModifier);
    // The two line feeds from the clipboard arrive as CR LF, in keeping with the file. The caret
    // then stands before "last", which is where Return adds an empty line.
    QCOMPARE(pView->GetBytes(), QByteArray("first\r\nTABLE\r\nsecond\r\nlast\r\n"));
    QCOMPARE(LineStyles(pView, 1), QByteArray("kkkkk"));
    // Typed line ends follow the file's too.
    QTest::keyClick(pView, Qt::Key_Return);
    QCOMPARE(pView->GetBytes(), QByteArray("first\r\nTABLE\r\nsecond\r\n\r\nlast\r\n"));
}

void TestEditorWindows::plainTextFontDefaults()
{
    WriteProfileString(QStringLiteral("Startup"), QStringLiteral("FontFace"), QString());
    // With face and size both removed, the views use their own defaults: the system's general font
    // for text and Courier New for pages, at 180 / 20 = 9 points in both.
    CProfileStore::Instance().RemoveKey(QStringLiteral("Startup"), QStringLiteral("FontFace"));
    CProfileStore::Instance().RemoveKey(QStringLiteral("Startup"), QStringLiteral("FontSize"));
    CEditorView *pText = OpenText(QStringLiteral("fonts.txt"), "x\n");
    CEditorView *pHtml = OpenText(QStringLiteral("fonts.html"), "x\n");
    QVERIFY(pText && pHtml);
    QCOMPARE(pText->EditorFont().family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    QCOMPARE(pHtml->EditorFont().family(), QStringLiteral("Courier New"));
    QCOMPARE(pHtml->EditorFont().pointSize(), 9); // 180 twips
    QCOMPARE(pText->EditorFont().pointSize(), 9);
}

void TestEditorWindows::plainTextIsNeverColoured()
{
    CEditorView *pView = OpenText(QStringLiteral("plain.txt"), "TABLE \"x\" 12 Red\n");
    QVERIFY(dynamic_cast<CPlainTextView *>(pView));
    QTest::keyClicks(pView, "TABLE ");
    // The 16 characters of the file and the 6 typed ones make 22, all in the plain style, though
    // the same words are coloured in a page. Undo takes the typed 6 away in one step.
    QCOMPARE(LineStyles(pView, 0), QByteArray(22, '.'));
    QVERIFY(CCommandRouter::Instance().Execute(Cmd::EditUndo));
    QCOMPARE(LineStyles(pView, 0), QByteArray(16, '.'));
}

void TestEditorWindows::contextMenus_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("items");
    // The empty strings are entries without text, such as separators, and they count in the
    // comparison, so their places matter.
    QTest::newRow("HTML editor: menu 110") << "menu.html"
                                           << QStringList{"&Wizards",
                                                          "&Next document",
                                                          "&Show as Web Page",
                                                          "Open in &I.E.",
                                                          "",
                                                          "&Undo",
                                                          "&Repeat",
                                                          "",
                                                          "Cle&ar",
                                                          "Cu&t",
                                                          "&Copy",
                                                          "&Paste",
                                                          "",
                                                          "&Delete",
                                                          "",
                                                          "&Find",
                                                          "R&eplace",
                                                          "",
                                                          "Pr&oject bar",
                                                          "&List bar"};
    QTest::newRow("plain-text editor: menu 125") << "menu.txt"
                                                 << QStringList{"&Next document",
                                                                "",
                                                                "&Undo",
                                                                "&Repeat",
                                                                "",
                                                                "Cu&t",
                                                                "&Copy",
                                                                "&Paste",
                                                                "",
                                                                "&Delete",
                                                                "",
                                                                "&Find",
                                                                "R&eplace",
                                                                "",
                                                                "Pr&oject bar window",
                                                                "&List bar window",
                                                                ""};
}

QStringList TestEditorWindows::ContextMenuItems(CEditorView *pView, QList<bool> *pEnabled, QPoint *pAt)
{
    QStringList items;
    // The menu holds up sendEvent below until it is closed. The timer is therefore set first and
    // fires inside the menu's own loop, where it records the entries and closes the menu so that
    // sendEvent returns. The lambda writes to the caller's variables, which are still alive at
    // that time.
    QTimer::singleShot(0, this, [&]() {
        auto *pMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!pMenu)
            return;
        *pAt = pMenu->pos();
        for (QAction *pAction : pMenu->actions()) {
            items << pAction->text();
            pEnabled->append(pAction->isEnabled());
        }
        pMenu->close();
    });
    // A keyboard request carries no mouse position; the view has to choose the place itself.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(-1, -1), QPoint(-1, -1));
    QApplication::sendEvent(pView, &event);
    return items;
}

void TestEditorWindows::contextMenus()
{
    QFETCH(QString, fileName);
    QFETCH(QStringList, items);
    CEditorView *pView = OpenText(fileName, "some text\n");
    QVERIFY(pView);
    QList<bool> listEnabled;
    QPoint ptAt;
    QCOMPARE(ContextMenuItems(pView, &listEnabled, &ptAt), items);
    // From the keyboard the menu opens 5 pixels into the view.
    QCOMPARE(ptAt, pView->viewport()->mapToGlobal(QPoint(5, 5)));
    // The states were collected in the same order as the captions, and the captions have just been
    // compared, so an index in items is valid in listEnabled too.
    QVERIFY(!listEnabled[items.indexOf(QStringLiteral("Cu&t"))]); // nothing selected
    QVERIFY(listEnabled[items.indexOf(QStringLiteral("&Find"))]);
    // Only the plain-text menu ends in an entry without text; the page menu ends in its list bar
    // entry and skips this check.
    if (items.last().isEmpty())
        QVERIFY(!listEnabled.last()); // the item with empty text has no handler
}

void TestEditorWindows::printAsksFirstAndUsesHalfInchMargins()
{
    CEditorView *pView = OpenText(QStringLiteral("print.html"), "TABLE to print\n");
    QVERIFY(pView);
    const QString strPdf = Path(QStringLiteral("print.pdf"));
    QMarginsF margins;
    bool bAccept = false;
    // The handler refers to the local variables, so changing bAccept between the two commands
    // changes its answer. These variables must outlive both commands.
    m_fix.Prompts().SetDefault([&](const CPromptRequest &req) {
        CPromptAnswer answer;
        auto *pDlg = qobject_cast<QPrintDialog *>(req.m_pDialog);
        if (pDlg) {
            // Printing goes to a PDF file, so no printer is needed. The margins are read while the
            // dialog is up, which shows that they were set before the user is asked.
            pDlg->printer()->setOutputFormat(QPrinter::PdfFormat);
            pDlg->printer()->setOutputFileName(strPdf);
            margins = pDlg->printer()->pageLayout().margins(QPageLayout::Inch);
        }
        answer.m_nResult = bAccept ? QDialog::Accepted : QDialog::Rejected;
        return answer;
    });
    QVERIFY(CCommandRouter::Instance().Execute(Cmd::FilePrint));
    // A cancelled dialog must print nothing, so no file may exist yet, although the command itself
    // counts as executed.
    QVERIFY(!QFile::exists(strPdf));
    bAccept = true;
    QVERIFY(CCommandRouter::Instance().Execute(Cmd::FilePrint));
    QCOMPARE(margins, QMarginsF(0.5, 0.5, 0.5, 0.5));
    QVERIFY(ReadFile(strPdf).startsWith("%PDF"));
}

void TestEditorWindows::printPreviewUsesHalfInchMargins()
{
    CEditorView *pView = OpenText(QStringLiteral("preview.txt"), "text to preview\n");
    QVERIFY(pView);
    bool bPreview = false;
    QMarginsF margins;
    m_fix.Prompts().SetDefault([&](const CPromptRequest &req) {
        if (auto *pDlg = qobject_cast<QPrintPreviewDialog *>(req.m_pDialog)) {
            // The flag tells a preview that never opened apart from one with wrong margins.
            bPreview = true;
            margins = pDlg->printer()->pageLayout().margins(QPageLayout::Inch);
        }
        return CPromptAnswer();
    });
    QVERIFY(CCommandRouter::Instance().Execute(Cmd::FilePrintPreview));
    QVERIFY(bPreview);
    QCOMPARE(margins, QMarginsF(0.5, 0.5, 0.5, 0.5));
}

void TestEditorWindows::previewCopy()
{
    QDir(Path(QStringLiteral("site"))).mkpath(QStringLiteral("."));
    auto *pView = dynamic_cast<CTarnbeckView *>(
        OpenText(QStringLiteral("site/page.html"), QByteArray("a\t\t\nb \x01\r\n\xc3\xa9\rlast")));
    QVERIFY(pView);
    QTest::keyClicks(pView, "z");
    const QString strPreview = pView->WritePreviewCopy(Path(QStringLiteral("site/page.html")));
    // The copy gets a fixed name in the folder of the page, not the name of the page itself.
    QCOMPARE(strPreview, Path(QStringLiteral("site/tempFile.html")));
    // The tabs and the 0x01 byte are gone, while the blank after b and the two bytes of the
    // accented letter are kept. LF, CR LF and a lone CR all become CR LF, and the last line gets
    // one as well.
    QCOMPARE(ReadFile(strPreview), QByteArray("za\r\nb \r\n\xc3\xa9\r\nlast\r\n"));
    // Writing the copy is not a save, so the typed z still counts as an unsaved change.
    QVERIFY(pView->GetDocument()->IsModified());
    // An empty page has one empty line, and closing it gives a copy of a single CR LF, which also
    // replaces the earlier content.
    pView->SetBytes(QByteArray());
    pView->WritePreviewCopy(Path(QStringLiteral("site/page.html")));
    QCOMPARE(ReadFile(strPreview), QByteArray("\r\n"));
}

void TestEditorWindows::previewOfPageNamedTempFileWritesNothing()
{
    QDir(Path(QStringLiteral("own"))).mkpath(QStringLiteral("."));
    const QString strPage = Path(QStringLiteral("own/tempFile.html"));
    auto *pView = dynamic_cast<CTarnbeckView *>(OpenText(QStringLiteral("own/tempFile.html"), "saved\n"));
    QVERIFY(pView);
    QTest::keyClicks(pView, "unsaved ");
    // The copy would have the page's own path, and writing it would put unsaved text over the
    // saved file. The method returns that path and leaves the disk alone.
    QCOMPARE(pView->WritePreviewCopy(strPage), strPage);
    QCOMPARE(ReadFile(strPage), QByteArray("saved\n"));
    // A page with the name of the copy stays out of the recent files even though it was opened.
    QVERIFY(!m_fix.App()->RecentFileList().Files().contains(strPage));
}

void TestEditorWindows::previewReplacesALinkNeverFollowsIt()
{
    QDir(Path(QStringLiteral("linked"))).mkpath(QStringLiteral("."));
    const QString strVictim = Path(QStringLiteral("victim.html"));
    m_fix.WriteFile(QStringLiteral("victim.html"), "victim\n");
    // The link occupies the very path of the copy and points to the other file, so writing through
    // it would change "victim.html".
    QVERIFY(QFile::link(strVictim, Path(QStringLiteral("linked/tempFile.html"))));
    auto *pView = dynamic_cast<CTarnbeckView *>(OpenText(QStringLiteral("linked/page.html"), "page\n"));
    QVERIFY(pView);
    const QString strPreview = pView->WritePreviewCopy(Path(QStringLiteral("linked/page.html")));
    QCOMPARE(ReadFile(strVictim), QByteArray("victim\n"));
    QVERIFY(!QFileInfo(strPreview).isSymLink());
    // The page ends in a line feed, which leaves an empty last line. That line is closed too, so
    // the copy ends in two CR LF pairs.
    QCOMPARE(ReadFile(strPreview), QByteArray("page\r\n\r\n"));
}

TARNBECK_GUI_TEST_MAIN(TestEditorWindows)
#include "tst_editorwindows.moc"
