/*
 * Gives a window the program's keyboard shortcuts and stops the script editor from taking them
 * first. Install makes one hidden action per table row, each running its command through the
 * router, and records the keys in a filter set on the whole application. When a key is pressed in
 * an editor of that window, the filter refuses the editor's claim, and Qt then goes on to fire the
 * action.
 */
#include "app/ui/Accelerators.h"
#include "app/frame/CommandRouter.h"

#include <Qsci/qsciscintillabase.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

// Two keys may share a command, as Ctrl+Z and Alt+Backspace both give 57643, but a key may stand
// only once, since Qt does not trigger an action whose shortcut is ambiguous. Rows with the keypad
// modifier do not match the same sign on the main keys.
QList<CAccelerator> CAccelerators::Table()
{
    const auto kCtrl = Qt::ControlModifier;
    const auto kCtrlAlt = Qt::ControlModifier | Qt::AltModifier;
    const auto kCtrlPad = Qt::ControlModifier | Qt::KeypadModifier;
    return {
        {QKeySequence(kCtrl | Qt::Key_N), 57600},
        {QKeySequence(kCtrl | Qt::Key_O), 57601},
        {QKeySequence(kCtrl | Qt::Key_S), 57603},
        {QKeySequence(kCtrl | Qt::Key_P), 57607},
        {QKeySequence(kCtrl | Qt::Key_Z), 57643},
        {QKeySequence(Qt::AltModifier | Qt::Key_Backspace), 57643},
        {QKeySequence(kCtrl | Qt::Key_X), 57635},
        {QKeySequence(Qt::ShiftModifier | Qt::Key_Delete), 57635},
        {QKeySequence(kCtrl | Qt::Key_C), 57634},
        {QKeySequence(kCtrl | Qt::Key_Insert), 57634},
        {QKeySequence(kCtrl | Qt::Key_V), 57637},
        {QKeySequence(Qt::ShiftModifier | Qt::Key_Insert), 57637},
        {QKeySequence(Qt::Key_F1), 57670},
        {QKeySequence(Qt::ShiftModifier | Qt::Key_F1), 57669},
        {QKeySequence(Qt::Key_F6), 57680},
        {QKeySequence(Qt::ShiftModifier | Qt::Key_F6), 57681},
        {QKeySequence(kCtrlAlt | Qt::Key_E), 32779},
        {QKeySequence(kCtrlAlt | Qt::Key_P), 32787},
        {QKeySequence(kCtrlAlt | Qt::Key_S), 32778},
        {QKeySequence(kCtrlAlt | Qt::Key_X), 32775},
        {QKeySequence(kCtrlAlt | Qt::Key_Down), 32781},
        {QKeySequence(kCtrlAlt | Qt::Key_Up), 32780},
        {QKeySequence(kCtrlPad | Qt::Key_Plus), 32830},
        {QKeySequence(kCtrlPad | Qt::Key_Slash), 32853},
        {QKeySequence(kCtrlPad | Qt::Key_Asterisk), 32858},
        {QKeySequence(kCtrl | Qt::Key_Down), 32854},
        {QKeySequence(kCtrl | Qt::Key_Up), 32855},
        {QKeySequence(kCtrl | Qt::Key_Left), 32856},
        {QKeySequence(kCtrl | Qt::Key_Right), 32857},
    };
}

CAccelerators::CAccelerators(QWidget *pWindow) : QObject(pWindow), m_pWindow(pWindow)
{
}

// Call once per window; a second call would add every shortcut again and make them all ambiguous.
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
        pFilter->m_listKeys.append(accel.m_key);
    }
    // Filtering at the application also covers editors created after this call. The filter is a
    // child of the window and goes away with it.
    qApp->installEventFilter(pFilter);
}

bool CAccelerators::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    // An editor claims many of these keys for itself; the program's keys come first, so the editor
    // is not allowed to override them.
    if (pEvent->type() != QEvent::ShortcutOverride || !qobject_cast<QsciScintillaBase *>(pWatched))
        return false;
    auto *pWidget = static_cast<QWidget *>(pWatched);
    // Editors in other top-level windows keep their own keys.
    if (pWidget->window() != m_pWindow)
        return false;
    auto *pKey = static_cast<QKeyEvent *>(pEvent);
    const QKeySequence key(pKey->keyCombination());
    if (!m_listKeys.contains(key))
        return false;
    // Ignoring the event and returning true hides it from the editor, so the key stays a shortcut.
    // Ctrl+A is not in the table and reaches the editor as usual.
    pKey->ignore();
    return true;
}
