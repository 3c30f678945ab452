#include "app/Accelerators.h"
#include "base/CommandIds.h"
#include "base/EditingAids.h"
#include "frame/CommandRouter.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

QList<CAccelerator> CAccelerators::Table()
{
    const auto kCtrl = Qt::ControlModifier;
    const auto kCtrlAlt = Qt::ControlModifier | Qt::AltModifier;
    const auto kCtrlPad = Qt::ControlModifier | Qt::KeypadModifier;
    return {
        {QKeySequence(kCtrl | Qt::Key_N), Cmd::FileNew},
        {QKeySequence(kCtrl | Qt::Key_O), Cmd::FileOpen},
        {QKeySequence(kCtrl | Qt::Key_S), Cmd::FileSave},
        {QKeySequence(kCtrl | Qt::Key_P), Cmd::FilePrint},
        {QKeySequence(kCtrl | Qt::Key_Z), Cmd::EditUndo},
        {QKeySequence(Qt::AltModifier | Qt::Key_Backspace), Cmd::EditUndo},
        {QKeySequence(kCtrl | Qt::Key_X), Cmd::EditCut},
        {QKeySequence(Qt::ShiftModifier | Qt::Key_Delete), Cmd::EditCut},
        {QKeySequence(kCtrl | Qt::Key_C), Cmd::EditCopy},
        {QKeySequence(kCtrl | Qt::Key_Insert), Cmd::EditCopy},
        {QKeySequence(kCtrl | Qt::Key_V), Cmd::EditPaste},
        {QKeySequence(Qt::ShiftModifier | Qt::Key_Insert), Cmd::EditPaste},
        {QKeySequence(Qt::Key_F1), Cmd::Help},
        {QKeySequence(Qt::ShiftModifier | Qt::Key_F1), Cmd::ContextHelp},
        {QKeySequence(Qt::Key_F4), Cmd::NextError},
        {QKeySequence(Qt::ShiftModifier | Qt::Key_F4), Cmd::PrevError},
        {QKeySequence(Qt::Key_F6), Cmd::NextPane},
        {QKeySequence(Qt::ShiftModifier | Qt::Key_F6), Cmd::PrevPane},
        {QKeySequence(kCtrlAlt | Qt::Key_E), Cmd::EditDocument},
        {QKeySequence(kCtrlAlt | Qt::Key_P), Cmd::ProjectOpenButton},
        {QKeySequence(kCtrlAlt | Qt::Key_S), Cmd::ShowAsWebPage},
        {QKeySequence(kCtrlAlt | Qt::Key_X), Cmd::OpenInBrowser},
        {QKeySequence(kCtrlAlt | Qt::Key_Down), Cmd::DirectoryDown},
        {QKeySequence(kCtrlAlt | Qt::Key_Up), Cmd::DirectoryUp},
        {QKeySequence(kCtrlPad | Qt::Key_Plus), Cmd::Cycle},
        {QKeySequence(kCtrlPad | Qt::Key_Slash), Cmd::TileHorz},
        {QKeySequence(kCtrlPad | Qt::Key_Asterisk), Cmd::TileVert},
        {QKeySequence(kCtrl | Qt::Key_Down), Cmd::SyncDown},
        {QKeySequence(kCtrl | Qt::Key_Up), Cmd::SyncUp},
        {QKeySequence(kCtrl | Qt::Key_Left), Cmd::SyncLeft},
        {QKeySequence(kCtrl | Qt::Key_Right), Cmd::SyncRight},
        // The usual keys of today's editors, where the table above leaves them free.
        {QKeySequence(kCtrl | Qt::Key_F), Cmd::EditFind, EditingAids::UsualKeys},
        {QKeySequence(Qt::Key_F3), Cmd::EditRepeat, EditingAids::UsualKeys},
        {QKeySequence(Qt::ShiftModifier | Qt::Key_F3), Cmd::FindPrevious, EditingAids::UsualKeys},
        {QKeySequence(kCtrl | Qt::Key_H), Cmd::EditReplace, EditingAids::UsualKeys},
        {QKeySequence(kCtrl | Qt::Key_G), Cmd::GotoLine, EditingAids::UsualKeys},
        {QKeySequence(kCtrl | Qt::Key_Y), Cmd::EditRedo, EditingAids::UsualKeys},
        {QKeySequence(kCtrl | Qt::ShiftModifier | Qt::Key_Z), Cmd::EditRedo, EditingAids::UsualKeys},
        {QKeySequence(kCtrl | Qt::Key_W), Cmd::FileClose, EditingAids::UsualKeys},
        {QKeySequence(kCtrl | Qt::Key_M), Cmd::GotoMatchingTag, EditingAids::MatchTags},
        {QKeySequence(kCtrl | Qt::ShiftModifier | Qt::Key_M), Cmd::SelectElement, EditingAids::MatchTags},
        // Find in Files and its results.
        {QKeySequence(kCtrlAlt | Qt::Key_F), Cmd::FindInFiles},
        {QKeySequence(Qt::Key_F8), Cmd::NextResult},
        {QKeySequence(Qt::ShiftModifier | Qt::Key_F8), Cmd::PrevResult},
    };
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
        pFilter->m_listTable.append(accel);
        if (accel.m_nAid >= 0) {
            pAction->setProperty("editingAid", accel.m_nAid);
            pFilter->m_listAidActions.append(pAction);
        }
    }
    pFilter->RefreshAidKeys();
    qApp->installEventFilter(pFilter);
}

bool CAccelerators::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    // An editor claims many of these keys for itself; the program's keys come first, so the editor
    // is not allowed to override them. A key the shortcuts did not take (the keypad's keys reach an
    // editor as plain key presses) runs its command here instead of going into the text.
    const QEvent::Type nType = pEvent->type();
    if (nType == QEvent::ShortcutOverride)
        RefreshAidKeys();
    if ((nType != QEvent::ShortcutOverride && nType != QEvent::KeyPress) || !pWatched->inherits("QsciScintillaBase"))
        return false;
    auto *pWidget = static_cast<QWidget *>(pWatched);
    if (pWidget->window() != m_pWindow)
        return false;
    auto *pKey = static_cast<QKeyEvent *>(pEvent);
    const QKeySequence key(pKey->keyCombination());
    const auto it = std::find_if(m_listTable.cbegin(), m_listTable.cend(), [this, &key](const CAccelerator &accel) {
        return accel.m_key == key && IsLive(accel);
    });
    if (it == m_listTable.cend())
        return false;
    if (nType == QEvent::ShortcutOverride) {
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
    for (QAction *pAction : std::as_const(m_listAidActions))
        pAction->setEnabled(EditingAids::IsOn(EditingAids::EAid(pAction->property("editingAid").toInt())));
}
