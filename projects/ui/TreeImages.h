#pragma once
// The pictures of the Project bar's image strip, by index: what tells a tree's items apart.
#include <QIcon>

namespace TreeImages {
enum : int {
    ProjectRoot = 0,
    File = 2,
    Drive = 4,
    Folder = 5,
    FolderOpen = 6,
    Keyword = 8,
    ProjectTab = 10,
};
QIcon Icon(int nImage);
} // namespace TreeImages
