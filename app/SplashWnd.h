#pragma once
// The splash window: a borderless picture centred on the screen for 1750 ms; any key or mouse button
// ends it early (that key or click is swallowed), and so does a dialog that comes up meanwhile.
#include <QWidget>

class CSplashWnd : public QWidget
{
    Q_OBJECT
public:
    static void ShowSplashScreen(QWidget *pOwner);
    static CSplashWnd *Current();
    void HideSplashScreen();

protected:
    explicit CSplashWnd(QWidget *pOwner);
    ~CSplashWnd() override;
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;

private:
    QPixmap m_bitmap;
};
