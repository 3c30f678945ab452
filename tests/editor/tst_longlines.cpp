// Long lines in the HTML editor: the long-line mode and its status-bar note, the display segments
// (the colours are those of the whole-line pass, the bytes never change), the update of an edited
// long line when typing pauses, Backspace, the caret's column, and the busy cursor.
#include "tests/support/CleanState.h"
#include "frame/MDIFrameWnd.h"
#include "editor/core/DisplaySegmenter.h"
#include "editor/core/LanguageChoice.h"
#include "editor/core/SyntaxTokenizer.h"
#include "editor/ui/TarnbeckView.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include <memory>

namespace {

const long kLong = long(CDisplaySegmenter::kLongLine);

// A minified page line of at least nBytes, with tags, strings, numbers and text.
QByteArray PageLine(qsizetype nBytes)
{
    QByteArray line;
    for (int nRow = 1; line.size() < nBytes; ++nRow)
        line += "<TD ALIGN=\"left\">Row " + QByteArray::number(nRow) + " of the TABLE list, x = 12.5e3;</TD> ";
    return line;
}

// The styles the view should show: the tokens of a pass over the whole text, long lines in display
// segments (or plain when the view does not colour).
QByteArray ExpectedStyles(const QByteArray &text, bool bColoured)
{
    const CLanguageLists lists = ChooseLanguageLists(QStringLiteral("page.html"));
    const CSyntaxTokenizer tokenizer(lists.m_strKeywords, lists.m_strConstants, lists.m_strStringChars);
    QByteArray styles = bColoured ? tokenizer.StyleRange(text) : QByteArray(text.size(), char(0));
    for (qsizetype nStart = 0; nStart < text.size();) {
        qsizetype nEnd = nStart;
        while (nEnd < text.size() && text[nEnd] != '\n' && text[nEnd] != '\r')
            ++nEnd;
        if (nEnd - nStart >= kLong)
            CDisplaySegmenter::Apply(text.constData() + nStart, styles.data() + nStart, nEnd - nStart);
        nStart = nEnd + 1;
    }
    return styles;
}

// The token styles shown by display styles.
QByteArray Tokens(QByteArray styles)
{
    for (char &c : styles)
        c = char(CDisplaySegmenter::TokenStyle(uchar(c)));
    return styles;
}

// The longest run of one display style within the long lines of the text.
qsizetype LongestRunInLongLines(const QByteArray &text, const QByteArray &styles)
{
    qsizetype nLongest = 0;
    for (qsizetype nStart = 0; nStart < text.size();) {
        qsizetype nEnd = nStart;
        while (nEnd < text.size() && text[nEnd] != '\n' && text[nEnd] != '\r')
            ++nEnd;
        if (nEnd - nStart >= kLong) {
            qsizetype nRun = 0;
            for (qsizetype i = nStart; i < nEnd; ++i) {
                nRun = (i > nStart && styles[i] == styles[i - 1]) ? nRun + 1 : 1;
                nLongest = qMax(nLongest, nRun);
            }
        }
        nStart = nEnd + 1;
    }
    return nLongest;
}

// A main window that only records what the editor tells it.
class CStatusRecorder : public CMDIFrameWnd
{
public:
    QList<bool> m_listLongLines;
    QList<int> m_listColumns;
    void ShowCaretPosition(int, int nColumn) override { m_listColumns.append(nColumn); }
    void ShowLongLines(bool bLongLines) override { m_listLongLines.append(bLongLines); }
};

} // namespace

class TestLongLines : public QObject
{
    Q_OBJECT

private:
    void Open(const QByteArray &text, bool bColoured = true);
    QByteArray ViewStyles() const;
    long Pos(long nPos) const { return nPos < 0 ? Length() + nPos : nPos; }
    long Length() const { return m_pView->SendScintilla(QsciScintillaBase::SCI_GETLENGTH); }
    void GoTo(long nPos);
    void WaitForStyles();
    void TypeKeys(const QString &strKeys);
    QList<long> LineXs(long nLineStart, long nLineEnd, long nAround);

