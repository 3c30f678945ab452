#pragma once
// The accelerator table, gathered from the keys of the commands' rows (CommandRow.h): one key
// action per key on the main window. Keys run their command before
// the focused editor sees them, as the old accelerators did, so Ctrl+arrows sync-scroll and the
// Ctrl+keypad keys cycle and tile also inside an editor.
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>

class QAction;
class QWidget;

struct CAccelerator
{
    QKeySequence m_key;
    int m_nID;
    int m_nAid = -1; // the editing aid (EditingAids::EAid) that brings the key, or -1
};

class CAccelerators : public QObject
{
    Q_OBJECT
public:
    // Every key of every command, in the order of the command ids.
    static QList<CAccelerator> Table();
    // Puts one action per key on the window. Each runs its command through the router, which
    // refuses it while the command is disabled.
    static void Install(QWidget *pWindow);

protected:
    explicit CAccelerators(QWidget *pWindow);
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    struct CAidAction
    {
        QAction *m_pAction;
        int m_nAid;
    };

    bool IsLive(const CAccelerator &accel) const;
    // The keys of the aids work while their aid is on; off, the key goes where it went without them.
    // Asked before every key (and again as the key goes up to the window), it changes the actions
    // only when an aid was switched since.
    void RefreshAidKeys();

    QWidget *m_pWindow;
    QList<CAidAction> m_listAidActions;
    unsigned m_nAidsUsed = 0; // the aids that bring keys, one bit each
    unsigned m_nAidsOn = ~0u; // the aids that were on at the last refresh (all: none yet)
    // The table by key, each key's rows in the order of the table.
    QHash<QKeySequence, QList<CAccelerator>> m_mapByKey;
};
