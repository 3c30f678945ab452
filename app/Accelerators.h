#pragma once
// The accelerator table: one key action per key on the main window. Keys run their command before
// the focused editor sees them, as the old accelerators did, so Ctrl+arrows sync-scroll and the
// Ctrl+keypad keys cycle and tile also inside an editor.
#include <QKeySequence>
#include <QList>
#include <QObject>

class QWidget;

struct CAccelerator
{
    QKeySequence m_key;
    int m_nID;
};

class CAccelerators : public QObject
{
    Q_OBJECT
public:
    static QList<CAccelerator> Table();
    // Puts one action per key on the window. Each runs its command through the router, which
    // refuses it while the command is disabled.
    static void Install(QWidget *pWindow);

protected:
    explicit CAccelerators(QWidget *pWindow);
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    QWidget *m_pWindow;
    QList<CAccelerator> m_listTable;
};
