/*
 * Times the Search Results pane against grep and rg on one generated tree of 100,000 files. The
 * tree is made first, unless a kept one carries its marker file; then a literal word and a regular
 * expression are each searched for three times with every tool. Page, StyleSheet and Image derive
 * their bytes from the file number alone, so each run searches the same content. The pane works
 * through the event loop, which RunPane has to keep turning until the search ends.
 */
#include "FindInFilesBench.h"
#include "BenchTools.h"
#include "search/ui/SearchResultsPane.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>

namespace {
// The product, 100,000, is also written into the figure names as "100k", so the names must follow
// a change here.
constexpr int kFolders = 100;
constexpr int kFilesPerFolder = 1000;

// A page of about 11 KB; one in a hundred holds the word and the code looked for.
QByteArray Page(int nFile)
{
    QByteArray page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head><meta charset=\"utf-8\"><title>Page " +
                      QByteArray::number(nFile) +
                      "</title>\n<link rel=\"stylesheet\" href=\"site.css\"></head>\n<body>\n";
    int nRow = 0;
    while (page.size() < 11000) {
        page += "  <div class=\"item item-" + QByteArray::number(nRow) + "\" id=\"row" + QByteArray::number(nFile) +
                "-" + QByteArray::number(nRow) + "\"><a href=\"page" + QByteArray::number((nFile + nRow) % 997) +
                ".html\">Lorem ipsum dolor sit amet</a>, consectetur adipiscing elit.</div>\n";
        // Row 40 comes at about 5.5 KB, well before the page is full, so the line is sure to be
        // written. File 103 gets the code Q1103X; the number stays between 1000 and 9999. With ten
        // such pages in each folder, the tree holds 1000 of them.
        if (nFile % 100 == 3 && nRow == 40)
            page += "  <p data-code=\"Q" + QByteArray::number(1000 + nFile % 9000) + "X\">The zephyrine footer</p>\n";
        ++nRow;
    }
    return page + "</body>\n</html>\n";
}

QByteArray StyleSheet(int nFile)
{
    QByteArray css;
    // The colour stays below 0x200000 for every file number used, so it always has six hex digits:
    // file 7, rule 0 gives 0x100000 + 49 = 100031.
    for (int nRule = 0; css.size() < 6000; ++nRule)
        css += ".item-" + QByteArray::number(nRule) + " { color: #" +
               QByteArray::number(0x100000 + nFile * 7 + nRule, 16) + "; margin: " + QByteArray::number(nRule % 12) +
               "px auto; }\n";
    return css;
}

QByteArray Image(int nFile)
{
    // The length is given because the header holds zero bytes; without it the array would end at
    // the first of them.
    QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    png.reserve(16000);
    quint32 n = quint32(nFile) * 2654435761u;
    while (png.size() < 16000) {
        n = n * 1103515245u + 12345u;
        // Takes the top byte, as the low bits of such a generator repeat after a few steps. The
        // unsigned arithmetic wraps around by definition.
        png += char(n >> 24);
    }
    return png;
}

qint64 MakeSite(const QString &strRoot)
{
    qint64 nBytes = 0;
    for (int nFolder = 0; nFolder < kFolders; ++nFolder) {
        const QString strFolder = QStringLiteral("%1/section%2").arg(strRoot).arg(nFolder);
        QDir().mkpath(strFolder);
        for (int i = 0; i < kFilesPerFolder; ++i) {
            // Numbers run on across the folders: folder 2, i 17 is file 2017, and 17 % 10 = 7
            // makes it style2017.css.
            const int nFile = nFolder * kFilesPerFolder + i;
            const int nKind = i % 10; // 7 pages, 2 style sheets, 1 image in ten
            const QByteArray data = nKind < 7 ? Page(nFile) : nKind < 9 ? StyleSheet(nFile) : Image(nFile);
            const QString strName = nKind < 7   ? QStringLiteral("page%1.html")
                                    : nKind < 9 ? QStringLiteral("style%1.css")
                                                : QStringLiteral("image%1.png");
            Bench::WriteFileOrDie(strFolder + QLatin1Char('/') + strName.arg(nFile), data);
            nBytes += data.size();
        }
    }
    return nBytes;
}

double RunTool(const QString &strProgram, const QStringList &listArgs)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(strProgram, listArgs);
    // False also when the program could not be started, so a tool that is not installed gives -1,
    // as does one still running after ten minutes.
    if (!process.waitForFinished(600000))
        return -1;
    return Bench::Ms(timer);
}

