/*
 * Measures how long the project tree takes to expand one very large folder. The folder is written
 * to disk first, then a shown tree is pointed at the project file inside it, and the rebuild and
 * expansion are repeated five times.
 */
#include "bench/TreeBench.h"
#include "projects/ui/ProjectTreeCtrl.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <vector>

void BenchTreeExpand(const QString &strScratchDir)
{
    const QString strProject = strScratchDir + QStringLiteral("/big");
    QDir().mkpath(strProject);
    for (int i = 0; i < 10000; ++i) {
        QFile file(strProject + QStringLiteral("/page%1.html").arg(i));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(file.fileName()));
    }
    for (int i = 0; i < 100; ++i)
        QDir().mkpath(strProject + QStringLiteral("/folder%1/sub").arg(i));
    QFile::copy(QStringLiteral("/dev/null"), strProject + QStringLiteral("/big.qvp"));

    CProjectTreeCtrl tree;
    tree.resize(300, 600);
    tree.show();
    tree.SetProjectFile(strProject + QStringLiteral("/big.qvp"));
    std::vector<double> times;
    for (int nRun = 0; nRun < 5; ++nRun) {
        // Rebuilt before the clock starts, so the figure covers the expansion alone.
        tree.RebuildTree();
        QElapsedTimer timer;
        timer.start();
        tree.RootItem()->setExpanded(true);
        times.push_back(timer.nsecsElapsed() / 1e6);
        // 10,000 pages plus 100 folders; neither big.qvp nor the nested sub folders are in this
        // count.
        if (tree.RootItem()->childCount() != 10100)
            qFatal("the tree shows %d items", tree.RootItem()->childCount());
    }
    std::sort(times.begin(), times.end());
    // Of five sorted times, index 5 / 2 = 2 is the middle one.
    std::printf("tree_expand_10k_ms: %.1f ms\n", times[times.size() / 2]);
}
