/*
 * Checks the editor's text logic without any window: how an edit request is classified, which
 * ranges are then recoloured, how words are looked up in a list, and how line ends are converted.
 * The first two belong together: the change type worked out from a request selects the recolouring
 * plan, and the saved selection supplies its older range. Each test is a table of rows fed to one
 * short check, except that the word lookup takes its expected results from a second
 * implementation.
 */
#include "editor/core/ChangeTracking.h"
#include "editor/core/ListWordIndex.h"
#include "editor/core/SyntaxDictionary.h"
#include "editor/core/TextLines.h"
#include "editor/core/WordSet.h"

#include <QTest>

// Lets a range, and a list of ranges, be stored in the test table's columns.
Q_DECLARE_METATYPE(CCharRange)

class TestChangeTracking : public QObject
{
    Q_OBJECT

private slots:
    void announcement_data();
    void announcement();
    void recolouring_data();
    void recolouring();
    void listWordIndexAgreesWithListScan_data();
    void listWordIndexAgreesWithListScan();
    void lineEndsOfPastedText_data();
    void lineEndsOfPastedText();
};

void TestChangeTracking::announcement_data()
{
    // The enum values travel as plain int, so they need no metatype of their own; the check casts
    // the request back.
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("storesSelection");
    QTest::newRow("cut") << int(ChangeNone) << int(EditRequestCut) << int(ChangeCut) << true;
    QTest::newRow("replacement by the program")
        << int(ChangeNone) << int(EditRequestReplaceSel) << int(ChangeInsert) << true;
    QTest::newRow("typed character") << int(ChangeOther) << int(EditRequestChar) << int(ChangeInsert) << true;
    QTest::newRow("Backspace") << int(ChangeNone) << int(EditRequestBackspace) << int(ChangeBackspace) << true;
    QTest::newRow("Delete") << int(ChangeNone) << int(EditRequestDelete) << int(ChangeDelete) << true;
    QTest::newRow("other key") << int(ChangeInsert) << int(EditRequestOtherKey) << int(ChangeOther) << true;
    QTest::newRow("paste") << int(ChangeNone) << int(EditRequestPaste) << int(ChangePaste) << true;
    // The selection is not stored here, so the range saved at the cut survives. The recolouring of
    // a move needs it to find where the text came from.
    QTest::newRow("paste after a cut is a move") << int(ChangeCut) << int(EditRequestPaste) << int(ChangeMove) << false;
    // Only the first paste after a cut counts as a move. The next one finds ChangeMove as the
    // current type and stores its selection again.
    QTest::newRow("paste after a move is a paste")
        << int(ChangeMove) << int(EditRequestPaste) << int(ChangePaste) << true;
    // A format change between cut and paste leaves both the type and the saved range alone, so the
    // paste would still be a move.
    QTest::newRow("format change keeps the type")
        << int(ChangeCut) << int(EditRequestCharFormat) << int(ChangeCut) << false;
    QTest::newRow("undo and the like") << int(ChangeCut) << int(EditRequestOther) << int(ChangeOther) << true;
}

void TestChangeTracking::announcement()
{
    QFETCH(int, current);
    QFETCH(int, request);
    QFETCH(int, type);
    QFETCH(bool, storesSelection);
    const int nNew = ChangeTypeAfter(current, EEditRequest(request));
    QCOMPARE(nNew, type);
    // The new type is passed, not the current one: the same paste request gives false when it
    // became a move and true when it stayed a paste.
    QCOMPARE(StoresSelection(EEditRequest(request), nNew), storesSelection);
}

