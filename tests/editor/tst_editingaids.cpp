// The editing aids through the whole program: keystrokes typed into the real window with each aid on
// and off, the text, caret and undo steps after them, the bytes saved, Find wrapping around, the line
// numbers, the usual keys and their menu items, and the aids' check boxes in the Settings dialog.
#include "tests/support/FirstStart.h"
#include "tests/support/GuiTestMain.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/ViewStyles.h"
#include "base/CommandIds.h"
#include "base/EditingAids.h"
#include "base/ProfileStore.h"
#include "frame/CommandRouter.h"
#include "app/MainFrame.h"
#include "editor/core/MarkupTokenizer.h"
#include "editor/ui/FindReplaceDlg.h"
#include "editor/ui/PlainTextView.h"
#include "editor/ui/TarnbeckView.h"
#include "frame/MDIChildWnd.h"
#include "frame/TabbedDocuments.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QTabBar>

#include <algorithm>
#include <functional>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace {
// Runs the program through a fixture and checks what a user would see: a test stores an aid's
// switch, opens a page with the caret at its end, sends key or mouse events and compares the
// result. Text, carets, selections and highlights are turned into one marked byte string, so a
// table row can state the whole outcome. Many rows exist twice, for a page that is coloured and
// for one over the colouring size limit, which has to give the same results without colours. The
// fixture is begun before and ended after each row, and the switch is stored first because menus
// and views take it up from the settings.
void SetAid(EditingAids::EAid nAid, bool bOn)
{
    EditingAids::SetOn(nAid, bOn);
}

// Types the keys: "\n" is Enter, "\x1b" Escape, "\t" Tab, "\b" Backspace, "\x7f" Delete, "\x16"
// Ctrl+V; every other character as typed.
void TypeKeys(QWidget *pView, const QByteArray &keys)
{
    // One key event goes out per byte, straight to the view, even while a completion list is open:
    // the Enter that takes an entry and the Enter that breaks a line are the same "\n" here, and
    // only the resulting text tells them apart.
    for (char ch : keys) {
        if (ch == '\n')
            QTest::keyClick(pView, Qt::Key_Return);
        else if (ch == '\b')
            QTest::keyClick(pView, Qt::Key_Backspace);
        else if (ch == '\x7f')
            QTest::keyClick(pView, Qt::Key_Delete);
        else if (ch == '\x16')
            QTest::keyClick(pView, Qt::Key_V, Qt::ControlModifier);
        else if (ch == '\x1b')
            QTest::keyClick(pView, Qt::Key_Escape);
        else if (ch == '\t')
            QTest::keyClick(pView, Qt::Key_Tab);
        else
            QTest::keyClicks(pView, QString(QLatin1Char(ch)));
    }
}

// The text with "|" where the caret is.
QByteArray TextWithCaret(CEditorView *pView)
{
    QByteArray text = pView->GetBytes();
    // The control counts positions in bytes, as the byte array does, so the position serves as an
    // index without conversion, also after multibyte characters.
    text.insert(pView->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS), '|');
    return text;
}

// The text with "[" and "]" around the stretches the indicator marks, all but its last nLeftOut bytes.
QByteArray TextWithIndicator(CEditorView *pView, int nIndicator, qsizetype nLeftOut = 0)
{
    const QByteArray text = pView->GetBytes().chopped(nLeftOut);
    QByteArray marked;
    bool bIn = false;
    // The loop goes one step past the last byte, where nothing counts as marked, so that a stretch
    // reaching the end still gets its "]": "ab" marked throughout gives "[ab]". Two stretches that
    // touch come out as one.
    for (int i = 0; i <= text.size(); ++i) {
        const bool bAt =
            i < text.size() && pView->SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, nIndicator, long(i)) != 0;
        if (bAt != bIn)
            marked.append(bAt ? '[' : ']');
        bIn = bAt;
        if (i < text.size())
            marked.append(text[i]);
    }
    return marked;
}

// The text with the selection in "[" and "]", or with "|" at the caret when nothing is selected.
QByteArray TextWithSelection(CEditorView *pView)
{
    const long nStart = pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long nEnd = pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND);
    if (nStart == nEnd)
        return TextWithCaret(pView);
    QByteArray text = pView->GetBytes();
    // The end goes in first: a "[" put in at the start would move the end one byte on.
    text.insert(nEnd, ']');
    text.insert(nStart, '[');
    return text;
}

// The text with "|" at every caret.
QByteArray TextWithCarets(CEditorView *pView)
{
    QList<long> listCarets;
    for (long i = 0; i < pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS); ++i)
        listCarets.append(pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONNCARET, (unsigned long)i));
    // The carets need not come in the order of the text. Going from the last to the first keeps
    // the positions still to be used valid: with carets at 4, 13 and 22, a "|" put in at 22 moves
    // neither 13 nor 4.
    std::sort(listCarets.begin(), listCarets.end(), std::greater<long>());
    QByteArray text = pView->GetBytes();
    for (long nCaret : std::as_const(listCarets))
        text.insert(nCaret, '|');
    return text;
}

// The middle of the character cell at the position, in the view's viewport.
QPoint PointOf(CEditorView *pView, long nPos)
{
    const long nLine = pView->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, (unsigned long)nPos);
    // The x is the left edge of the character, so a click there puts the caret before it; half the
    // line's height is added to y to stay clear of the line above.
    return QPoint(int(pView->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, nPos)),
                  int(pView->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, nPos) +
                      pView->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, (unsigned long)nLine) / 2));
}

// Lines of text that take a page past the reach of the highlight's look around the caret.
QByteArray Filler()
{
    const QByteArray line("lorem ipsum dolor sit amet, consectetur adipiscing elit\n");
    // The line has 56 bytes, and the division rounds down to 11702 whole lines, or 655312 bytes.
    // Two calls give the same bytes, which lets a test append the filler and later cut it off
    // again by its size.
    return line.repeated(640 * 1024 / line.size());
}

QStringList MenuItems(QMenuBar *pBar, const QString &strMenu)
{
    // Stays empty when no menu has that title. The item texts keep their "&" and the key after the
    // tab, so a caller has to ask for the exact label, key included.
    QStringList list;
    for (QAction *pMenu : pBar->actions())
        if (pMenu->text() == strMenu)
            for (QAction *pAction : pMenu->menu()->actions())
                if (pAction->isVisible() && !pAction->isSeparator())
                    list.append(pAction->text());
    return list;
}
} // namespace

class TestEditingAids : public QObject
{
    Q_OBJECT
private:
    // Lives as long as the test object and is shared by all tests; init and cleanup begin and end
    // it around each data row.
    CProgramFixture m_fix{CProgramOptions().Coloring(1, 100000)};

