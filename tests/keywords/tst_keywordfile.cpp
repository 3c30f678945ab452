// Keywords files: lines read without their line ends, bytes kept, written with CR LF, the folder's
// keywords file, removing a keyword, and a failed write that leaves the old file.
#include "projects/core/KeywordFile.h"
#include "editor/core/EncodingDetector.h"
#include "tests/app/RunAsNobody.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Bytes go out as given, with no change of line ends. The file is closed on return, so the code
// under test finds the whole content on disk.
void Write(const QString &strPath, const QByteArray &data)
{
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// A file that cannot be opened gives "<missing>", which keeps it apart from an empty one in a
// comparison.
QByteArray Read(const QString &strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
} // namespace

// Keywords are handled as byte arrays, and each test that needs files makes its own temporary
// folder. The tests go from pure parsing and composing, through finding and writing files, to
// edits that read the folder again, change one line and write it back; the results are compared as
// bytes on disk.
class TestKeywordFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parsesLines_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QList<QByteArray>>("keywords");
        QTest::newRow("crlf") << QByteArray("x\r\ny\r\n") << QList<QByteArray>{"x", "y"};
        QTest::newRow("lf, last line without end") << QByteArray("x\ny") << QList<QByteArray>{"x", "y"};
        QTest::newRow("mixed") << QByteArray("a\r\nb\nc") << QList<QByteArray>{"a", "b", "c"};
        QTest::newRow("empty line kept") << QByteArray("&nbsp;\r\n\r\n&copy;\r\n")
                                         << QList<QByteArray>{"&nbsp;", "", "&copy;"};
        // The length is given because the data holds a zero byte, at which a plain literal would
        // end: 5 bytes and CR LF, then 2 bytes and CR LF, make 11.
        QTest::newRow("untrimmed, bytes kept")
            << QByteArray("  a\xA9 \r\n\x00\xFF\r\n", 11) << QList<QByteArray>{"  a\xA9 ", QByteArray("\x00\xFF", 2)};
        // A CR counts as part of the line end only directly before the LF.
        QTest::newRow("lone cr stays in the line") << QByteArray("a\rb\r\n") << QList<QByteArray>{"a\rb"};
        // No bytes give no keywords, not one empty keyword. In the same way a closing line end
        // does not start another line.
        QTest::newRow("empty file") << QByteArray() << QList<QByteArray>{};
    }
    void parsesLines()
    {
        QFETCH(QByteArray, data);
        QFETCH(QList<QByteArray>, keywords);
        QCOMPARE(CKeywordFile::ParseLines(data), keywords);
        // Written back, every line ends in CR LF and reads the same.
        const QByteArray composed = CKeywordFile::Compose(keywords);
        // One line end for each keyword, the last one included; an empty list composes to nothing.
        QCOMPARE(composed.count("\r\n"), keywords.size());
        QCOMPARE(CKeywordFile::ParseLines(composed), keywords);
    }

    void composesWithCrLf()
    {
        // An empty keyword is written as an empty line, so positions in the list stay the same
        // after reading it back.
        QCOMPARE(CKeywordFile::Compose({"a", "", QByteArray("\xA9")}), QByteArray("a\r\n\r\n\xA9\r\n"));
    }

    void keywordsFileIsFirstKwdByName()
    {
        QTemporaryDir dir;
        // The files are made out of order and with one suffix in capitals: the suffix is matched
        // without regard to case, and the result comes by name.
        for (const char *psz : {"page.tpt", "Index.txt", "b.kwd", "a.KWD", "c.kwd"})
            Write(dir.filePath(QLatin1String(psz)), "x\r\n");
        // Its name sorts before a.KWD, so it would be the first found if folders were taken.
        QDir().mkdir(dir.filePath(QStringLiteral("0.kwd"))); // a folder does not count
        QCOMPARE(CKeywordFile::KeywordFilesOf(dir.path()),
                 QStringList({dir.filePath("a.KWD"), dir.filePath("b.kwd"), dir.filePath("c.kwd")}));
        QCOMPARE(CKeywordFile::FindKeywordsFile(dir.path()), dir.filePath("a.KWD"));
        QTemporaryDir dirNone;
        Write(dirNone.filePath(QStringLiteral("a.html")), "<p>");
        // No keywords file gives an empty path.
        QCOMPARE(CKeywordFile::FindKeywordsFile(dirNone.path()), QString());
    }

    void removesEveryEqualLineFromTheFirstFileHoldingIt()
    {
        QTemporaryDir dir;
        Write(dir.filePath(QStringLiteral("a.kwd")), "one\r\ntwo\n");
        // Of the lines "x", "x ", the byte A9 and "x", both equal ones go. "x " stays, since the
        // whole line is compared with nothing trimmed.
        Write(dir.filePath(QStringLiteral("b.kwd")), "x\nx \r\n\xA9\r\nx\r\n");
        QString strError;
        QCOMPARE(CKeywordFile::RemoveKeyword("x", dir.path(), &strError), CKeywordFile::Removed);
        QCOMPARE(Read(dir.filePath(QStringLiteral("b.kwd"))), QByteArray("x \r\n\xA9\r\n"));
        // The bare LF after "two" is still there: a file without the keyword is not rewritten, or
        // it would have got CR LF.
        QCOMPARE(Read(dir.filePath(QStringLiteral("a.kwd"))), QByteArray("one\r\ntwo\n"));
        QCOMPARE(CKeywordFile::RemoveKeyword("three", dir.path(), &strError), CKeywordFile::NotFound);
    }

    void writeReplacesALinkAndKeepsTheMode()
    {
        QTemporaryDir dir;
        // Lies outside the lib folder, so the listing at the end shows only what the two writes
        // left there.
        Write(dir.filePath(QStringLiteral("victim")), "victim\r\n");
        QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("lib"))));
        const QString strLink = dir.filePath(QStringLiteral("lib/link.kwd"));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("victim")), strLink));
        const QString strOwn = dir.filePath(QStringLiteral("lib/own.kwd"));
        Write(strOwn, "old\r\n");
        // Owner only, narrower than a new file usually gets, so a replacement made with default
        // rights would show.
        QVERIFY(QFile::setPermissions(strOwn, QFile::ReadOwner | QFile::WriteOwner));
        QString strError;
        QVERIFY2(CKeywordFile::Write(strLink, {"new"}, &strError), qPrintable(strError));
        QVERIFY2(CKeywordFile::Write(strOwn, {"new"}, &strError), qPrintable(strError));
        // The link's target is untouched; the link became the keywords file.
        QCOMPARE(Read(dir.filePath(QStringLiteral("victim"))), QByteArray("victim\r\n"));
        QVERIFY(!QFileInfo(strLink).isSymLink());
        QCOMPARE(Read(strLink), QByteArray("new\r\n"));
        QCOMPARE(Read(strOwn), QByteArray("new\r\n"));
        // Qt's User flags tell what the calling user may do and so depend on who runs the test.
        // They are masked out, leaving the owner, group and other bits of the file.
        const QFile::Permissions nUser = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
        QCOMPARE(QFile::permissions(strOwn) & ~nUser, QFile::ReadOwner | QFile::WriteOwner);
        // Hidden entries are listed too, so a temporary file left behind by a write would be
        // found.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("lib"))).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList({"link.kwd", "own.kwd"}));
    }

    void editAppliesToTheLinesOnDisk_data()
    {
        QTest::addColumn<QByteArray>("first");  // a.kwd before
        QTest::addColumn<QByteArray>("second"); // b.kwd before, none when null
        QTest::addColumn<int>("index");         // -1: append
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("after"); // a.kwd afterwards
        // Taken as int to go into the int column, where the result of ApplyEdit() is compared as
        // int too.
        const int nEdited = CKeywordFile::Edited, nChanged = CKeywordFile::Changed;
        QTest::newRow("append after lines added") << QByteArray("a\r\nb\r\nc\r\n") << QByteArray() << -1 << QByteArray()
                                                  << nEdited << QByteArray("a\r\nb\r\nc\r\nn\r\n");
        QTest::newRow("replace at its place")
            << QByteArray("a\nb\n") << QByteArray() << 1 << QByteArray("b") << nEdited << QByteArray("a\r\nn\r\n");
        QTest::newRow("replace after a line added above")
            << QByteArray("x\r\na\r\nb\r\n") << QByteArray() << 1 << QByteArray("b") << nEdited
            << QByteArray("x\r\na\r\nn\r\n");
        // The old text is nowhere, so there is nothing to replace. The edit reports Changed and
        // leaves the file alone instead of overwriting "x", which now has the index.
        QTest::newRow("replaced keyword gone")
            << QByteArray("a\r\nx\r\n") << QByteArray() << 1 << QByteArray("b") << nChanged << QByteArray("a\r\nx\r\n");
        QTest::newRow("replaced keyword moved and twice")
            << QByteArray("b\r\nx\r\nb\r\n") << QByteArray() << 1 << QByteArray("b") << nChanged
            << QByteArray("b\r\nx\r\nb\r\n");
        // The lines of both files are joined in the order of the files, then "n" is appended: a,
        // b, n go into a.kwd, while b.kwd keeps its content.
        QTest::newRow("two files: all into the first") << QByteArray("a\r\n") << QByteArray("b\r\n") << -1
                                                       << QByteArray() << nEdited << QByteArray("a\r\nb\r\nn\r\n");
    }
    void editAppliesToTheLinesOnDisk()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(int, index);
        QFETCH(QByteArray, old);
        QFETCH(int, result);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        Write(dir.filePath(QStringLiteral("a.kwd")), first);
        // Null means no second file, which is different from an empty one.
        if (!second.isNull())
            Write(dir.filePath(QStringLiteral("b.kwd")), second);
        CKeywordEdit edit;
        // Each row types the same new text "n"; a negative index chooses appending.
        edit.m_nKind = index < 0 ? CKeywordEdit::Append : CKeywordEdit::Replace;
        edit.m_nIndex = index;
        edit.m_old = old;
        edit.m_new = "n";
        QString strError;
        QCOMPARE(int(CKeywordFile::ApplyEdit(dir.path(), edit, &strError)), result);
        QCOMPARE(Read(dir.filePath(QStringLiteral("a.kwd"))), after);
        if (!second.isNull())
            QCOMPARE(Read(dir.filePath(QStringLiteral("b.kwd"))), second);
        // The same edit in an empty folder: with no file to apply it to, it has a result of its
        // own.
        QTemporaryDir dirNone;
        QCOMPARE(CKeywordFile::ApplyEdit(dirNone.path(), edit, &strError), CKeywordFile::NoKeywordsFile);
    }

    // Keywords are read in the file's encoding (here as the editors decide it, or a given one) and
    // an edit writes the file back in it: the other lines come back byte for byte.
    void editWritesTheFileInItsEncoding_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("encoding");  // empty: as detected
        // The keyword columns are in UTF-8 whatever the file's encoding, as the tested functions
        // take and give them.
        QTest::addColumn<QByteArray>("second"); // the second keyword as read
        QTest::addColumn<QByteArray>("typed");  // its new text
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("after");
        const int nEdited = CKeywordFile::Edited, nFailed = CKeywordFile::EditFailed;
        // The typed text has 5 bytes in UTF-8 and becomes the 3 bytes E9 74 E9 in the file. The
        // lines around it keep their single bytes E9 and C6.
        QTest::newRow("Latin-1") << QByteArray("caf\xE9\r\nx\r\n\xC6\r\n") << QString() << QByteArray("x")
                                 << QByteArray("\xC3\xA9t\xC3\xA9") << nEdited
                                 << QByteArray("caf\xE9\r\n\xE9t\xE9\r\n\xC6\r\n");
        // The euro sign becomes the one byte 80. Byte 81 has no character in Windows-1252 and must
        // still come back as 81.
        QTest::newRow("Windows-1252 with an undefined byte")
            << QByteArray("\x93q\x94\r\nx\r\n\x81\r\n") << QString() << QByteArray("x") << QByteArray("\xE2\x82\xAC")
            << nEdited << QByteArray("\x93q\x94\r\n\x80\r\n\x81\r\n");
        // Zero bytes make the length necessary: 2 for the byte order mark and 6 for each of the
        // two lines, 14 in all. The literal is split after FE because the "a" that follows would
        // otherwise be read as another hex digit.
        QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE"
                                                 "a\0\r\0\n\0\xE9\0\r\0\n\0",
                                                 14)
                                   << QString() << QByteArray("\xC3\xA9") << QByteArray("\xE2\x82\xAC") << nEdited
                                   << QByteArray("\xFF\xFE"
                                                 "a\0\r\0\n\0\xAC\x20\r\0\n\0",
                                                 14);
        QTest::newRow("UTF-8") << QByteArray("a\r\n\xC3\xA9\r\n") << QString() << QByteArray("\xC3\xA9")
                               << QByteArray("\xC3\xBC") << nEdited << QByteArray("a\r\n\xC3\xBC\r\n");
        // The euro sign has no place in this encoding. The edit fails as a whole, and the file
        // stays as it was instead of getting a substitute character.
        QTest::newRow("a character ISO-8859-1 cannot hold")
            << QByteArray("a\r\nx\r\n") << QStringLiteral("iso-8859-1") << QByteArray("x") << QByteArray("\xE2\x82\xAC")
            << nFailed << QByteArray("a\r\nx\r\n");
    }
    void editWritesTheFileInItsEncoding()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, encoding);
        QFETCH(QByteArray, second);
        QFETCH(QByteArray, typed);
        QFETCH(int, result);
        QFETCH(QByteArray, after);
        // Handed to reading, editing and removing alike, so all three take the same view of the
        // file. A row with a label fixes the encoding; otherwise the content and the kind of path
        // decide.
        const EncodingOfFile fnEncodingOf = [encoding](const QString &strPath, const QByteArray &data) {
            ETextEncoding nEncoding = ETextEncoding::Utf8;
            if (TextEncoding::FromLabel(encoding.toLatin1(), &nEncoding))
                return nEncoding;
            return EncodingDetector::Detect(data, EncodingDetector::KindOfPath(strPath));
        };
        QTemporaryDir dir;
        const QString strFile = dir.filePath(QStringLiteral("k.kwd"));
        Write(strFile, file);
        QList<QByteArray> listKeywords;
        QVERIFY(CKeywordFile::Read(strFile, &listKeywords, nullptr, fnEncodingOf));
        // value() gives an empty array when there are fewer than two lines, so a wrong split fails
        // the comparison instead of stopping the program.
        QCOMPARE(listKeywords.value(1), second);
        CKeywordEdit edit;
        edit.m_nKind = CKeywordEdit::Replace;
        edit.m_nIndex = 1;
        // Index and old text fit the file here, so the rows differ only in how the new text is
        // encoded.
        edit.m_old = second;
        edit.m_new = typed;
        QString strError;
        QCOMPARE(int(CKeywordFile::ApplyEdit(dir.path(), edit, &strError, fnEncodingOf)), result);
        QCOMPARE(Read(strFile), after);
        if (result == CKeywordFile::EditFailed)
            QCOMPARE(strError, QDir::toNativeSeparators(strFile) +
                                   QStringLiteral(": ISO-8859-1 cannot hold \"\u20AC\"; nothing was written"));
        // Removing the edited keyword leaves the other lines as they are.
        if (result == CKeywordFile::Edited) {
            // The keyword is looked for as typed, in UTF-8, so it is found only if the edit stored
            // it in the encoding used for reading.
            QCOMPARE(CKeywordFile::RemoveKeyword(typed, dir.path(), &strError, fnEncodingOf), CKeywordFile::Removed);
            QList<QByteArray> listAfter;
            QVERIFY(CKeywordFile::Read(strFile, &listAfter, nullptr, fnEncodingOf));
            // This list was read before the edit. Without the edited entry it must equal what is
            // left after the removal.
            listKeywords.removeAt(1);
            QCOMPARE(listAfter, listKeywords);
        }
    }

    void failedWriteKeepsTheOldFile()
    {
        QTemporaryDir dir;
        // The folder must be open to others, or the write would fail for want of reaching the file
        // and not for want of the right to change it.
        QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ReadOther | QFile::ExeOther);
        const QString strFile = dir.filePath(QStringLiteral("k.kwd"));
        Write(strFile, "old\r\n");
        // Now without the write right, so that no file can be created or replaced in the folder.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        QString strError;
        // Starts as true, so the test passes only when the write itself reports the failure.
        bool bWritten = true;
        {
            // Root is not held back by the folder's rights, so the write has to run as another
            // user. The inner block keeps that to the write alone; the rights are given back and
            // the results checked after it.
            const CRunAsNobody nobody;
            if (!nobody.Effective())
                QSKIP("cannot drop privileges");
            bWritten = CKeywordFile::Write(strFile, {"new"}, &strError);
        }
        // Write permission comes back before the checks, as a failing check leaves the function
        // and the temporary folder must still be removable.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!bWritten);
        QVERIFY(strError.contains(strFile));
        QCOMPARE(Read(strFile), QByteArray("old\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestKeywordFile)
#include "tst_keywordfile.moc"
