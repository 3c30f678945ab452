/*
 * Keeps the program's menus as indented text and turns that text into Qt menus. MenuText() puts
 * the text for a resource together from shared blocks, the two Build functions split it into
 * lines, and AddItems() walks the lines, calling itself for each nested POPUP. An item line holds
 * a command name, then optionally its own text and a mark that ties its visibility to an editing
 * aid. The name is looked up in the command table, and the resulting action is bound to the
 * command router by its number.
 */
#include "frame/MenuResources.h"
#include "base/EditingAids.h"
#include "frame/CommandIcons.h"
#include "frame/CommandPrompts.h"
#include "frame/CommandRouter.h"
#include "frame/CommandTable.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

// the table as one reads it
// clang-format off
namespace MenuResources {
namespace {

// Leading blanks are the structure here: two for each level, with the top POPUP at column 0.
// Indenting this text to match the code around it would change the menu. The same block serves
// several resources, so an edit shows in all of them.
const char *const kViewMenu = R"(POPUP &View
  TagsBarToggle
  OperationBarToggle
  FontBarToggle
  BrowseBarToggle
  ViewToolbar
  ViewStatusBar
  LineNumbersToggle ?+LineNumbers
  POPUP Pr&oject bar window
    ProjectBarToggle
    ProjectBarDockFloat
    ProjectBarAllowDocking
  POPUP &List bar window
    ListBarToggle
    ListBarDockFloat
    ListBarAllowDocking
)";

// The line break before the closing quote is needed, because the blocks are joined as they stand;
// without it the next block's POPUP would run on into the last item.
const char *const kHelpMenu = R"(POPUP &Help
  HelpTopics
  SEPARATOR
  AppAbout
)";

const char *const kWindowMenu = R"(POPUP &Window
  WindowNew
  WindowCascade
  WindowTileHorz
  WindowArrange
  WindowTabbed ?+TabbedDocuments
  SEPARATOR
  OpenConsole
  RunConsole
  LastToolOutput
  NextError
  PrevError
)";

QString Wizards(const char *pszColor)
{
    // Only the text of the colour item differs between callers: "&Colors" gives the line "WizColor
    // &Colors".
    return QStringLiteral("POPUP Wi&zards\n  WizBody &Body\n  WizFont &Font\n  ProjectWizard\n  WizTable &Table\n"
                          "  WizImage &Image\n  WizColor %1\n  WizAlign &Align\n  WizList &List\n").arg(QLatin1String(pszColor));
}

// Items that only the usual keys bring (their keys shown), and the items they stand in for.
QString EditMenu(bool bFull)
{
    // A tab in an item's text starts the shortcut column of the menu. It is display text and binds
    // no key by itself.
    QString str = QStringLiteral("POPUP &Edit\n  EditUndo &Undo\tCtrl+Z\n  EditRedo ?UsualKeys\n  SEPARATOR\n"
                                 "  EditClear C&lear\n  EditCut Cu&t\tCtrl+X\n  EditCopy &Copy\tCtrl+C\n  EditPaste &Paste\tCtrl+V\n");
    // (The short menu takes them into the group of Paste.)
    if (bFull)
        str += QStringLiteral("  PasteSpecial\n  SEPARATOR\n  EditRepeat &Repeat ?!UsualKeys\n"
                              "  EditFind &Find ?!UsualKeys\n  EditReplace R&eplace ?!UsualKeys\n");
    // With the full menu, Find, Repeat and Replace are now in the text twice under opposite marks,
    // so one of each pair shows at a time. The short menu has only these lines, and shows none of
    // the three while UsualKeys is off. Change the marks of a pair together, or both or neither
    // will appear.
    str += QStringLiteral("  EditFind &Find...\tCtrl+F ?UsualKeys\n  EditRepeat &Repeat\tF3 ?UsualKeys\n"
                          "  FindPrevious ?UsualKeys\n  EditReplace R&eplace...\tCtrl+H ?UsualKeys\n"
                          "  GotoLine ?UsualKeys\n");
    if (bFull)
        str += QStringLiteral("  GotoMatchingTag ?MatchTags\n"
                              "  SelectElement ?MatchTags\n");
    // The same command as Clear above under a second text; both items run EditClear.
    str += QStringLiteral("  SEPARATOR\n  EditClear &Delete\n");
    str += QStringLiteral("  SEPARATOR\n  FindInFiles\n  NextResult\n"
                          "  PrevResult\n");
    return str;
}

