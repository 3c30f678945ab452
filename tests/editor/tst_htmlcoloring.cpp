// The colouring engine through the real HTML editor view: token colours of each profile, and which
// lines each kind of edit recolours. Lines that must not be recoloured are given a marker style first;
// a rewrite would replace it.
#include "tests/support/CleanState.h"
#include "editor/core/SyntaxStyle.h"
#include "editor/ui/TarnbeckView.h"

#include <QAccessible>
#include <QTest>

#include <memory>

namespace {
// One letter per byte: "." plain, "c" comment, "n" number, "s" string, "k" keyword, "C" constant.
QByteArray StyleLetters(const QByteArray &styles)
{
    // The style number is the index, so this order has to follow the values of StylePlain,
    // StyleComment, StyleNumber, StyleString, StyleKeyword and StyleConstant, 0 to 5. Reordering
    // either side changes what the expected strings mean.
    static const char s_achLetters[] = ".cnskC";
    QByteArray letters;
    // The cast keeps a negative char from becoming a negative index. A style from 6 up shows as
    // "?", a letter found in no expected string, so the comparison fails visibly.
    for (char c : styles)
        letters += (uchar(c) < 6) ? s_achLetters[int(c)] : '?';
    return letters;
}
} // namespace

// Tests of edits share one course: SetText loads and colours, MarkAllLines paints over the result,
// an edit runs, and LineStyles shows which lines the engine wrote again. A line still reading "s"
// throughout was left alone, so the texts used there hold no real strings.
class TestHtmlColoring : public QObject
{
    Q_OBJECT

private:
    // The range is half open and counted in bytes, so a two-byte UTF-8 character gives two
    // letters.
    QByteArray Styles(long nFrom, long nTo) const;
    QByteArray LineStyles(int nLine) const;
    void SetText(const QByteArray &text, const QString &strFileName = QStringLiteral("page.html"));
    void MarkAllLines();
    long Length() const { return m_pView->SendScintilla(QsciScintillaBase::SCI_GETLENGTH); }

    // Declared before the view so that, even without cleanup(), the view is destroyed first.
    std::unique_ptr<CCleanState> m_pState;
    std::unique_ptr<CTarnbeckView> m_pView;

private slots:
    void init();
    void cleanup();
    void tokenColours_data();
    void tokenColours();
    void fiveStylesWithTheirColours();
    void coloringOffStylesNothing();
    void emptyRangeChangesNothing();
    void passDuringPassDoesNothing();
    void wordPositionsInTheLists();
    void typedCharacterColoursExactlyItsLine();
    void enterColoursOldAndNewLine();
    void deleteAndBackspaceColourTheirLine_data();
    void deleteAndBackspaceColourTheirLine();
    void undoRecoloursAll();
    void cutAndPasteInOneEditIsAMove();
    void replacementIsAnInsertion();
    void accessibleTextUsesCharacterOffsets();
};

void TestHtmlColoring::init()
{
    m_pState = std::make_unique<CCleanState>();
    m_pView = std::make_unique<CTarnbeckView>();
    m_pView->SetColoringLimit(1); // no document here to give the verdict
    m_pView->resize(600, 300);
    m_pView->show();
    // A failure here makes Qt Test skip the test function, so no test goes on with a window that
    // did not appear.
    QVERIFY(QTest::qWaitForWindowExposed(m_pView.get()));
}

void TestHtmlColoring::cleanup()
{
    // The view is a top-level window itself, so it has to go before the check for leftover
    // windows. The clean state was set up first and is given back last.
    m_pView.reset();
    CCleanState::CheckNoWindowsLeft();
    m_pState.reset();
}

QByteArray TestHtmlColoring::Styles(long nFrom, long nTo) const
{
    // Scintilla writes two bytes for each text byte, the character and then its style, and ends
    // with two zero bytes. Three text bytes therefore need 2 * 3 + 2 = 8; without the last two the
    // call would write past the buffer.
    QByteArray styled(2 * (nTo - nFrom) + 2, '\0');
    m_pView->SendScintilla(QsciScintillaBase::SCI_GETSTYLEDTEXT, nFrom, nTo, styled.data());
    QByteArray styles;
    // Style bytes sit at the odd places: text byte 0 has its style at 1, text byte 1 at 3.
    for (long i = 0; i < nTo - nFrom; ++i)
        styles += styled.at(2 * i + 1);
    return StyleLetters(styles);
}

