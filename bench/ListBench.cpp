/*
 * Fills a folder with empty files, then shows it five times in one visible list window, timing
 * each run on one clock up to the first and the last painted screen.
 */
#include "bench/ListBench.h"
#include "panes/ui/FileListCtrl.h"
#include "panes/ui/FileListModel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // The list must not be empty; of five values this takes index 2, the third smallest.
    return values[values.size() / 2];
}
} // namespace

void BenchListFill(const QString &strScratchDir)
{
    const QString strFolder = strScratchDir + QStringLiteral("/list50k");
    QDir().mkpath(strFolder);
    const char *const kExtensions[] = {".html", ".gif", ".txt", ".css", ""};
    // Extensions take turns: file0.html, file1.gif, up to file4 with none, 10,000 files of each
    // kind.
    for (int i = 0; i < 50000; ++i) {
        QFile file(strFolder + QStringLiteral("/file%1%2").arg(i).arg(QLatin1String(kExtensions[i % 5])));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(file.fileName()));
    }
    CFileListCtrl list;
    list.resize(500, 700);
    list.show();
    if (!QTest::qWaitForWindowExposed(&list))
        qFatal("the list does not show");
    std::vector<double> first, total;
    for (int nRun = 0; nRun < 5; ++nRun) {
        // Clearing and painting the list before the clock starts keeps the previous run's rows out
        // of the figure.
        list.SetFolder(QString());
        list.viewport()->repaint();
        QElapsedTimer timer;
        timer.start();
        list.SetFolder(strFolder);
        // repaint() paints before it returns, so the painting falls inside the measured time.
        list.viewport()->repaint();
        first.push_back(timer.nsecsElapsed() / 1e6);
        list.scrollToBottom();
        list.viewport()->repaint();
        total.push_back(timer.nsecsElapsed() / 1e6);
        if (list.Model()->rowCount() != 50000)
            qFatal("the list shows %d rows", list.Model()->rowCount());
        list.scrollToTop();
    }
    std::printf("list_fill_50k_ms: %.1f ms\n", Median(first));
    std::printf("list_fill_50k_total_ms: %.1f ms\n", Median(total));
}
