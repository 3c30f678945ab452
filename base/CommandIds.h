#pragma once
// Command ids. Menu items, toolbar buttons and keys all name their command by these names; the
// menu texts name them too, so each name is also known as text (Cmd::IdOfName).
#include <QStringView>

// one row per group of commands
// clang-format off
#define TARNBECK_COMMANDS(X)                                                                       \
    /* Application shell */                                                                        \
    X(AppAbout, 57664) X(AppExit, 57665) X(SaveAll, 32946)                                         \
    X(ProjectBarToggle, 32784) X(ProjectBarToggleButton, 32771)                                    \
    X(ListBarToggle, 32785) X(ListBarToggleButton, 1216)                                           \
    X(ProjectBarDockFloat, 32891) X(ListBarDockFloat, 32894)                                       \
    X(ProjectBarAllowDocking, 32917) X(ListBarAllowDocking, 32918)                                 \
    X(BrowseBarToggle, 32913) X(FontBarToggle, 32914) X(TagsBarToggle, 32945)                      \
    X(OperationBarToggle, 32948)                                                                   \
    X(OpenInBrowser, 32775) X(ShowAsWebPage, 32778) X(DirectoryUp, 32780) X(DirectoryDown, 32781)  \
    X(NewFolder, 32804)                                                                            \
    X(Cycle, 32830) X(TileHorz, 32853) X(TileVert, 32858)                                          \
    X(SyncDown, 32854) X(SyncUp, 32855) X(SyncLeft, 32856) X(SyncRight, 32857)                     \
    /* Browser */                                                                                  \
    X(EditDocument, 32779) X(BrowserOpen, 32827) X(BrowserBack, 32923) X(BrowserForward, 32924)    \
    X(ShowPage, 32896) X(LivePreview, 32960)                                                       \
    /* Tools */                                                                                    \
    X(JavaPath, 32936) X(JavaCompileButton, 32928) X(JavaCompile, 32944)                           \
    X(PerlPath, 32932) X(PerlRun, 32931) X(RunConsole, 32922) X(OpenConsole, 32930)                \
    X(LastToolOutput, 33100) X(NextError, 33101) X(PrevError, 33102)                               \
    /* Editors and settings */                                                                     \
    X(SyntaxColoring, 32942)                                                                       \
    X(EditRedo, 57644) X(FindPrevious, 33200) X(GotoLine, 33201) X(LineNumbersToggle, 33202)       \
    X(GotoMatchingTag, 33220) X(SelectElement, 33221) X(WindowTabbed, 33222)                       \
    /* Wizards */                                                                                  \
    X(WizBody, 32868) X(WizFont, 32869) X(WizTable, 32864) X(WizImage, 32881) X(WizColor, 32905)   \
    X(WizAlign, 32915) X(WizList, 32921)                                                           \
    /* Projects */                                                                                 \
    X(ProjectOpen, 32786) X(ProjectOpenButton, 32787) X(ProjectSave, 32782) X(ProjectSaveAs, 32790) \
    X(ProjectClose, 32799) X(ProjectWizard, 32772)                                                 \
    /* Project tree (its context menu) */                                                          \
    X(TreeEditFile, 32885) X(TreeNewFolder, 32809) X(TreeCopy, 32796) X(TreePaste, 32798)          \
    X(TreeRename, 32808) X(TreeDelete, 32943)                                                      \
    /* Keyword tree (its context menu) */                                                          \
    X(KwdNewFolder, 32824) X(KwdNewKeyword, 32851) X(KwdNewFile, 32925) X(KwdCopy, 32822)          \
    X(KwdPaste, 32821) X(KwdEditLabel, 32820) X(KwdDelete, 32819)                                  \
    /* List bar (its context menu and toolbar) */                                                  \
    X(ListEditItem, 32863) X(ListShow, 32887) X(ListCopy, 32916) X(ListMoveCut, 32938)             \
    X(ListDelete, 32886)                                                                           \
    /* Always disabled: no handler anywhere */                                                     \
    X(NoHandlerRecent, 32902) X(NoHandlerToolButton, 32949) X(NoHandlerListButton, 32941)          \
    X(PasteSpecial, 32933) X(NoHandlerEmptyItem, 0)                                                \
    /* Commands with the usual desktop meaning */                                                  \
    X(FileNew, 57600) X(FileOpen, 57601) X(FileClose, 57602) X(FileSave, 57603)                    \
    X(FileSaveAs, 57604) X(FilePrintSetup, 57606) X(FilePrint, 57607) X(FilePrintPreview, 57609)   \
    X(FileMruFirst, 57616)                                                                         \
    X(EditClear, 57632) X(EditCopy, 57634) X(EditCut, 57635) X(EditFind, 57636)                    \
    X(EditPaste, 57637) X(EditRepeat, 57640) X(EditReplace, 57641) X(EditUndo, 57643)              \
    X(WindowNew, 57648) X(WindowArrange, 57649) X(WindowCascade, 57650) X(WindowTileHorz, 57651)   \
    X(WindowTileButton, 57652)                                                                     \
    X(HelpTopics, 57667) X(ContextHelp, 57669) X(Help, 57670) X(NextPane, 57680) X(PrevPane, 57681) \
    X(ViewToolbar, 59392) X(ViewStatusBar, 59393)                                                 \
    /* Find in Files */                                                                            \
    X(FindInFiles, 33300) X(FindInFolder, 33301) X(NextResult, 33302) X(PrevResult, 33303)
// clang-format on

namespace Cmd {
#define TARNBECK_COMMAND_ENUM(name, id) name = id,
enum : int { TARNBECK_COMMANDS(TARNBECK_COMMAND_ENUM) };
#undef TARNBECK_COMMAND_ENUM

// The id of a command named as in this list ("AppExit"); -1 for a name that is not here.
int IdOfName(QStringView strName);
// The name of a command id ("" for an id that is not here).
const char *NameOfId(int nID);
} // namespace Cmd
