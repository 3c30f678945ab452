// The browser library, as the program meets it: nothing of the web engine, nor of the drawing stack
// it needs, is loaded until a page is first shown; then the library is loaded and the page is
// painted. This test links none of the engine itself, as the program does not.
#include "tests/support/GuiTestMain.h"
#include "browser/BrowserLibrary.h"
#include "browser/BrowserViewBase.h"
#include "browser/ShowInBrowser.h"
#include "tests/support/ProgramFixture.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "app/MainFrame.h"
#include "app/TarnbeckApp.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QScreen>

namespace {
// The shared libraries mapped into this process whose file names hold the text.
QStringList MappedLibraries(const QString &strPart)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("<maps unreadable>")};
    QStringList list;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString strPath = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.contains('/') && strPath.contains(strPart) && !list.contains(strPath))
            list.append(strPath);
    }
    return list;
}

// The colour shown on the display at the middle of the widget.
QColor ColourShownAtMiddle(QWidget *pWidget)
{
    const QPoint ptMiddle = pWidget->mapToGlobal(pWidget->rect().center());
    const QImage image = pWidget->screen()->grabWindow(0, ptMiddle.x(), ptMiddle.y(), 1, 1).toImage();
    return image.isNull() ? QColor() : image.pixelColor(0, 0);
}
} // namespace

class TestBrowserLibrary : public QObject
{
    Q_OBJECT
    CProgramFixture m_fix;

private Q_SLOTS:
    void init() { m_fix.Begin(); }
    void cleanup() { m_fix.End(); }

    // Runs first: the library stays loaded once a page has been shown.
    void theProgramStartsWithoutTheEngine()
    {
        m_fix.Open(QStringLiteral("page.html"), "<p>text</p>\n");
        QVERIFY(!BrowserLibrary::IsLoaded());
        QCOMPARE(MappedLibraries(QStringLiteral("WebEngine")), QStringList());
        QCOMPARE(MappedLibraries(QStringLiteral("Qt6Quick")), QStringList());
        // No drawing context was made: the display's GL driver is not loaded.
        QCOMPARE(MappedLibraries(QStringLiteral("_dri.so")), QStringList());
    }

    void theFirstShowingLoadsItAndPaintsThePage()
    {
        const QString strPath = m_fix.WriteFile(
            QStringLiteral("blue.html"),
            "<html><head><title>Blue</title></head><body style=\"background:#3366cc\"><p>x</p></body></html>");
        ShowInBrowser(strPath, strPath);
        QVERIFY(BrowserLibrary::IsLoaded());
        QVERIFY(!MappedLibraries(QStringLiteral("libQt6WebEngineCore")).isEmpty());
        CDocument *pDoc = m_fix.App()->State().GetBrowserTemplate()->GetDocuments().value(0);
        QVERIFY(pDoc);
        auto *pView = dynamic_cast<CBrowserViewBase *>(pDoc->GetFirstView());
        QVERIFY2(pView, "the browser window holds no browser");
        QTRY_COMPARE_WITH_TIMEOUT(m_fix.Frame()->windowTitle(), QStringLiteral("Tarnbeck - Blue"), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(ColourShownAtMiddle(pView->GetWidget()), QColor(0x33, 0x66, 0xcc), 30000);
    }
};

TARNBECK_GUI_TEST_MAIN(TestBrowserLibrary)
#include "tst_browserlibrary.moc"