void TestChangeTracking::recolouring_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<CCharRange>("selection");
    QTest::addColumn<CCharRange>("saved");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QList<CCharRange>>("lines");
    // The two ranges do not overlap and share no number, so each expected range shows which end
    // was taken from which.
    const CCharRange sel{20, 25};
    const CCharRange saved{10, 12};
    QTest::newRow("none") << int(ChangeNone) << sel << saved << false << QList<CCharRange>{sel};
    QTest::newRow("Delete") << int(ChangeDelete) << sel << saved << false << QList<CCharRange>{sel};
    QTest::newRow("Backspace") << int(ChangeBackspace) << sel << saved << false << QList<CCharRange>{sel};
    QTest::newRow("cut") << int(ChangeCut) << sel << saved << false << QList<CCharRange>{sel};
    QTest::newRow("insert: saved start to selection end")
        << int(ChangeInsert) << sel << saved << false << QList<CCharRange>{{10, 25}};
    QTest::newRow("paste") << int(ChangePaste) << sel << saved << false << QList<CCharRange>{{10, 25}};
    // The source 10 to 12 lies before the selection, so taking it out leaves an empty range at 10,
    // where the text closed up.
    QTest::newRow("move after the source")
        << int(ChangeMove) << sel << saved << false << QList<CCharRange>{sel, {10, 10}};
    // Two characters inserted at 2 push the source start from 10 to 12, so the line that lost text
    // is now found at 12.
    QTest::newRow("move before the source")
        << int(ChangeMove) << CCharRange{2, 4} << saved << false << QList<CCharRange>{{2, 4}, {12, 12}};
    // An empty selection gives no inserted range, so the plan runs from the saved start 10 to the
    // selection end 30.
    QTest::newRow("move with nothing selected is a paste")
        << int(ChangeMove) << CCharRange{30, 30} << saved << false << QList<CCharRange>{{10, 30}};
    // With the whole text to recolour, the plan lists no ranges and its count is 0.
    QTest::newRow("other: the whole text") << int(ChangeOther) << sel << saved << true << QList<CCharRange>{};
}

void TestChangeTracking::recolouring()
{
    QFETCH(int, type);
    QFETCH(CCharRange, selection);
    QFETCH(CCharRange, saved);
    QFETCH(bool, all);
    QFETCH(QList<CCharRange>, lines);
    const CRecolourPlan plan = PlanRecolouring(type, selection, saved);
    QCOMPARE(plan.m_bAll, all);
    // A wrong count ends the test here, which keeps the index into the expected list within bounds
    // below.
    QCOMPARE(plan.m_nCount, int(lines.size()));
    for (int i = 0; i < plan.m_nCount; ++i)
        QVERIFY(plan.m_aLines[i] == lines[i]);
}

void TestChangeTracking::listWordIndexAgreesWithListScan_data()
{
    QTest::addColumn<QString>("list");
    CSyntaxDictionary dictionary;
    QTest::newRow("HTML tags (EMBED twice, HTTP-EQUIV)") << dictionary.GetHtmlTags();
    QTest::newRow("Java keywords (double blanks)") << dictionary.GetJavaKeywords();
    QTest::newRow("CNC codes (G92.1)") << dictionary.GetCncCodes();
    QTest::newRow("CNC macro words ([$FIXTURE])") << dictionary.GetCncMacroWords();
    QTest::newRow("two lists appended") << dictionary.GetCssProperties() + dictionary.GetHtmlCssWords();
}

// The index has to give the same result as the plain scan of the list for every word, including
// words listed twice, where both must settle on the same entry.
void TestChangeTracking::listWordIndexAgreesWithListScan()
{
    QFETCH(QString, list);
    CListWordIndex index;
    index.SetList(list);
    // Double blanks produce empty words in this split, and these are looked up as well.
    QStringList words = list.split(QLatin1Char(' '));
    // The added words include the empty string and one with a blank inside, which the split can
    // never produce.
    words << QStringLiteral("TABLES") << QStringLiteral("table") << QStringLiteral("Tab") << QString()
          << QStringLiteral("EMBED TEXT");
    for (const QString &strWord : std::as_const(words))
        QCOMPARE(index.Find(strWord), CWordSet::FindListWord(list, strWord));
}

void TestChangeTracking::lineEndsOfPastedText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("eol");
    QTest::addColumn<QByteArray>("expected");
    // All three kinds of line end occur in one text, and the CR LF already there must not be
    // doubled.
    QTest::newRow("mixed into CR LF") << QByteArray("a\nb\r\nc\rd") << QByteArray("\r\n")
                                      << QByteArray("a\r\nb\r\nc\r\nd");
    // Each CR LF pair counts as one line end, so the empty line between a and b is kept and none
    // is added.
    QTest::newRow("CR LF into LF") << QByteArray("a\r\n\r\nb") << QByteArray("\n") << QByteArray("a\n\nb");
    // Only CR followed by LF is a pair; in the opposite order each character is replaced
    // separately, giving two CRs.
    QTest::newRow("LF CR is two line ends") << QByteArray("a\n\rb") << QByteArray("\r") << QByteArray("a\r\rb");
    QTest::newRow("no line end") << QByteArray("abc") << QByteArray("\r\n") << QByteArray("abc");
}

void TestChangeTracking::lineEndsOfPastedText()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, eol);
    QFETCH(QByteArray, expected);
    QCOMPARE(WithLineEnds(text, eol), expected);
}

QTEST_GUILESS_MAIN(TestChangeTracking)
#include "tst_changetracking.moc"
