// Page template files: the text a template gives (marker line, prologue, page lines), line ends
// written as CR LF, and a save that fails leaving the old template as it was.
#include "tests/app/RunAsNobody.h"
#include "wizards/core/TemplateFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Spelled out here instead of being taken from TemplateFile, so that a change of the marker text
// there makes these tests fail. It holds no line end; the rows add CR LF themselves.
const QByteArray kMarker = QByteArrayLiteral("<!---Created with Tarnbeck I.D.E--->");
// One space after PUBLIC, while the other four prologue items have two; the comparisons are byte
// for byte.
const QByteArray kDoctype = QByteArrayLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">");

// A file that cannot be opened gives "(missing)" instead of empty bytes, so a file that was never
// made differs from an empty one. One row below expects exactly this text.
QByteArray ReadAll(const QString &strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

bool WriteAll(const QString &strPath, const QByteArray &data)
{
    // Opened without the Text flag, so the bytes reach the disk unchanged, and a file already
    // there is cut to zero length first.
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}
} // namespace

// Most functions come in pairs: Qt Test calls X_data() to fill a table and then X() once for each
// row. One temporary folder serves the whole object, so files of an earlier row or function are
// still there later, and each function uses file names of its own.
class TestTemplateFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString Path(const QString &strName) const { return m_dir.path() + QLatin1Char('/') + strName; }

