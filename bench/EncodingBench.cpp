/*
 * Measures what working out a file's encoding costs, first for the detector alone on 50 MB held in
 * memory, then for whole pages in the editor. The same accented 10 MB page is written to disk in
 * UTF-8 and in Windows-1252, each is opened three times, and keys are then typed into the
 * Windows-1252 one. Run turns FileEncoding on before the first figure and off after the last, so
 * every page here is opened with it on.
 */
#include "EncodingBench.h"
#include "BenchTools.h"
#include "HtmlSample.h"
#include "editor/core/EncodingDetector.h"
#include "editor/ui/FileEncoding.h"
#include "editor/ui/TarnbeckView.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include <algorithm>

namespace {
using Bench::Median;
using Bench::Ms;
using Bench::Print;

// The sample page with an accented word in every cell, written in UTF-8 or in Windows-1252: the
// same text in the editor.
QByteArray AccentedSample(qsizetype nBytes, bool bUtf8)
{
    QByteArray text = MakeHtmlSample(nBytes);
    // A cell grows by 6 bytes in UTF-8 and by 5 in Windows-1252, so the two files differ slightly
    // in size though their text is the same.
    text.replace("<TD>", bUtf8 ? QByteArray("<TD>caf\xC3\xA9 ") : QByteArray("<TD>caf\xE9 "));
    return text;
}

double VerdictMs(const QByteArray &data)
{
    // The fastest of the five runs counts, since other work on the machine can only add time.
    double dBest = 1e9;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        const ETextEncoding nEncoding = EncodingDetector::Detect(data, EDeclarationKind::Markup);
        dBest = std::min(dBest, Ms(timer));
        if (nEncoding == ETextEncoding::Utf16LE)
            qFatal("unexpected verdict");
    }
    return dBest;
}

double OpenMs(const QString &strPath)
{
    QList<double> list;
    for (int i = 0; i < 3; ++i) {
        // The page of the round before is already destroyed here, so its freed memory can be given
        // back before the next open.
        Bench::GiveBackFreeMemory();
        const CBenchPage page(strPath);
        list.append(page.OpenMs());
    }
    return Median(list);
}
} // namespace

namespace EncodingBench {

void Run(const QString &strDir)
{
    FileEncoding::SetOn(true);
    {
        // UTF-8 is read to its end; Windows-1252 ends the look at its first accented letter, so
        // the first is the dearer case: the letter at the very end.
        QByteArray utf8 = MakeHtmlSample(50 * 1000 * 1000);
        utf8 += "caf\xC3\xA9";
        Print("encoding_verdict_50mb_utf8_ms", VerdictMs(utf8), "ms");
        // Cuts the two bytes of the UTF-8 letter, leaving "caf", and adds the single Windows-1252
        // byte in their place.
        utf8.chop(2);
        utf8 += '\xE9';
        Print("encoding_verdict_50mb_1252_ms", VerdictMs(utf8), "ms");
    }
    const QString strUtf8 = QDir(strDir).filePath(QStringLiteral("utf8-10.html"));
    const QString str1252 = QDir(strDir).filePath(QStringLiteral("w1252-10.html"));
    Bench::WriteFileOrDie(strUtf8, AccentedSample(10 * 1000 * 1000, true));
    Bench::WriteFileOrDie(str1252, AccentedSample(10 * 1000 * 1000, false));
    const double dUtf8 = OpenMs(strUtf8);
    const double d1252 = OpenMs(str1252);
    Print("open_10mb_utf8_ms", dUtf8, "ms");
    Print("open_10mb_1252_ms", d1252, "ms");
    Print("open_10mb_1252_vs_utf8", d1252 / dUtf8, "x");

    CBenchPage page(str1252);
    page.WaitForColouring();
    CTarnbeckView *pView = page.View();
    const long nMiddleLine = pView->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT) / 2;
    pView->SendScintilla(
        QsciScintillaBase::SCI_GOTOPOS,
        (unsigned long)pView->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, (unsigned long)nMiddleLine) + 6);
    pView->setFocus();
    QTest::qWait(50);
    QList<double> listKey;
    for (int i = 0; i < 21; ++i) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(pView, Qt::Key_X, Qt::NoModifier);
        // The sample ends before processEvents, so work the key merely queued, such as a posted
        // repaint, is left out and done before the next key.
        listKey.append(Ms(timer));
        QCoreApplication::processEvents();
    }
    Print("keystroke_total_10mb_1252", Median(listKey), "ms");
    FileEncoding::SetOn(false);
}

} // namespace EncodingBench
