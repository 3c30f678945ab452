/*
 * Turns the key strings of the command rows into window shortcuts and backs them with an
 * application-wide event filter. Install() makes an action for each table entry and fills the
 * filter's hash from the same entries, so both routes end in CCommandRouter::Execute(). A key
 * arrives first as ShortcutOverride, where the aid keys are refreshed and the editor is denied its
 * claim. If no shortcut takes it, the KeyPress that follows runs the command from the hash.
 */
#include "app/Accelerators.h"
#include "base/EditingAids.h"
#include "frame/CommandRouter.h"
#include "frame/CommandTable.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

QList<CAccelerator> CAccelerators::Table()
{
    // The keys of every command's row; a key ending in " ?<aid key>" works while that aid is on.
    QList<CAccelerator> table;
    for (const CCommandRow *pRow : CCommandTable::Program().Rows()) {
        if (!pRow->m_pszKeys)
            continue;
        // A row with "F2; Tab ?x" gives two entries: F2 with aid -1, and Tab with the aid whose
        // key is "x".
        const QStringList keys = QString::fromLatin1(pRow->m_pszKeys).split(QStringLiteral("; "));
        for (const QString &strKey : keys) {
            const QString strAid = strKey.section(QStringLiteral(" ?"), 1, 1);
            const int nAid = strAid.isEmpty() ? -1 : EditingAids::AidOfKey(strAid);
            // A negative aid means a key without a condition, so a named aid that resolves to one
            // would lose its condition; debug builds stop here.
            Q_ASSERT_X(strAid.isEmpty() || nAid >= 0, "command keys", pRow->m_pszKeys);
            table.append(
                {QKeySequence::fromString(strKey.section(QStringLiteral(" ?"), 0, 0), QKeySequence::PortableText),
                 pRow->m_nID, nAid});
        }
    }
    return table;
}

CAccelerators::CAccelerators(QWidget *pWindow) : QObject(pWindow), m_pWindow(pWindow) {}

void CAccelerators::Install(QWidget *pWindow)
{
    auto *pFilter = new CAccelerators(pWindow);
    for (const CAccelerator &accel : Table()) {
        auto *pAction = new QAction(pWindow);
        pAction->setObjectName(QStringLiteral("key %1").arg(accel.m_key.toString(QKeySequence::PortableText)));
        pAction->setShortcut(accel.m_key);
        pAction->setShortcutContext(Qt::WindowShortcut);
        pAction->setProperty("acceleratorCommand", accel.m_nID);
        const int nID = accel.m_nID;
        QObject::connect(pAction, &QAction::triggered, pFilter, [nID]() { CCommandRouter::Instance().Execute(nID); });
        pWindow->addAction(pAction);
        // Several commands may share a key under different aids, so entries are appended and
        // eventFilter() takes the first live one.
        pFilter->m_mapByKey[accel.m_key].append(accel);
        if (accel.m_nAid >= 0) {
            pFilter->m_listAidActions.append({pAction, accel.m_nAid});
            pFilter->m_nAidsUsed |= 1u << accel.m_nAid;
        }
    }
    // Must follow the loop, which fills the action list and m_nAidsUsed; it disables the actions
    // whose aid is off from the start.
    pFilter->RefreshAidKeys();
    qApp->installEventFilter(pFilter);
}

bool CAccelerators::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    // An editor claims many of these keys for itself; the program's keys come first, so the editor
    // is not allowed to override them. A key the shortcuts did not take (the keypad's keys reach an
    // editor as plain key presses) runs its command here instead of going into the text.
    const QEvent::Type nType = pEvent->type();
    // Qt sends ShortcutOverride before it matches shortcuts, so a change made here already counts
    // for this very key, whichever widget has the focus.
    if (nType == QEvent::ShortcutOverride)
        RefreshAidKeys();
    if ((nType != QEvent::ShortcutOverride && nType != QEvent::KeyPress) || !pWatched->inherits("QsciScintillaBase"))
        return false;
    auto *pWidget = static_cast<QWidget *>(pWatched);
    // The filter sits on the application and also sees editors in other windows, whose keys are
    // left alone.
    if (pWidget->window() != m_pWindow)
        return false;
    auto *pKey = static_cast<QKeyEvent *>(pEvent);
    const auto itKey = m_mapByKey.constFind(QKeySequence(pKey->keyCombination()));
    if (itKey == m_mapByKey.cend())
        return false;
    const auto it =
        std::find_if(itKey->cbegin(), itKey->cend(), [this](const CAccelerator &accel) { return IsLive(accel); });
    if (it == itKey->cend())
        return false;
    if (nType == QEvent::ShortcutOverride) {
        // An accepted override would hand the key to the editor as text. Ignoring it keeps the
        // shortcut in play, and returning true keeps the editor from seeing the event and
        // accepting it.
        pKey->ignore();
        return true;
    }
    CCommandRouter::Instance().Execute(it->m_nID);
    return true;
}

bool CAccelerators::IsLive(const CAccelerator &accel) const
{
    return accel.m_nAid < 0 || EditingAids::IsOn(EditingAids::EAid(accel.m_nAid));
}

void CAccelerators::RefreshAidKeys()
{
    unsigned nAidsOn = 0;
    for (int nAid = 0; nAid < EditingAids::AidCount; ++nAid)
        if ((m_nAidsUsed & (1u << nAid)) && EditingAids::IsOn(EditingAids::EAid(nAid)))
            nAidsOn |= 1u << nAid;
    if (nAidsOn == m_nAidsOn)
        return;
    m_nAidsOn = nAidsOn;
    // With aids 0 and 2 in use and just aid 2 on, the mask is 4: actions of aid 0 are disabled (4
    // & 1 is 0), those of aid 2 enabled.
    for (const CAidAction &aid : std::as_const(m_listAidActions))
        aid.m_pAction->setEnabled(nAidsOn & (1u << aid.m_nAid));
}