QString EditorFileMenu(bool bNewFolder, const char *pszRecent)
{
    QString str = QStringLiteral("POPUP &File\n");
    if (bNewFolder)
        str += QStringLiteral("  NewFolder\n");
    // pszRecent must be a command name from the table, since it becomes the first word of its
    // line. Passing "FileMruFirst" makes AddItems() mark the action as the recent list;
    // "NoHandlerRecent" gets no such mark. Close appears twice under opposite marks, so its Ctrl+W
    // text shows only with UsualKeys on.
    str += QStringLiteral("  FileNew\n  FileOpen\n  FileClose &Close ?!UsualKeys\n  FileClose &Close\tCtrl+W ?UsualKeys\n  FileSave\n"
                          "  FileSaveAs\n  SEPARATOR\n  FilePrint\n  FilePrintPreview\n"
                          "  FilePrintSetup\n  SEPARATOR\n  ProjectOpen Open &Web Project\n  ProjectSave Pro&ject Save\n"
                          "  ProjectSaveAs Proj&ect Save As\n  ProjectClose\n  SEPARATOR\n  %1 Recent Files\n"
                          "  SEPARATOR\n  AppExit\n").arg(QLatin1String(pszRecent));
    return str;
}

} // namespace

QString MenuText(int nResource)
{
    switch (nResource) {
    // There is no Edit menu here, and the Window menu is a shorter one of its own, without the
    // commands that arrange windows. A command added to kWindowMenu therefore has to be added here
    // separately.
    case NoDocumentMenu:
        return QStringLiteral("POPUP &File\n  NewFolder\n  FileNew\n  FileOpen\n"
                              "  SEPARATOR\n  FilePrintSetup\n  SEPARATOR\n  ProjectOpen Open Web &Project\n"
                              "  ProjectSave Sa&ve Project\n  ProjectSaveAs Pro&ject Save As\n  ProjectClose\n"
                              "  SEPARATOR\n  FileMruFirst Recent Files\n  SEPARATOR\n  AppExit\n")
               + QLatin1String(kViewMenu) + Wizards("&Colors")
               + QStringLiteral("POPUP &Settings\n  JavaPath\n  PerlPath\n  SyntaxColoring\n"
                                "POPUP &Window\n  OpenConsole\n  RunConsole\n"
                                "  LastToolOutput\n  NextError\n"
                                "  PrevError\n")
               + QLatin1String(kHelpMenu);
    case HtmlEditorMenu:
        return EditorFileMenu(true, "FileMruFirst") + EditMenu(true) + QLatin1String(kViewMenu) + Wizards("&Color")
               + QLatin1String(kWindowMenu) + QLatin1String(kHelpMenu);
    case ProjectMenu:
        return EditorFileMenu(true, "NoHandlerRecent") + EditMenu(false) + QLatin1String(kViewMenu) + Wizards("&Color")
               + QLatin1String(kWindowMenu) + QLatin1String(kHelpMenu);
    case PlainTextMenu:
        return EditorFileMenu(false, "FileMruFirst") + EditMenu(false) + QLatin1String(kViewMenu)
               + QLatin1String(kWindowMenu) + QLatin1String(kHelpMenu);
    // Has its own View menu and no Edit, Wizards or Help menu, so changes to kViewMenu do not
    // reach it.
    case BrowserMenu:
        return QStringLiteral("POPUP &File\n  BrowserOpen\n  FileClose &Close\n  SEPARATOR\n"
                              "  FilePrint\n  FilePrintPreview\n  FilePrintSetup\n"
                              "  SEPARATOR\n  FileMruFirst Recent File\n  SEPARATOR\n  ProjectOpen Open &Web Project\n"
                              "  ProjectSave Project &Save\n  ProjectSaveAs Project Save &As\n  ProjectClose\n"
                              "  SEPARATOR\n  AppExit\n"
                              "POPUP &View\n  BrowseBarToggle\n  ViewToolbar\n  ViewStatusBar\n"
                              "  POPUP Pr&oject bar window\n    ProjectBarToggle\n"
                              "    ProjectBarDockFloat\n    ProjectBarAllowDocking\n"
                              "  POPUP &List bar window\n    ListBarToggle\n"
                              "    ListBarDockFloat\n    ListBarAllowDocking\n")
               + QLatin1String(kWindowMenu)
               + QStringLiteral("POPUP &Browse\n  BrowserBack\n  BrowserForward\n  SEPARATOR\n"
                                "  LivePreview\n");
    // In the context menus the first line only stands for the popup itself: BuildPopup() drops it,
    // so the word "Context" is never shown. The items below it must start at two blanks.
    case HtmlContextMenu:
        return QStringLiteral("POPUP Context\n  POPUP &Wizards\n    WizBody &Body Wizard\n    WizFont &Font Wizard\n"
                              "    WizTable &Table Wizard\n    WizImage &Image Wizard\n    WizColor &Color Wizard\n"
                              "    WizAlign &Align Wizard\n    WizList &List Wizard\n  Cycle\n"
                              "  ShowAsWebPage\n  OpenInBrowser\n  SEPARATOR\n  EditUndo &Undo\n"
                              "  EditRepeat &Repeat\n  SEPARATOR\n  EditClear Cle&ar\n  EditCut Cu&t\n  EditCopy &Copy\n"
                              "  EditPaste &Paste\n  SEPARATOR\n  EditClear &Delete\n  SEPARATOR\n  EditFind &Find\n"
                              "  EditReplace R&eplace\n  SEPARATOR\n  POPUP Pr&oject bar\n    ProjectBarToggle\n"
                              "    ProjectBarDockFloat\n    ProjectBarAllowDocking\n  POPUP &List bar\n"
                              "    ListBarToggle\n    ListBarDockFloat\n    ListBarAllowDocking\n");
    case ProjectTreeContextMenu:
        return QStringLiteral("POPUP Context\n  TreeEditFile\n  ShowPage\n  SEPARATOR\n  TreeNewFolder\n"
                              "  SEPARATOR\n  TreeCopy\n  TreePaste\n  TreeRename\n  SEPARATOR\n"
                              "  POPUP Pr&oject bar window\n    ProjectBarToggle\n"
                              "    ProjectBarDockFloat\n    ProjectBarAllowDocking\n"
                              "  SEPARATOR\n  JavaCompile\n  SEPARATOR\n  TreeDelete\n"
                              "  SEPARATOR\n  FindInFolder\n");
    case KeywordTreeContextMenu:
        return QStringLiteral("POPUP Context\n  KwdNewFolder\n  KwdNewKeyword\n"
                              "  KwdNewFile\n  SEPARATOR\n  KwdCopy\n  KwdPaste\n"
                              "  KwdEditLabel\n  SEPARATOR\n  POPUP Pr&oject bar window\n"
                              "    ProjectBarToggle\n"
                              "    ProjectBarDockFloat\n    ProjectBarAllowDocking\n"
                              "  SEPARATOR\n  KwdDelete\n");
    case PlainTextContextMenu:
        // The blank after NoHandlerEmptyItem matters. It counts as the end of the name, with an
        // empty text behind it, so the item shows no text; without the blank it would show the
        // text from the command table.
        return QStringLiteral("POPUP Context\n  Cycle\n  SEPARATOR\n  EditUndo &Undo\n  EditRepeat &Repeat\n"
                              "  SEPARATOR\n  EditCut Cu&t\n  EditCopy &Copy\n  EditPaste &Paste\n  SEPARATOR\n"
                              "  EditClear &Delete\n  SEPARATOR\n  EditFind &Find\n  EditReplace R&eplace\n  SEPARATOR\n"
                              "  POPUP Pr&oject bar window\n    ProjectBarToggle\n"
                              "    ProjectBarDockFloat\n    ProjectBarAllowDocking\n"
                              "  POPUP &List bar window\n    ListBarToggle\n"
                              "    ListBarDockFloat\n    ListBarAllowDocking\n  NoHandlerEmptyItem \n");
    case ListBarContextMenu:
        return QStringLiteral("POPUP Context\n  ListEditItem\n  ListShow\n  ListCopy\n"
                              "  ListMoveCut\n  SEPARATOR\n  POPUP &List bar window\n"
                              "    ListBarToggle\n    ListBarDockFloat\n"
                              "    ListBarAllowDocking\n  SEPARATOR\n  ListDelete\n");
    // An unknown number leaves the menu bar as it was, and gives an empty popup rather than null.
    default:
        return QString();
    }
}

