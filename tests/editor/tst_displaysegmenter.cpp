// Display segments of long lines: the token styles show through unchanged, every piece is short and
// differs from its neighbours, no UTF-8 character is cut, and a clean start styles the rest of the
// line as the whole line does.
#include "editor/core/DisplaySegmenter.h"
#include "editor/core/SyntaxStyle.h"

#include <QTest>

namespace {
// Styles a text with CDisplaySegmenter::Apply and checks the result byte by byte against the token
// styles it started from. Apply rewrites the style bytes in place, so Segmented works on a copy
// and the tests keep the original tokens to compare with. pieces() walks the styles of each table
// row and follows the length of the current piece. cleanStartStylesTheRestAlike() styles the tail
// of a text on its own and expects the same bytes as in the whole.
QByteArray Segmented(const QByteArray &text, const QByteArray &tokens)
{
    QByteArray styles = tokens;
    CDisplaySegmenter::Apply(text.constData(), styles.data(), text.size());
    return styles;
}
} // namespace

class TestDisplaySegmenter : public QObject
{
    Q_OBJECT

private slots:
    void pieces_data();
    void pieces();
    void cleanStartStylesTheRestAlike();
};

void TestDisplaySegmenter::pieces_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("tokens");
    const QByteArray prose = QByteArray("Some plain text, with words; and more words. ").repeated(20);
    QTest::newRow("plain prose") << prose << QByteArray(prose.size(), char(StylePlain));
    const QByteArray word = QByteArray("abcdefghij").repeated(30);
    QTest::newRow("one long word") << word << QByteArray(word.size(), char(StylePlain));
    const QByteArray string = "\"" + QByteArray(200, 'x') + "\"";
    QTest::newRow("one long string") << string << QByteArray(string.size(), char(StyleString));
    // Five bytes a pair, 200 in all and none of them ASCII, so a length limit can fall inside a
    // character.
    const QByteArray utf8 = QByteArray("\xe2\x82\xac\xc3\xa9").repeated(40);
    QTest::newRow("UTF-8 only") << utf8 << QByteArray(utf8.size(), char(StylePlain));
    // The pattern has 15 letters, one for each byte of the 15-byte text it is paired with; the
    // loop turns the letters into style values.
    QByteArray mixedTokens = QByteArray("kkkkk.sssss.nn.").repeated(10);
    for (char &c : mixedTokens)
        c = c == 'k'   ? char(StyleKeyword)
            : c == 's' ? char(StyleString)
            : c == 'n' ? char(StyleNumber)
                       : char(StylePlain);
    QTest::newRow("tokens") << QByteArray("TABLE \"red\" 12 ").repeated(10) << mixedTokens;
}

void TestDisplaySegmenter::pieces()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, tokens);
    // The loop below indexes tokens and text by positions in styles, so the sizes must agree
    // first.
    QCOMPARE(text.size(), tokens.size());
    const QByteArray styles = Segmented(text, tokens);
    int nPiece = 0;
    for (qsizetype i = 0; i < styles.size(); ++i) {
        QCOMPARE(CDisplaySegmenter::TokenStyle(uchar(styles[i])), quint8(tokens[i]));
        const bool bSameAsBefore = i > 0 && styles[i] == styles[i - 1];
        // Length of the run of equal styles up to this byte; a change starts again at 1.
        nPiece = bSameAsBefore ? nPiece + 1 : 1;
        // The 3 allows for a piece that reaches the limit inside a character and runs on over its
        // trail bytes, of which UTF-8 has three at most.
        QVERIFY2(nPiece <= CDisplaySegmenter::kMaxPiece + 3, qPrintable(QStringLiteral("piece too long at %1").arg(i)));
        // A style changes only where a character starts.
        if (i > 0 && !bSameAsBefore)
            QVERIFY((uchar(text[i]) & 0xC0) != 0x80);
        // Where a piece ends inside one token and one class of bytes, the next one differs.
        if (i > 0 && tokens[i] == tokens[i - 1] &&
            CDisplaySegmenter::IsWordByte(uchar(text[i])) == CDisplaySegmenter::IsWordByte(uchar(text[i - 1])) &&
            !bSameAsBefore)
            QVERIFY((styles[i] ^ styles[i - 1]) & CDisplaySegmenter::kParityVariant);
    }
}

void TestDisplaySegmenter::cleanStartStylesTheRestAlike()
{
    const QByteArray text = QByteArray("<TD ALIGN=\"left\">Row 12 of the alpha list, x = 25;</TD> ").repeated(8);
    QByteArray tokens(text.size(), char(StylePlain));
    const QByteArray whole = Segmented(text, tokens);
    int nCleanStarts = 0;
    // Begins at 1 because the byte before q is read.
    for (qsizetype q = 1; q < text.size(); ++q) {
        if (!CDisplaySegmenter::IsCleanStart(uchar(text[q - 1]), StylePlain, uchar(text[q])))
            continue;
        ++nCleanStarts;
        QCOMPARE(Segmented(text.mid(q), tokens.mid(q)), whole.mid(q));
    }
    // Without this the test would pass when IsCleanStart accepts no position at all, since nothing
    // would be compared.
    QVERIFY(nCleanStarts > 50);
}

QTEST_APPLESS_MAIN(TestDisplaySegmenter)
#include "tst_displaysegmenter.moc"
