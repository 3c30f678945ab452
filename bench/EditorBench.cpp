// Speed and memory of the editor and the program on generated HTML pages. Prints one figure per line as
// "name: value unit". Timings are the best (passes) or the median (keystrokes) of several runs.
#include "BenchTools.h"
#include "ConsoleBench.h"
#include "EncodingBench.h"
#include "FindInFilesBench.h"
#include "HtmlSample.h"
#include "ListBench.h"
#include "PageBench.h"
#include "RecoveryBench.h"
#include "StartupBench.h"
#include "TreeBench.h"
#include "base/EditingAids.h"
#include "base/ProfileStore.h"
#include "editor/core/LanguageChoice.h"
#include "editor/core/SyntaxTokenizer.h"
#include "editor/ui/TarnbeckDoc.h"
#include "editor/ui/TarnbeckView.h"

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

using Bench::Median;
using Bench::Ms;
using Bench::Print;
using Bench::ResidentMb;

const CLanguageLists &HtmlLists()
{
    static const CLanguageLists s_lists = ChooseLanguageLists(QStringLiteral("page.html"));
    return s_lists;
}

// QScintilla's own HTML lexer over the whole text, best of three.
double LexerPassMs(const QByteArray &text)
{
    double dLexer = 1e9;
    for (int i = 0; i < 3; ++i) {
        QsciScintilla sci;
        QsciLexerHTML lexer;
        sci.setLexer(&lexer);
        sci.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, (unsigned long)text.size(), text.constData());
        QElapsedTimer timer;
        timer.start();
        sci.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
        dLexer = std::min(dLexer, Ms(timer));
        sci.setLexer(nullptr);
    }
    return dLexer;
}

// The mark-up colouring's full pass over the text in the HTML view, beside the lexer's.
void BenchMarkupPass(const QByteArray &text, const QByteArray &suffix)
{
    double dFull = 1e9;
    for (int i = 0; i < 5; ++i) {
        CTarnbeckView view;
        view.SetBytes(text);
        view.SelectLanguageByFileName(QStringLiteral("page.html"));
        view.m_bColoring = true;
        QElapsedTimer timer;
        timer.start();
        view.ColorizeRange(0, view.SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
        dFull = std::min(dFull, Ms(timer));
    }
    Print("markup_full_pass_ms_" + suffix, dFull, "ms");
    Print("markup_full_pass_speedup_vs_qscilexerhtml_" + suffix, LexerPassMs(text) / dFull, "x");
}

// The whole-text figures for one size of text.
void BenchPasses(const QByteArray &text, const QByteArray &suffix)
{
    const CLanguageLists &lists = HtmlLists();
    const CSyntaxTokenizer tokenizer(lists.m_strKeywords, lists.m_strConstants, lists.m_strStringChars);
    QByteArray styles(text.size(), Qt::Uninitialized);
    double dBest = 1e9;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        tokenizer.StyleRange(text.constData(), text.size(), styles.data());
        dBest = std::min(dBest, Ms(timer));
    }
    Print("tokenize_mbps_" + suffix, (text.size() / 1e6) / (dBest / 1000.0), "MB/s");

    double dFull = 1e9;
    for (int i = 0; i < 5; ++i) {
        CTarnbeckView view;
        view.SetBytes(text);
        Bench::SetHtmlProfile(view);
        QElapsedTimer timer;
        timer.start();
        view.ColorizeRange(0, view.SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
        dFull = std::min(dFull, Ms(timer));
    }
    Print("full_pass_ms_" + suffix, dFull, "ms");

    const double dLexer = LexerPassMs(text);
    Print("qscilexerhtml_full_pass_ms_" + suffix, dLexer, "ms");

    double dFloor = 1e9;
    for (int i = 0; i < 5; ++i) {
        QsciScintilla sci;
        sci.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, (unsigned long)text.size(), text.constData());
        QElapsedTimer timer;
        timer.start();
        sci.SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, 0UL, 0xffL);
        sci.SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, (unsigned long)styles.size(), styles.constData());
        dFloor = std::min(dFloor, Ms(timer));
    }
    Print("floor_full_pass_ms_" + suffix, dFloor, "ms");
    Print("full_pass_speedup_vs_qscilexerhtml_" + suffix, dLexer / dFull, "x");
}

// One key typed, to the end of what it caused (a completion list shown).
double TimedKey(QWidget *pView, Qt::Key nKey)
{
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(pView, nKey, Qt::NoModifier);
    const double dMs = Ms(timer);
    QCoreApplication::processEvents();
    return dMs;
}

