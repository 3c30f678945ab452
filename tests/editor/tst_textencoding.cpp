// The encoding a file is read in, the text the editor shows for its bytes, and the bytes written
// back: unedited, after a character typed at the start or the end, and for characters the encoding
// cannot hold.
#include "editor/core/EncodingDetector.h"
#include "editor/core/TextCodec.h"
#include "tests/support/ByteCorpus.h"

#include <QTest>

// Takes a file's bytes through detecting the encoding, decoding to the UTF-8 text of the editor
// and encoding back. Text that was not edited has to give the same bytes again, even where the
// bytes are invalid in their encoding. Other tests cover characters the encoding cannot hold, the
// place of a charset declaration and a UTF-16 file of odd length. The enum is made a metatype so
// that it can be a column of test data.
Q_DECLARE_METATYPE(ETextEncoding)

namespace {
// UTF-16 text holds zero bytes, and a QByteArray made from the pointer alone would stop at the
// first one. The count leaves out the literal's own closing zero.
QByteArray Bytes(const char *p, int n)
{
    return QByteArray(p, n);
}
} // namespace

// QtTest finds the rows of a test by its name with _data added, so the two have to be renamed
// together.
class TestTextEncoding : public QObject
{
    Q_OBJECT

private slots:
    void detectAndEdit_data();
    void detectAndEdit();
    void corpusRoundTrip();
    void unheldCharacters_data();
    void unheldCharacters();
    void declarationPlace_data();
    void declarationPlace();
    void oddUtf16IsNotRead();
};