// The search in a shown Search Results pane, to the last result taken in; *pdFirst: to the first
// result row in the tree.
double RunPane(CSearchResultsPane &pane, const CSearchOptions &options, const QString &strRoot, double *pdFirst,
               qint64 *pnMatches)
{
    QElapsedTimer timer;
    timer.start();
    pane.Start(options, {strRoot}, {}, strRoot, false);
    *pdFirst = -1;
    while (pane.IsRunning()) {
        // Hands control back after about 5 ms even when more events wait, so that the first row is
        // noticed soon after it arrives.
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (*pdFirst < 0 && pane.Tree()->topLevelItemCount() > 0) {
            // repaint draws at once instead of queueing, so the time includes the row being
            // painted. It stays -1 if no row is seen while the search runs.
            pane.Tree()->viewport()->repaint();
            *pdFirst = Bench::Ms(timer);
        }
    }
    const double dMs = Bench::Ms(timer);
    *pnMatches = pane.ShownRun()->m_progress.m_nMatches;
    return dMs;
}
} // namespace

void FindInFilesBench::Run(const QString &strDir)
{
    // BENCH_SITE names a folder to keep the site in from run to run (made there once).
    const QString strKept = qEnvironmentVariable("BENCH_SITE");
    // Removed with all its files when Run returns. The pane is declared later and so is destroyed
    // before the folder goes.
    QTemporaryDir site(strDir + QStringLiteral("/site-XXXXXX"));
    const QString strRoot = strKept.isEmpty() ? site.path() : strKept;
    const QString strMade = strRoot + QStringLiteral("/.made");
    if (!QFileInfo::exists(strMade)) {
        QElapsedTimer timer;
        timer.start();
        const qint64 nBytes = MakeSite(strRoot);
        Bench::Print("find_in_files_tree_mb", double(nBytes) / (1024 * 1024), "MiB");
        Bench::Print("find_in_files_tree_make_ms", Bench::Ms(timer), "ms");
        // Written last, so a tree whose making was cut short has no marker and is made again. A
        // kept tree with the marker is reused as it is, even after the generators above have
        // changed.
        if (!strKept.isEmpty())
            Bench::WriteFileOrDie(strMade, QByteArray());
    }

    CSearchResultsPane pane;
    pane.resize(800, 600);
    pane.show();
    // Taken with the pane already shown, so the difference printed at the end is what the searches
    // added, not the window itself.
    const double dRssBefore = Bench::ResidentMb();
    const struct
    {
        const char *m_pszSuffix;
        const char *m_pszFind;
        bool m_bRegex;
    } cases[] = {{"", "zephyrine", false}, {"_regex", "data-code=\"Q[0-9]+X\"", true}};
    for (const auto &c : cases) {
        CSearchOptions options;
        options.m_strFind = QString::fromLatin1(c.m_pszFind);
        // grep and rg heed case by default, so all three look for the same thing.
        options.m_bMatchCase = true;
        options.m_bRegex = c.m_bRegex;
        options.m_strSkipped = CSearchOptions::DefaultSkipped();
        const QStringList listGrep = {c.m_bRegex ? QStringLiteral("-rnE") : QStringLiteral("-rn"), options.m_strFind,
                                      strRoot};
        // Without these switches rg would pass over hidden files and those named in ignore files,
        // and so might search less than the whole tree.
        const QStringList listRg = {QStringLiteral("-n"), QStringLiteral("--no-ignore"), QStringLiteral("--hidden"),
                                    options.m_strFind, strRoot};
        // The first runs warm the cache.
        RunTool(QStringLiteral("grep"), listGrep);
        QList<double> listOurs, listFirst, listGrepMs, listRgMs;
        qint64 nMatches = 0;
        for (int nRun = 0; nRun < 3; ++nRun) {
            double dFirst = 0;
            // The three take turns within a round, so a slow spell of the machine does not fall on
            // one of them alone.
            listOurs << RunPane(pane, options, strRoot, &dFirst, &nMatches);
            listFirst << dFirst;
            listGrepMs << RunTool(QStringLiteral("grep"), listGrep);
            listRgMs << RunTool(QStringLiteral("rg"), listRg);
        }
        // The smallest value wins, so a single -1 from RunTool or RunPane is what gets printed.
        auto best = [](const QList<double> &list) { return *std::min_element(list.begin(), list.end()); };
        const QByteArray suffix(c.m_pszSuffix);
        Bench::Print("find_in_files_100k" + suffix + "_ms", best(listOurs), "ms");
        Bench::Print("first_result_100k" + suffix + "_ms", best(listFirst), "ms");
        Bench::Print("grep_100k" + suffix + "_ms", best(listGrepMs), "ms");
        Bench::Print("rg_100k" + suffix + "_ms", best(listRgMs), "ms");
        Bench::Print("find_in_files_100k" + suffix + "_matches", double(nMatches), "");
    }
    Bench::Print("rss_find_in_files_100k", Bench::ResidentMb() - dRssBefore, "MiB");
}