    std::unique_ptr<CCleanState> m_pState;
    std::unique_ptr<CStatusRecorder> m_pFrame;
    std::unique_ptr<CTarnbeckView> m_pView;

private slots:
    void init();
    void cleanup();
    void longLineModeFromTheThreshold_data();
    void longLineModeFromTheThreshold();
    void editedLongLineIsUpdated_data();
    void editedLongLineIsUpdated();
    void editedLongLineIsLaidOutAsAWhole_data();
    void editedLongLineIsLaidOutAsAWhole();
    void uncolouredLongLineKeepsPlainColours();
    void backspaceDeletesOneCharacter();
    void caretColumnAsTheControlCountsIt();
    void busyCursorOnlyForVeryLongLines();
    void clickOnAVeryLongLineEndsWithTheRelease();
};

void TestLongLines::init()
{
    m_pState = std::make_unique<CCleanState>();
    m_pFrame = std::make_unique<CStatusRecorder>();
    m_pView = std::make_unique<CTarnbeckView>();
    m_pView->resize(600, 300);
    m_pView->show();
    m_pView->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_pView.get()));
    m_pView->setFocus();
    QTRY_VERIFY(m_pView->hasFocus());
}

void TestLongLines::cleanup()
{
    m_pView.reset();
    m_pFrame.reset();
    CCleanState::CheckNoWindowsLeft();
    m_pState.reset();
}

void TestLongLines::Open(const QByteArray &text, bool bColoured)
{
    m_pView->SetColoringLimit(bColoured ? 1 : 0);
    m_pView->SetBytes(text);
    m_pView->SelectLanguageByFileName(QStringLiteral("page.html"));
    QTRY_VERIFY(!m_pView->IsColoringPending());
}

QByteArray TestLongLines::ViewStyles() const
{
    QByteArray styled(2 * Length() + 2, '\0');
    m_pView->SendScintilla(QsciScintillaBase::SCI_GETSTYLEDTEXT, 0L, Length(), styled.data());
    QByteArray styles(Length(), '\0');
    for (long i = 0; i < Length(); ++i)
        styles.data()[i] = styled.at(2 * qsizetype(i) + 1);
    return styles;
}

void TestLongLines::GoTo(long nPos)
{
    m_pView->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, (unsigned long)nPos);
}

void TestLongLines::WaitForStyles()
{
    QTRY_VERIFY(!m_pView->IsRestylePending() && !m_pView->IsColoringPending());
}

void TestLongLines::TypeKeys(const QString &strKeys)
{
    for (QChar ch : strKeys) {
        if (ch == QLatin1Char('\r'))
            QTest::keyClick(m_pView.get(), Qt::Key_Return);
        else if (ch == QLatin1Char('\b'))
            QTest::keyClick(m_pView.get(), Qt::Key_Backspace);
        else if (ch == QChar(0x7f))
            QTest::keyClick(m_pView.get(), Qt::Key_Delete);
        else if (ch.unicode() > 0x7f)
            QTest::sendKeyEvent(QTest::Click, m_pView.get(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
        else
            QTest::keyClicks(m_pView.get(), QString(ch));
    }
}

// Where the control shows positions of a line: every 61st, those near nAround, and the line's end.
QList<long> TestLongLines::LineXs(long nLineStart, long nLineEnd, long nAround)
{
    QList<long> listX;
    auto add = [&](long nPos) {
        if (nPos >= nLineStart && nPos <= nLineEnd)
            listX.append(m_pView->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, nPos));
    };
    for (long nPos = nLineStart; nPos < nLineEnd; nPos += 61)
        add(nPos);
    for (long nPos = nAround - 40; nPos < nAround + 40; ++nPos)
        add(nPos);
    add(nLineEnd);
    return listX;
}

void TestLongLines::longLineModeFromTheThreshold_data()
{
    QTest::addColumn<long>("lineLength");
    QTest::addColumn<bool>("longLines");
    QTest::newRow("one byte short") << kLong - 1 << false;
    QTest::newRow("at the threshold") << kLong << true;
}

void TestLongLines::longLineModeFromTheThreshold()
{
    QFETCH(long, lineLength);
    QFETCH(bool, longLines);
    const QByteArray text = "short\n" + PageLine(lineLength).left(lineLength) + "\nshort\n";
    Open(text);
    QCOMPARE(m_pView->HasLongLines(), longLines);
    QCOMPARE(m_pView->GetBytes(), text);
    QCOMPARE(ViewStyles(), ExpectedStyles(text, true));
    // The main window hears of the mode with the caret's position.
    m_pFrame->m_listLongLines.clear();
    GoTo(10);
    QTRY_VERIFY(!m_pFrame->m_listLongLines.isEmpty());
    QCOMPARE(m_pFrame->m_listLongLines.last(), longLines);
}

void TestLongLines::editedLongLineIsUpdated_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<long>("pos");
    QTest::addColumn<QByteArray>("replacement");
    QTest::newRow("letter inside a word") << "x" << 3 * kLong / 2 << QByteArray();
    QTest::newRow("quote opening a string") << "\"" << 3 * kLong / 2 << QByteArray();
    QTest::newRow("digits and a keyword") << "9 TABLE" << 3 * kLong / 2 << QByteArray();
    QTest::newRow("Enter leaving a short line") << "\r" << 100L << QByteArray();
    QTest::newRow("Enter in the middle") << "\r" << 3 * kLong / 2 << QByteArray();
    QTest::newRow("Backspace at the end") << "\b\b\b" << -1L << QByteArray();
    QTest::newRow("long replacement") << QString() << 200L << PageLine(3 * kLong);
    QTest::newRow("short line made long") << QString() << -3L << PageLine(kLong);
}

