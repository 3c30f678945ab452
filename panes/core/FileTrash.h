#pragma once
// Deleting moves items to the desktop trash ($XDG_DATA_HOME/Trash, or the trash of the item's own
// file system): the item goes to files/, a matching info/<name>.trashinfo records where it came
// from, and an item of the same name trashed twice is kept twice. An item the trash cannot take is
// deleted for good only when the callback agrees; otherwise it stays. Nothing is unlinked silently.
// An item whose path holds a name shown escaped (not valid UTF-8, NativeName) is refused.
#include <QStringList>

class CFileOpCallback;

namespace FileTrash {
// True when every item went to the trash or, with the callback's consent, was deleted. Progress
// counts items; its Cancel keeps the items not yet done.
bool DeleteItems(const QStringList &listItems, CFileOpCallback &callback);
} // namespace FileTrash