void TestTextEncoding::detectAndEdit_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<ETextEncoding>("encoding");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("typedAtStart"); // "é" typed before the first character
    QTest::addColumn<QByteArray>("typedAtEnd");   // "é" typed after the last one

    const ETextEncoding u8 = ETextEncoding::Utf8;
    const ETextEncoding w1252 = ETextEncoding::Windows1252;
    const ETextEncoding latin1 = ETextEncoding::Latin1;
    QTest::newRow("pure ASCII page") << "a.html" << QByteArray("<p>a</p>\n") << u8 << "<p>a</p>\n"
                                     << QByteArray("\xC3\xA9<p>a</p>\n") << QByteArray("<p>a</p>\n\xC3\xA9");
    // The literal is split because c, a and f are hex digits and would be read as part of the \xA9
    // before them.
    QTest::newRow("UTF-8 page") << "a.html" << QByteArray("caf\xC3\xA9") << u8 << QString::fromUtf8("caf\xC3\xA9")
                                << QByteArray("\xC3\xA9"
                                              "caf\xC3\xA9")
                                << QByteArray("caf\xC3\xA9\xC3\xA9");
    QTest::newRow("Latin-1 page declared by meta charset")
        << "a.html" << QByteArray("<meta charset=\"iso-8859-1\">caf\xE9") << latin1
        << QString::fromUtf8("<meta charset=\"iso-8859-1\">caf\xC3\xA9")
        << QByteArray("\xE9<meta charset=\"iso-8859-1\">caf\xE9")
        << QByteArray("<meta charset=\"iso-8859-1\">caf\xE9\xE9");
    QTest::newRow("Windows-1252 page declared by http-equiv")
        << "a.htm" << QByteArray("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">\x80")
        << w1252
        << QString::fromUtf8(
               "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">\xE2\x82\xAC")
        << QByteArray("\xE9<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">\x80")
        << QByteArray("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">\x80\xE9");
    // Nothing is declared, and \xEF followed by "v" is not valid UTF-8, so the page is read as
    // Windows-1252.
    QTest::newRow("undeclared Latin-1 page")
        << "a.html" << QByteArray("na\xEFve caf\xE9") << w1252 << QString::fromUtf8("na\xC3\xAFve caf\xC3\xA9")
        << QByteArray("\xE9na\xEFve caf\xE9") << QByteArray("na\xEFve caf\xE9\xE9");
    // Windows-1252 has no character for \x81. It shows as U+FFFD but is saved as \x81, so the
    // decoded text must not hold a real U+FFFD, which would no longer tell which byte it was.
    QTest::newRow("Windows-1252 with an undefined byte") << "a.html"
                                                         << QByteArray("\x93q\x94 a\x81"
                                                                       "b")
                                                         << w1252
                                                         << QString::fromUtf8("\xE2\x80\x9Cq\xE2\x80\x9D a\xEF\xBF\xBD"
                                                                              "b")
                                                         << QByteArray("\xE9\x93q\x94 a\x81"
                                                                       "b")
                                                         << QByteArray("\x93q\x94 a\x81"
                                                                       "b\xE9");
    QTest::newRow("Latin-1 control codes are kept as bytes")
        << "a.html" << QByteArray("<meta charset=latin1>\x85\xE9") << latin1
        << QString::fromUtf8("<meta charset=latin1>\xEF\xBF\xBD\xC3\xA9")
        << QByteArray("\xE9<meta charset=latin1>\x85\xE9") << QByteArray("<meta charset=latin1>\x85\xE9\xE9");
    QTest::newRow("style sheet declared by @charset")
        << "s.css" << QByteArray("@charset \"ISO-8859-1\";\np:after{content:\"\xE9\"}") << latin1
        << QString::fromUtf8("@charset \"ISO-8859-1\";\np:after{content:\"\xC3\xA9\"}")
        << QByteArray("\xE9@charset \"ISO-8859-1\";\np:after{content:\"\xE9\"}")
        << QByteArray("@charset \"ISO-8859-1\";\np:after{content:\"\xE9\"}\xE9");
    // The declaration wins over the content. The lone \xE9 shows as U+FFFD and stays one byte,
    // while the typed character is saved as two.
    QTest::newRow("declared UTF-8 holding Latin-1 bytes stays UTF-8")
        << "a.html" << QByteArray("<meta charset=utf-8>\xE9") << u8
        << QString::fromUtf8("<meta charset=utf-8>\xEF\xBF\xBD") << QByteArray("\xC3\xA9<meta charset=utf-8>\xE9")
        << QByteArray("<meta charset=utf-8>\xE9\xC3\xA9");
    // The same tag in a page would choose Latin-1. The path decides whether a declaration is
    // looked for.
    QTest::newRow("plain text does not declare")
        << "a.txt" << QByteArray("<meta charset=iso-8859-1>") << u8 << "<meta charset=iso-8859-1>"
        << QByteArray("\xC3\xA9<meta charset=iso-8859-1>") << QByteArray("<meta charset=iso-8859-1>\xC3\xA9");
    // The first two bytes alone would be a valid UTF-8 character. The last one is not, and the
    // whole file is then read as Windows-1252, so those two show as two characters.
    QTest::newRow("mixed UTF-8 and Latin-1")
        << "a.html" << QByteArray("\xC3\xA9\xE9") << w1252 << QString::fromUtf8("\xC3\x83\xC2\xA9\xC3\xA9")
        << QByteArray("\xE9\xC3\xA9\xE9") << QByteArray("\xC3\xA9\xE9\xE9");
    // The mark is part of the text here: a character typed at the start goes before its three
    // bytes. In the UTF-16 rows the mark stays first and the typed character follows it.
    QTest::newRow("UTF-8 with BOM") << "a.html" << QByteArray("\xEF\xBB\xBFx") << u8
                                    << QString::fromUtf8("\xEF\xBB\xBFx") << QByteArray("\xC3\xA9\xEF\xBB\xBFx")
                                    << QByteArray("\xEF\xBB\xBFx\xC3\xA9");
    QTest::newRow("UTF-16 LE with BOM") << "a.html" << Bytes("\xFF\xFE<\0\xE9\0", 6) << ETextEncoding::Utf16LE
                                        << QString::fromUtf8("<\xC3\xA9") << Bytes("\xFF\xFE\xE9\0<\0\xE9\0", 8)
                                        << Bytes("\xFF\xFE<\0\xE9\0\xE9\0", 8);
    // The pair D83D DE00 is one character, U+1F600: 0x10000 + (0x3D << 10) + 0x200. It takes four
    // bytes in the editor's UTF-8.
    QTest::newRow("UTF-16 BE with BOM and a pair")
        << "a.txt" << Bytes("\xFE\xFF\0a\xD8\x3D\xDE\x00", 8) << ETextEncoding::Utf16BE
        << QString::fromUtf8("a\xF0\x9F\x98\x80") << Bytes("\xFE\xFF\0\xE9\0a\xD8\x3D\xDE\x00", 10)
        << Bytes("\xFE\xFF\0a\xD8\x3D\xDE\x00\0\xE9", 10);
    // D800 has no partner, so it is no character. It shows as three U+FFFD, one for each byte of
    // its three-byte form in the text, and is saved as the same two bytes.
    QTest::newRow("UTF-16 LE with an unpaired surrogate")
        << "a.html" << Bytes("\xFF\xFE\x00\xD8x\0", 6) << ETextEncoding::Utf16LE
        << QString::fromUtf8("\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDx") << Bytes("\xFF\xFE\xE9\0\x00\xD8x\0", 8)
        << Bytes("\xFF\xFE\x00\xD8x\0\xE9\0", 8);
    QTest::newRow("empty file") << "a.html" << QByteArray() << u8 << QString() << QByteArray("\xC3\xA9")
                                << QByteArray("\xC3\xA9");
}

void TestTextEncoding::detectAndEdit()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, file);
    QFETCH(ETextEncoding, encoding);
    QFETCH(QString, shown);
    QFETCH(QByteArray, typedAtStart);
    QFETCH(QByteArray, typedAtEnd);

    QCOMPARE(EncodingDetector::Detect(file, EncodingDetector::KindOfPath(path)), encoding);
    QByteArray text;
    QVERIFY(TextCodec::Decode(file, encoding, &text));
    QCOMPARE(QString::fromUtf8(text), shown);
    QByteArray saved;
    QVERIFY(TextCodec::Encode(text, encoding, &saved));
    QCOMPARE(saved, file);
    // The editor's text is UTF-8 whatever the file's encoding is, so the typed character is too;
    // Encode turns it into the file's bytes.
    const QByteArray typed("\xC3\xA9");
    QVERIFY(TextCodec::Encode(typed + text, encoding, &saved));
    QCOMPARE(saved, typedAtStart);
    QVERIFY(TextCodec::Encode(text + typed, encoding, &saved));
    QCOMPARE(saved, typedAtEnd);
}

void TestTextEncoding::corpusRoundTrip()
{
    // Every file of odd bytes, read in every encoding that reads it, comes back byte for byte.
    for (const auto &[pszName, file] : ByteCorpus()) {
        for (ETextEncoding nEncoding : TextEncoding::All()) {
            QByteArray text;
            // An encoding may refuse a file, as UTF-16 does with an odd number of bytes. That is
            // no failure, because such a file is never shown in that encoding.
            if (!TextCodec::Decode(file, nEncoding, &text))
                continue;
            QByteArray saved;
            QVERIFY2(TextCodec::Encode(text, nEncoding, &saved), pszName);
            QVERIFY2(saved == file,
                     qPrintable(QStringLiteral("%1 as %2").arg(QLatin1String(pszName), TextEncoding::Name(nEncoding))));
        }
    }
}

// The position is a byte offset in the UTF-8 text, with -1 when the encoding holds everything.
void TestTextEncoding::unheldCharacters_data()
{
    QTest::addColumn<ETextEncoding>("encoding");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qsizetype>("pos");
    QTest::addColumn<QByteArray>("asReference");
    QTest::addColumn<QByteArray>("asCssEscape");
    // The euro sign is U+20AC, 8364 in decimal. The blank after the CSS escape ends it; without it
    // a hex digit that follows would be read as part of the number.
    QTest::newRow("euro in Latin-1") << ETextEncoding::Latin1 << QByteArray("a\xE2\x82\xAC") << qsizetype(1)
                                     << QByteArray("a&#8364;") << QByteArray("a\\20AC ");
    // The first character takes two bytes in UTF-8, so the emoji is found at 2 and not at 1.
    QTest::newRow("emoji in Windows-1252")
        << ETextEncoding::Windows1252 << QByteArray("\xC3\xA9\xF0\x9F\x98\x80!") << qsizetype(2)
        << QByteArray("\xE9&#128512;!") << QByteArray("\xE9\\1F600 !");
    QTest::newRow("euro is held by Windows-1252") << ETextEncoding::Windows1252 << QByteArray("\xE2\x82\xAC")
                                                  << qsizetype(-1) << QByteArray("\x80") << QByteArray("\x80");
}

void TestTextEncoding::unheldCharacters()
{
    QFETCH(ETextEncoding, encoding);
    QFETCH(QByteArray, text);
    QFETCH(qsizetype, pos);
    QFETCH(QByteArray, asReference);
    QFETCH(QByteArray, asCssEscape);
    // A start value that Encode would not produce shows that a refused call leaves the output
    // alone.
    QByteArray saved("untouched");
    TextCodec::CUnheld unheld;
    // Refusing succeeds only when there is nothing to refuse, so the expected result is true just
    // for the rows with -1.
    QCOMPARE(TextCodec::Encode(text, encoding, &saved, TextCodec::EUnheld::Refuse, &unheld), pos < 0);
    QCOMPARE(TextCodec::FindUnheld(text, encoding, 0, &unheld), pos >= 0);
    if (pos >= 0) {
        QCOMPARE(saved, QByteArray("untouched"));
        QCOMPARE(unheld.m_nPos, pos);
    }
    QVERIFY(TextCodec::Encode(text, encoding, &saved, TextCodec::EUnheld::HtmlReference));
    QCOMPARE(saved, asReference);
    QVERIFY(TextCodec::Encode(text, encoding, &saved, TextCodec::EUnheld::CssEscape));
    QCOMPARE(saved, asCssEscape);
}

void TestTextEncoding::declarationPlace_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("declared"); // empty: none found
    const int markup = int(EDeclarationKind::Markup);
    QTest::newRow("meta charset, single quotes")
        << QByteArray("<meta charset='ISO-8859-1'/>") << markup << QByteArray("ISO-8859-1");
    QTest::newRow("meta without quotes") << QByteArray("<meta charset=utf-8>") << markup << QByteArray("utf-8");
    QTest::newRow("http-equiv content") << QByteArray(
                                               "<meta http-equiv=content-type content='text/html;charset=latin1'>")
                                        << markup << QByteArray("latin1");
    QTest::newRow("no meta tag") << QByteArray("<p>charset=latin1</p>") << markup << QByteArray();
    // The tag begins at offset 4096, just past the part that is searched.
    QTest::newRow("beyond the first 4 KB") << QByteArray(4096, ' ') + "<meta charset=latin1>" << markup << QByteArray();
    // CSS accepts @charset only as the very first bytes of a sheet, so one blank before it is
    // enough to void it.
    QTest::newRow("@charset not at the start")
        << QByteArray(" @charset \"latin1\";") << int(EDeclarationKind::StyleSheet) << QByteArray();
}

void TestTextEncoding::declarationPlace()
{
    QFETCH(QByteArray, text);
    QFETCH(int, kind);
    QFETCH(QByteArray, declared);
    qsizetype nStart = -1;
    qsizetype nLength = -1;
    QCOMPARE(EncodingDetector::FindDeclaration(text, EDeclarationKind(kind), &nStart, &nLength), !declared.isEmpty());
    // The place covers the name alone, without the quotes around it.
    if (!declared.isEmpty())
        QCOMPARE(text.mid(nStart, nLength), declared);
}

void TestTextEncoding::oddUtf16IsNotRead()
{
    // After the mark come one whole unit, "x", and half of another. The mark alone still decides
    // the encoding, but decoding fails, since the last byte could not be shown and saved as
    // UTF-16.
    const QByteArray file("\xFF\xFEx\0y", 5);
    QCOMPARE(EncodingDetector::Detect(file, EDeclarationKind::None), ETextEncoding::Utf16LE);
    QByteArray text;
    QVERIFY(!TextCodec::Decode(file, ETextEncoding::Utf16LE, &text));
}

QTEST_APPLESS_MAIN(TestTextEncoding)
#include "tst_textencoding.moc"
