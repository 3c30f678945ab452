#include "frame/MenuResources.h"
#include "base/CommandIds.h"
#include "base/EditingAids.h"
#include "frame/CommandRouter.h"
#include "frame/CommandIcons.h"
#include "frame/CommandPrompts.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

// the table as one reads it
// clang-format off
namespace MenuResources {
namespace {

const char *const kViewMenu = R"(POPUP &View
  TagsBarToggle &HTML Tags
  OperationBarToggle &Operation Toolbar
  FontBarToggle &Fonts toolbar
  BrowseBarToggle &Browse bar
  ViewToolbar &Main Toolbar
  ViewStatusBar &Status Bar
  LineNumbersToggle Line &Numbers ?+LineNumbers
  POPUP Pr&oject bar window
    ProjectBarToggle &Show  / Hide Project bar
    ProjectBarDockFloat &Dock / Float Project bar
    ProjectBarAllowDocking &Allow Docking
  POPUP &List bar window
    ListBarToggle &Show / Hide Listbar
    ListBarDockFloat &Dock / Float List bar
    ListBarAllowDocking &Allow Docking
)";

const char *const kHelpMenu = R"(POPUP &Help
  HelpTopics &Help Topics
  SEPARATOR
  AppAbout &About Tarnbeck...
)";

const char *const kWindowMenu = R"(POPUP &Window
  WindowNew &New Window
  WindowCascade &Cascade
  WindowTileHorz &Tile
  WindowArrange &Arrange Icons
  WindowTabbed Tabbed &Documents ?+TabbedDocuments
  SEPARATOR
  OpenConsole &Open console window
  RunConsole &Run console process
  LastToolOutput &Last tool output
  NextError Ne&xt error	F4
  PrevError Pre&vious error	Shift+F4
)";

QString Wizards(const char *pszColor)
{
    return QStringLiteral("POPUP Wi&zards\n  WizBody &Body\n  WizFont &Font\n  ProjectWizard &Project \n  WizTable &Table\n"
                          "  WizImage &Image\n  WizColor %1\n  WizAlign &Align\n  WizList &List\n").arg(QLatin1String(pszColor));
}

// Items that only the usual keys bring (their keys shown), and the items they stand in for.
QString EditMenu(bool bFull)
{
    QString str = QStringLiteral("POPUP &Edit\n  EditUndo &Undo\tCtrl+Z\n  EditRedo &Redo\tCtrl+Y ?UsualKeys\n  SEPARATOR\n"
                                 "  EditClear C&lear\n  EditCut Cu&t\tCtrl+X\n  EditCopy &Copy\tCtrl+C\n  EditPaste &Paste\tCtrl+V\n");
    // (The short menu takes them into the group of Paste.)
    if (bFull)
        str += QStringLiteral("  PasteSpecial Paste &Special\n  SEPARATOR\n  EditRepeat &Repeat ?!UsualKeys\n"
                              "  EditFind &Find ?!UsualKeys\n  EditReplace R&eplace ?!UsualKeys\n");
    str += QStringLiteral("  EditFind &Find...\tCtrl+F ?UsualKeys\n  EditRepeat &Repeat\tF3 ?UsualKeys\n"
                          "  FindPrevious Find Pre&vious\tShift+F3 ?UsualKeys\n  EditReplace R&eplace...\tCtrl+H ?UsualKeys\n"
                          "  GotoLine &Go to Line...\tCtrl+G ?UsualKeys\n");
    if (bFull)
        str += QStringLiteral("  GotoMatchingTag Go to &Matching Tag\tCtrl+M ?MatchTags\n"
                              "  SelectElement Select E&lement\tCtrl+Shift+M ?MatchTags\n");
    str += QStringLiteral("  SEPARATOR\n  EditClear &Delete\n");
    str += QStringLiteral("  SEPARATOR\n  FindInFiles Find in F&iles...\tCtrl+Alt+F\n  NextResult Next Resul&t\tF8\n"
                          "  PrevResult Previous Res&ult\tShift+F8\n");
    return str;
}

QString EditorFileMenu(bool bNewFolder, const char *pszRecent)
{
    QString str = QStringLiteral("POPUP &File\n");
    if (bNewFolder)
        str += QStringLiteral("  NewFolder New &Folder\n");
    str += QStringLiteral("  FileNew &New\tCtrl+N\n  FileOpen &Open...\tCtrl+O\n  FileClose &Close ?!UsualKeys\n  FileClose &Close\tCtrl+W ?UsualKeys\n  FileSave &Save\tCtrl+S\n"
                          "  FileSaveAs Save &As...\n  SEPARATOR\n  FilePrint &Print...\tCtrl+P\n  FilePrintPreview Print Pre&view\n"
                          "  FilePrintSetup P&rint Setup...\n  SEPARATOR\n  ProjectOpen Open &Web Project\n  ProjectSave Pro&ject Save\n"
                          "  ProjectSaveAs Proj&ect Save As\n  ProjectClose C&lose Web Project\n  SEPARATOR\n  %1 Recent Files\n"
                          "  SEPARATOR\n  AppExit E&xit\n").arg(QLatin1String(pszRecent));
    return str;
}

} // namespace

