/*
 * Shows three keyboard lock states as labels in the status bar. Update() reads each state through
 * Xlib functions found at run time, turns it into text and sets the label. When the display, the
 * library or the indicator is missing, the state is -1 and the label blank.
 */
#include "app/LockIndicators.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLibrary>
#include <QStatusBar>

#include <QtGui/qguiapplication_platform.h>

namespace {
// The few Xlib calls needed, looked up at run time so that the program needs no X library when it
// runs elsewhere.
using XAtom = unsigned long;
using XInternAtomFn = XAtom (*)(void *, const char *, int);
using XkbGetNamedIndicatorFn = int (*)(void *, XAtom, int *, int *, void *, int *);

// The function types are written by hand, with the display as void *, and have to match Xlib's own
// signatures, as the compiler cannot check them.
struct CXkb
{
    XInternAtomFn m_fnInternAtom = nullptr;
    XkbGetNamedIndicatorFn m_fnGetNamedIndicator = nullptr;
    bool Loaded() const { return m_fnInternAtom && m_fnGetNamedIndicator; }
};

const CXkb &Xkb()
{
    // Runs once; a failed load is remembered too and not tried again at each update.
    static const CXkb xkb = [] {
        CXkb x;
        // The QLibrary object goes at the end of the lambda, but its destructor does not unload
        // the library, so the resolved pointers stay valid.
        QLibrary lib(QStringLiteral("X11"), 6);
        if (lib.load()) {
            x.m_fnInternAtom = reinterpret_cast<XInternAtomFn>(lib.resolve("XInternAtom"));
            x.m_fnGetNamedIndicator = reinterpret_cast<XkbGetNamedIndicatorFn>(lib.resolve("XkbGetNamedIndicator"));
        }
        return x;
    }();
    return xkb;
}

void *X11Display()
{
#if QT_CONFIG(xcb)
    // The interface is null when the program runs on another platform plugin than xcb, such as
    // Wayland.
    auto *pX11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return pX11 ? static_cast<void *>(pX11->display()) : nullptr;
#else
    return nullptr;
#endif
}

const char *const kNames[] = {"CAP", "NUM", "SCRL"};
// Both arrays are indexed by Lock, so their order has to follow the enum.
const char *const kIndicators[] = {"Caps Lock", "Num Lock", "Scroll Lock"};
} // namespace

CLockIndicators::CLockIndicators(QStatusBar *pBar) : QObject(pBar)
{
    for (int i = 0; i < 3; ++i) {
        auto *pPane = new QLabel(pBar);
        pPane->setObjectName(QLatin1String(kNames[i]));
        pPane->setAlignment(Qt::AlignCenter);
        // Each pane gets room for the longest name, so the bar does not shift when a text goes
        // blank.
        pPane->setMinimumWidth(pPane->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 10);
        pPane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pBar->addPermanentWidget(pPane);
        m_pPanes[i] = pPane;
    }
}

QString CLockIndicators::PaneText(Lock nLock, int nState)
{
    return nState == 1 ? QLatin1String(kNames[nLock]) : QString();
}

int CLockIndicators::ReadState(Lock nLock)
{
    void *pDisplay = X11Display();
    const CXkb &xkb = Xkb();
    if (!pDisplay || !xkb.Loaded())
        return -1;
    // The 1 asks for an existing atom only: an unknown indicator name gives 0 instead of a new
    // atom.
    const XAtom atom = xkb.m_fnInternAtom(pDisplay, kIndicators[nLock], 1);
    int nOn = 0;
    if (!atom || !xkb.m_fnGetNamedIndicator(pDisplay, atom, nullptr, &nOn, nullptr, nullptr))
        return -1;
    return nOn ? 1 : 0;
}

void CLockIndicators::Update()
{
    for (int i = 0; i < 3; ++i) {
        const Lock nLock = Lock(i);
        const QString strText = PaneText(nLock, ReadState(nLock));
        // Update() runs from the main frame's idle timer, so unchanged labels are left alone to
        // avoid needless repaints.
        if (m_pPanes[i]->text() != strText)
            m_pPanes[i]->setText(strText);
    }
}
