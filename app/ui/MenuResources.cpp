/*
 * Turns indented text descriptions of menus into live Qt menus. MenuText assembles the description
 * for a resource number from shared fragments; BuildMenuBar and BuildPopup split it into lines and
 * hand them to the recursive AddItems. Depth is two spaces per level, and a line holds either
 * POPUP with a caption, SEPARATOR, or a command number followed by a caption. Command entries get
 * their icon, prompt and router binding as they are created, so a menu is ready for use once
 * built.
 */
#include "app/ui/MenuResources.h"
#include "app/frame/CommandRouter.h"
#include "app/ui/CommandIcons.h"
#include "app/ui/CommandPrompts.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

namespace MenuResources {
namespace {

// The text starts right after the opening parenthesis and ends with a newline. Both matter when
// fragments are joined: a missing final newline would glue the next POPUP onto the last entry and
// lose that menu.
const char *const kViewMenu = R"(POPUP &View
  32945 &HTML Tags
  32948 &Operation Toolbar
  32914 &Fonts toolbar
  32913 &Browse bar
  59392 &Main Toolbar
  59393 &Status Bar
  POPUP Pr&oject bar window
    32784 &Show  / Hide Project bar
    32891 &Dock / Float Project bar
    32917 &Allow Docking
  POPUP &List bar window
    32785 &Show / Hide Listbar
    32894 &Dock / Float List bar
    32918 &Allow Docking
)";

const char *const kHelpMenu = R"(POPUP &Help
  57667 &Help Topics
  SEPARATOR
  57664 &About Tarnbeck...
)";

// CMainFrame::WatchWindowMenu finds this menu by comparing its caption with &Window exactly, so a
// changed caption or mnemonic stops the list of open windows from being filled in. The same holds
// for the Window menu written out under resource 128.
const char *const kWindowMenu = R"(POPUP &Window
  57648 &New Window
  57650 &Cascade
  57651 &Tile
  57649 &Arrange Icons
  SEPARATOR
  32930 &Open console window
  32922 &Run console process
)";

// Only the caption of 32905 varies between menus; the command number stays the same, so both
// captions run the same command.
QString Wizards(const char *pszColor)
{
    return QStringLiteral("POPUP Wi&zards\n  32868 &Body\n  32869 &Font\n  32772 &Project \n  32864 &Table\n"
                          "  32881 &Image\n  32905 %1\n  32915 &Align\n  32921 &List\n").arg(QLatin1String(pszColor));
}

// The short form leaves out Paste Special, Repeat, Find and Replace. In both forms 57632 appears
// twice, as Clear and as Delete, giving two actions bound to one command.
QString EditMenu(bool bFull)
{
    if (!bFull)
        return QStringLiteral("POPUP &Edit\n  57643 &Undo\tCtrl+Z\n  SEPARATOR\n  57632 C&lear\n  57635 Cu&t\tCtrl+X\n"
                              "  57634 &Copy\tCtrl+C\n  57637 &Paste\tCtrl+V\n  SEPARATOR\n  57632 &Delete\n");
    return QStringLiteral("POPUP &Edit\n  57643 &Undo\tCtrl+Z\n  SEPARATOR\n  57632 C&lear\n  57635 Cu&t\tCtrl+X\n"
                          "  57634 &Copy\tCtrl+C\n  57637 &Paste\tCtrl+V\n  32933 Paste &Special\n  SEPARATOR\n"
                          "  57640 &Repeat\n  57636 &Find\n  57641 R&eplace\n  SEPARATOR\n  57632 &Delete\n");
}

// The recent files number is a parameter because AddItems treats 57616 specially. Passing 32902
// yields an ordinary entry with the same caption.
QString EditorFileMenu(bool bNewFolder, int nRecentId)
{
    QString str = QStringLiteral("POPUP &File\n");
    if (bNewFolder)
        str += QStringLiteral("  32804 New &Folder\n");
    str += QStringLiteral("  57600 &New\tCtrl+N\n  57601 &Open...\tCtrl+O\n  57602 &Close\n  57603 &Save\tCtrl+S\n"
                          "  57604 Save &As...\n  SEPARATOR\n  57607 &Print...\tCtrl+P\n  57609 Print Pre&view\n"
                          "  57606 P&rint Setup...\n  SEPARATOR\n  32786 Open &Web Project\n  32782 Pro&ject Save\n"
                          "  32790 Proj&ect Save As\n  32799 C&lose Web Project\n  SEPARATOR\n  %1 Recent Files\n"
                          "  SEPARATOR\n  57665 E&xit\n").arg(nRecentId);
    return str;
}

} // namespace