    // With bUncoloured the page is opened over the colouring size limit (and must not be empty).
    CEditorView *OpenAtEnd(const QString &strName, const QByteArray &text, bool bUncoloured = false)
    {
        // Has to be stored before the page is opened, as the view's colouring is checked right
        // after the opening.
        if (bUncoloured)
            WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("SyntaxFileSize"), 1);
        CMDIChildWnd *pChild = m_fix.OpenWindow(strName, text);
        if (bUncoloured) {
            // A page that was coloured after all gives null, which fails the row, instead of
            // letting it pass without having tried the uncoloured path.
            const CTarnbeckView *pHtml = CProgramFixture::HtmlView(pChild);
            if (!pHtml || pHtml->m_bColoring)
                return nullptr;
        }
        // Null when the window did not open or its active view is no editor; the tests verify the
        // pointer before they type.
        auto *pView = pChild ? dynamic_cast<CEditorView *>(m_fix.Frame()->GetActiveView()) : nullptr;
        if (pView) {
            // The keys need the focus, and the caret at the end makes the typed text continue the
            // text the page was opened with.
            pView->setFocus();
            pView->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
        }
        return pView;
    }

private Q_SLOTS:
    void init()
    {
        m_fix.Begin();
        // Colouring starts switched on for each row; a row gets an uncoloured page through the
        // size limit, not through this switch.
        WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("MarkupColoring"), 1);
    }
    void cleanup() { m_fix.End(); }

    void typing_data()
    {
        // The text is in the file when it opens, the keys are typed at its end, and the expected
        // text has "|" at the caret. Text and keys are split where it matters which part is typed,
        // since the aids act on typed keys.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("aid");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<bool>("uncoloured");
        const int nClose = EditingAids::CloseTags;
        const int nIndent = EditingAids::AutoIndent;
        QTest::newRow("start tag closed")
            << "page.html" << nClose << true << QByteArray() << QByteArray("<div class=\"x\">")
            << QByteArray("<div class=\"x\">|</div>") << false;
        QTest::newRow("closing off") << "page.html" << nClose << false << QByteArray()
                                     << QByteArray("<div class=\"x\">") << QByteArray("<div class=\"x\">|") << false;
        // The ">" of "<p>" adds "</p>" behind the caret, and "<br>" then goes in between. As br
        // takes no end tag, nothing more is added.
        QTest::newRow("void element") << "page.html" << nClose << true << QByteArray() << QByteArray("<p><br>")
                                      << QByteArray("<p><br>|</p>") << false;
        QTest::newRow("self-closed") << "page.html" << nClose << true << QByteArray() << QByteArray("<x-icon/>")
                                     << QByteArray("<x-icon/>|") << false;
        // The ">" that ends an end tag is typed like any other character and must not bring a
        // second "</b>".
        QTest::newRow("end tag") << "page.html" << nClose << true << QByteArray("<b>x") << QByteArray("</b>")
                                 << QByteArray("<b>x</b>|") << false;
        QTest::newRow("in a comment") << "page.html" << nClose << true << QByteArray() << QByteArray("<!-- <p>")
                                      << QByteArray("<!-- <p>|") << false;
        // The quote is still open, so "<b>" belongs to the title's value and its ">" ends no tag.
        QTest::newRow("in a quoted value") << "page.html" << nClose << true << QByteArray("<a title=\"")
                                           << QByteArray("<b>") << QByteArray("<a title=\"<b>|") << false;
        // Two cases in one: the start tag gets its end tag, and then the "<b>" inside the script,
        // which is a comparison there, gets none.
        QTest::newRow("in a script") << "page.html" << nClose << true << QByteArray()
                                     << QByteArray("<script>if (a<b>c)") << QByteArray("<script>if (a<b>c)|</script>")
                                     << false;
        QTest::newRow("not in a style sheet")
            << "site.css" << nClose << true << QByteArray() << QByteArray("<div>") << QByteArray("<div>|") << false;
        // Typing "</" opens a list, and Enter takes its entry instead of breaking the line. The
        // entry is the innermost open element, li and not ul, and it comes with its ">".
        QTest::newRow("</ offers the open element") << "page.html" << nClose << true << QByteArray("<ul><li>x")
                                                    << QByteArray("</\n") << QByteArray("<ul><li>x</li>|") << false;
        // Three elements have to be passed over to reach div: br has no end tag, p is closed
        // already, and em stands in a comment.
        QTest::newRow("</ skips closed elements")
            << "page.html" << nClose << true << QByteArray("<div><br><p>a</p><!-- <em> -->") << QByteArray("</\n")
            << QByteArray("<div><br><p>a</p><!-- <em> --></div>|") << false;
        // Escape closes the list and leaves the two typed characters as they are.
        QTest::newRow("</ list closed by Escape") << "page.html" << nClose << true << QByteArray("<ul>")
                                                  << QByteArray("</\x1b") << QByteArray("<ul></|") << false;
        // Pages over the colouring size limit: the same rules, read by the tokenizer.
        QTest::newRow("uncoloured: start tag closed")
            << "page.html" << nClose << true << QByteArray("<p>") << QByteArray("<div class=\"x\">")
            << QByteArray("<p><div class=\"x\">|</div>") << true;
        // The page starts with "<p>" because an empty one could not be over the size limit.
        QTest::newRow("uncoloured: void element") << "page.html" << nClose << true << QByteArray("<p>")
                                                  << QByteArray("<br>") << QByteArray("<p><br>|") << true;
        QTest::newRow("uncoloured: script start tag")
            << "page.html" << nClose << true << QByteArray("<p>") << QByteArray("<script>")
            << QByteArray("<p><script>|</script>") << true;
        // The comment begins on the line before. Looking at the caret's line alone would take
        // "<p>" for a start tag, so the state has to be carried over from above.
        QTest::newRow("uncoloured: in a comment of several lines")
            << "page.html" << nClose << true << QByteArray("<!-- a\n") << QByteArray("<p>")
            << QByteArray("<!-- a\n<p>|") << true;
        QTest::newRow("uncoloured: in a quoted value") << "page.html" << nClose << true << QByteArray("<a title=\"")
                                                       << QByteArray("<b>") << QByteArray("<a title=\"<b>|") << true;
        // As with the comment, only the line above tells that "a<b>" is script text.
        QTest::newRow("uncoloured: in a script of several lines")
            << "page.html" << nClose << true << QByteArray("<script>\nif (a") << QByteArray("<b>")
            << QByteArray("<script>\nif (a<b>|") << true;
        QTest::newRow("uncoloured: </ offers the open element")
            << "page.html" << nClose << true << QByteArray("<ul><li>x") << QByteArray("</\n")
            << QByteArray("<ul><li>x</li>|") << true;
        // An open ul is there to be offered, but the caret is in a comment. With no list open,
        // Enter breaks the line, and the line feed in the result shows it.
        QTest::newRow("uncoloured: no </ offer in a comment")
            << "page.html" << nClose << true << QByteArray("<ul><!-- x") << QByteArray("</\n")
            << QByteArray("<ul><!-- x</\n|") << true;
        const int nComplete = EditingAids::Completion;
        // The typed letters narrow the list down to "section". Enter replaces them with the whole
        // name and adds neither a ">" nor a line break.
        QTest::newRow("element names after <") << "page.html" << nComplete << true << QByteArray("<p>")
                                               << QByteArray("<sectio\n") << QByteArray("<p><section|") << false;
        // The letters are matched without regard to case, and the entry replaces what was typed,
        // so the capitals turn into the small letters of the name.
        QTest::newRow("Tab takes it too") << "page.html" << nComplete << true << QByteArray() << QByteArray("<BLOCKQ\t")
                                          << QByteArray("<blockquote|") << false;
        // Without a list Enter is a plain line break; the rows that expect no offer tell it by the
        // "\n" before the caret.
        QTest::newRow("completion off") << "page.html" << nComplete << false << QByteArray("<p>")
                                        << QByteArray("<sectio\n") << QByteArray("<p><sectio\n|") << false;
        // Once Escape has closed the list, the next Enter must reach the text and not bring the
        // list back.
        QTest::newRow("Escape closes the list") << "page.html" << nComplete << true << QByteArray()
                                                << QByteArray("<sec\x1b\n") << QByteArray("<sec\n|") << false;
        // The blank after the element's name starts an attribute, and "hrefl" is enough to pick
        // "hreflang", which belongs to a.
        QTest::newRow("attribute names in a tag") << "page.html" << nComplete << true << QByteArray("<a")
                                                  << QByteArray(" hrefl\n") << QByteArray("<a hreflang|") << false;
        QTest::newRow("the element's own attributes") << "page.html" << nComplete << true << QByteArray("<img")
                                                      << QByteArray(" srcs\n") << QByteArray("<img srcset|") << false;
        // The same letters as for a above, but hreflang is no attribute of p, so there is nothing
        // to take and Enter breaks the line.
        QTest::newRow("not another element's") << "page.html" << nComplete << true << QByteArray("<p")
                                               << QByteArray(" hrefl\n") << QByteArray("<p hrefl\n|") << false;
        // The name of the attribute decides which values are offered. Only the value is completed;
        // the closing quote is left to the user.
        QTest::newRow("input type values")
            << "page.html" << nComplete << true << QByteArray("<input") << QByteArray(" type=\"chec\n")
            << QByteArray("<input type=\"checkbox|") << false;
        // The element counts as well as the attribute: the type of a button has other values than
        // the type of an input.
        QTest::newRow("button type values")
            << "page.html" << nComplete << true << QByteArray("<button") << QByteArray(" type=\"res\n")
            << QByteArray("<button type=\"reset|") << false;
        // A value in single quotes is completed just like one in double quotes.
        QTest::newRow("target values") << "page.html" << nComplete << true << QByteArray("<a")
                                       << QByteArray(" target='_bl\n") << QByteArray("<a target='_blank|") << false;
        QTest::newRow("rel values") << "page.html" << nComplete << true << QByteArray("<link")
                                    << QByteArray(" rel=\"styles\t") << QByteArray("<link rel=\"stylesheet|") << false;
        QTest::newRow("keywords after a property")
            << "site.css" << nComplete << true << QByteArray("a {") << QByteArray(" display: fl\n")
            << QByteArray("a { display: flex|") << false;
        // Differs from the row above in having no blank after the colon, which must not be needed
        // for the offer.
        QTest::newRow("keywords after the colon")
            << "site.css" << nComplete << true << QByteArray("a {") << QByteArray(" position:abs\n")
            << QByteArray("a { position:absolute|") << false;
        // In a plain text the offer comes from the words already in it. Two of them begin with
        // "alph", and Enter takes "alphabet".
        QTest::newRow("words of a text") << "notes.txt" << nComplete << true << QByteArray("alphabet alphanumeric\n")
                                         << QByteArray("alph\n") << QByteArray("alphabet alphanumeric\nalphabet|")
                                         << false;
        QTest::newRow("words of a script")
            << "site.js" << nComplete << true << QByteArray("function render() {}\n") << QByteArray("ren\n")
            << QByteArray("function render() {}\nrender|") << false;
        // A page offers names of its markup and not its own words, although "alphabet" stands
        // right there.
        QTest::newRow("no words in a page") << "page.html" << nComplete << true << QByteArray("<p>alphabet</p>")
                                            << QByteArray("alp\n") << QByteArray("<p>alphabet</p>alp\n|") << false;
        QTest::newRow("no words when off") << "notes.txt" << nComplete << false << QByteArray("alphabet\n")
                                           << QByteArray("alp\n") << QByteArray("alphabet\nalp\n|") << false;
        // The letters that complete to "section" in a page give nothing here, since a tag in a
        // comment is no tag.
        QTest::newRow("none in a comment") << "page.html" << nComplete << true << QByteArray("<!-- ")
                                           << QByteArray("<sectio\n") << QByteArray("<!-- <sectio\n|") << false;
        QTest::newRow("uncoloured: element names after <")
            << "page.html" << nComplete << true << QByteArray("<p>") << QByteArray("<sectio\n")
            << QByteArray("<p><section|") << true;
        QTest::newRow("uncoloured: none in a comment of several lines")
            << "page.html" << nComplete << true << QByteArray("<!--\n") << QByteArray("<sectio\n")
            << QByteArray("<!--\n<sectio\n|") << true;
        // The outcome is the plain "background", although CSS has longer names with the same
        // beginning, such as "background-color".
        QTest::newRow("property names") << "site.css" << nComplete << true << QByteArray("a {")
                                        << QByteArray(" backgr\n") << QByteArray("a { background|") << false;
        // What is offered depends on the language at the caret and not on the file's name: inside
        // a style element an HTML page acts like a style sheet.
        QTest::newRow("property names in a page's style element")
            << "page.html" << nComplete << true << QByteArray("<style>\na {") << QByteArray(" backgr\n")
            << QByteArray("<style>\na { background|") << false;
        QTest::newRow("keywords in a page's style element")
            << "page.html" << nComplete << true << QByteArray("<style>\na {") << QByteArray(" display: fl\n")
            << QByteArray("<style>\na { display: flex|") << false;
        // A style attribute holds declarations without a selector or braces, so the property name
        // comes right after the quote.
        QTest::newRow("property names in a style value")
            << "page.html" << nComplete << true << QByteArray("<p") << QByteArray(" style=\"backgr\n")
            << QByteArray("<p style=\"background|") << false;
        QTest::newRow("keywords in a style value")
            << "page.html" << nComplete << true << QByteArray("<p style=\"") << QByteArray("position:abs\n")
            << QByteArray("<p style=\"position:absolute|") << false;
        // The indentation is copied byte for byte, here a blank and a tab, and not rebuilt from
        // its width. The typed "c" shows that the caret ends up behind it.
        QTest::newRow("indent LF") << "page.html" << nIndent << true << QByteArray("a\n \tb") << QByteArray("\nc")
                                   << QByteArray("a\n \tb\n \tc|") << false;
        // The new line gets the line ending the text already uses, so one Enter adds CR LF and
        // then the two tabs.
        QTest::newRow("indent CR LF") << "notes.txt" << nIndent << true << QByteArray("a\r\n\t\tb") << QByteArray("\n")
                                      << QByteArray("a\r\n\t\tb\r\n\t\t|") << false;
        // Here a lone CR ends the lines, so the start of the current line must be found without
        // looking for a line feed.
        QTest::newRow("indent CR") << "notes.txt" << nIndent << true << QByteArray("a\r  b") << QByteArray("\n")
                                   << QByteArray("a\r  b\r  |") << false;
        QTest::newRow("indent off") << "page.html" << nIndent << false << QByteArray("a\r\n\tb") << QByteArray("\n")
                                    << QByteArray("a\r\n\tb\r\n|") << false;
        // A line of nothing but blanks is all indentation: the blanks are copied to the new line
        // and also stay on the old one.
        QTest::newRow("indent of a blank line")
            << "notes.txt" << nIndent << true << QByteArray("  ") << QByteArray("\n") << QByteArray("  \n  |") << false;
    }
    void typing()
    {
        QFETCH(QString, file);
        QFETCH(int, aid);
        QFETCH(bool, on);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, keys);
        QFETCH(QByteArray, expected);
        QFETCH(bool, uncoloured);
        // Stored before the page opens. Only this aid is set by the row; the others stay as the
        // fixture started them.
        SetAid(EditingAids::EAid(aid), on);
        CEditorView *pView = OpenAtEnd(file, text, uncoloured);
        QVERIFY(pView);
        TypeKeys(pView, keys);
        QCOMPARE(TextWithCaret(pView), expected);
    }

    // The typed character and what the aid adds are one undo step; the bytes saved are the text's.
    void oneUndoStepAndTheSavedBytes_data()
    {
        QTest::addColumn<int>("aid");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<QByteArray>("undone");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<bool>("uncoloured");
        // One undo takes away both the typed ">" and the "</p>" the aid added, which leaves "<p"
        // and the caret where it was before the key.
        QTest::newRow("closing tag") << int(EditingAids::CloseTags) << QByteArray("<p") << QByteArray(">")
                                     << QByteArray("<p|") << QByteArray("<p></p>") << false;
        QTest::newRow("indentation") << int(EditingAids::AutoIndent) << QByteArray("a\r\n\tb") << QByteArray("\n")
                                     << QByteArray("a\r\n\tb|") << QByteArray("a\r\n\tb\r\n\t") << false;
        // Text typed after the tag was closed is a step of its own: one undo removes "text" and
        // leaves the div with its end tag.
        QTest::newRow("closing tag, uncoloured")
            << int(EditingAids::CloseTags) << QByteArray("<body>\n") << QByteArray("<div>text")
            << QByteArray("<body>\n<div>|</div>") << QByteArray("<body>\n<div>text</div>") << true;
    }
    void oneUndoStepAndTheSavedBytes()
    {
        QFETCH(int, aid);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, keys);
        QFETCH(QByteArray, undone);
        QFETCH(QByteArray, saved);
        QFETCH(bool, uncoloured);
        SetAid(EditingAids::EAid(aid), true);
        CEditorView *pView = OpenAtEnd(QStringLiteral("page.html"), text, uncoloured);
        QVERIFY(pView);
        TypeKeys(pView, keys);
        // Saved before the undo, because the file has to hold the finished text. The undo after it
        // also shows that saving does not throw the undo steps away.
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::FileSave));
        QFile file(m_fix.Path(QStringLiteral("page.html")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Read without any translation of line ends, so a CR LF that was saved as something else
        // would show up here.
        QCOMPARE(file.readAll(), saved);
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::EditUndo));
        QCOMPARE(TextWithCaret(pView), undone);
    }

    // "[" and "]" mark what is highlighted with the caret at pos, then the text and caret (or
    // selection) after the key.
    void matchingTags_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("pos");
        QTest::addColumn<QByteArray>("shown");
        QTest::addColumn<bool>("select");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("uncoloured");
        // Positions are byte offsets: "<ul>" starts at 0, "<li>" at 4, "ab" at 8, "</li>" at 10
        // and "</ul>" at 15. From 5, inside "<li>", the key goes to 10, just before the end tag.
        const QByteArray list("<ul><li>ab</li></ul>");
        QTest::newRow("start tag") << true << "page.html" << list << 5 << QByteArray("<ul>[<li>]ab[</li>]</ul>")
                                   << false << QByteArray("<ul><li>ab|</li></ul>") << false;
        // From the end tag the caret goes to the front of the start tag, at 4, so both directions
        // stop before a tag.
        QTest::newRow("end tag") << true << "page.html" << list << 12 << QByteArray("<ul>[<li>]ab[</li>]</ul>") << false
                                 << QByteArray("<ul>|<li>ab</li></ul>") << false;
        QTest::newRow("outer element") << true << "page.html" << list << 2 << QByteArray("[<ul>]<li>ab</li>[</ul>]")
                                       << false << QByteArray("<ul><li>ab</li>|</ul>") << false;
        // Between the tags nothing is highlighted, yet the selecting key still finds the element
        // around the caret, from "<li>" at 4 to behind "</li>" at 15.
        QTest::newRow("select element") << true << "page.html" << list << 9 << list << true
                                        << QByteArray("<ul>[<li>ab</li>]</ul>") << false;
        QTest::newRow("select from a tag") << true << "page.html" << list << 1 << QByteArray("[<ul>]<li>ab</li>[</ul>]")
                                           << true << QByteArray("[<ul><li>ab</li></ul>]") << false;
        // The "<p>" at 5 is part of the comment and must not be paired with the "</p>" behind it:
        // nothing is highlighted, and the key leaves the caret at 6.
        QTest::newRow("not in a comment")
            << true << "page.html" << QByteArray("<!-- <p> --></p>") << 6 << QByteArray("<!-- <p> --></p>") << false
            << QByteArray("<!-- <|p> --></p>") << false;
        // Holds "</div>" three times: in the comment at 10, in the title's value at 30, and as the
        // real end tag at 43. A search for the bare letters would stop at the first.
        const QByteArray commented("<div><!-- </div> --><p title=\"</div>\">x</p></div>");
        QTest::newRow("end tag in a comment and a value")
            << true << "page.html" << commented << 2
            << QByteArray("[<div>]<!-- </div> --><p title=\"</div>\">x</p>[</div>]") << false
            << QByteArray("<div><!-- </div> --><p title=\"</div>\">x</p>|</div>") << false;
        // Position 45 is inside the real end tag. Going backwards meets the false end tags too;
        // counting them would ask for more start tags than there are.
        QTest::newRow("back over a value and a comment")
            << true << "page.html" << commented << 45
            << QByteArray("[<div>]<!-- </div> --><p title=\"</div>\">x</p>[</div>]") << false
            << QByteArray("|<div><!-- </div> --><p title=\"</div>\">x</p></div>") << false;
        // Position 12 is in the "</div>" of the comment. That is no tag, so nothing is
        // highlighted, and the element selected is the one around the comment.
        QTest::newRow("select in a comment")
            << true << "page.html" << commented << 12 << commented << true
            << QByteArray("[<div><!-- </div> --><p title=\"</div>\">x</p></div>]") << false;
        // The "</b>" at 12 is part of a string in the script. The element around the caret is
        // therefore the script, from 3 to 26, and not b.
        QTest::newRow("select in a script") << true << "page.html" << QByteArray("<b><script>'</b>'</script></b>") << 13
                                            << QByteArray("<b><script>'</b>'</script></b>") << true
                                            << QByteArray("<b>[<script>'</b>'</script>]</b>") << false;
        // The caret is just behind "{" and ends up just behind "}". In the two rows below it
        // stands before the first mark and ends up before the second: the key keeps the caret's
        // side.
        QTest::newRow("style sheet brackets")
            << true << "site.css" << QByteArray("a { color: red; }") << 3 << QByteArray("a [{] color: red; [}]")
            << false << QByteArray("a { color: red; }|") << false;
        // The search passes over the "[1]" inside and pairs the outer brackets.
        QTest::newRow("script brackets") << true << "page.html" << QByteArray("<script>f(a[1])</script>") << 9
                                         << QByteArray("<script>f[(]a[1][)]</script>") << false
                                         << QByteArray("<script>f(a[1]|)</script>") << false;
        QTest::newRow("quotes") << true << "page.html" << QByteArray("<script>s = \"ab\";</script>") << 12
                                << QByteArray("<script>s = [\"]ab[\"];</script>") << false
                                << QByteArray("<script>s = \"ab|\";</script>") << false;
        QTest::newRow("uncoloured: start tag")
            << true << "page.html" << list << 5 << QByteArray("<ul>[<li>]ab[</li>]</ul>") << false
            << QByteArray("<ul><li>ab|</li></ul>") << true;
        QTest::newRow("uncoloured: end tag in a comment and a value")
            << true << "page.html" << commented << 45
            << QByteArray("[<div>]<!-- </div> --><p title=\"</div>\">x</p>[</div>]") << false
            << QByteArray("|<div><!-- </div> --><p title=\"</div>\">x</p></div>") << true;
        // The comment opens on the line above the caret, so the line by itself would show a "<p>"
        // with a fitting "</p>".
        QTest::newRow("uncoloured: not in a comment of several lines")
            << true << "page.html" << QByteArray("<!--\n<p> --></p>") << 6 << QByteArray("<!--\n<p> --></p>") << false
            << QByteArray("<!--\n<|p> --></p>") << true;
        // (Without the aid the key is the control's, as it was.)
        QTest::newRow("aid off") << false << "page.html" << list << 5 << list << false << QByteArray() << false;
    }
    void matchingTags()
    {
        QFETCH(bool, on);
        QFETCH(QString, file);
        QFETCH(QByteArray, text);
        QFETCH(int, pos);
        QFETCH(QByteArray, shown);
        QFETCH(bool, select);
        QFETCH(QByteArray, after);
        QFETCH(bool, uncoloured);
        SetAid(EditingAids::MatchTags, on);
        // An uncoloured page goes on with lines of text, which are left out of the comparisons.
        CEditorView *pView = OpenAtEnd(file, uncoloured ? text + Filler() : text, uncoloured);
        QVERIFY(pView);
        // The menu shows the item only while the aid is on. The update has to come first, since
        // the switch was changed behind the menu's back.
        CCommandRouter::Instance().UpdateAll();
        QCOMPARE(MenuItems(m_fix.Frame()->MenuBarFor(129), QStringLiteral("&Edit"))
                     .contains(QStringLiteral("Go to &Matching Tag\tCtrl+M")),
                 on);
        pView->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, (unsigned long)pos);
        // Some rows expect no highlight, and the comparison below would accept the first moment
        // without one. Handling the waiting events first lets a wrong highlight appear.
        QCoreApplication::processEvents();
        const qsizetype nFiller = uncoloured ? Filler().size() : 0;
        QTRY_COMPARE(TextWithIndicator(pView, 8, nFiller), shown);
        // The row with the aid off has nothing to compare after the key, so it ends with the
        // highlight.
        if (after.isEmpty())
            return;
        QTest::keyClick(pView, Qt::Key_M, select ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        // The marks go in before the filler, so cutting its size off the end removes the filler
        // alone and keeps them.
        QCOMPARE(TextWithSelection(pView).chopped(nFiller), after);
    }

    void tabbedDocuments()
    {
        CMainFrame *pFrame = m_fix.Frame();
        CMDIChildWnd *pA = m_fix.OpenWindow(QStringLiteral("a.html"), "a");
        CMDIChildWnd *pB = m_fix.OpenWindow(QStringLiteral("b.txt"), "b");
        CMDIChildWnd *pHidden = m_fix.OpenWindow(QStringLiteral("kept.txt"), "c");
        QVERIFY(pA && pB && pHidden);
        // Hides the window without closing it; its document stays open through all the switching
        // below.
        pHidden->ShowWithState(0);
        // The placements to come back to later. They have to be set before the change to tabs, and
        // they differ so that a mix-up of the two windows would be noticed.
        pA->SetNormalGeometry(QRect(10, 10, 300, 200));
        pB->SetNormalGeometry(QRect(40, 50, 320, 220));
        pB->showMaximized();
        // A store without the key keeps separate windows; the item comes with the stored key.
        QVERIFY(!pFrame->Tabs()->IsTabbed());
        QVERIFY(!MenuItems(pFrame->MenuBarFor(129), QStringLiteral("&Window"))
                     .contains(QStringLiteral("Tabbed &Documents")));
        // Stores the key with the value off. That is enough for the menu item to appear, while the
        // windows stay separate.
        SetAid(EditingAids::TabbedDocuments, false);
        CCommandRouter::Instance().UpdateAll();
        QVERIFY(MenuItems(pFrame->MenuBarFor(129), QStringLiteral("&Window"))
                    .contains(QStringLiteral("Tabbed &Documents")));
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::WindowTabbed));
        // The default of -1 tells a key that was never written from a stored 0 or 1.
        QCOMPARE(GetProfileInt(QStringLiteral("Settings"), QStringLiteral("TabbedDocuments"), -1), 1);
        QTabBar *pBar = pFrame->Tabs()->TabBar();
        QVERIFY(pBar);
        QVERIFY(pBar->tabsClosable() && pBar->isMovable());
        // Goes by the visible tabs and not by the bar's count, because a tab in the bar may be
        // hidden.
        auto visibleTabs = [pBar]() {
            QStringList list;
            for (int i = 0; i < pBar->count(); ++i)
                if (pBar->isTabVisible(i))
                    list.append(pBar->tabText(i));
            return list;
        };
        QCOMPARE(visibleTabs(), QStringList({QStringLiteral("a.html"), QStringLiteral("b.txt")}));
        // A modified page is marked; the window commands still act; the kept window stays hidden.
        m_fix.Frame()->MDIActivate(pA);
        auto *pView = dynamic_cast<CEditorView *>(pFrame->GetActiveView());
        QVERIFY(pView);
        QTest::keyClicks(pView, QStringLiteral("x"));
        // Waits, as the mark may be set only after the key has been handled. The asterisk is part
        // of the tab's text, so the plain name no longer matches.
        QTRY_COMPARE(visibleTabs().first(), QStringLiteral("a.html *"));
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::Cycle));
        // From a the command has to reach b; the hidden window is not brought up by it.
        QCOMPARE(pFrame->MDIGetActive(), pB);
        QVERIFY(pHidden->isHidden());
        // Many tabs: the button lists them all.
        for (int i = 0; i < 14; ++i)
            QVERIFY(m_fix.OpenWindow(QStringLiteral("a-rather-long-name-%1.txt").arg(i), "x"));
        QTRY_VERIFY(pFrame->Tabs()->OverflowButton()->isVisible());
        // A middle click closes a tab's window.
        const int nWindows = int(pFrame->ChildFrames().size());
        // A full bar scrolls, and making the tab current brings it into view, so that the middle
        // of its rectangle can be clicked.
        pBar->setCurrentIndex(3);
        // Kept before the click, as another tab moves to index 3 once this one is closed.
        const QString strClosed = pBar->tabText(3);
        QTest::mouseClick(pBar, Qt::MiddleButton, {}, pBar->tabRect(3).center());
        QTRY_COMPARE(int(pFrame->ChildFrames().size()), nWindows - 1);
        QVERIFY(!visibleTabs().contains(strClosed));
        // Back to windows: each in its placement from before (the maximised one active).
        pFrame->MDIActivate(pB);
        // The same command as before now leads back, as it switches between the two ways of
        // showing documents.
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::WindowTabbed));
        QVERIFY(!pFrame->Tabs()->IsTabbed());
        // Compares the normal geometry, which a window also keeps while it is maximised or shown
        // as a tab.
        QCOMPARE(pA->NormalGeometry(), QRect(10, 10, 300, 200));
        QVERIFY(!pA->isMaximized());
        QVERIFY(pB->isMaximized());
        QVERIFY(pHidden->isHidden());
        QCOMPARE(GetProfileInt(QStringLiteral("Settings"), QStringLiteral("TabbedDocuments"), -1), 0);
        // Cascading from tabs goes back to windows.
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::WindowTabbed));
        // Tabs cannot be cascaded, so this command has to leave them first, and it must not bring
        // up the hidden window either.
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::WindowCascade));
        QVERIFY(!pFrame->Tabs()->IsTabbed());
        QVERIFY(pHidden->isHidden());
    }

    void lineNumbers()
    {
        CEditorView *pView = OpenAtEnd(QStringLiteral("notes.txt"), "one\ntwo\n");
        QVERIFY(pView);
        // A width of 0 is how the control hides a margin.
        QCOMPARE(pView->marginWidth(0), 0);
        // The item comes with the stored key.
        QVERIFY(!MenuItems(m_fix.Frame()->MenuBarFor(136), QStringLiteral("&View"))
                     .contains(QStringLiteral("Line &Numbers")));
        // As with the tabs, the stored key makes the item appear even though its value is off; the
        // command below then switches the numbers on.
        SetAid(EditingAids::LineNumbers, false);
        CCommandRouter::Instance().UpdateAll();
        QVERIFY(MenuItems(m_fix.Frame()->MenuBarFor(136), QStringLiteral("&View"))
                    .contains(QStringLiteral("Line &Numbers")));
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::LineNumbersToggle));
        QVERIFY(EditingAids::IsOn(EditingAids::LineNumbers));
        const int nWidth = pView->marginWidth(0);
        QVERIFY(nWidth > 0);
        // The width follows the line count.
        pView->SetBytes(QByteArray(12000, '\n'));
        QVERIFY(pView->marginWidth(0) > nWidth);
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::LineNumbersToggle));
        // The margin of the open view changes at once, without the file being opened again.
        QCOMPARE(pView->marginWidth(0), 0);
        QCOMPARE(GetProfileInt(QStringLiteral("Settings"), QStringLiteral("LineNumbers"), -1), 0);
    }

    void findWrapsAround_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("up");
        QTest::newRow("usual keys, forwards") << true << false;
        QTest::newRow("usual keys, backwards") << true << true;
        QTest::newRow("without them") << false << false;
    }
    void findWrapsAround()
    {
        QFETCH(bool, on);
        QFETCH(bool, up);
        SetAid(EditingAids::UsualKeys, on);
        CEditorView *pView = OpenAtEnd(QStringLiteral("page.html"), "one two one two");
        QVERIFY(pView);
        // Forwards from the end, or backwards from the start.
        const long nFrom = up ? 0 : pView->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
        pView->SendScintilla(QsciScintillaBase::SCI_SETEMPTYSELECTION, (unsigned long)nFrom);
        CFindOptions options;
        options.m_strFind = QStringLiteral("two");
        options.m_bUp = up;
        // With the usual keys the search goes around and succeeds; without them it stops at the
        // end and returns false.
        QCOMPARE(pView->FindNext(options), on);
        if (on) {
            // Backwards the last match is met first after going around, at 12; forwards it is the
            // first one, at 4.
            QCOMPARE(pView->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART), up ? 12L : 4L);
            // Going around is told in the status line and does not interrupt the user with a
            // message.
            QVERIFY(m_fix.Messages().isEmpty());
            QVERIFY(m_fix.Frame()->m_pStatusText->text().startsWith(QStringLiteral("Passed the")));
        } else {
            QCOMPARE(m_fix.Messages(), QStringList{QStringLiteral("Cannot find \"two\".")});
        }
        // No match at all still says so.
        options.m_strFind = QStringLiteral("three");
        QVERIFY(!pView->FindNext(options));
        // Looks at the last message, since the row without the usual keys already has one from the
        // first search.
        QCOMPARE(m_fix.Messages().last(), QStringLiteral("Cannot find \"three\"."));
    }

    void usualKeys_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void usualKeys()
    {
        QFETCH(bool, on);
        SetAid(EditingAids::UsualKeys, on);
        CEditorView *pView = OpenAtEnd(QStringLiteral("page.html"), "alpha\nbeta\ngamma\n");
        QVERIFY(pView);
        CCommandRouter::Instance().UpdateAll();
        // The list is taken once, after the update, and compared by whole labels: "&Find" does not
        // match "&Find...\tCtrl+F", so the old and the new item can be told apart.
        const QStringList edit = MenuItems(m_fix.Frame()->MenuBarFor(129), QStringLiteral("&Edit"));
        QCOMPARE(edit.contains(QStringLiteral("&Redo\tCtrl+Y")), on);
        QCOMPARE(edit.contains(QStringLiteral("&Find...\tCtrl+F")), on);
        QCOMPARE(edit.contains(QStringLiteral("&Find")), !on);
        QCOMPARE(MenuItems(m_fix.Frame()->MenuBarFor(136), QStringLiteral("&Edit"))
                     .contains(QStringLiteral("R&eplace...\tCtrl+H")),
                 on);
        // Ctrl+F opens Find.
        QTest::keyClick(pView, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(CFindReplaceDlg::Current() != nullptr, on);
        // Closed again if it opened, so that the keys below go to the page; the view then takes
        // the focus back.
        if (CFindReplaceDlg::Current())
            CFindReplaceDlg::Current()->close();
        // Ctrl+Shift+Z redoes what Ctrl+Z undid.
        pView->setFocus();
        QTest::keyClicks(pView, QStringLiteral("x"));
        QTest::keyClick(pView, Qt::Key_Z, Qt::ControlModifier);
        // Ctrl+Z works in both rows and leaves the text without the "x".
        QCOMPARE(pView->GetBytes(), QByteArray("alpha\nbeta\ngamma\n"));
        QTest::keyClick(pView, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        // With the aid off the text only has to differ from the redone one; what else the key does
        // then is left open.
        QCOMPARE(pView->GetBytes() == QByteArray("alpha\nbeta\ngamma\nx"), on);
    }

    // Ctrl+W typed in the page closes its window with the usual keys and leaves it open without
    // them, in separate windows and in tabs (the child window's own Close must not claim the key).
    void ctrlWClosesTheWindow_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("tabs");
        QTest::newRow("usual keys, windows") << true << false;
        QTest::newRow("usual keys, tabs") << true << true;
        QTest::newRow("without them") << false << false;
    }
    void ctrlWClosesTheWindow()
    {
        QFETCH(bool, on);
        QFETCH(bool, tabs);
        SetAid(EditingAids::UsualKeys, on);
        SetAid(EditingAids::TabbedDocuments, tabs);
        CEditorView *pView = OpenAtEnd(QStringLiteral("page.html"), "alpha\n");
        QVERIFY(pView);
        // The window was opened before this call, so the stored choice is put into effect for a
        // window that already exists.
        m_fix.Frame()->Tabs()->Apply();
        QCOMPARE(m_fix.Frame()->Tabs()->IsTabbed(), tabs);
        // Turns null by itself when the view is destroyed; the plain pointer could not tell and
        // would dangle.
        QPointer<QWidget> pWidget(pView);
        const qsizetype nWindows = m_fix.Frame()->MdiArea()->subWindowList().size();
        QTest::keyClick(pView, Qt::Key_W, Qt::ControlModifier);
        // With the aid on this waits until the view is really gone, which may be later than the
        // key. With it off the view has to be there still, and the window count below confirms it.
        QTRY_COMPARE(pWidget.isNull(), on);
        QCOMPARE(m_fix.Frame()->MdiArea()->subWindowList().size(), on ? nWindows - 1 : nWindows);
    }

    void gotoLine()
    {
        SetAid(EditingAids::UsualKeys, true);
        CEditorView *pView = OpenAtEnd(QStringLiteral("notes.txt"), "alpha\nbeta\ngamma\n");
        QVERIFY(pView);
        // Queued before the key is sent, because the dialog is answered while the key is being
        // handled.
        m_fix.Prompts().QueueDialog([](QDialog *pDialog) {
            auto *pInput = qobject_cast<QInputDialog *>(pDialog);
            // Any other dialog is turned down. The caret then stays at the end, at 17, and the
            // comparison below fails.
            if (!pInput || pInput->windowTitle() != QLatin1String("Go to Line"))
                return int(QDialog::Rejected);
            pInput->setIntValue(2);
            pDialog->accept();
            return int(QDialog::Accepted);
        });
        QTest::keyClick(pView, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(pView->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS), 6L);
    }

    // A click puts the caret after "a", Ctrl+clicks add carets after "b" and "c" (the last one the
    // main caret); each key acts at every caret as one undo step, and the colouring follows as a
    // fresh colouring of the whole text would.
    void severalCarets_data()
    {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("typing") << QByteArray("<i class=\"")
                                << QByteArray("<p>a<i class=\"|</p>\n<p>b<i class=\"|</p>\n<p>c<i class=\"|</p>");
        // Each caret deletes the letter before it, although the earlier deletions move the later
        // carets towards the start.
        QTest::newRow("Backspace") << QByteArray("\b") << QByteArray("<p>|</p>\n<p>|</p>\n<p>|</p>");
        QTest::newRow("Delete") << QByteArray("\x7f") << QByteArray("<p>a|/p>\n<p>b|/p>\n<p>c|/p>");
        // The pasted "<!--" opens a comment that never ends, so the colours change far beyond the
        // places where text went in, down to the end of the page.
        QTest::newRow("paste") << QByteArray("\x16") << QByteArray("<p>a<!--|</p>\n<p>b<!--|</p>\n<p>c<!--|</p>");
        // After Escape the "<" must go in once, at the caret added last, and the other two must be
        // gone from the list of carets.
        QTest::newRow("Escape leaves the main caret")
            << QByteArray("\x1b<") << QByteArray("<p>a</p>\n<p>b</p>\n<p>c<|</p>");
    }
    void severalCarets()
    {
        QFETCH(QByteArray, keys);
        QFETCH(QByteArray, expected);
        SetAid(EditingAids::MultipleCarets, true);
        // A line has nine bytes with its line feed, so the places behind the letters are 4, 13 and
        // 22.
        const QByteArray text("<p>a</p>\n<p>b</p>\n<p>c</p>");
        auto *pView = dynamic_cast<CTarnbeckView *>(OpenAtEnd(QStringLiteral("page.html"), text));
        QVERIFY(pView);
        QApplication::clipboard()->setText(QStringLiteral("<!--"));
        // A plain click leaves one caret and drops the one at the end of the text; the clicks with
        // Ctrl then add to it.
        QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(pView, 4));
        QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::ControlModifier, PointOf(pView, 13));
        QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::ControlModifier, PointOf(pView, 22));
        QCOMPARE(TextWithCarets(pView), QByteArray("<p>a|</p>\n<p>b|</p>\n<p>c|</p>"));
        // Everything but the last key goes in first. The text at that point is what a single undo
        // has to bring back; in a row with one key it is the text as opened.
        TypeKeys(pView, keys.chopped(1));
        const QByteArray before = pView->GetBytes();
        TypeKeys(pView, keys.right(1));
        QCOMPARE(TextWithCarets(pView), expected);
        // Colouring may run on after the keys, and styles read before it is done would be out of
        // date.
        QTRY_VERIFY(!pView->IsColoringPending());
        // The reference is a tokenizer run over the whole text from its start, so a place the view
        // failed to colour again shows as a difference.
        QCOMPARE(ViewStyles(pView),
                 StyleLetters(CMarkupTokenizer(CMarkupTokenizer::ModePage).StyleText(pView->GetBytes())));
        // The last key at every caret is one undo step.
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::EditUndo));
        QCOMPARE(pView->GetBytes(), before);
    }

    // Ctrl+D adds the next occurrence of the selection (the word at the caret first) while the aid
    // is on, and duplicates the selection as it always did while it is off.
    void ctrlD_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QByteArray>("expected");
        // The first "ab" is selected, the first press adds the second, the next press the third.
        // The last press finds no more and must change nothing; the "x" then replaces all three.
        QTest::newRow("next occurrences") << true << QByteArray("x| and x| or x|");
        // Three presses put three copies behind the selected "ab", which makes eight letters; the
        // "x" goes in later at the end of the text.
        QTest::newRow("off duplicates") << false << QByteArray("abababab and ab or abx|");
    }
    void ctrlD()
    {
        QFETCH(bool, on);
        QFETCH(QByteArray, expected);
        SetAid(EditingAids::MultipleCarets, on);
        CEditorView *pView = OpenAtEnd(QStringLiteral("notes.txt"), "ab and ab or ab");
        QVERIFY(pView);
        // The caret comes first and the anchor second: "ab" is selected with the caret behind it.
        pView->SendScintilla(QsciScintillaBase::SCI_SETSELECTION, 2UL, 0L);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(pView, Qt::Key_D, Qt::ControlModifier);
        if (!on) {
            // The original stays selected with its caret at 2, and the copies stand behind it.
            QCOMPARE(TextWithCarets(pView), QByteArray("ab|ababab and ab or ab"));
            // Drops the selection, so that the "x" is added at the end and does not replace the
            // "ab".
            pView->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
        }
        TypeKeys(pView, "x");
        QCOMPARE(TextWithCarets(pView), expected);
    }

    // Alt+drag selects a rectangle; typing replaces it on every line.
    void altDragSelectsARectangle()
    {
        SetAid(EditingAids::MultipleCarets, true);
        CEditorView *pView = OpenAtEnd(QStringLiteral("notes.txt"), "abc\ndef\nghi");
        QVERIFY(pView);
        // The drag goes from column 1 of the first line to column 2 of the third. The rectangle
        // between them holds "b", "e" and "h", which are the letters the "X" replaces.
        QTest::mousePress(pView->viewport(), Qt::LeftButton, Qt::AltModifier, PointOf(pView, 1));
        QTest::mouseMove(pView->viewport(), PointOf(pView, 10));
        QTest::mouseRelease(pView->viewport(), Qt::LeftButton, Qt::AltModifier, PointOf(pView, 10));
        // An ordinary drag would select the text from 1 to 10 across the line ends; this makes
        // sure the shape is a rectangle before anything is typed.
        QVERIFY(pView->SendScintilla(QsciScintillaBase::SCI_SELECTIONISRECTANGLE) != 0);
        TypeKeys(pView, "X");
        QCOMPARE(TextWithCarets(pView), QByteArray("aX|c\ndX|f\ngX|i"));
    }

    void settingsDialogOffersTheAids()
    {
        QStringList listShown;
        // Runs while the command below has its dialog open, so the list it fills by reference is
        // still there.
        m_fix.Prompts().QueueDialog([&listShown](QDialog *pDialog) {
            for (int i = 0; i < EditingAids::AidCount; ++i) {
                // A check box bears the aid's settings key as its object name, which is how it is
                // found whatever its label says.
                auto *pBox = pDialog->findChild<QCheckBox *>(EditingAids::Key(EditingAids::EAid(i)));
                // In this store the aids start switched off. A missing box or one already checked
                // turns the dialog down and leaves the list short, which the count below reports.
                if (!pBox || pBox->isChecked())
                    return int(QDialog::Rejected);
                listShown.append(pBox->text());
                // Checks a single aid, so that a box tied to the wrong key would show up in the
                // stored values.
                pBox->setChecked(i == EditingAids::Completion);
            }
            pDialog->accept();
            return int(QDialog::Accepted);
        });
        QVERIFY(CCommandRouter::Instance().Execute(Cmd::SyntaxColoring));
        QCOMPARE(listShown.size(), int(EditingAids::AidCount));
        QVERIFY(EditingAids::IsOn(EditingAids::Completion));
        // The aids left unchecked are written too: the value is a stored 0 and not the -1 of a
        // missing key.
        QCOMPARE(GetProfileInt(QStringLiteral("Settings"), QStringLiteral("CloseTags"), -1), 0);
    }

    void firstStartShowsThemChecked()
    {
        QStringList listChecked;
        // The list receives the names of the boxes found checked in the first dialog; they are
        // compared by settings key, as in the Settings dialog.
        QVERIFY(StartFirstTime(m_fix, &listChecked));
        for (int i = 0; i < EditingAids::AidCount; ++i)
            QVERIFY2(listChecked.contains(EditingAids::Key(EditingAids::EAid(i))),
                     qPrintable(EditingAids::Key(EditingAids::EAid(i))));
        // Being shown as checked is not enough: the choice must also have reached the settings.
        QVERIFY(EditingAids::IsOn(EditingAids::UsualKeys));
        // The window the dialog leads to shows its documents as tabs.
        QVERIFY(m_fix.Frame()->Tabs()->IsTabbed());
    }
};

TARNBECK_GUI_TEST_MAIN(TestEditingAids)
#include "tst_editingaids.moc"