QByteArray TestHtmlColoring::LineStyles(int nLine) const
{
    const long nFrom = m_pView->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, (unsigned long)nLine);
    // The line end position lies before the CR or LF, so "TABLE x\n" gives seven letters and
    // expected strings leave the line break out.
    const long nTo = m_pView->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, (unsigned long)nLine);
    return Styles(nFrom, nTo);
}

void TestHtmlColoring::SetText(const QByteArray &text, const QString &strFileName)
{
    m_pView->SetBytes(text);
    m_pView->SelectLanguageByFileName(strFileName);
    // Callers read styles straight afterwards, so colouring must already be finished. A failure is
    // recorded but returns only from this helper; the calling test runs on.
    QVERIFY(!m_pView->IsColoringPending());
}

void TestHtmlColoring::MarkAllLines()
{
    // The string style on every byte: what the engine rewrites shows, what it leaves keeps the mark.
    const QByteArray marks(Length(), char(StyleString));
    // Styling starts at byte 0 and the next message takes one style byte per text byte, which is
    // why the marks are as long as the document.
    m_pView->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, 0UL, 0xffL);
    m_pView->SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, (unsigned long)marks.size(), marks.constData());
}

void TestHtmlColoring::tokenColours_data()
{
    // Text and styles must have the same length, as the whole document is compared. In the first
    // row "x = " gives four dots, the quoted part five "s" with both quotes, " + " three dots and
    // "12.5e3" six "n".
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("styles");
    QTest::newRow("string with both quotes, one number, plain x")
        << "page.html" << QByteArray("x = \"abc\" + 12.5e3") << QByteArray("....sssss...nnnnnn");
    QTest::newRow("unterminated string ends at LF")
        << "page.html" << QByteArray("a=\"x\nTABLE") << QByteArray("..ss.kkkkk");
    QTest::newRow("unterminated string ends at CR")
        << "page.html" << QByteArray("a=\"x\rTABLE") << QByteArray("..ss.kkkkk");
    // Both bytes of the line break are plain, hence two dots here and one in the two rows above.
    QTest::newRow("unterminated string ends at CR LF")
        << "page.html" << QByteArray("a=\"x\r\nTABLE") << QByteArray("..ss..kkkkk");
    QTest::newRow("12px under CSS") << "style.css" << QByteArray("12px") << QByteArray("nnCC");
    QTest::newRow("TABLES is not TABLE, table is plain")
        << "page.html" << QByteArray("TABLES TABLE table") << QByteArray(".......kkkkk......");
    QTest::newRow("code 1 comments the rest of the line")
        << "page.html" << QByteArray("a\x01 b TABLE\nTABLE") << QByteArray(".ccccccccc.kkkkk");
    QTest::newRow("a_b2 is a word, 2abc a number and a word")
        << "page.html" << QByteArray("a_b2 2abc") << QByteArray(".....n...");
    // The explicit length is needed because a QByteArray made from a plain literal would stop at
    // the zero byte: x, zero, space and TABLE make 8.
    QTest::newRow("zero byte is plain") << "page.html" << QByteArray("x\0 TABLE", 8) << QByteArray("...kkkkk");
    QTest::newRow("no hexadecimal numbers") << "page.html" << QByteArray("0x1F") << QByteArray("n...");
    QTest::newRow("Red is a constant, red is not") << "page.html" << QByteArray("Red red") << QByteArray("CCC....");
    QTest::newRow("Java string, not String") << "A.java" << QByteArray("string String") << QByteArray("kkkkkk.......");
    // The point is part of a number in "12.5e3" but not here: G92 is taken as a word, the point
    // stays plain and 1 starts a number of its own.
    QTest::newRow("CNC G92.1") << "part.cnc" << QByteArray("G92.1") << QByteArray("kkk.n");
    // The literal is split because a hexadecimal escape takes all hex digits that follow; written
    // together, the 1 would be read as part of the escape.
    QTest::newRow("bytes from 128 are no letters") << "page.html"
                                                   << QByteArray("\xc3\xa9"
                                                                 "1")
                                                   << QByteArray("..n");
    // Numbers and the comment started by code 1 still work without a profile. The quote and the
    // "a" stay plain, and the comment includes the code 1 byte itself.
    QTest::newRow("no profile: no words and no strings")
        << "notes.shtml" << QByteArray("TABLE 1 \"a\x01x") << QByteArray("......n...cc");
}