// Menus appear on the bar in the order the fragments are joined here. Each top-level POPUP must
// start at column zero, or it would end up inside the menu before it.
QString MenuText(int nResource)
{
    switch (nResource) {
    case 128:
        return QStringLiteral("POPUP &File\n  32804 New &Folder\n  57600 &New\tCtrl+N\n  57601 &Open...\tCtrl+O\n"
                              "  SEPARATOR\n  57606 P&rint Setup...\n  SEPARATOR\n  32786 Open Web &Project\n"
                              "  32782 Sa&ve Project\n  32790 Pro&ject Save As\n  32799 C&lose Web Project\n"
                              "  SEPARATOR\n  57616 Recent Files\n  SEPARATOR\n  57665 E&xit\n")
               + QLatin1String(kViewMenu) + Wizards("&Colors")
               + QStringLiteral("POPUP &Settings\n  32936 &Java Path\n  32932 &Perl Path\n  32942 &Syntax Coloring\n"
                                "POPUP &Window\n  32930 &Open console window\n  32922 &Run console process\n")
               + QLatin1String(kHelpMenu);
    case 129:
        return EditorFileMenu(true, 57616) + EditMenu(true) + QLatin1String(kViewMenu) + Wizards("&Color")
               + QLatin1String(kWindowMenu) + QLatin1String(kHelpMenu);
    case 130:
        return EditorFileMenu(true, 32902) + EditMenu(false) + QLatin1String(kViewMenu) + Wizards("&Color")
               + QLatin1String(kWindowMenu) + QLatin1String(kHelpMenu);
    case 136:
        return EditorFileMenu(false, 57616) + EditMenu(false) + QLatin1String(kViewMenu)
               + QLatin1String(kWindowMenu) + QLatin1String(kHelpMenu);
    case 145:
        return QStringLiteral("POPUP &File\n  32827 &Open...\tCtrl+O\n  57602 &Close\n  SEPARATOR\n"
                              "  57607 &Print...\tCtrl+P\n  57609 Print Pre&view\n  57606 P&rint Setup...\n"
                              "  SEPARATOR\n  57616 Recent File\n  SEPARATOR\n  32786 Open &Web Project\n"
                              "  32782 Project &Save\n  32790 Project Save &As\n  32799 C&lose Web Project\n"
                              "  SEPARATOR\n  57665 E&xit\n"
                              "POPUP &View\n  32913 &Browse bar\n  59392 &Main Toolbar\n  59393 &Status Bar\n"
                              "  POPUP Pr&oject bar window\n    32784 &Show  / Hide Project bar\n"
                              "    32891 &Dock / Float Project bar\n    32917 &Allow Docking\n"
                              "  POPUP &List bar window\n    32785 &Show / Hide Listbar\n"
                              "    32894 &Dock / Float List bar\n    32918 &Allow Docking\n")
               + QLatin1String(kWindowMenu)
               + QStringLiteral("POPUP &Browse\n  32923 &Back\n  32924 &Forward\n");
    // The whole description sits under a single POPUP line, the form BuildPopup expects: it drops
    // that line, so the caption Context is not shown.
    case 110:
        return QStringLiteral("POPUP Context\n  POPUP &Wizards\n    32868 &Body Wizard\n    32869 &Font Wizard\n"
                              "    32864 &Table Wizard\n    32881 &Image Wizard\n    32905 &Color Wizard\n"
                              "    32915 &Align Wizard\n    32921 &List Wizard\n  32830 &Next document\n"
                              "  32778 &Show as Web Page\n  32775 Open in &I.E.\n  SEPARATOR\n  57643 &Undo\n"
                              "  57640 &Repeat\n  SEPARATOR\n  57632 Cle&ar\n  57635 Cu&t\n  57634 &Copy\n"
                              "  57637 &Paste\n  SEPARATOR\n  57632 &Delete\n  SEPARATOR\n  57636 &Find\n"
                              "  57641 R&eplace\n  SEPARATOR\n  POPUP Pr&oject bar\n    32784 &Show  / Hide Project bar\n"
                              "    32891 &Dock / Float Project bar\n    32917 &Allow Docking\n  POPUP &List bar\n"
                              "    32785 &Show / Hide Listbar\n    32894 &Dock / Float List bar\n    32918 &Allow Docking\n");
    case 125:
        return QStringLiteral("POPUP Context\n  32830 &Next document\n  SEPARATOR\n  57643 &Undo\n  57640 &Repeat\n"
                              "  SEPARATOR\n  57635 Cu&t\n  57634 &Copy\n  57637 &Paste\n  SEPARATOR\n"
                              "  57632 &Delete\n  SEPARATOR\n  57636 &Find\n  57641 R&eplace\n  SEPARATOR\n"
                              "  POPUP Pr&oject bar window\n    32784 &Show  / Hide Project bar\n"
                              "    32891 &Dock / Float Project bar\n    32917 &Allow Docking\n"
                              "  POPUP &List bar window\n    32785 &Show / Hide Listbar\n"
                              "    32894 &Dock / Float List bar\n    32918 &Allow Docking\n  0 \n");
    // An unknown number gives no lines, so BuildMenuBar adds nothing and BuildPopup returns an
    // empty menu, not null.
    default:
        return QString();
    }
}