// The words of the 10 MB page offered in a view that does not colour it by its mark-up: the third
// letter of a word typed in its middle, to the list shown (median of 11).
void BenchWordList(const QByteArray &text)
{
    CTarnbeckView view;
    view.SetBytes(text);
    view.resize(1000, 700);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        qFatal("the editor window was not shown");
    const long nMiddleLine = view.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT) / 2;
    view.SendScintilla(
        QsciScintillaBase::SCI_GOTOPOS,
        (unsigned long)view.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, (unsigned long)nMiddleLine));
    view.setFocus();
    QList<double> listWords;
    long nWords = 0;
    for (int i = 0; i < 11; ++i) {
        QTest::keyClicks(&view, QStringLiteral(" ta"));
        listWords.append(TimedKey(&view, Qt::Key_B));
        nWords = qMax(nWords, long(view.SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE)));
        QTest::keyClick(&view, Qt::Key_Escape);
    }
    Print("completion_words_10mb", Median(listWords), "ms");
    if (!nWords)
        qFatal("no list of words was shown");
}

// Opening a coloured 10 MB page, then typing in its middle.
void BenchTyping(const QString &strPath, const QByteArray &prefix = QByteArray(), bool bAids = false)
{
    // An editor window is already open (its window, fonts and control cost nothing more per page);
    // the page is then opened as the HTML editor opens a page: read, profile chosen, coloured (the
    // part off the screen from the event loop), shown.
    CTarnbeckView viewOpen;
    viewOpen.resize(1000, 700);
    viewOpen.show();
    if (!QTest::qWaitForWindowExposed(&viewOpen))
        qFatal("the editor window was not shown");
    const double dRssBefore = ResidentMb();
    auto *pView = new CTarnbeckView;
    auto *pDoc = new CTarnbeckDoc;
    pDoc->AddView(pView);
    if (!pDoc->OnOpenDocument(strPath))
        qFatal("%s", qPrintable(pDoc->LastError()));
    while (pView->IsColoringPending())
        QCoreApplication::processEvents();
    pView->resize(1000, 700);
    pView->show();
    if (!QTest::qWaitForWindowExposed(pView))
        qFatal("the editor window was not shown");
    QCoreApplication::processEvents();
    // A screen reader asks for the editor's accessible text; the interface then exists.
    QAccessibleInterface *pAccessible = QAccessible::queryAccessibleInterface(pView);
    if (!pAccessible || !pAccessible->textInterface())
        qFatal("the editor has no accessible text");
    Print(prefix + "rss_open_10mb", ResidentMb() - dRssBefore, "MB");

    const long nMiddleLine = pView->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT) / 2;
    const long nPos = pView->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, (unsigned long)nMiddleLine) + 6;
    pView->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, (unsigned long)nPos);
    pView->setFocus();
    QTest::qWait(50);

    QList<double> listTotal;
    for (int i = 0; i < 21; ++i) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(pView, Qt::Key_X, Qt::NoModifier);
        listTotal.append(Ms(timer));
        QCoreApplication::processEvents();
    }
    Print(prefix + "keystroke_total_10mb", Median(listTotal), "ms");
    if (bAids) {
        // The keys the aids act on: "<" opens the element list, "p" narrows it, Escape closes it, ">"
        // adds the closing tag, Enter keeps the indentation; each to the end of its recolouring.
        QList<double> listAids;
        for (int i = 0; i < 5; ++i) {
            for (const Qt::Key nKey : {Qt::Key_Less, Qt::Key_P, Qt::Key_Escape, Qt::Key_Greater, Qt::Key_Return}) {
                QElapsedTimer timer;
                timer.start();
                QTest::keyClick(pView, nKey, Qt::NoModifier);
                listAids.append(Ms(timer));
                QCoreApplication::processEvents();
            }
        }
        Print("keystroke_aids_10mb", Median(listAids), "ms");
        // The keys that open a completion list, each to the list shown: the element's attributes
        // after a blank in its tag, an attribute's values after its quote.
        QList<double> listAttributes, listValues;
        for (int i = 0; i < 5; ++i) {
            QTest::keyClicks(pView, QStringLiteral("<input"));
            listAttributes.append(TimedKey(pView, Qt::Key_Space));
            QTest::keyClick(pView, Qt::Key_Escape);
            QTest::keyClicks(pView, QStringLiteral("type="));
            listValues.append(TimedKey(pView, Qt::Key_QuoteDbl));
            QTest::keyClick(pView, Qt::Key_Escape);
            QTest::keyClick(pView, Qt::Key_Return);
        }
        Print("completion_attributes_10mb", Median(listAttributes), "ms");
        Print("completion_values_10mb", Median(listValues), "ms");
    }

    auto *pCounter = new CPaintCounter(pView->viewport());
    QList<double> listPaint;
    for (int i = 0; i < 21; ++i) {
        QTest::qWait(20);
        const int nPaints = pCounter->Paints();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(pView, Qt::Key_Y, Qt::NoModifier);
        pCounter->WaitForPaintAfter(nPaints, 2000);
        listPaint.append(Ms(timer));
    }
    Print(prefix + "keystroke_paint_10mb", Median(listPaint), "ms");
    std::fprintf(stderr, "accessibility bridge active: %s\n", QAccessible::isActive() ? "yes" : "no");
    // What one offset lookup of a text event costs here, against counting from the start of the text.
    const long nCaret = pView->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    pView->PositionToOffset(0);
    QElapsedTimer timer;
    timer.start();
    const int nOffset = pView->PositionToOffset(nCaret);
    const double dIndexed = Ms(timer);
    timer.start();
    const long nCounted = pView->SendScintilla(QsciScintillaBase::SCI_COUNTCHARACTERS, 0UL, nCaret);
    std::fprintf(stderr, "offset of the caret: %.3f ms through the line index, %.3f ms counted (%d, %ld)\n", dIndexed,
                 Ms(timer), nOffset, nCounted);
    delete pView;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    CProfileStore::SetFileName(dir.filePath(QStringLiteral("bench.conf")));
    Bench::ColourEveryPage();
    // The groups named on the command line, or all of them.
    const QStringList listGroups = app.arguments().mid(1);
    auto wanted = [&listGroups](const char *pszGroup) {
        return listGroups.isEmpty() || listGroups.contains(QLatin1String(pszGroup));
    };

    // The 10 MB page is written to disk first and opened as a document opens it, before anything
    // else has used memory; the 50 MB page next, with what the first one left given back.
    if (wanted("typing")) {
        const QString strPath = dir.filePath(QStringLiteral("page10.html"));
        Bench::WriteFileOrDie(strPath, MakeHtmlSample(10 * 1000 * 1000));
        BenchTyping(strPath);
    }
    if (wanted("big")) {
        Bench::GiveBackFreeMemory();
        PageBench::BigPage(dir.path());
    }
    if (wanted("oneline")) {
        PageBench::OneLine(dir.path(), 1000 * 1000, "1mb", false);
        PageBench::OneLine(dir.path(), 10 * 1000 * 1000, "10mb", true);
    }
    if (wanted("passes")) {
        BenchPasses(MakeHtmlSample(1000 * 1000), "1mb");
        BenchPasses(MakeHtmlSample(10 * 1000 * 1000), "10mb");
    }
    // The mark-up colouring ("MarkupColoring" = 1): full pass, typing in the 10 MB page (each
    // keystroke to the end of its recolouring), the one-line page.
    if (wanted("markup")) {
        WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("MarkupColoring"), 1);
        BenchMarkupPass(MakeHtmlSample(10 * 1000 * 1000), "10mb");
        const QString strPath = dir.filePath(QStringLiteral("markup10.html"));
        Bench::WriteFileOrDie(strPath, MakeHtmlSample(10 * 1000 * 1000));
        BenchTyping(strPath, "markup_");
        PageBench::OneLine(dir.path(), 10 * 1000 * 1000, "markup_10mb", false);
        WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("MarkupColoring"), 0);
    }
    // Files in their own encoding: the verdict, and a Windows-1252 page against the same in UTF-8.
    if (wanted("encoding"))
        EncodingBench::Run(dir.path());
    // The same typing with every editing aid on, and the keys the aids act on.
    if (wanted("aids")) {
        WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("MarkupColoring"), 1);
        for (int i = 0; i < EditingAids::AidCount; ++i)
            EditingAids::SetOn(EditingAids::EAid(i), true);
        const QString strPath = dir.filePath(QStringLiteral("aids10.html"));
        Bench::WriteFileOrDie(strPath, MakeHtmlSample(10 * 1000 * 1000));
        BenchTyping(strPath, "aids_", true);
        WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("MarkupColoring"), 0);
        BenchWordList(MakeHtmlSample(10 * 1000 * 1000));
        for (int i = 0; i < EditingAids::AidCount; ++i)
            EditingAids::SetOn(EditingAids::EAid(i), false);
        WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("MarkupColoring"), 0);
    }
    // Find in Files on a generated site of 100,000 files beside grep and rg.
    if (wanted("findinfiles"))
        FindInFilesBench::Run(dir.path());
    if (wanted("panes")) {
        BenchTreeExpand(dir.path());
        BenchListFill(dir.path());
    }
    if (wanted("recovery")) {
        Bench::GiveBackFreeMemory();
        RecoveryBench::Run(dir.path());
    }
    if (wanted("console"))
        ConsoleBench::Run(QStringLiteral(TARNBECK_PROGRAM), dir.path());
    if (wanted("startup"))
        StartupBench::Run(QStringLiteral(TARNBECK_PROGRAM), dir.path());
    return 0;
}