void TestHtmlColoring::tokenColours()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, styles);
    SetText(text, fileName);
    QCOMPARE(Styles(0, Length()), styles);
}

void TestHtmlColoring::fiveStylesWithTheirColours()
{
    // Colours as stored: red in the low byte, blue in the third.
    const struct
    {
        int m_nStyle;
        long m_nColour;
        bool m_bBold;
    } aStyles[] = {{StylePlain, 0x000000, false},  {StyleComment, 0x008060, false}, {StyleNumber, 0x000000, false},
                   {StyleString, 0x326478, false}, {StyleKeyword, 0xFF0000, false}, {StyleConstant, 0x000000, true}};
    // With red in the low byte, the keyword value 0xFF0000 is pure blue, and the comment value
    // 0x008060 is red 0x60, green 0x80 and no blue.
    for (const auto &style : aStyles) {
        QCOMPARE(m_pView->SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, (unsigned long)style.m_nStyle),
                 style.m_nColour);
        QCOMPARE(m_pView->SendScintilla(QsciScintillaBase::SCI_STYLEGETBOLD, (unsigned long)style.m_nStyle) != 0,
                 style.m_bBold);
    }
}

void TestHtmlColoring::coloringOffStylesNothing()
{
    // Switched off before the text is loaded, so both the load and the later typing run without
    // colouring. The text has something for each style other than plain.
    m_pView->m_bColoring = false;
    SetText("TABLE \"x\" 12 Red\x01", QStringLiteral("page.html"));
    QCOMPARE(Styles(0, Length()), QByteArray(Length(), '.'));
    QTest::keyClicks(m_pView.get(), "TABLE ");
    QCOMPARE(Styles(0, Length()), QByteArray(Length(), '.'));
}

void TestHtmlColoring::emptyRangeChangesNothing()
{
    SetText("TABLE x TABLE");
    MarkAllLines();
    m_pView->SendScintilla(QsciScintillaBase::SCI_SETSEL, 2UL, 5L);
    // One range is empty and the other runs backwards. Neither may touch a style, and the
    // selection from 2 to 5 must survive the calls.
    m_pView->ColorizeRange(5, 5);
    m_pView->ColorizeRange(9, 3);
    QCOMPARE(Styles(0, Length()), QByteArray(Length(), 's'));
    QCOMPARE(m_pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART), 2L);
    QCOMPARE(m_pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND), 5L);
}

void TestHtmlColoring::passDuringPassDoesNothing()
{
    SetText("TABLE x\nTABLE");
    MarkAllLines();
    // Setting the flag by hand imitates a call that arrives while a pass is running; both the
    // direct pass and the change notification must then leave the marks.
    m_pView->m_bInColoring = true;
    m_pView->ColorizeAll();
    // A change is recorded so that OnChange does not stand still merely for lack of one.
    m_pView->m_nChangeType = ChangeOther;
    m_pView->OnChange();
    m_pView->m_bInColoring = false;
    QCOMPARE(Styles(0, Length()), QByteArray(Length(), 's'));
}