void TestLongLines::editedLongLineIsUpdated()
{
    QFETCH(QString, keys);
    QFETCH(long, pos);
    QFETCH(QByteArray, replacement);
    const QByteArray original = PageLine(3 * kLong) + "\nend\n";
    Open(original);
    GoTo(Pos(pos));
    TypeKeys(keys);
    if (!replacement.isEmpty())
        m_pView->ReplaceSel(replacement);
    WaitForStyles();
    // The colours are those of a pass over the whole text, and the long lines stay in short pieces.
    const QByteArray edited = m_pView->GetBytes();
    QVERIFY(edited != original);
    QCOMPARE(Tokens(ViewStyles()), Tokens(ExpectedStyles(edited, true)));
    QVERIFY(LongestRunInLongLines(edited, ViewStyles()) <= 2 * CDisplaySegmenter::kMaxPiece);
    // Undo brings back the very bytes, with their colours and segments.
    while (m_pView->isUndoAvailable())
        m_pView->undo();
    WaitForStyles();
    QCOMPARE(m_pView->GetBytes(), original);
    QCOMPARE(ViewStyles(), ExpectedStyles(original, true));
}

void TestLongLines::editedLongLineIsLaidOutAsAWhole_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<long>("pos");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QByteArray>("paste");
    const QByteArray page = PageLine(3 * kLong);
    QTest::newRow("letters in the middle") << page << 3 * kLong / 2 << "abc TABLE" << QByteArray();
    QTest::newRow("Backspace and Delete") << page << 3 * kLong / 2 << "\b\b\x7f\x7f" << QByteArray();
    QTest::newRow("at the start") << page << 0L << "<B>" << QByteArray();
    QTest::newRow("at the end") << page << long(page.size()) << "x\bend" << QByteArray();
    QTest::newRow("pasted text") << page << 1000L << QString() << PageLine(500);
    QTest::newRow("paste of a string") << page << 1000L << QString() << QByteArray("\"a long string");
    const QByteArray tabs = ("\t" + PageLine(300)).repeated(20);
    QTest::newRow("tabs after the edit") << tabs << 100L << "xyz" << QByteArray();
    QTest::newRow("tabs before the edit") << tabs << long(tabs.size() - 50) << "xyz\b" << QByteArray();
    const QByteArray utf8 = ("\xc3\xa9t\xc3\xa9 \xe2\x82\xac " + PageLine(200)).repeated(30);
    QTest::newRow("multibyte characters")
        << utf8 << 2000L << QString::fromUtf8("\xc3\xa9\xe2\x82\xac\b") << QByteArray();
    // Each key moves the positions after it by the width typed: those far along a line of a megabyte
    // must not drift.
    QTest::newRow("many keys in a megabyte line")
        << PageLine(1024 * 1024) << 1000L << QString(300, QLatin1Char('x')) << QByteArray();
    QTest::newRow("control bytes") << page << 3 * kLong / 2 << QString() << QByteArray("\x01\x02\x80\xff");
}