private Q_SLOTS:
    // The order counts as well as the texts, since the items are compared by index.
    void prologueItems()
    {
        const QStringList items = TemplateFile::PrologueItems();
        QCOMPARE(items.size(), 5);
        QCOMPARE(items[0].toUtf8(), kDoctype);
        QCOMPARE(items[1], QStringLiteral("<!DOCTYPE HTML PUBLIC  \"-//IETF//DTD HTML//EN\">"));
        QCOMPARE(items[2], QStringLiteral("<!DOCTYPE HTML PUBLIC  \"-//IETF//DTD HTML 2.0//EN\">"));
        QCOMPARE(items[3], QStringLiteral("<!DOCTYPE HTML PUBLIC  \"-//IETF//DTD HTML Level 2//EN\">"));
        QCOMPARE(items[4], QStringLiteral("<!DOCTYPE HTML PUBLIC  \"-//IETF//DTD HTML 2.0 Level 2//EN\">"));
    }

    // "file" is the raw template, "prologue" the chosen line without a line end, and "text" the
    // whole result. The marker and the chosen prologue end in CR LF, while the page lines after
    // them end in a bare LF whatever the file had. In the first row the file's own marker line is
    // dropped and a new one is put in front.
    void compose_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("prologue");
        QTest::addColumn<QByteArray>("text");
        const QByteArray page = "<HTML>\n<BODY>\n</BODY>\n</HTML>\n";
        QTest::newRow("marker and prologue") << kMarker + "\r\n<HTML>\r\n<BODY>\r\n</BODY>\r\n</HTML>\r\n"
                                             << kDoctype << kMarker + "\r\n" + kDoctype + "\r\n" + page;
        // An empty prologue adds no line at all, not even an empty one. The last page line has no
        // line end in the file but gets one in the result.
        QTest::newRow("no prologue") << QByteArray("<HTML>\n<BODY>\n</BODY>\n</HTML>") << QByteArray()
                                     << kMarker + "\r\n" + page;
        // A DOCTYPE line of the file itself stays, after the chosen one.
        QTest::newRow("file's own prologue")
            << kMarker + "\r\n" + kDoctype + "\r\n<HTML>\r\n"
            << kDoctype << kMarker + "\r\n" + kDoctype + "\r\n" + kDoctype + "\n<HTML>\n";
        // Every marker-like line goes, wherever it stands; a shorter line is compared whole.
        QTest::newRow("markers anywhere")
            << QByteArray("a\n<!---Created by hand\n<!---Crea\nb") << QByteArray() << kMarker + "\r\na\n<!---Crea\nb\n";
        // The length is given because the data holds a zero byte, where a plain string literal
        // would be cut off. The eight bytes are three lines: an empty one, FF 00 'x', and another
        // empty one.
        QTest::newRow("empty lines and bytes kept")
            << QByteArray("\n\xff\x00x\r\n\r\n", 8) << QByteArray() << kMarker + QByteArray("\r\n\n\xff\x00x\n\n", 8);
        // On loading, a CR without an LF is part of the line. Saving is different: there it counts
        // as a line end, as the "lone CR" row of lineEnds_data() shows.
        QTest::newRow("lone CR stays in its line") << QByteArray("a\rb\n") << QByteArray() << kMarker + "\r\na\rb\n";
        // No bytes means no page lines, so only the marker line comes out, with no empty line
        // after it.
        QTest::newRow("empty file") << QByteArray() << QByteArray() << kMarker + "\r\n";
    }
    void compose()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, prologue);
        QFETCH(QByteArray, text);
        QCOMPARE(TemplateFile::ComposeText(file, prologue), text);
    }

    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("bytes");
        // An existing CR LF is not doubled, a bare LF gains its CR, and the last line "c" gets no
        // line end it did not have.
        QTest::newRow("mixed") << QByteArray("a\r\nb\nc") << QByteArray("a\r\nb\r\nc");
        QTest::newRow("lone CR") << QByteArray("a\rb\r") << QByteArray("a\r\nb\r\n");
        // The first CR stands alone and becomes CR LF; the second belongs to the LF after it and
        // the pair stays. Two line ends come out, not three.
        QTest::newRow("CR CR LF") << QByteArray("a\r\r\n") << QByteArray("a\r\n\r\n");
        // The zero byte does not end the text: three bytes go in, and four come out because of the
        // added CR.
        QTest::newRow("8-bit bytes") << QByteArray("\xa9\x00\n", 3) << QByteArray("\xa9\x00\r\n", 4);
    }
    void lineEnds()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, bytes);
        // All rows save to the same name, so from the second row on this also replaces an existing
        // file.
        const QString strPath = Path(QStringLiteral("ends.tpt"));
        QCOMPARE(TemplateFile::Save(strPath, text), TemplateFile::Saved);
        QCOMPARE(ReadAll(strPath), bytes);
    }

    // Saving and loading again: the marker line does not pile up, and the lines come back.
    void roundTrip()
    {
        const QString strPath = Path(QStringLiteral("round.tpt"));
        // Mixed line ends on purpose. Save makes them all CR LF; Load then drops the marker line
        // it finds and puts a new one in front. The DOCTYPE comes back as an ordinary page line
        // ending in LF, because no prologue is passed to Load.
        const QByteArray text = kMarker + "\r\n" + kDoctype + "\r\n<p>\n</p>\n";
        QCOMPARE(TemplateFile::Save(strPath, text), TemplateFile::Saved);
        // Starts with other content to show that Load replaces the text and does not append to it.
        QByteArray loaded("old");
        QCOMPARE(TemplateFile::Load(strPath, QByteArray(), &loaded), TemplateFile::Read);
        QCOMPARE(loaded, kMarker + "\r\n" + kDoctype + "\n<p>\n</p>\n");
        QCOMPARE(loaded.count(kMarker), 1);
        // Saved over without asking.
        QCOMPARE(TemplateFile::Save(strPath, "x"), TemplateFile::Saved);
        // One byte replaces a much longer file: nothing of the old content is left, and no line
        // end is added.
        QCOMPARE(ReadAll(strPath), QByteArray("x"));
    }

    // A template is read in its encoding into the edit control's text and written in the one given:
    // a character that encoding cannot hold becomes a character reference; a byte that forms no
    // character is not written as UTF-16, and no file is made.
    void readAndWrittenInAnEncoding_data()
    {
        QTest::addColumn<QByteArray>("file");
        // The enum values travel as int, which needs no metatype declaration, and the test casts
        // them back.
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QByteArray>("text"); // after the marker line
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("saved"); // after the marker line
        const int nLatin1 = int(ETextEncoding::Latin1), nUtf16 = int(ETextEncoding::Utf16LE);
        // The byte E9 is loaded as the UTF-8 pair C3 A9 and saved as E9 again. The typed bytes E2
        // 82 AC are U+20AC, which Latin-1 does not have, so its decimal number 8364 is written as
        // "&#8364;".
        QTest::newRow("Latin-1") << QByteArray("<p>caf\xE9\r\n") << nLatin1 << QByteArray("<p>caf\xC3\xA9\n")
                                 << QByteArray("\xE2\x82\xAC") << int(TemplateFile::Saved)
                                 << QByteArray("<p>caf\xE9\r\n&#8364;");
        // The byte 85 stays a single byte in the loaded text, while E9 becomes C3 A9. Saving
        // writes the lone 85 back as it was.
        QTest::newRow("Latin-1 control byte kept")
            << QByteArray("\x85\xE9\n") << nLatin1 << QByteArray("\x85\xC3\xA9\n") << QByteArray()
            << int(TemplateFile::Saved) << QByteArray("\x85\xE9\r\n");
        // Ten bytes: the byte order mark FF FE and four two-byte units. The mark does not show up
        // in the loaded text. The saved part is six units, because LF became CR LF and the typed
        // C3 A9 became the unit E9 00.
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFE<\0p\0>\0\n\0", 10) << nUtf16 << QByteArray("<p>\n")
                                << QByteArray("\xC3\xA9") << int(TemplateFile::Saved)
                                << QByteArray("<\0p\0>\0\r\0\n\0\xE9\0", 12);
        // FF occurs in no UTF-8 sequence, so there is no unit to write for it. The save must fail
        // before a file appears, hence the expected "(missing)".
        QTest::newRow("UTF-16, a byte that forms no character")
            << QByteArray("\xFF\xFE<\0", 4) << nUtf16 << QByteArray("<\n") << QByteArray("\xFF")
            << int(TemplateFile::FileError) << QByteArray("(missing)");
    }
    void readAndWrittenInAnEncoding()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, encoding);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, typed);
        QFETCH(int, result);
        QFETCH(QByteArray, saved);
        const auto nEncoding = ETextEncoding(encoding);
        const QString strPath = Path(QStringLiteral("enc.tpt"));
        QVERIFY(WriteAll(strPath, file));
        QByteArray loaded;
        // Starts with a value that no row uses, so the comparison below proves that Load filled it
        // in.
        ETextEncoding nRead = ETextEncoding::Utf8;
        // The callback ignores its arguments and answers with the row's encoding, so the row alone
        // decides how the bytes are read.
        QCOMPARE(TemplateFile::Load(
                     strPath, QByteArray(), &loaded,
                     [nEncoding](const QString &, const QByteArray &) { return nEncoding; }, &nRead),
                 TemplateFile::Read);
        QCOMPARE(nRead, nEncoding);
        QCOMPARE(loaded, kMarker + "\r\n" + text);
        const QString strSaved = Path(QStringLiteral("saved.tpt"));
        // The file of the row before is still in the shared folder, and a failing save would seem
        // to have made it. The result is not checked, since in the first row there is nothing to
        // remove.
        QFile::remove(strSaved);
        QCOMPARE(int(TemplateFile::Save(strSaved, loaded + typed, nEncoding)), result);
        QByteArray marker;
        // The expected start of the file is encoded by the same codec, so the rows need only give
        // the bytes after the marker line.
        QVERIFY(TextCodec::Encode(kMarker + "\r\n", nEncoding, &marker));
        // After a failed save, "saved" is the whole expected text and no marker goes in front.
        QCOMPARE(ReadAll(strSaved), result == TemplateFile::Saved ? marker + saved : saved);
    }

    // The templates the program ships: marker line first, CR LF line ends, read back whole.
    void shippedTemplates()
    {
        const QDir seed(QStringLiteral(SEED_TEMPLATES_DIR));
        const QStringList names = seed.entryList({QStringLiteral("*.tpt")}, QDir::Files);
        // Without this check a wrong folder would give an empty list, and the loop would pass
        // without looking at a single template.
        QVERIFY(names.size() >= 4);
        for (const QString &strName : names) {
            const QByteArray bytes = ReadAll(seed.filePath(strName));
            QVERIFY2(bytes.startsWith(kMarker + "\r\n"), qPrintable(strName));
            // Converting changes nothing only if the file has no bare LF and no lone CR.
            QCOMPARE(TemplateFile::WithCrLf(bytes), bytes);
            QByteArray text;
            QCOMPARE(TemplateFile::Load(seed.filePath(strName), QByteArray(), &text), TemplateFile::Read);
            QCOMPARE(text.count(kMarker), 1);
            // Load turns the page lines into LF and ends the last one, so converting back gives
            // the same bytes only if the file's last line has its line end too.
            QCOMPARE(TemplateFile::WithCrLf(text), bytes);
        }
    }

    void loadFailures()
    {
        // Both failures must leave the caller's text alone; it is compared once, after the second.
        QByteArray text("kept");
        QCOMPARE(TemplateFile::Load(Path(QStringLiteral("none.tpt")), QByteArray(), &text), TemplateFile::NotFound);
        // A folder exists under that name but cannot be read as a file, which sets Unreadable
        // apart from NotFound.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder.tpt")));
        QCOMPARE(TemplateFile::Load(Path(QStringLiteral("folder.tpt")), QByteArray(), &text), TemplateFile::Unreadable);
        QCOMPARE(text, QByteArray("kept"));
    }

    void saveFailures_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        QTest::newRow("folder of that name")
            << "dir.tpt" << int(TemplateFile::DeleteError) << "Delete file error\nerror: (-500)";
        // "plain" is made as a file, so no path below it can be created.
        QTest::newRow("parent is a file") << "plain/a.tpt" << int(TemplateFile::FileError) << "File Error\n";
    }
    void saveFailures()
    {
        QFETCH(QString, target);
        QFETCH(int, result);
        QFETCH(QString, message);
        // Both obstacles are made for every row; mkpath also succeeds when the folder is there
        // already from the row before.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("dir.tpt")));
        QVERIFY(WriteAll(Path(QStringLiteral("plain")), "file"));
        const TemplateFile::SaveResult nResult = TemplateFile::Save(Path(target), "new");
        QCOMPARE(int(nResult), result);
        QCOMPARE(TemplateFile::SaveMessage(nResult), message);
        // Even the row that reports a delete error must leave the folder in place.
        QVERIFY(QFileInfo(Path(QStringLiteral("dir.tpt"))).isDir());
    }

    // In a folder the user may not write, the old template stays and no stray file is left.
    void readOnlyFolderKeepsOldTemplate()
    {
        // The unprivileged user may reach the folder, but not write in it.
        QVERIFY(QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                        QFile::ReadOther | QFile::ExeOther));
        const QString strFolder = Path(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(strFolder));
        // Written before the folder loses its write permission.
        QVERIFY(WriteAll(strFolder + QStringLiteral("/a.tpt"), "old\r\n"));
        QVERIFY(QFile::setPermissions(strFolder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                     QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
        // The file itself may be written by others, only the folder may not. The refusal must
        // therefore come from the folder.
        QVERIFY(QFile::setPermissions(strFolder + QStringLiteral("/a.tpt"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
        {
            CRunAsNobody nobody;
            // Permissions do not stop root, so without the change of user the save would go
            // through and the test would prove nothing.
            QVERIFY(nobody.Effective());
            QCOMPARE(TemplateFile::Save(strFolder + QStringLiteral("/a.tpt"), QByteArray(1000, 'x')),
                     TemplateFile::FileError);
        }
        QCOMPARE(ReadAll(strFolder + QStringLiteral("/a.tpt")), QByteArray("old\r\n"));
        // Hidden entries are listed too, so a temporary file with a leading dot would be noticed.
        QCOMPARE(QDir(strFolder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.tpt")});
    }
};

QTEST_GUILESS_MAIN(TestTemplateFile)
#include "tst_templatefile.moc"
