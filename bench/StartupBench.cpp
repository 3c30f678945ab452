#include "StartupBench.h"
#include "BenchTools.h"
#include "HtmlSample.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstring>

namespace {

// The display as the user's desktop shows it: the program's top-level windows and their titles.
class CDisplayWatch
{
public:
    CDisplayWatch() : m_pConnection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_pConnection))
            qFatal("no display");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_pConnection)).data->root;
        m_atomPid = Atom("_NET_WM_PID");
        m_atomName = Atom("_NET_WM_NAME");
    }
    ~CDisplayWatch() { xcb_disconnect(m_pConnection); }

    // True when a window of the process whose title starts with the text, at least as wide as given,
    // is mapped.
    bool IsShown(qint64 nPid, const QByteArray &titleStart, int nMinWidth)
    {
        for (xcb_window_t window : Children(m_root)) {
            if (IsWindowOf(window, nPid, titleStart, nMinWidth))
                return true;
            // A window manager puts each top-level window into a frame of its own.
            for (xcb_window_t client : Children(window))
                if (IsWindowOf(client, nPid, titleStart, nMinWidth))
                    return true;
        }
        return false;
    }

private:
    xcb_atom_t Atom(const char *pszName)
    {
        xcb_intern_atom_reply_t *pReply = xcb_intern_atom_reply(
            m_pConnection, xcb_intern_atom(m_pConnection, 0, uint16_t(std::strlen(pszName)), pszName), nullptr);
        const xcb_atom_t atom = pReply ? pReply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(pReply);
        return atom;
    }

    QList<xcb_window_t> Children(xcb_window_t window)
    {
        QList<xcb_window_t> list;
        xcb_query_tree_reply_t *pReply =
            xcb_query_tree_reply(m_pConnection, xcb_query_tree(m_pConnection, window), nullptr);
        if (!pReply)
            return list;
        const xcb_window_t *pChildren = xcb_query_tree_children(pReply);
        for (int i = 0; i < xcb_query_tree_children_length(pReply); ++i)
            list.append(pChildren[i]);
        free(pReply);
        return list;
    }

    QByteArray Property(xcb_window_t window, xcb_atom_t atom)
    {
        xcb_get_property_reply_t *pReply = xcb_get_property_reply(
            m_pConnection, xcb_get_property(m_pConnection, 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr);
        if (!pReply)
            return QByteArray();
        const QByteArray value(static_cast<const char *>(xcb_get_property_value(pReply)),
                               xcb_get_property_value_length(pReply));
        free(pReply);
        return value;
    }

    bool IsWindowOf(xcb_window_t window, qint64 nPid, const QByteArray &titleStart, int nMinWidth)
    {
        const QByteArray pid = Property(window, m_atomPid);
        if (pid.size() != 4 || *reinterpret_cast<const quint32 *>(pid.constData()) != quint32(nPid))
            return false;
        xcb_get_window_attributes_reply_t *pAttributes =
            xcb_get_window_attributes_reply(m_pConnection, xcb_get_window_attributes(m_pConnection, window), nullptr);
        const bool bViewable = pAttributes && pAttributes->map_state == XCB_MAP_STATE_VIEWABLE;
        free(pAttributes);
        if (!bViewable)
            return false;
        xcb_get_geometry_reply_t *pGeometry =
            xcb_get_geometry_reply(m_pConnection, xcb_get_geometry(m_pConnection, window), nullptr);
        const int nWidth = pGeometry ? pGeometry->width : 0;
        free(pGeometry);
        if (nWidth < nMinWidth)
            return false;
        QByteArray title = Property(window, m_atomName);
        if (title.isEmpty())
            title = Property(window, XCB_ATOM_WM_NAME);
        return title.startsWith(titleStart);
    }

    xcb_connection_t *m_pConnection;
    xcb_window_t m_root = 0;
    xcb_atom_t m_atomPid = XCB_ATOM_NONE;
    xcb_atom_t m_atomName = XCB_ATOM_NONE;
};

