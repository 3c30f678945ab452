// The splash window shows its picture as it is: the picture carries the title and the version, and
// nothing is drawn over it.
#include "app/SplashWnd.h"

#include <QPixmap>
#include <QTest>

class TestSplash : public QObject
{
    Q_OBJECT

private slots:
    void showsThePictureAsItIs()
    {
        const QPixmap picture(QStringLiteral(":/tarnbeck/splash.png"));
        QVERIFY(!picture.isNull());
        QWidget owner;
        CSplashWnd::ShowSplashScreen(&owner);
        CSplashWnd *pSplash = CSplashWnd::Current();
        QVERIFY(pSplash);
        QVERIFY(QTest::qWaitForWindowExposed(pSplash));
        QCOMPARE(pSplash->size(), picture.size());
        const QImage shown = pSplash->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(shown == picture.toImage().convertToFormat(QImage::Format_RGB32));
        pSplash->HideSplashScreen();
    }
};

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
