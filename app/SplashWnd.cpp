#include "app/SplashWnd.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {
CSplashWnd *g_pSplash = nullptr;

// Stands in for the splash picture when the program was built without it: the title and the
// version on a plain ground. The picture itself carries both, so nothing is drawn over it.
QPixmap PlainSplashPicture()
{
    QPixmap pixmap(400, 240);
    pixmap.fill(QColor(0x1f, 0x4e, 0x79));
    QPainter painter(&pixmap);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPointSize(28);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(pixmap.rect().adjusted(0, 0, 0, -40), Qt::AlignCenter, QStringLiteral("Tarnbeck"));
    font.setPointSize(10);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(pixmap.rect().adjusted(0, 60, 0, 0), Qt::AlignCenter, QStringLiteral("Version 3.602"));
    return pixmap;
}
} // namespace

CSplashWnd::CSplashWnd(QWidget *pOwner)
    : QWidget(pOwner, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_bitmap(QStringLiteral(":/tarnbeck/splash.png"))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("CSplashWnd"));
    if (m_bitmap.isNull())
        m_bitmap = PlainSplashPicture();
    setFixedSize(m_bitmap.size());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.center() - rect().center());
    qApp->installEventFilter(this);
    QTimer::singleShot(1750, this, &CSplashWnd::HideSplashScreen);
}

CSplashWnd::~CSplashWnd()
{
    qApp->removeEventFilter(this);
    if (g_pSplash == this)
        g_pSplash = nullptr;
}

void CSplashWnd::ShowSplashScreen(QWidget *pOwner)
{
    if (g_pSplash)
        return;
    g_pSplash = new CSplashWnd(pOwner);
    g_pSplash->show();
}

CSplashWnd *CSplashWnd::Current()
{
    return g_pSplash;
}

void CSplashWnd::HideSplashScreen()
{
    qApp->removeEventFilter(this);
    if (g_pSplash == this)
        g_pSplash = nullptr;
    if (parentWidget())
        parentWidget()->update();
    close();
}

bool CSplashWnd::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    switch (pEvent->type()) {
    case QEvent::Show:
        // A dialog that comes up while the splash shows (the "New" chooser at an empty start, a
        // message) ends it: the splash stays on top and would take the dialog's first click.
        if (auto *pWindow = qobject_cast<QWidget *>(pWatched);
            pWindow && pWindow != this && pWindow->isWindow() && pWindow->isModal())
            HideSplashScreen();
        return false;
    case QEvent::ShortcutOverride:
        // Claim the key so that no shortcut runs on it; its key press then ends the splash.
        pEvent->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress: HideSplashScreen(); return true;
    default: return false;
    }
}

void CSplashWnd::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_bitmap);
}
