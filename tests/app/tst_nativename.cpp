// File names as bytes and as the program shows them: which names survive the round trip through
// text, how the others are escaped, and which paths are refused or read back to their bytes.
#include "tests/support/RawNames.h"
#include "base/NativeFolder.h"
#include "base/NativeName.h"

#include <QTemporaryDir>
#include <QStandardPaths>
#include <QTest>

#include <sys/stat.h>

// Checks how file names, which are plain bytes on disk, turn into text and back. Shown and
// Unescaped are tested as pure conversions first; then Refusal, ListingPath and NativeFolder::Read
// are run against folders holding names that are not valid UTF-8. Such entries are created through
// byte paths, since a QString cannot carry their bytes unescaped.
class TestNativeName : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Test mode moves the standard per-user locations aside, so the user's own settings and data
    // stay out of it.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void shown_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("faithful");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ascii") << QByteArray("a b.txt") << true << QStringLiteral("a b.txt");
        QTest::newRow("utf-8") << QByteArray("caf\xC3\xA9") << true << QStringLiteral("caf\u00E9");
        QTest::newRow("replacement character") << QByteArray("caf\xEF\xBF\xBD") << true << QStringLiteral("caf\uFFFD");
        QTest::newRow("backslash of a valid name") << QByteArray("a\\xE9") << true << QStringLiteral("a\\xE9");
        QTest::newRow("latin-1 byte") << QByteArray("caf\xE9.txt") << false << QStringLiteral("caf\\xE9.txt");
        QTest::newRow("lone 80 and FF") << QByteArray("\x80x\xFF") << false << QStringLiteral("\\x80x\\xFF");
        QTest::newRow("overlong C0 80") << QByteArray("a\xC0\x80") << false << QStringLiteral("a\\xC0\\x80");
        QTest::newRow("surrogate ED A0 80") << QByteArray("\xED\xA0\x80") << false << QStringLiteral("\\xED\\xA0\\x80");
        QTest::newRow("cut sequence") << QByteArray("\xE2\x82") << false << QStringLiteral("\\xE2\\x82");
        QTest::newRow("valid text kept beside a bad byte")
            << QByteArray("\xC3\xA9\xE9") << false << QStringLiteral("\u00E9\\xE9");
        // In a name that needs escapes a real backslash is written as \x5C, so that it cannot be
        // mistaken for the start of an escape. In the valid name "a\xE9" further up it stays as it
        // is.
        QTest::newRow("backslash beside a bad byte") << QByteArray("a\\\xE9") << false << QStringLiteral("a\\x5C\\xE9");
        // These bytes are valid UTF-8, but decoding drops a leading byte order mark, so the name
        // would not survive the round trip. The literal is split because the letter a is a hex
        // digit.
        QTest::newRow("leading byte order mark") << QByteArray("\xEF\xBB\xBF"
                                                               "a")
                                                 << false << QStringLiteral("\\xEF\\xBB\\xBFa");
    }
    void shown()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, faithful);
        QFETCH(QString, shown);
        QCOMPARE(NativeName::IsFaithful(name), faithful);
        QCOMPARE(NativeName::Shown(name), shown);
        // A name that is not faithful reads back from its shown text to exactly its bytes.
        if (!faithful)
            QCOMPARE(NativeName::Unescaped(shown), name);
    }

    // An escape counts only in the form Shown produces: two upper-case hex digits for a high byte,
    // or 5C for the backslash. Lower-case digits, low values such as 41 and an escape cut short
    // stay as the characters they are.
    void unescapedReadsOnlyWhatShownWrites_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("plain") << QStringLiteral("a\u00E9") << QByteArray("a\xC3\xA9");
        QTest::newRow("high byte") << QStringLiteral("\\xE9") << QByteArray("\xE9");
        QTest::newRow("lower-case hex is text") << QStringLiteral("\\xe9") << QByteArray("\\xe9");
        QTest::newRow("low byte is text") << QStringLiteral("\\x41") << QByteArray("\\x41");
        QTest::newRow("backslash") << QStringLiteral("\\x5C") << QByteArray("\\");
        QTest::newRow("cut at the end") << QStringLiteral("a\\xE") << QByteArray("a\\xE");
    }
    void unescapedReadsOnlyWhatShownWrites()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(NativeName::Unescaped(text), bytes);
    }

    void refusal_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("refused");
        QTest::newRow("the shown name of the latin-1 file") << RawNames::Latin1Shown() << true;
        // The last part of this path is a plain name; the folder above it is what causes the
        // refusal.
        QTest::newRow("a path inside a folder of such a name") << QStringLiteral("d\\xE9/inner.txt") << true;
        QTest::newRow("the replacement-character file") << RawNames::ReplacementShown() << false;
        // The text looks like an escape, but no entry with the byte E8 is on disk, so it passes as
        // an ordinary name.
        QTest::newRow("an escaped name with no such entry") << QStringLiteral("caf\\xE8.txt") << false;
        QTest::newRow("a plain file") << QStringLiteral("plain.txt") << false;
    }
    void refusal()
    {
        QFETCH(QString, path);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        // Locals are destroyed in reverse order, so the guard empties the folder before
        // QTemporaryDir removes it, also when a check returns early. The guard works with byte
        // paths, which the badly encoded names need.
        const auto empty = qScopeGuard([&dir] { RawNames::EmptyFolder(dir.path()); });
        QVERIFY(RawNames::WriteBoth(dir.path()));
        QCOMPARE(::mkdir(RawNames::Join(dir.path(), "d\xE9").constData(), 0755), 0);
        QVERIFY(RawNames::Write(RawNames::Join(dir.path(), "d\xE9/inner.txt"), "inner"));
        const QString strPath = dir.path() + QLatin1Char('/') + path;
        const QString strWhy = NativeName::Refusal(QStringLiteral("delete"), strPath);
        QCOMPARE(!strWhy.isEmpty(), refused);
        if (refused) {
            QVERIFY2(strWhy.startsWith(QStringLiteral("Cannot delete %1: ").arg(strPath)), qPrintable(strWhy));
            QVERIFY2(strWhy.contains(QLatin1String("not valid UTF-8")), qPrintable(strWhy));
            // The plain path comes first and is not refused, so the list's answer must be the one
            // for the second path.
            QCOMPARE(NativeName::RefusalOfAny(QStringLiteral("delete"), {dir.path() + "/plain.txt", strPath}), strWhy);
        }
    }

    void literalBackslashNameBesideTheBadOne()
    {
        // A valid name that reads as the escaped form of another entry is ambiguous and refused; alone
        // it is an ordinary name.
        QTemporaryDir dir;
        const auto empty = qScopeGuard([&dir] { RawNames::EmptyFolder(dir.path()); });
        const QString strLiteral = dir.path() + QLatin1Char('/') + RawNames::Latin1Shown();
        QVERIFY(RawNames::Write(strLiteral.toUtf8(), "literal"));
        QVERIFY(NativeName::Refusal(QStringLiteral("open"), strLiteral).isEmpty());
        // ListingPath takes the text literally when an entry of exactly that name exists, and goes
        // on doing so below, where the second entry makes Refusal object.
        QCOMPARE(NativeName::ListingPath(strLiteral), strLiteral.toUtf8());
        QVERIFY(RawNames::Write(RawNames::Join(dir.path(), RawNames::Latin1Name()), "latin-1"));
        QVERIFY(!NativeName::Refusal(QStringLiteral("open"), strLiteral).isEmpty());
        QCOMPARE(NativeName::ListingPath(strLiteral), strLiteral.toUtf8());
    }

    void listingReadsTheBytesBack()
    {
        QTemporaryDir dir;
        const auto empty = qScopeGuard([&dir] { RawNames::EmptyFolder(dir.path()); });
        QCOMPARE(::mkdir(RawNames::Join(dir.path(), "d\xE9").constData(), 0755), 0);
        QVERIFY(RawNames::WriteBoth(RawNames::Join(dir.path(), "d\xE9")));
        const QString strFolder = dir.path() + QStringLiteral("/d\\xE9");
        // Here only the entry with the raw byte exists, so the escaped text leads back to it.
        QCOMPARE(NativeName::ListingPath(strFolder), RawNames::Join(dir.path(), "d\xE9"));
        // Both files are read, each under its own name.
        QList<CNativeEntry> entries;
        QVERIFY(NativeFolder::Read(strFolder, &entries));
        QStringList listShown;
        for (const CNativeEntry &entry : entries)
            listShown << entry.Shown();
        // Sorting makes the comparison independent of the order in which the folder delivers its
        // entries.
        listShown.sort();
        QCOMPARE(listShown, QStringList({RawNames::Latin1Shown(), RawNames::ReplacementShown()}));
        QVERIFY(NativeFolder::HasEntries(strFolder));
        QVERIFY(!NativeFolder::Read(dir.path() + QStringLiteral("/missing"), &entries));
    }

    void arguments()
    {
        // The byte arrays give writable storage, because argv holds pointers to non-const
        // characters. The count 3 leaves out the closing null, and the result leaves out the
        // program name, so two paths remain.
        QByteArray program("tarnbeck"), bad("/w/caf\xE9.txt"), good("/w/caf\xC3\xA9.txt");
        char *argv[] = {program.data(), bad.data(), good.data(), nullptr};
        QCOMPARE(NativeName::Arguments(3, argv),
                 QStringList({QStringLiteral("/w/caf\\xE9.txt"), QStringLiteral("/w/caf\u00E9.txt")}));
    }
};

QTEST_GUILESS_MAIN(TestNativeName)
#include "tst_nativename.moc"