void TestHtmlColoring::wordPositionsInTheLists()
{
    SetText("", QStringLiteral("page.html"));
    // The result is the position of the space before the word, not of its first letter. Searching
    // with both spaces keeps a longer word from matching.
    QCOMPARE(m_pView->FindKeyword(QStringLiteral("TABLE")),
             int(m_pView->m_strKeywords.indexOf(QLatin1String(" TABLE "))));
    QVERIFY(m_pView->FindKeyword(QStringLiteral("HTTP-EQUIV")) > 0);
    QCOMPARE(m_pView->FindKeyword(QStringLiteral("table")), -1);
    // Position 0 is a valid hit, so callers must test for -1 and not for zero.
    QCOMPARE(m_pView->FindConstant(QStringLiteral("Red")), 0);
    QCOMPARE(m_pView->FindConstant(QStringLiteral("TABLE")), -1);
}

void TestHtmlColoring::typedCharacterColoursExactlyItsLine()
{
    SetText("TABLE x\nTABLE y\nTABLE z\n");
    MarkAllLines();
    m_pView->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 14UL); // before "y"
    QTest::keyClicks(m_pView.get(), "1");
    QCOMPARE(m_pView->GetBytes(), QByteArray("TABLE x\nTABLE 1y\nTABLE z\n"));
    QCOMPARE(LineStyles(1), QByteArray("kkkkk.n."));
    QCOMPARE(LineStyles(0), QByteArray("sssssss"));
    QCOMPARE(LineStyles(2), QByteArray("sssssss"));
    // The recorded change is used up by the notification, so the next edit does not inherit it.
    QCOMPARE(m_pView->m_nChangeType, int(ChangeNone));
}

void TestHtmlColoring::enterColoursOldAndNewLine()
{
    SetText("TABLE x TABLE\nTABLE\n");
    MarkAllLines();
    // Byte 8 is the start of the second TABLE. The break leaves "TABLE x " above, eight letters
    // with its trailing space, and moves the keyword to the new line.
    m_pView->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 8UL);
    QTest::keyClick(m_pView.get(), Qt::Key_Return);
    QCOMPARE(m_pView->GetBytes(), QByteArray("TABLE x \nTABLE\nTABLE\n"));
    QCOMPARE(LineStyles(0), QByteArray("kkkkk..."));
    QCOMPARE(LineStyles(1), QByteArray("kkkkk"));
    QCOMPARE(LineStyles(2), QByteArray("sssss"));
}

void TestHtmlColoring::deleteAndBackspaceColourTheirLine_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<unsigned long>("caret");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("line1");
    QTest::newRow("Delete joins the word")
        << int(Qt::Key_Delete) << 9UL << QByteArray("a\nTABLE x TABLE\nb\n") << QByteArray("kkkkk.......");
    // Here byte 9 lies just after "x"; removing that letter leaves "TABLE TABLE" with two
    // keywords.
    QTest::newRow("Backspace frees the keyword")
        << int(Qt::Key_Backspace) << 9UL << QByteArray("a\nTABLE xTABLE\nb\n") << QByteArray("kkkkk.kkkkk");
}

void TestHtmlColoring::deleteAndBackspaceColourTheirLine()
{
    QFETCH(int, key);
    QFETCH(unsigned long, caret);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, line1);
    SetText(text);
    MarkAllLines();
    m_pView->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, caret);
    QTest::keyClick(m_pView.get(), Qt::Key(key));
    QCOMPARE(LineStyles(1), line1);
    QCOMPARE(LineStyles(0), QByteArray("s"));
    QCOMPARE(LineStyles(2), QByteArray("s"));
}

void TestHtmlColoring::undoRecoloursAll()
{
    SetText("TABLE x\nTABLE y\nTABLE z\n");
    m_pView->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 14UL);
    QTest::keyClicks(m_pView.get(), "1");
    MarkAllLines();
    m_pView->undo();
    QCOMPARE(m_pView->GetBytes(), QByteArray("TABLE x\nTABLE y\nTABLE z\n"));
    QCOMPARE(LineStyles(0), QByteArray("kkkkk.."));
    QCOMPARE(LineStyles(1), QByteArray("kkkkk.."));
    QCOMPARE(LineStyles(2), QByteArray("kkkkk.."));
}

