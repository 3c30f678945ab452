/*
 * Finds the picture for a command id, for toolbars and menus alike. A static table gives each id a
 * shipped picture and sometimes a desktop theme name; Icon prefers the theme's image and falls
 * back to the shipped one. Ids without a row get a null icon, so callers can ask for any command.
 */
#include "app/ui/CommandIcons.h"

#include <QFile>
#include <QHash>
#include <QSet>

namespace CommandIcons {
namespace {

// One command's pictures. Several ids may name the same picture, as 57634, 32822, 32796 and 32916
// all use "copy".
struct CIconRow
{
    int m_nID;
    const char *m_pszName;    // shipped picture
    const char *m_pszTheme;   // icon theme name, or nullptr
};

const CIconRow kIcons[] = {
    // Main toolbar
    {32787, "openproject", nullptr}, {57600, "new", "document-new"}, {57601, "open", "document-open"},
    {57635, "cut", "edit-cut"}, {57634, "copy", "edit-copy"}, {57637, "paste", "edit-paste"},
    {57607, "print", "document-print"}, {57643, "undo", "edit-undo"}, {57636, "find", "edit-find"},
    {32771, "workspace", nullptr}, {1216, "listbar", nullptr}, {57669, "whatsthis", nullptr},
    {57664, "about", "help-about"}, {32949, "star", nullptr},
    // Browse bar
    {57603, "save", "document-save"}, {32946, "saveall", nullptr}, {32830, "cycle", nullptr},
    {32778, "webpage", nullptr}, {32779, "editdoc", nullptr}, {32775, "sysbrowser", nullptr},
    {32781, "dirdown", nullptr}, {32780, "dirup", nullptr}, {32853, "tileh", nullptr}, {57652, "tilev", nullptr},
    {32854, "syncdown", nullptr}, {32855, "syncup", nullptr}, {32856, "syncleft", nullptr},
    {32857, "syncright", nullptr},
    // Fonts toolbar
    {32914, "fonts", nullptr},
    // HTML Tags toolbar
    {32772, "projectwiz", nullptr}, {32869, "tagfont", nullptr}, {32868, "tagbody", nullptr},
    {32864, "table", nullptr}, {32881, "image", nullptr}, {32905, "color", nullptr}, {32915, "align", nullptr},
    {32921, "list", nullptr},
    // Operation toolbar
    {32931, "perl", nullptr}, {32928, "java", nullptr},
    // Keyword tree (menu images only)
    {32824, "kwdfolder", nullptr}, {32851, "keyword", nullptr}, {32925, "kwdfile", nullptr},
    {32819, "delete", "edit-delete"}, {32822, "copy", "edit-copy"}, {32821, "paste", "edit-paste"},
    {32820, "label", nullptr},
    // Project tree
    {32786, "openproject", nullptr}, {32885, "editdoc", nullptr}, {32896, "webpage", nullptr},
    {32809, "newfolder", "folder-new"}, {32796, "copy", "edit-copy"}, {32798, "paste", "edit-paste"},
    {32808, "label", nullptr}, {32944, "java", nullptr}, {32943, "delete", "edit-delete"},
    // List bar
    {32863, "editdoc", nullptr}, {32887, "webpage", nullptr}, {32916, "copy", "edit-copy"},
    {32938, "cut", "edit-cut"}, {32941, "star", nullptr}, {32886, "delete", "edit-delete"},
    // New Folder and Exit
    {32804, "newfolder", "folder-new"}, {57665, "exit", "application-exit"},
};

// The Operation toolbar's images are not used beside menu items.
const QSet<int> kNoMenuImage = {32931, 32928};

// Returns nullptr for an id without a row. The hash is built on the first call and points into the
// static table, so the pointers stay valid for the whole run.
const CIconRow *Find(int nID)
{
    static const QHash<int, const CIconRow *> map = [] {
        QHash<int, const CIconRow *> m;
        // Inserting replaces, so if an id stood twice the later row would win.
        for (const CIconRow &row : kIcons)
            m.insert(row.m_nID, &row);
        return m;
    }();
    return map.value(nID);
}

// The existence check matters because a QIcon made from a missing file is not null, and callers
// could not tell that it draws nothing.
QIcon Shipped(const char *pszName)
{
    const QString strPath = QStringLiteral(":/icons/%1.png").arg(QLatin1String(pszName));
    return QFile::exists(strPath) ? QIcon(strPath) : QIcon();
}

} // namespace

QIcon Icon(int nID)
{
    const CIconRow *pRow = Find(nID);
    if (!pRow)
        return QIcon();
    const QIcon shipped = Shipped(pRow->m_pszName);
    // For 57635 the theme is asked for "edit-cut" and, if it lacks that, the shipped "cut" is
    // used. Rows with a null theme name go straight to the shipped picture.
    if (pRow->m_pszTheme && QIcon::hasThemeIcon(QLatin1String(pRow->m_pszTheme)))
        return QIcon::fromTheme(QLatin1String(pRow->m_pszTheme), shipped);
    return shipped;
}

// Tells whether a menu item may carry an image. It looks only at the table, so it can be true even
// if the picture file is missing. The exclusion goes by id, not by picture: 32928 is left out
// while 32944, with the same "java" picture, is not.
bool HasMenuImage(int nID)
{
    return Find(nID) && !kNoMenuImage.contains(nID);
}

// Null when the picture is not in the resources.
QIcon ProgramIcon()
{
    return Shipped("tarnbeck");
}

} // namespace CommandIcons