// clang-format on

namespace {
// An item line ending in " ?Key" is shown while the aid is on; " ?!Key": while it is off;
// " ?+Key": once the store has the key.
void ShowWithAid(QAction *pAction, QStringView strMark)
{
    if (!strMark.startsWith(QLatin1Char('?')))
        return;
    // For "?!UsualKeys" this leaves "!UsualKeys"; the sign then selects ShownWhileOff and is cut
    // off too, leaving "UsualKeys" to look up. A mark without a sign keeps the rule ShownWhileOn.
    strMark = strMark.mid(1);
    int nRule = EditingAids::ShownWhileOn;
    if (strMark.startsWith(QLatin1Char('!')) || strMark.startsWith(QLatin1Char('+'))) {
        nRule = strMark.startsWith(QLatin1Char('!')) ? EditingAids::ShownWhileOff : EditingAids::ShownOnceStored;
        strMark = strMark.mid(1);
    }
    const int nAid = EditingAids::AidOfKey(strMark);
    Q_ASSERT_X(nAid >= 0, "menu text", qPrintable(strMark.toString()));
    // The aid and the rule stay on the action, so its visibility can be worked out again from the
    // action alone. The setVisible() call below gives only the state at the time the menu is
    // built.
    pAction->setProperty("editingAid", nAid);
    pAction->setProperty("editingAidRule", nRule);
    pAction->setVisible(EditingAids::IsShown(EditingAids::EAid(nAid), nRule));
}

// Adds the lines at one indent level to the menu (or to the bar when pMenu is null).
int AddItems(const QStringList &lines, int nLine, int nIndent, QMenuBar *pBar, QMenu *pMenu)
{
    while (nLine < lines.size()) {
        const QString &strLine = lines[nLine];
        int nDepth = 0;
        while (nDepth < strLine.size() && strLine[nDepth] == QLatin1Char(' '))
            ++nDepth;
        // A shallower line belongs to a menu further out, so it is handed back unread. Inside the
        // Project bar submenu the indent is 4; the following "  POPUP &List bar window" has depth
        // 2, which ends the submenu and lets the View menu go on from that line.
        if (nDepth < nIndent)
            return nLine;
        const QString strItem = strLine.mid(nDepth);
        // Stepped on before the item is handled, so that a nested call starts at the first line
        // below its POPUP.
        ++nLine;
        if (strItem.startsWith(QLatin1String("POPUP "))) {
            QMenu *pSub = pMenu ? pMenu->addMenu(strItem.mid(6)) : pBar->addMenu(strItem.mid(6));
            CCommandRouter::Instance().WatchMenu(pSub);
            // The nested call returns the first line it did not use, and the walk goes on there. A
            // POPUP with nothing indented below it returns at once and stays an empty menu.
            nLine = AddItems(lines, nLine, nDepth + 2, nullptr, pSub);
        } else if (strItem == QLatin1String("SEPARATOR")) {
            // The menu bar itself takes only POPUP lines; a separator or command at the top level
            // is passed over.
            if (pMenu)
                pMenu->addSeparator();
        } else if (pMenu) {
            // The mark is split off first, as the text before it may contain blanks. "EditFind
            // &Find...\tCtrl+F ?UsualKeys" gives the mark "?UsualKeys" and the entry "EditFind
            // &Find...\tCtrl+F", whose first blank then separates the name EditFind from the text.
            const int nMark = strItem.lastIndexOf(QLatin1String(" ?"));
            const QStringView strEntry = QStringView(strItem).left(nMark < 0 ? strItem.size() : nMark);
            const int nSpace = strEntry.indexOf(QLatin1Char(' '));
            const CCommandRow *pRow = CCommandTable::Program().Find(strEntry.left(nSpace));
            Q_ASSERT_X(pRow, "menu text", qPrintable(strItem));
            // Where asserts are compiled out, a name missing from the table still gives an item,
            // with the number -1 and its own text, if it has one.
            const int nID = pRow ? pRow->m_nID : -1;
            // A line without a text of its own shows the command's menu text.
            QAction *pAction = pMenu->addAction(nSpace >= 0 ? strEntry.mid(nSpace + 1).toString()
                                                : pRow      ? QString::fromLatin1(pRow->m_pszText)
                                                            : QString());
            if (nMark >= 0)
                ShowWithAid(pAction, QStringView(strItem).mid(nMark + 1));
            if (nID == Cmd::FileMruFirst)
                pAction->setProperty("recentList", true);
            if (CommandIcons::HasMenuImage(nID))
                pAction->setIcon(CommandIcons::Icon(nID));
            CommandPrompts::Apply(pAction, nID);
            // Runs for each action, so a command listed twice in a menu has both of its actions
            // bound to the same number.
            CCommandRouter::Instance().Bind(pAction, nID);
        }
    }
    // The lines ran out. The result equals the number of lines, which ends the loops of the outer
    // calls as well.
    return nLine;
}
} // namespace

void BuildMenuBar(int nResource, QMenuBar *pBar)
{
    // Skipping empty parts drops the piece after the final line break, which would otherwise be
    // looked up as a command with an empty name. The menus are added to those already on the bar;
    // nothing is cleared here.
    const QStringList lines = MenuText(nResource).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    AddItems(lines, 0, 0, pBar, nullptr);
}

QMenu *BuildPopup(int nResource)
{
    const QStringList lines = MenuText(nResource).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Made without a parent, so the caller owns the menu and has to delete it.
    auto *pRoot = new QMenu;
    // The root line is left out because pRoot takes its place, so the walk starts one level in, at
    // indent 2.
    AddItems(lines.mid(1), 0, 2, nullptr, pRoot);
    return pRoot;
}

} // namespace MenuResources