void TestLongLines::editedLongLineIsLaidOutAsAWhole()
{
    QFETCH(QByteArray, line);
    QFETCH(long, pos);
    QFETCH(QString, keys);
    QFETCH(QByteArray, paste);
    // Lines in CR LF, so that the line end follows the edited text too.
    Open("<P>\r\n" + line + "\r\nend\r\n");
    // Strings in bold, so that a change of colours that opens or closes a string moves the
    // characters after it, as far as it reaches.
    for (int nStyle = 0; nStyle < 256; ++nStyle)
        if (CDisplaySegmenter::TokenStyle(quint8(nStyle)) == StyleString)
            m_pView->SendScintilla(QsciScintillaBase::SCI_STYLESETBOLD, (unsigned long)nStyle, 1L);
    const long nLineStart = 5;
    GoTo(nLineStart + pos);
    m_pView->viewport()->repaint();
    // The control brings the layout of an edited long line up to date by measuring only what
    // changed; a layout made afresh must show every character at the same place.
    const long nLevel = m_pView->SendScintilla(QsciScintillaBase::SCI_GETLAYOUTCACHE);
    auto compareWithFreshLayout = [&]() {
        const long nCaret = m_pView->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
        const long nLineEnd = m_pView->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, 1UL);
        const QList<long> listKept = LineXs(nLineStart, nLineEnd, nCaret);
        m_pView->SendScintilla(QsciScintillaBase::SCI_SETLAYOUTCACHE, (unsigned long)QsciScintillaBase::SC_CACHE_NONE);
        m_pView->SendScintilla(QsciScintillaBase::SCI_SETLAYOUTCACHE, (unsigned long)nLevel);
        const QList<long> listFresh = LineXs(nLineStart, nLineEnd, nCaret);
        QCOMPARE(listKept.size(), listFresh.size());
        for (qsizetype i = 0; i < listKept.size(); ++i) {
            if (qAbs(listKept[i] - listFresh[i]) > 1)
                QFAIL(qPrintable(QStringLiteral("sample %1 of %2: x %3, afresh %4")
                                     .arg(i)
                                     .arg(listKept.size())
                                     .arg(listKept[i])
                                     .arg(listFresh[i])));
        }
    };
    TypeKeys(keys);
    if (!paste.isEmpty())
        m_pView->ReplaceSel(paste);
    m_pView->viewport()->repaint();
    compareWithFreshLayout();
    if (QTest::currentTestFailed())
        return;
    // Then with the colours the line gets when typing pauses, and after more typing.
    WaitForStyles();
    m_pView->viewport()->repaint();
    compareWithFreshLayout();
    if (QTest::currentTestFailed())
        return;
    TypeKeys(QStringLiteral("q\"r"));
    WaitForStyles();
    compareWithFreshLayout();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_pView->GetBytes().left(5), QByteArray("<P>\r\n"));
}

void TestLongLines::uncolouredLongLineKeepsPlainColours()
{
    const QByteArray original = PageLine(2 * kLong);
    Open(original, false);
    QVERIFY(m_pView->HasLongLines());
    QCOMPARE(ViewStyles(), ExpectedStyles(original, false));
    GoTo(kLong);
    QTest::keyClicks(m_pView.get(), QStringLiteral("\"TABLE 12"));
    WaitForStyles();
    QCOMPARE(Tokens(ViewStyles()), QByteArray(Length(), char(0)));
}

void TestLongLines::backspaceDeletesOneCharacter()
{
    const QByteArray head = PageLine(kLong) + "a\xc3\xa9";
    const QByteArray original = head + "z" + PageLine(100);
    Open(original);
    GoTo(head.size());
    QTest::keyClick(m_pView.get(), Qt::Key_Backspace);
    QCOMPARE(m_pView->GetBytes(), PageLine(kLong) + "a" + "z" + PageLine(100));
    QCOMPARE(m_pView->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS), long(head.size() - 2));
    QTest::keyClick(m_pView.get(), Qt::Key_Backspace);
    QCOMPARE(m_pView->GetBytes(), PageLine(kLong) + "z" + PageLine(100));
    // Both keys are one step of undo, as the control's own Backspace makes them.
    m_pView->undo();
    QCOMPARE(m_pView->GetBytes(), original);
}

