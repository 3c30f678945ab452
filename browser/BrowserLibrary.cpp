#include "browser/BrowserLibrary.h"
#include "base/CommandIds.h"
#include "frame/BusyCursor.h"
#include "browser/BrowserViewBase.h"
#include "browser/PreviewFollower.h"
#include "browser/ProgramBrowserHost.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>

#include <optional>

namespace {
// Made by the library: a new browser view that asks the program through the host, the engine
// started before the first.
using CreateViewFn = CBrowserViewBase *(*)(CBrowserHost *);
constexpr const char *kEntry = "TarnbeckCreateBrowserView";

// The browser window when the library cannot be loaded: it says so and why.
class CBrowserUnavailableView : public QLabel, public CView
{
public:
    explicit CBrowserUnavailableView(const QString &strReason)
        : QLabel(QStringLiteral("The on-board browser could not be started.\n\n%1").arg(strReason))
    {
        setAlignment(Qt::AlignCenter);
        setWordWrap(true);
        setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    QWidget *GetWidget() override { return this; }
};

// The engine is started after the program's windows, on purpose; the notes it prints about that
// (it would rather share the drawing contexts from the start) say nothing to the user.
QtMessageHandler g_fnPrevious = nullptr;

void DropStartNotes(QtMsgType nType, const QMessageLogContext &context, const QString &strMessage)
{
    static const char *const kNotes[] = {"Qt WebEngine seems to be initialized from a plugin",
                                         "QtWebEngineQuick::initialize() called with QCoreApplication",
                                         "Attribute Qt::AA_ShareOpenGLContexts must be set before"};
    for (const char *pszNote : kNotes)
        if (strMessage.startsWith(QLatin1String(pszNote)))
            return;
    if (g_fnPrevious)
        g_fnPrevious(nType, context, strMessage);
}

// Where the library is looked for: the program's folder, then the folder it was built in.
QStringList Candidates()
{
    const QString strBuilt = QStringLiteral(TARNBECK_BROWSER_LIBRARY);
    const QString strBeside =
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + QFileInfo(strBuilt).fileName();
    return strBeside == strBuilt ? QStringList{strBuilt} : QStringList{strBeside, strBuilt};
}

// The candidates that are there, in the order they are tried.
QStringList PresentCandidates()
{
    QStringList listPaths = Candidates();
    listPaths.removeIf([](const QString &strPath) { return !QFileInfo::exists(strPath); });
    return listPaths;
}

struct CLoaded
{
    CreateViewFn m_fnCreate = nullptr;
    QString m_strError;
};
// Set once the library has been loaded, or tried.
std::optional<CLoaded> g_loaded;

// What the program adds to a view the library made: its live preview's follower and the print
// commands (one print at a time).
void PrepareView(CBrowserViewBase &view)
{
    new CPreviewFollower(view);
    view.OnCommand(Cmd::FilePrint, [&view]() { view.PrintPage(); });
    view.OnCommand(Cmd::FilePrintPreview, [&view]() { view.PrintPreview(); });
    for (int nID : {Cmd::FilePrint, Cmd::FilePrintPreview})
        view.OnUpdate(nID, [&view](CCmdUI &ui) { ui.Enable(!view.IsPrinting()); });
}

CLoaded Load()
{
    CLoaded loaded;
    QStringList listErrors;
    for (const QString &strPath : PresentCandidates()) {
        // Every symbol is bound at once, so that a library that does not fit the program is refused
        // here, with its reason, rather than failing when a page is shown.
        QLibrary library(strPath);
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (library.load()) {
            loaded.m_fnCreate = reinterpret_cast<CreateViewFn>(library.resolve(kEntry));
            if (loaded.m_fnCreate)
                return loaded;
            listErrors.append(QStringLiteral("%1 has no browser in it.").arg(strPath));
        } else {
            listErrors.append(library.errorString());
        }
    }
    if (listErrors.isEmpty())
        listErrors.append(QStringLiteral("The browser library was not found (looked for %1).")
                              .arg(Candidates().join(QStringLiteral(", "))));
    loaded.m_strError = listErrors.join(QLatin1Char('\n'));
    return loaded;
}
} // namespace

namespace BrowserLibrary {

bool IsPresent()
{
    return !PresentCandidates().isEmpty();
}

bool IsLoaded()
{
    return g_loaded && g_loaded->m_fnCreate;
}

CView *CreateView()
{
    // The first view loads the library and starts the engine, which takes a moment.
    const CBusyCursor busy(!g_loaded);
    g_fnPrevious = qInstallMessageHandler(DropStartNotes);
    if (!g_loaded)
        g_loaded = Load();
    CBrowserViewBase *pView = g_loaded->m_fnCreate ? g_loaded->m_fnCreate(&CProgramBrowserHost::Get()) : nullptr;
    qInstallMessageHandler(g_fnPrevious);
    if (!pView)
        return new CBrowserUnavailableView(g_loaded->m_strError);
    PrepareView(*pView);
    return pView;
}

} // namespace BrowserLibrary
