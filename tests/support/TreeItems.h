#pragma once
// Finding the items of a folder tree (the project and keyword trees) as a test reads them.
#include "projects/ui/FileTreeCtrl.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStringList>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QTest>
#include <memory>

namespace TreeItems {
// The labels of the item's children, in order.
inline QStringList Labels(QTreeWidgetItem *pItem)
{
    QStringList list;
    for (int i = 0; i < pItem->childCount(); ++i)
        list << pItem->child(i)->text(0);
    return list;
}

// The item at a path of labels under the root, opening the folders on the way; null when missing.
inline QTreeWidgetItem *ItemAt(QTreeWidgetItem *pRoot, const QString &strPath)
{
    QTreeWidgetItem *pItem = pRoot;
    pItem->setExpanded(true);
    for (const QString &strLabel : strPath.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        QTreeWidgetItem *pNext = nullptr;
        for (int i = 0; i < pItem->childCount() && !pNext; ++i)
            if (pItem->child(i)->text(0) == strLabel)
                pNext = pItem->child(i);
        if (!pNext)
            return nullptr;
        pItem = pNext;
        if (CFileTreeCtrl::IsFolderItem(pItem))
            pItem->setExpanded(true);
    }
    return pItem;
}

// Right-clicks the tree at a point of its viewport as a user does and gives the context menu's
// entries as they show, each disabled one with " (off)" after its text; the menu closes unchosen,
// or with the entry of the text chosen (strChoose). None when no menu showed.
inline QStringList ContextMenuAt(QTreeWidget *pTree, const QPoint &pt, const QString &strChoose = QString())
{
    auto pList = std::make_shared<QStringList>();
    QTimer::singleShot(0, pTree, [pList, strChoose]() {
        auto *pMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!pMenu)
            return;
        QAction *pChosen = nullptr;
        for (QAction *pAction : pMenu->actions()) {
            *pList << pAction->text() + (pAction->isEnabled() ? QString() : QStringLiteral(" (off)"));
            if (!strChoose.isEmpty() && pAction->text() == strChoose && pAction->isEnabled())
                pChosen = pAction;
        }
        if (!pChosen) {
            pMenu->close();
            return;
        }
        pMenu->setActiveAction(pChosen);
        QTest::keyClick(pMenu, Qt::Key_Return);
    });
    QTest::mousePress(pTree->viewport(), Qt::RightButton, Qt::NoModifier, pt);
    QTest::mouseRelease(pTree->viewport(), Qt::RightButton, Qt::NoModifier, pt);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pt, pTree->viewport()->mapToGlobal(pt));
    QApplication::sendEvent(pTree->viewport(), &event);
    QCoreApplication::processEvents();
    return *pList;
}
} // namespace TreeItems
