// Copy and Cut put the selected bytes on the clipboard as they are, a zero byte too: the raw bytes
// as plain text, read back as the same text.
#include "editor/ui/EditorView.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

namespace {
enum EHow { CopyCommand, CutCommand, CtrlC, CtrlX };
}

class TestEditorCopy : public QObject
{
    Q_OBJECT

private slots:
    void clipboardGetsTheSelectedBytes_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("how");
        // The explicit length 15 keeps the bytes after the zero, where a plain C string would end
        // at "<P>". The zero is at offset 3 and the first line feed at 9, so 0 to 10 selects the
        // whole first line.
        const QByteArray zeroLine("<P>\0x</P>\nnext\n", 15);
        QTest::newRow("line with a zero byte, Copy") << zeroLine << 0 << 10 << int(CopyCommand);
        QTest::newRow("line with a zero byte, Cut") << zeroLine << 0 << 10 << int(CutCommand);
        QTest::newRow("zero byte alone, Ctrl+C") << zeroLine << 3 << 4 << int(CtrlC);
        // Takes four bytes, ">", the zero, "x" and "<", so the zero has neighbours on both sides.
        QTest::newRow("zero byte and more, Ctrl+X") << zeroLine << 2 << 6 << int(CtrlX);
        // Offsets count bytes: the accented letter takes two in UTF-8, so 0 to 5 is four
        // characters.
        QTest::newRow("no zero byte, Copy") << QByteArray("caf\xc3\xa9 au lait") << 0 << 5 << int(CopyCommand);
    }
    void clipboardGetsTheSelectedBytes()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, how);
        CEditorView view;
        view.SetBytes(text);
        view.SendScintilla(QsciScintillaBase::SCI_SETSEL, from, to);
        // Rows can expect the same bytes, so leftovers from an earlier row could otherwise hide a
        // copy that did nothing.
        QApplication::clipboard()->clear();
        switch (how) {
        case CopyCommand: view.copy(); break;
        case CutCommand: view.cut(); break;
        case CtrlC: QTest::keySequence(&view, QKeySequence::Copy); break;
        default: QTest::keySequence(&view, QKeySequence::Cut); break;
        }
        const QByteArray selected = text.mid(from, to - from);
        const QMimeData *pMime = QApplication::clipboard()->mimeData();
        QVERIFY(pMime);
        QCOMPARE(pMime->data(QStringLiteral("text/plain")), selected);
        QCOMPARE(pMime->text(), QString::fromUtf8(selected));
        const bool bCut = how == CutCommand || how == CtrlX;
        // Cutting 2 to 6 must leave "<P" joined to "/P>\nnext\n"; copying must leave the text
        // unchanged.
        QCOMPARE(view.GetBytes(), bCut ? text.left(from) + text.mid(to) : text);
        if (bCut) {
            // A single undo has to restore the whole cut, zero byte included.
            view.undo();
            QCOMPARE(view.GetBytes(), text);
        }
    }
};

QTEST_MAIN(TestEditorCopy)
#include "tst_editorcopy.moc"