// Processor time used so far by all threads of the process, ns.
qint64 CpuNs(qint64 nPid)
{
    qint64 nTotal = 0;
    QDirIterator it(QStringLiteral("/proc/%1/task").arg(nPid), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        QFile file(it.next() + QStringLiteral("/schedstat"));
        if (file.open(QIODevice::ReadOnly))
            nTotal += file.readAll().split(' ').value(0).toLongLong();
    }
    return nTotal;
}

struct CStartup
{
    double m_dMs = 0;
    double m_dRssMb = 0;
    double m_dKeyMs = -1;
};

// How a program is started and known on the display. Tarnbeck's main window is known by its caption
// and its size (its splash window has the same caption but is small); started without a file it
// first asks what to make in its "New" dialog, which is then the window the user works in. A peer
// editor is known by any window it maps.
struct CProgram
{
    QString m_strPath;
    QStringList m_listArgs;
    QByteArray m_titleStart;
    QByteArray m_emptyTitleStart;
    int m_nMinWidth = 0;
    QByteArray m_prefix;
};

// A second starts a quiet period: the process works less than 20 ms in it (a blinking caret costs
// far less).
constexpr qint64 kQuietNs = 20 * 1000 * 1000;
constexpr double kQuietMs = 1000;

// Samples processor time every 5 ms from the timer's moment on until a quiet period of the given
// length (less than 2 ms of work) has passed; returns when the work ended, ms on the timer.
double WorkEnd(qint64 nPid, const QElapsedTimer &timer, double dQuietMs)
{
    constexpr qint64 kWorkNs = 2 * 1000 * 1000;
    double dLastWork = Bench::Ms(timer);
    qint64 nQuietFrom = CpuNs(nPid);
    while (Bench::Ms(timer) - dLastWork < dQuietMs && timer.elapsed() < 180000) {
        QThread::msleep(5);
        const qint64 nNow = CpuNs(nPid);
        if (nNow - nQuietFrom >= kWorkNs) {
            dLastWork = Bench::Ms(timer);
            nQuietFrom = nNow;
        }
    }
    return dLastWork;
}

// One character typed into the program's focused window as a user types it (through the display
// server's test input), from before the key is sent to the end of the work it caused.
double KeystrokeMs(qint64 nPid)
{
    auto xdotool = [](const QStringList &listArgs) {
        QProcess tool;
        tool.start(QStringLiteral("xdotool"), listArgs);
        tool.waitForFinished();
        return QString::fromLatin1(tool.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    const QStringList listWindows = xdotool(
        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(nPid)});
    if (listWindows.isEmpty())
        qFatal("no window to type into");
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), listWindows.last()});
    QList<double> listMs;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        WorkEnd(nPid, timer, 300);
        timer.restart();
        xdotool({QStringLiteral("key"), QStringLiteral("x")});
        listMs.append(WorkEnd(nPid, timer, 300));
    }
    return Bench::Median(listMs);
}

