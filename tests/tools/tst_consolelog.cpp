// The kept output of a tool run: lines found in memory and, past the bound, in the file the bytes
// moved to; a line cut for display keeps its whole length.
#include "tools/core/ConsoleLog.h"
#include "tools/core/ConsoleOutput.h"

#include <QTest>

// Checks that a tool run's output is kept byte for byte while its lines are cut and decoded only
// for display. The first test feeds CConsoleLog raw bytes and asks for lines by index; the others
// go through CConsoleOutput, which decodes each line, leaves out a closing carriage return and
// adds the cut note. Those end by comparing its log with the input.
class CConsoleLogTest : public QObject
{
    Q_OBJECT
private slots:
    void linesAcrossChunksAndBlocks_data();
    void linesAcrossChunksAndBlocks();
    void longLineShownCut();
    void linesReadAsUtf8ElseWindows1252_data();
    void linesReadAsUtf8ElseWindows1252();
};

void CConsoleLogTest::linesAcrossChunksAndBlocks_data()
{
    QTest::addColumn<qint64>("bound");
    QTest::addColumn<bool>("spilled");
    QTest::newRow("in memory") << CConsoleLog::kDefaultMemoryBound << false;
    // The test writes 45149 bytes, so a bound of 100 is passed within the first few chunks.
    QTest::newRow("in the file") << qint64(100) << true;
}

// 300 lines of growing length written in uneven chunks, the last one unfinished.
void CConsoleLogTest::linesAcrossChunksAndBlocks()
{
    QFETCH(qint64, bound);
    QFETCH(bool, spilled);
    QByteArray all;
    for (int i = 0; i < 300; ++i)
        all += QByteArray(i, 'a' + char(i % 26)) + (i < 299 ? "\n" : "");
    CConsoleLog log(bound);
    // The steps run 1, 4, 13, 40, 24, 73 and so on. Adding one to the remainder keeps them from 1
    // to 97, so the loop cannot stall.
    for (qsizetype nAt = 0, nStep = 1; nAt < all.size(); nAt += nStep, nStep = nStep * 3 % 97 + 1)
        log.Append(all.mid(nAt, nStep));
    QCOMPARE(log.IsSpilled(), spilled);
    QCOMPARE(log.Size(), all.size());
    QCOMPARE(log.All(), all);
    QCOMPARE(log.CompleteLines(), 299);
    QCOMPARE(log.LineCount(), 300);
    const QList<QByteArray> lines = all.split('\n');
    for (int i : {0, 1, 63, 64, 65, 127, 128, 200, 298, 299, 255, 3}) {
        qint64 nLength = -1;
        QCOMPARE(log.Line(i, 1000, &nLength), lines.at(i));
        QCOMPARE(nLength, lines.at(i).size());
        QCOMPARE(log.Line(i, 5), lines.at(i).left(5));
    }
    QCOMPARE(log.Line(300, 10), QByteArray());
    log.Append("\n");
    QCOMPARE(log.LineCount(), 300);
    log.Append("x");
    QCOMPARE(log.LineCount(), 301);
    QCOMPARE(log.Line(301 - 1, 10), "x");
}

void CConsoleLogTest::longLineShownCut()
{
    CConsoleOutput output(QDir::tempPath(), 1000);
    const QByteArray line = QByteArray(CConsoleOutput::kShownBytes - 1, 'x') + "\xc3\xa9" + QByteArray(5000, 'y');
    output.Append(line + "\r\nshort\r\n");
    QCOMPARE(output.LineCount(), 2);
    QCOMPARE(output.ShownLine(1), "short");
    const QString strShown = output.ShownLine(0);
    QCOMPARE(strShown, QString(CConsoleOutput::kShownBytes - 1, 'x') + " \u2026 [9002 bytes in all, cut for display]");
    QCOMPARE(output.FullLine(0),
             QString(CConsoleOutput::kShownBytes - 1, QLatin1Char('x')) + "\u00e9" + QString(5000, QLatin1Char('y')));
    QCOMPARE(output.Log().All(), line + "\r\nshort\r\n");
}

void CConsoleLogTest::linesReadAsUtf8ElseWindows1252_data()
{
    QTest::addColumn<bool>("windows1252");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("shown");
    QTest::newRow("UTF-8") << true << QByteArray("\xC3\xA9t\xC3\xA9\r") << QStringLiteral("\u00e9t\u00e9");
    QTest::newRow("Latin-1") << true << QByteArray("caf\xE9") << QStringLiteral("caf\u00e9");
    QTest::newRow("Windows-1252 quotes") << true << QByteArray("\x93q\x94 \x80")
                                         << QStringLiteral("\u201cq\u201d \u20ac");
    QTest::newRow("undefined byte") << true << QByteArray("a\x81") << QStringLiteral("a\ufffd");
    // The line has 3998 + 3 = 4001 bytes, one too many. It is not UTF-8, so the two \xE9 that fit
    // are whole letters and neither is dropped as a half character.
    QTest::newRow("cut inside the line") << true << QByteArray(CConsoleOutput::kShownBytes - 2, 'x') + "\xE9\xE9\xE9"
                                         << QString(CConsoleOutput::kShownBytes - 2, QLatin1Char('x')) +
                                                QStringLiteral(
                                                    "\u00e9\u00e9 \u2026 [4001 bytes in all, cut for display]");
    QTest::newRow("off: the system's text") << false << QByteArray("caf\xE9") << QStringLiteral("caf\ufffd");
}

// Each line on its own: valid UTF-8 is UTF-8, anything else Windows-1252 (Latin-1's letters).
void CConsoleLogTest::linesReadAsUtf8ElseWindows1252()
{
    QFETCH(bool, windows1252);
    QFETCH(QByteArray, line);
    QFETCH(QString, shown);
    CConsoleOutput output(QDir::tempPath(), CConsoleLog::kDefaultMemoryBound, windows1252);
    output.Append("\xC3\xBC\n" + line + "\nend");
    QCOMPARE(output.ShownLine(0), QStringLiteral("\u00fc"));
    QCOMPARE(output.ShownLine(1), shown);
    // The row of 4001 bytes is left out, as its expected text carries the cut note. Text() keeps
    // the carriage return that the shown line drops.
    if (line.size() < CConsoleOutput::kShownBytes) {
        QCOMPARE(output.FullLine(1), shown);
        QCOMPARE(output.Text(), QStringLiteral("\u00fc\n") + shown + (line.endsWith('\r') ? "\r" : "") + "\nend");
    }
    QCOMPARE(output.Log().All(), "\xC3\xBC\n" + line + "\nend");
}

QTEST_GUILESS_MAIN(CConsoleLogTest)
#include "tst_consolelog.moc"