void TestHtmlColoring::cutAndPasteInOneEditIsAMove()
{
    // Text dragged within the view: the source is cut and the text pasted at the drop point, announced
    // as a cut and a paste before one change notification.
    SetText("ab TABLE\nx \nTABLE\n");
    MarkAllLines();
    m_pView->SendScintilla(QsciScintillaBase::SCI_SETSEL, 3UL, 8L);
    m_pView->RunEdit({EditRequestCut, EditRequestPaste}, [this]() {
        m_pView->SendScintilla(QsciScintillaBase::SCI_REPLACESEL, "");
        // The drop point was byte 11 before the cut; with the five bytes of TABLE gone from the
        // line above, it is 6.
        m_pView->SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, 6UL, "TABLE");
        m_pView->SendScintilla(QsciScintillaBase::SCI_SETSEL, 6UL, 11L);
        // Checked inside the edit, while the combined kind is still recorded; after RunEdit it is
        // back to ChangeNone.
        QCOMPARE(m_pView->m_nChangeType, int(ChangeMove));
    });
    QCOMPARE(m_pView->GetBytes(), QByteArray("ab \nx TABLE\nTABLE\n"));
    QCOMPARE(LineStyles(1), QByteArray("..kkkkk"));
    QCOMPARE(LineStyles(0), QByteArray("..."));
    QCOMPARE(LineStyles(2), QByteArray("sssss"));
    QCOMPARE(m_pView->m_nChangeType, int(ChangeNone));
}

void TestHtmlColoring::replacementIsAnInsertion()
{
    SetText("a\nb\nc\n");
    MarkAllLines();
    m_pView->SendScintilla(QsciScintillaBase::SCI_SETSEL, 2UL, 3L);
    m_pView->ReplaceSel("TABLE\n12");
    QCOMPARE(m_pView->GetBytes(), QByteArray("a\nTABLE\n12\nc\n"));
    QCOMPARE(LineStyles(1), QByteArray("kkkkk"));
    QCOMPARE(LineStyles(2), QByteArray("nn"));
    QCOMPARE(LineStyles(0), QByteArray("s"));
    QCOMPARE(LineStyles(3), QByteArray("s"));
}

void TestHtmlColoring::accessibleTextUsesCharacterOffsets()
{
    // Screen readers get the editor's own accessible text; offsets count characters, not bytes.
    SetText("h\xc3\xa9llo\nw\xc3\xb6rld TABLE\n");
    QAccessibleInterface *pAccessible = QAccessible::queryAccessibleInterface(m_pView.get());
    QVERIFY(pAccessible);
    QAccessibleTextInterface *pText = pAccessible->textInterface();
    QVERIFY(pText);
    QVERIFY(pAccessible->editableTextInterface());
    // The first line has 6 characters with its LF and the second 12, though the document is 20
    // bytes long.
    QCOMPARE(pText->characterCount(), 18);
    QCOMPARE(pText->text(6, 11), QString::fromUtf8("w\xc3\xb6rld"));
    int nStart = 0, nEnd = 0;
    QCOMPARE(pText->textAtOffset(7, QAccessible::LineBoundary, &nStart, &nEnd),
             QString::fromUtf8("w\xc3\xb6rld TABLE\n"));
    QCOMPARE(nStart, 6);
    QCOMPARE(nEnd, 18);
    m_pView->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 11UL); // byte 11, after "w\xc3\xb6r"
    // The first line takes 7 bytes and "w\xc3\xb6r" 4 more, which makes byte 11; in characters
    // that is 6 + 3 = 9.
    QCOMPARE(pText->cursorPosition(), 9);
    // Characters 1 to 3 are the two-byte letter and one "l", so the selection covers bytes 1 to 4.
    pText->setSelection(0, 1, 3);
    QCOMPARE(m_pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART), 1L);
    QCOMPARE(m_pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND), 4L);
    // An edit through the accessible interface is announced and coloured like any replacement.
    pAccessible->editableTextInterface()->insertText(0, QStringLiteral("TABLE "));
    QCOMPARE(Styles(0, 5), QByteArray("kkkkk"));
}

QTEST_MAIN(TestHtmlColoring)
#include "tst_htmlcoloring.moc"
