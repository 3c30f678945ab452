/*
 * Turns an image index into an icon and keeps it for later calls. Icon looks in a static hash and
 * calls MakeIcon on a miss; MakeIcon asks Qt's file icon provider or, through ThemeOr, the desktop
 * theme with a standard style icon as fallback. An index outside the enum gives a null icon, which
 * is cached as well.
 */
#include "projects/ui/TreeImages.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QHash>
#include <QStyle>

namespace {
QIcon ThemeOr(const char *pszTheme, QStyle::StandardPixmap nFallback)
{
    return QIcon::fromTheme(QLatin1String(pszTheme), QApplication::style()->standardIcon(nFallback));
}

QIcon MakeIcon(int nImage)
{
    QFileIconProvider provider;
    switch (nImage) {
    case TreeImages::ProjectRoot: return ThemeOr("folder-documents", QStyle::SP_DirHomeIcon);
    case TreeImages::File: return provider.icon(QFileIconProvider::File);
    case TreeImages::Drive: return provider.icon(QFileIconProvider::Drive);
    case TreeImages::Folder: return provider.icon(QFileIconProvider::Folder);
    case TreeImages::FolderOpen: return ThemeOr("folder-open", QStyle::SP_DirOpenIcon);
    case TreeImages::Keyword: return ThemeOr("starred", QStyle::SP_FileDialogInfoView);
    case TreeImages::ProjectTab: return ThemeOr("window-new", QStyle::SP_FileDialogDetailedView);
    default: return QIcon();
    }
}
} // namespace

QIcon TreeImages::Icon(int nImage)
{
    static QHash<int, QIcon> s_mapIcons;
    auto it = s_mapIcons.find(nImage);
    if (it == s_mapIcons.end())
        it = s_mapIcons.insert(nImage, MakeIcon(nImage));
    return *it;
}
