#pragma once
// What a drag of the program's own file items carries besides the files' addresses: a drag of List
// bar rows says which of its rows it started from, a drag of a tree item marks that one item. A
// window that takes such a drop acts on that one item (a file manager's drop carries neither mark,
// and every file it brings counts).
#include <QString>
#include <QStringList>

class QMimeData;

namespace ItemDrag {
// Rows of the List bar: the data is the place, among the addresses, of the row the drag started from.
inline constexpr char kListRows[] = "application/x-tarnbeck-list-rows";
// An item of a tree: the data names the tree the drag started in; the address, if any, is the item's.
inline constexpr char kTreeItem[] = "application/x-tarnbeck-tree-item";

// The List bar's drag: the files of the selected rows, and the place of the row it started from.
void SetListRows(QMimeData *pMime, const QStringList &listPaths, int nDragRow);
bool IsListRows(const QMimeData *pMime);
// A drag of the program's own items: List bar rows or a tree item.
bool IsItemDrag(const QMimeData *pMime);
// The file such a drag is about: the row the List bar's drag started from, or the tree's item.
// Empty for any other drag and for an item that names no file (a keyword).
QString DraggedItem(const QMimeData *pMime);
} // namespace ItemDrag
