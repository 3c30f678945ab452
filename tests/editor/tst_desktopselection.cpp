// The desktop's selection (the one a middle click pastes) holds the text selected in an editor,
// whatever happens to the text or the editor afterwards: the text as it was when it was selected.
#include "editor/ui/EditorView.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <memory>

namespace {
// Selects a byte range in an editor, does one thing to the selection, the text or the editor, and
// then reads the desktop's selection back from the clipboard. The value naming that step goes
// through the test table as a plain int, and the switch in the test turns it into an action; a row
// that does nothing falls to the default branch. Positions are bytes of UTF-8, not characters.
enum EAfter { Nothing, UnselectedThenEdited, TypedOver, EditedInSecondWindow, EditorClosed, SelectionShrunk };
}

class TestDesktopSelection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A skip raised here, before the first test, skips all tests of the class.
        if (!QApplication::clipboard()->supportsSelection())
            QSKIP("the display has no selection of its own");
    }

    void holdsTheTextAsSelected_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("after");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray page("<P>first line</P>\n<P>second line</P>\n");
        QTest::newRow("selected") << page << 3 << 13 << int(Nothing) << QByteArray("first line");
        QTest::newRow("then unselected and edited")
            << page << 3 << 13 << int(UnselectedThenEdited) << QByteArray("first line");
        QTest::newRow("typed over") << page << 3 << 13 << int(TypedOver) << QByteArray("first line");
        QTest::newRow("edited in a second window on the text")
            << page << 3 << 13 << int(EditedInSecondWindow) << QByteArray("first line");
        // The first line takes 18 bytes with its line feed and "<P>" three more, so the text
        // starts at 21 and its 11 bytes end at 32.
        QTest::newRow("editor closed") << page << 21 << 32 << int(EditorClosed) << QByteArray("second line");
        QTest::newRow("selection made smaller") << page << 3 << 13 << int(SelectionShrunk) << QByteArray("first lin");
        // Each accented letter takes two bytes: six bytes with the line feed and six more make 12,
        // which leaves out the last line feed.
        QTest::newRow("across lines and multibyte") << QByteArray("caf\xc3\xa9\nna\xc3\xafve\n") << 0 << 12
                                                    << int(Nothing) << QByteArray("caf\xc3\xa9\nna\xc3\xafve");
    }
    void holdsTheTextAsSelected()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, after);
        QFETCH(QByteArray, expected);
        auto pView = std::make_unique<CEditorView>();
        pView->SetBytes(text);
        pView->SendScintilla(QsciScintillaBase::SCI_SETSEL, from, to);
        CEditorView second;
        switch (after) {
        case UnselectedThenEdited:
            pView->SendScintilla(QsciScintillaBase::SCI_SETEMPTYSELECTION, 0UL);
            // With these eight bytes in front, positions 3 to 13 hold "xxxxx<P>fi": the old
            // positions no longer give the selected text.
            pView->SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, 0UL, "xxxxxxxx");
            break;
        case TypedOver: QTest::keyClicks(pView.get(), QStringLiteral("typed")); break;
        case EditedInSecondWindow:
            second.SendScintilla(QsciScintillaBase::SCI_SETDOCPOINTER, 0UL,
                                 pView->SendScintilla(QsciScintillaBase::SCI_GETDOCPOINTER));
            // Both views now show one document, so deleting all but its last byte here takes the
            // selected text from the first view too.
            second.SendScintilla(QsciScintillaBase::SCI_DELETERANGE, 0UL, long(text.size()) - 1);
            break;
        case EditorClosed: pView.reset(); break;
        // The caret stands at the end of the range, so this moves it from 13 to 12.
        case SelectionShrunk: QTest::keyClick(pView.get(), Qt::Key_Left, Qt::ShiftModifier); break;
        default: break;
        }
        const QMimeData *pMime = QApplication::clipboard()->mimeData(QClipboard::Selection);
        QVERIFY(pMime);
        QVERIFY(pMime->hasText());
        QCOMPARE(pMime->text(), QString::fromUtf8(expected));
    }
};

QTEST_MAIN(TestDesktopSelection)
#include "tst_desktopselection.moc"
