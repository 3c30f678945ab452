/*
 * Shared tools for the benchmarks: figures printed, time and memory measured, settings prepared,
 * and an editor page opened and timed. CBenchPage puts a CPaintCounter on its view's viewport, and
 * both its opening time and its key times end when that counter has seen a new paint. The waits
 * run the event loop themselves, so painting and colouring go on meanwhile.
 */
#include "BenchTools.h"
#include "base/FileBytes.h"
#include "base/ProfileStore.h"
#include "editor/core/LanguageChoice.h"
#include "editor/ui/TarnbeckDoc.h"
#include "editor/ui/TarnbeckView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Bench {

void Print(const QByteArray &name, double dValue, const char *pszUnit)
{
    std::printf("%s: %.*f %s\n", name.constData(), dValue < 10 ? 2 : 1, dValue, pszUnit);
    std::fflush(stdout);
}

double Ms(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

double Median(QList<double> list)
{
    // Sorts its own copy, so the caller's list keeps its order. With an even count the upper
    // middle value is taken: of 1, 2, 3, 4 it is 3.
    std::sort(list.begin(), list.end());
    return list.isEmpty() ? 0 : list[list.size() / 2];
}

double ResidentMb(qint64 nPid)
{
    QFile file(nPid ? QStringLiteral("/proc/%1/statm").arg(nPid) : QStringLiteral("/proc/self/statm"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = file.readAll().split(' ');
    // The second field of statm counts resident pages: 2560 pages of 4096 bytes give 10 MiB. A
    // missing field gives 0.
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void GiveBackFreeMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void WriteFileOrDie(const QString &strPath, const QByteArray &data)
{
    QString strError;
    if (!FileBytes::ReplaceFile(strPath, data, &strError))
        qFatal("%s", qPrintable(strError));
}

void ColourEveryPage()
{
    WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("SyntaxColoringOn"), 1);
    WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("SyntaxFileSize"), INT_MAX);
}

void SetHtmlProfile(CTarnbeckView &view)
{
    static const CLanguageLists s_lists = ChooseLanguageLists(QStringLiteral("page.html"));
    view.m_bColoring = true;
    view.AddKeywords(s_lists.m_strKeywords);
    view.AddConstants(s_lists.m_strConstants);
    view.SetStringChars(s_lists.m_strStringChars);
}

} // namespace Bench

CPaintCounter::CPaintCounter(QWidget *pWidget) : QObject(pWidget)
{
    pWidget->installEventFilter(this);
}

bool CPaintCounter::eventFilter(QObject *, QEvent *pEvent)
{
    if (pEvent->type() == QEvent::Paint)
        ++m_nPaints;
    // The event goes on to the widget, which still has to paint.
    return false;
}

bool CPaintCounter::WaitForPaintAfter(int nPaints, int nTimeoutMs)
{
    // A paint event counted here is handled before processEvents returns.
    QElapsedTimer timer;
    timer.start();
    // The caller reads nPaints before causing the paint; if the count has already moved on, the
    // loop does not run at all.
    while (m_nPaints == nPaints && timer.elapsed() < nTimeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return m_nPaints != nPaints;
}

CBenchPage::CBenchPage(const QString &strPath)
{
    QElapsedTimer timer;
    timer.start();
    m_pView = new CTarnbeckView;
    auto *pDoc = new CTarnbeckDoc;
    pDoc->AddView(m_pView);
    if (!pDoc->OnOpenDocument(strPath))
        qFatal("%s", qPrintable(pDoc->LastError()));
    m_pView->OnInitialUpdate();
    // The counter must be in place before show(), or the first paint could be missed and the wait
    // for a count above 0 would go on.
    m_pCounter = new CPaintCounter(m_pView->viewport());
    m_pView->resize(1000, 700);
    m_pView->show();
    if (!m_pCounter->WaitForPaintAfter(0))
        qFatal("the editor window was not painted");
    m_dOpenMs = Bench::Ms(timer);
}

CBenchPage::~CBenchPage()
{
    delete m_pView;
    // The document goes with its last view, from the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CBenchPage::WaitForColouring()
{
    // Sleeps until an event arrives instead of spinning; the call after the loop handles events
    // still waiting, without blocking.
    while (m_pView->IsColoringPending() || m_pView->IsRestylePending())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

double CBenchPage::KeyToPaintMs(int nKey, Qt::KeyboardModifiers modifiers)
{
    // Lets paints left from earlier work finish first, so that they are not taken for the paint
    // this key causes.
    QTest::qWait(20);
    const int nPaints = m_pCounter->Paints();
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(m_pView, Qt::Key(nKey), modifiers);
    m_pCounter->WaitForPaintAfter(nPaints);
    return Bench::Ms(timer);
}