void TestLongLines::caretColumnAsTheControlCountsIt()
{
    const QByteArray line = ("\t\xc3\xa9x\x80" + PageLine(200) + "\xe2\x82\xac\t").repeated(30);
    Open("one\n" + line + "\n");
    m_pView->setTabWidth(8);
    const long nStart = 4;
    // Forwards, backwards, and after an edit before the last position asked for.
    for (long nOffset : {10L, 500L, 3000L, 700L, 6000L, long(line.size())}) {
        GoTo(nStart + nOffset);
        const long nPos = m_pView->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
        QCOMPARE(m_pView->CaretColumn(nPos), long(m_pView->SendScintilla(QsciScintillaBase::SCI_GETCOLUMN, nPos)));
    }
    GoTo(nStart + 20);
    QTest::keyClick(m_pView.get(), Qt::Key_Tab);
    m_pView->ReplaceSel("\xc3\xa9");
    const long nPos = nStart + 5000;
    QCOMPARE(m_pView->CaretColumn(nPos), long(m_pView->SendScintilla(QsciScintillaBase::SCI_GETCOLUMN, nPos)));
    GoTo(nPos);
    QTRY_COMPARE(m_pFrame->m_listColumns.value(m_pFrame->m_listColumns.size() - 1),
                 int(m_pView->SendScintilla(QsciScintillaBase::SCI_GETCOLUMN, nPos)) + 1);
}

void TestLongLines::busyCursorOnlyForVeryLongLines()
{
    // A very long line, a short one, and a very long one that ends in a tab.
    const QByteArray busyLine = PageLine(CTarnbeckView::kBusyLine);
    Open(busyLine + "\nshort\n" + busyLine + "\t\n");
    // The cursor the program shows while the control changes the text.
    QList<bool> listBusy;
    connect(m_pView.get(), &QsciScintillaBase::SCN_MODIFIED, this, [&listBusy]() {
        const QCursor *pCursor = QGuiApplication::overrideCursor();
        listBusy.append(pCursor && pCursor->shape() == Qt::WaitCursor);
    });
    const long nThird = m_pView->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 2UL);
    // Typing in a short line, and in a very long one where the control measures only what changed.
    GoTo(nThird - 3);
    QTest::keyClicks(m_pView.get(), QStringLiteral("x"));
    GoTo(CTarnbeckView::kBusyLine / 2);
    QTest::keyClicks(m_pView.get(), QStringLiteral("y"));
    QTest::keyClick(m_pView.get(), Qt::Key_Delete);
    // The whole line is laid out again before a tab, and when a line end comes.
    GoTo(nThird + CTarnbeckView::kBusyLine / 2);
    QTest::keyClicks(m_pView.get(), QStringLiteral("z"));
    GoTo(CTarnbeckView::kBusyLine / 2);
    QTest::keyClick(m_pView.get(), Qt::Key_Return);
    // A selection of that size deleted (the two halves of the first line, neither of that size
    // itself), and the undo that brings it back, in a page of that size.
    m_pView->SendScintilla(QsciScintillaBase::SCI_SETSEL, 0UL,
                           m_pView->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, 1UL));
    QTest::keyClick(m_pView.get(), Qt::Key_Delete);
    QTest::keyClick(m_pView.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(listBusy, (QList<bool>{false, false, false, true, true, true, true}));
    // Moving the caret off a selection of that size is no edit and shows nothing.
    QTest::keyClick(m_pView.get(), Qt::Key_Right);
    QCOMPARE(listBusy.size(), 7);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestLongLines::clickOnAVeryLongLineEndsWithTheRelease()
{
    // A click through the display server, as a user makes it: the release is already waiting when
    // the press is handled (the window is kept busy while the click is sent). Showing the busy
    // cursor for the press must not handle the release first, or the control would go on selecting
    // as if the button were held.
    Open(PageLine(CTarnbeckView::kBusyLine) + "\nend\n");
    m_pView->viewport()->repaint();
    const QPoint ptGlobal = m_pView->viewport()->mapToGlobal(QPoint(200, 5));
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QString::number(ptGlobal.x()), QString::number(ptGlobal.y()),
                   QStringLiteral("click"), QStringLiteral("1")});
    QVERIFY2(xdotool.waitForFinished(10000) && xdotool.exitCode() == 0, "xdotool did not click");
    QTRY_VERIFY(m_pView->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS) > 0);
    // The caret then goes to the end with the keyboard and stays there, with nothing selected.
    QTest::keyClick(m_pView.get(), Qt::Key_End, Qt::ControlModifier);
    QTest::qWait(400);
    QCOMPARE(m_pView->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS), Length());
    QCOMPARE(m_pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART), Length());
}

QTEST_MAIN(TestLongLines)
#include "tst_longlines.moc"