// One start: shown is when the main window is mapped; idle is the start of the first quiet period
// after that. With bType, then a character typed (see KeystrokeMs).
CStartup StartOnce(const CProgram &program, const QStringList &listFiles, const QString &strHome, bool bType)
{
    QDir(strHome).removeRecursively();
    QDir().mkpath(strHome + QStringLiteral("/.config/Kestrelon"));
    // A user past the first start, with the settings it writes.
    QFile conf(strHome + QStringLiteral("/.config/Kestrelon/Tarnbeck.conf"));
    if (!conf.open(QIODevice::WriteOnly) ||
        conf.write("[Settings]\nFirstStartDone=1\nSyntaxColoringOn=1\nSyntaxFileSize=10000\n") < 0)
        qFatal("cannot write the settings");
    conf.close();

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), strHome);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), strHome + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), strHome + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), strHome + QStringLiteral("/.cache"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setWorkingDirectory(strHome);

    CDisplayWatch display;
    QElapsedTimer timer;
    timer.start();
    process.start(program.m_strPath, program.m_listArgs + listFiles);
    if (!process.waitForStarted())
        qFatal("%s did not start", qPrintable(program.m_strPath));
    const qint64 nPid = process.processId();
    double dShown = -1;
    double dIdle = -1;
    // Processor time by time since the start, one sample every 10 ms.
    QList<QPair<double, qint64>> listSamples;
    qsizetype nWindowStart = 0;
    while (dIdle < 0 && process.state() == QProcess::Running && timer.elapsed() < 180000) {
        QThread::msleep(10);
        const double dNow = Bench::Ms(timer);
        listSamples.append({dNow, CpuNs(nPid)});
        if (dShown < 0 && display.IsShown(nPid, listFiles.isEmpty() ? program.m_emptyTitleStart : program.m_titleStart,
                                          listFiles.isEmpty() ? 0 : program.m_nMinWidth))
            dShown = dNow;
        if (dShown < 0)
            continue;
        // Each sample from the shown moment on starts a window that ends a second later.
        while (nWindowStart < listSamples.size() && listSamples[nWindowStart].first < dShown)
            ++nWindowStart;
        while (nWindowStart < listSamples.size() && dNow - listSamples[nWindowStart].first >= kQuietMs) {
            if (listSamples.last().second - listSamples[nWindowStart].second < kQuietNs) {
                dIdle = listSamples[nWindowStart].first;
                break;
            }
            ++nWindowStart;
        }
    }
    if (dShown < 0 || dIdle < 0)
        qFatal("the main window of %s was not shown, or the program never became idle", qPrintable(program.m_strPath));
    if (qEnvironmentVariableIsSet("BENCH_VERBOSE"))
        std::fprintf(stderr, "shown %.0f ms, idle %.0f ms\n", dShown, dIdle);
    CStartup startup;
    startup.m_dMs = dIdle;
    startup.m_dRssMb = Bench::ResidentMb(nPid);
    if (bType)
        startup.m_dKeyMs = KeystrokeMs(nPid);
    process.kill();
    process.waitForFinished();
    return startup;
}

void Measure(const CProgram &program, const QStringList &listFiles, const QString &strHome, const QByteArray &name,
             bool bType = false)
{
    QList<double> listMs;
    QList<double> listRss;
    QList<double> listKeyMs;
    for (int i = 0; i < (bType ? 3 : 5); ++i) {
        const CStartup startup = StartOnce(program, listFiles, strHome, bType);
        listMs.append(startup.m_dMs);
        listRss.append(startup.m_dRssMb);
        listKeyMs.append(startup.m_dKeyMs);
    }
    Bench::Print(program.m_prefix + "startup_" + name + "_ms", Bench::Median(listMs), "ms");
    Bench::Print(program.m_prefix + "rss_startup_" + name, Bench::Median(listRss), "MB");
    if (bType)
        Bench::Print(program.m_prefix + "typed_key_" + name + "_ms", Bench::Median(listKeyMs), "ms");
}

} // namespace

namespace StartupBench {

void Run(const QString &strProgram, const QString &strDir)
{
    const QString strHome = strDir + QStringLiteral("/home");
    const QString strPage = strDir + QStringLiteral("/startup10.html");
    const QString strOneLine1 = strDir + QStringLiteral("/startup_oneline1.html");
    const QString strOneLine10 = strDir + QStringLiteral("/startup_oneline10.html");
    Bench::WriteFileOrDie(strPage, MakeHtmlSample(10 * 1000 * 1000));
    Bench::WriteFileOrDie(strOneLine1, MakeOneLineHtmlSample(1000 * 1000));
    Bench::WriteFileOrDie(strOneLine10, MakeOneLineHtmlSample(10 * 1000 * 1000));
    QList<CProgram> listPrograms{{strProgram, {}, "Tarnbeck", "New", 640, ""}};
    // A peer editor started the same way, for comparison: BENCH_PEER="program args...", for
    // example "geany -i" (a new instance, not the running one).
    const QStringList listPeer = qEnvironmentVariable("BENCH_PEER").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!listPeer.isEmpty())
        listPrograms.append({listPeer.first(), listPeer.mid(1), "", "", 0, "peer_"});
    for (const CProgram &program : listPrograms) {
        Measure(program, {}, strHome, "empty");
        Measure(program, {strPage}, strHome, "10mb", true);
        Measure(program, {strOneLine1}, strHome, "oneline_1mb", true);
        Measure(program, {strOneLine10}, strHome, "oneline_10mb", true);
    }
}

} // namespace StartupBench
