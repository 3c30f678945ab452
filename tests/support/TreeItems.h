#pragma once
// Finding the items of a folder tree (the project and keyword trees) as a test reads them.
#include "projects/ui/FileTreeCtrl.h"

#include <QStringList>
#include <QTreeWidgetItem>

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
} // namespace TreeItems