namespace {
// Adds the lines at one indent level to the menu (or to the bar when pMenu is null).
int AddItems(const QStringList &lines, int nLine, int nIndent, QMenuBar *pBar, QMenu *pMenu)
{
    while (nLine < lines.size()) {
        const QString &strLine = lines[nLine];
        int nDepth = 0;
        while (nDepth < strLine.size() && strLine[nDepth] == QLatin1Char(' '))
            ++nDepth;
        // A shallower line ends this level before it is consumed, so the caller sees it next. In
        // the View menu, the List bar line at depth 2 ends the Project bar submenu, whose level is
        // 4, and becomes its sibling.
        if (nDepth < nIndent)
            return nLine;
        const QString strItem = strLine.mid(nDepth);
        ++nLine;
        if (strItem.startsWith(QLatin1String("POPUP "))) {
            // The 6 is the length of "POPUP " with its space. Exactly one of pMenu and pBar is
            // set: the bar serves only the outermost level, and nested calls pass the new submenu.
            QMenu *pSub = pMenu ? pMenu->addMenu(strItem.mid(6)) : pBar->addMenu(strItem.mid(6));
            CCommandRouter::Instance().WatchMenu(pSub);
            // The recursive call returns the index of the first line it did not use, and the loop
            // resumes there. Ignoring that result would add the submenu's entries a second time at
            // this level.
            nLine = AddItems(lines, nLine, nDepth + 2, nullptr, pSub);
        } else if (strItem == QLatin1String("SEPARATOR")) {
            // A bar takes only popups; separators and commands found at its level are passed over.
            if (pMenu)
                pMenu->addSeparator();
        } else if (pMenu) {
            // The first space splits number from caption: "57600 &New\tCtrl+N" gives 57600 and the
            // rest. Qt shows the part after the tab in the shortcut column, but that text
            // registers no key by itself.
            const int nSpace = strItem.indexOf(QLatin1Char(' '));
            const int nID = strItem.left(nSpace).toInt();
            QAction *pAction = pMenu->addAction(strItem.mid(nSpace + 1));
            // The property marks the placeholder for the recent files list, so code handling that
            // list can find it without knowing the caption.
            if (nID == 57616)
                pAction->setProperty("recentList", true);
            if (CommandIcons::HasMenuImage(nID))
                pAction->setIcon(CommandIcons::Icon(nID));
            CommandPrompts::Apply(pAction, nID);
            CCommandRouter::Instance().Bind(pAction, nID);
        }
    }
    return nLine;
}
} // namespace

// Menus are appended and the bar is not cleared first, so a second call on the same bar adds
// another set after the existing ones.
void BuildMenuBar(int nResource, QMenuBar *pBar)
{
    const QStringList lines = MenuText(nResource).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    AddItems(lines, 0, 0, pBar, nullptr);
}

// The menu has no parent, so the caller owns it and must delete it.
QMenu *BuildPopup(int nResource)
{
    const QStringList lines = MenuText(nResource).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    auto *pRoot = new QMenu;
    // With the first line dropped, the entries start at depth 2, hence the indent of 2. For a
    // resource with several top-level menus, the next POPUP at depth 0 stops the walk, so only the
    // first menu's contents are built.
    AddItems(lines.mid(1), 0, 2, nullptr, pRoot);
    return pRoot;
}

} // namespace MenuResources