QString MenuText(int nResource)
{
    switch (nResource) {
    case 128:
        return QStringLiteral("POPUP &File\n  NewFolder New &Folder\n  FileNew &New\tCtrl+N\n  FileOpen &Open...\tCtrl+O\n"
                              "  SEPARATOR\n  FilePrintSetup P&rint Setup...\n  SEPARATOR\n  ProjectOpen Open Web &Project\n"
                              "  ProjectSave Sa&ve Project\n  ProjectSaveAs Pro&ject Save As\n  ProjectClose C&lose Web Project\n"
                              "  SEPARATOR\n  FileMruFirst Recent Files\n  SEPARATOR\n  AppExit E&xit\n")
               + QLatin1String(kViewMenu) + Wizards("&Colors")
               + QStringLiteral("POPUP &Settings\n  JavaPath &Java Path\n  PerlPath &Perl Path\n  SyntaxColoring &Syntax Coloring\n"
                                "POPUP &Window\n  OpenConsole &Open console window\n  RunConsole &Run console process\n"
                                "  LastToolOutput &Last tool output\n  NextError Ne&xt error\tF4\n"
                                "  PrevError Pre&vious error\tShift+F4\n")
               + QLatin1String(kHelpMenu);
    case 129:
        return EditorFileMenu(true, "FileMruFirst") + EditMenu(true) + QLatin1String(kViewMenu) + Wizards("&Color")
               + QLatin1String(kWindowMenu) + QLatin1String(kHelpMenu);
    case 130:
        return EditorFileMenu(true, "NoHandlerRecent") + EditMenu(false) + QLatin1String(kViewMenu) + Wizards("&Color")
               + QLatin1String(kWindowMenu) + QLatin1String(kHelpMenu);
    case 136:
        return EditorFileMenu(false, "FileMruFirst") + EditMenu(false) + QLatin1String(kViewMenu)
               + QLatin1String(kWindowMenu) + QLatin1String(kHelpMenu);
    case 145:
        return QStringLiteral("POPUP &File\n  BrowserOpen &Open...\tCtrl+O\n  FileClose &Close\n  SEPARATOR\n"
                              "  FilePrint &Print...\tCtrl+P\n  FilePrintPreview Print Pre&view\n  FilePrintSetup P&rint Setup...\n"
                              "  SEPARATOR\n  FileMruFirst Recent File\n  SEPARATOR\n  ProjectOpen Open &Web Project\n"
                              "  ProjectSave Project &Save\n  ProjectSaveAs Project Save &As\n  ProjectClose C&lose Web Project\n"
                              "  SEPARATOR\n  AppExit E&xit\n"
                              "POPUP &View\n  BrowseBarToggle &Browse bar\n  ViewToolbar &Main Toolbar\n  ViewStatusBar &Status Bar\n"
                              "  POPUP Pr&oject bar window\n    ProjectBarToggle &Show  / Hide Project bar\n"
                              "    ProjectBarDockFloat &Dock / Float Project bar\n    ProjectBarAllowDocking &Allow Docking\n"
                              "  POPUP &List bar window\n    ListBarToggle &Show / Hide Listbar\n"
                              "    ListBarDockFloat &Dock / Float List bar\n    ListBarAllowDocking &Allow Docking\n")
               + QLatin1String(kWindowMenu)
               + QStringLiteral("POPUP &Browse\n  BrowserBack &Back\n  BrowserForward &Forward\n  SEPARATOR\n"
                                "  LivePreview &Live Preview\n");
    case 110:
        return QStringLiteral("POPUP Context\n  POPUP &Wizards\n    WizBody &Body Wizard\n    WizFont &Font Wizard\n"
                              "    WizTable &Table Wizard\n    WizImage &Image Wizard\n    WizColor &Color Wizard\n"
                              "    WizAlign &Align Wizard\n    WizList &List Wizard\n  Cycle &Next document\n"
                              "  ShowAsWebPage &Show as Web Page\n  OpenInBrowser Open in &I.E.\n  SEPARATOR\n  EditUndo &Undo\n"
                              "  EditRepeat &Repeat\n  SEPARATOR\n  EditClear Cle&ar\n  EditCut Cu&t\n  EditCopy &Copy\n"
                              "  EditPaste &Paste\n  SEPARATOR\n  EditClear &Delete\n  SEPARATOR\n  EditFind &Find\n"
                              "  EditReplace R&eplace\n  SEPARATOR\n  POPUP Pr&oject bar\n    ProjectBarToggle &Show  / Hide Project bar\n"
                              "    ProjectBarDockFloat &Dock / Float Project bar\n    ProjectBarAllowDocking &Allow Docking\n  POPUP &List bar\n"
                              "    ListBarToggle &Show / Hide Listbar\n    ListBarDockFloat &Dock / Float List bar\n    ListBarAllowDocking &Allow Docking\n");
    case 104:
        return QStringLiteral("POPUP Context\n  TreeEditFile &Edit\n  ShowPage &Show page\n  SEPARATOR\n  TreeNewFolder New &Folder\n"
                              "  SEPARATOR\n  TreeCopy &Copy\n  TreePaste &Paste\n  TreeRename &Rename\n  SEPARATOR\n"
                              "  POPUP Pr&oject bar window\n    ProjectBarToggle &Show  / Hide Project bar\n"
                              "    ProjectBarDockFloat &Dock / Float Project bar\n    ProjectBarAllowDocking &Allow Docking\n"
                              "  SEPARATOR\n  JavaCompile Compile &Java file\n  SEPARATOR\n  TreeDelete &Delete Item\n"
                              "  SEPARATOR\n  FindInFolder Find in This F&older\n");
    case 108:
        return QStringLiteral("POPUP Context\n  KwdNewFolder New &Folder\n  KwdNewKeyword New &Keyword\n"
                              "  KwdNewFile New &Keywords File\n  SEPARATOR\n  KwdCopy &Copy\n  KwdPaste &Paste\n"
                              "  KwdEditLabel Edit &Label\n  SEPARATOR\n  POPUP Pr&oject bar window\n"
                              "    ProjectBarToggle &Show  / Hide Project bar\n"
                              "    ProjectBarDockFloat &Dock / Float Project bar\n    ProjectBarAllowDocking &Allow Docking\n"
                              "  SEPARATOR\n  KwdDelete &Delete Item\n");
    case 125:
        return QStringLiteral("POPUP Context\n  Cycle &Next document\n  SEPARATOR\n  EditUndo &Undo\n  EditRepeat &Repeat\n"
                              "  SEPARATOR\n  EditCut Cu&t\n  EditCopy &Copy\n  EditPaste &Paste\n  SEPARATOR\n"
                              "  EditClear &Delete\n  SEPARATOR\n  EditFind &Find\n  EditReplace R&eplace\n  SEPARATOR\n"
                              "  POPUP Pr&oject bar window\n    ProjectBarToggle &Show  / Hide Project bar\n"
                              "    ProjectBarDockFloat &Dock / Float Project bar\n    ProjectBarAllowDocking &Allow Docking\n"
                              "  POPUP &List bar window\n    ListBarToggle &Show / Hide Listbar\n"
                              "    ListBarDockFloat &Dock / Float List bar\n    ListBarAllowDocking &Allow Docking\n  NoHandlerEmptyItem \n");
    case 114:
        return QStringLiteral("POPUP Context\n  ListEditItem &Edit Item\n  ListShow &Show in Browser\n  ListCopy &Copy\n"
                              "  ListMoveCut &Move-Cut\n  SEPARATOR\n  POPUP &List bar window\n"
                              "    ListBarToggle &Show / Hide Listbar\n    ListBarDockFloat &Dock / Float List bar\n"
                              "    ListBarAllowDocking &Allow Docking\n  SEPARATOR\n  ListDelete &Delete\n");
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
    strMark = strMark.mid(1);
    int nRule = EditingAids::ShownWhileOn;
    if (strMark.startsWith(QLatin1Char('!')) || strMark.startsWith(QLatin1Char('+'))) {
        nRule = strMark.startsWith(QLatin1Char('!')) ? EditingAids::ShownWhileOff : EditingAids::ShownOnceStored;
        strMark = strMark.mid(1);
    }
    const int nAid = EditingAids::AidOfKey(strMark);
    Q_ASSERT_X(nAid >= 0, "menu text", qPrintable(strMark.toString()));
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
        if (nDepth < nIndent)
            return nLine;
        const QString strItem = strLine.mid(nDepth);
        ++nLine;
        if (strItem.startsWith(QLatin1String("POPUP "))) {
            QMenu *pSub = pMenu ? pMenu->addMenu(strItem.mid(6)) : pBar->addMenu(strItem.mid(6));
            CCommandRouter::Instance().WatchMenu(pSub);
            nLine = AddItems(lines, nLine, nDepth + 2, nullptr, pSub);
        } else if (strItem == QLatin1String("SEPARATOR")) {
            if (pMenu)
                pMenu->addSeparator();
        } else if (pMenu) {
            const int nSpace = strItem.indexOf(QLatin1Char(' '));
            const int nID = Cmd::IdOfName(QStringView(strItem).left(nSpace));
            Q_ASSERT_X(nID >= 0, "menu text", qPrintable(strItem));
            const int nMark = strItem.lastIndexOf(QLatin1String(" ?"));
            QAction *pAction = pMenu->addAction(nMark > nSpace ? strItem.mid(nSpace + 1, nMark - nSpace - 1)
                                                               : strItem.mid(nSpace + 1));
            if (nMark > nSpace)
                ShowWithAid(pAction, QStringView(strItem).mid(nMark + 1));
            if (nID == Cmd::FileMruFirst)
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

void BuildMenuBar(int nResource, QMenuBar *pBar)
{
    const QStringList lines = MenuText(nResource).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    AddItems(lines, 0, 0, pBar, nullptr);
}

QMenu *BuildPopup(int nResource)
{
    const QStringList lines = MenuText(nResource).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    auto *pRoot = new QMenu;
    AddItems(lines.mid(1), 0, 2, nullptr, pRoot);
    return pRoot;
}

} // namespace MenuResources
