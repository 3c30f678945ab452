#include "PageBench.h"
#include "BenchTools.h"
#include "HtmlSample.h"
#include "editor/ui/TarnbeckView.h"

#include <QElapsedTimer>
#include <QList>

namespace {

// Keystrokes typed at the caret, each up to the repainted screen: the median of up to nRuns, fewer
// when each takes seconds.
double MedianKeystroke(CBenchPage &page, int nKey, int nRuns)
{
    QList<double> list;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < nRuns && (i < 3 || timer.elapsed() < 10000); ++i) {
        page.WaitForColouring();
        list.append(page.KeyToPaintMs(nKey));
    }
    return Bench::Median(list);
}

void PlaceCaret(CBenchPage &page, long nPos)
{
    CTarnbeckView *pView = page.View();
    pView->setFocus();
    pView->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, (unsigned long)nPos);
    page.WaitForColouring();
}

} // namespace

namespace PageBench {

void OneLine(const QString &strDir, qsizetype nBytes, const QByteArray &suffix, bool bCaretEnd)
{
    const QString strPath = strDir + QStringLiteral("/oneline_%1.html").arg(QString::fromLatin1(suffix));
    Bench::WriteFileOrDie(strPath, MakeOneLineHtmlSample(nBytes));
    CBenchPage page(strPath);
    Bench::Print("open_oneline_" + suffix + "_ms", page.OpenMs(), "ms");

    // Typing in the middle of the line.
    PlaceCaret(page, page.View()->SendScintilla(QsciScintillaBase::SCI_GETLENGTH) / 2);
    Bench::Print("keystroke_oneline_" + suffix + "_ms", MedianKeystroke(page, Qt::Key_X, 11), "ms");
    // And at its start, where the whole line after the caret moves.
    PlaceCaret(page, 0);
    Bench::Print("keystroke_start_oneline_" + suffix + "_ms", MedianKeystroke(page, Qt::Key_X, 11), "ms");
    if (!bCaretEnd)
        return;
    // Ctrl+End from the start of the line.
    QList<double> list;
    for (int i = 0; i < 5; ++i) {
        page.KeyToPaintMs(Qt::Key_Home, Qt::ControlModifier);
        page.WaitForColouring();
        list.append(page.KeyToPaintMs(Qt::Key_End, Qt::ControlModifier));
    }
    Bench::Print("caret_end_oneline_" + suffix + "_ms", Bench::Median(list), "ms");
}

void BigPage(const QString &strDir)
{
    const QString strPath = strDir + QStringLiteral("/page50.html");
    Bench::WriteFileOrDie(strPath, MakeHtmlSample(50 * 1000 * 1000));
    const double dRssBefore = Bench::ResidentMb();
    CBenchPage page(strPath);
    Bench::Print("open_50mb_ms", page.OpenMs(), "ms");
    page.WaitForColouring();
    Bench::Print("rss_open_50mb", Bench::ResidentMb() - dRssBefore, "MB");
    CTarnbeckView *pView = page.View();
    const long nMiddleLine = pView->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT) / 2;
    PlaceCaret(page, pView->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, (unsigned long)nMiddleLine) + 6);
    Bench::Print("keystroke_50mb_ms", MedianKeystroke(page, Qt::Key_X, 21), "ms");
}

} // namespace PageBench
