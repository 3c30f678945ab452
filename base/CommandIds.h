#pragma once
// Command ids. Menu items, toolbar buttons and keys all name their command by these ids; the values
// are kept by stored toolbars and settings. The subsystem that handles a command gives it its row
// (name, menu text, prompt, picture, keys: frame/CommandRow.h) beside its handlers.

namespace Cmd {
// one row per group of commands
// clang-format off
enum : int {
    // Application shell
    AppAbout = 57664, AppExit = 57665, SaveAll = 32946,
    ProjectBarToggle = 32784, ProjectBarToggleButton = 32771,
    ListBarToggle = 32785, ListBarToggleButton = 1216,
    ProjectBarDockFloat = 32891, ListBarDockFloat = 32894,
    ProjectBarAllowDocking = 32917, ListBarAllowDocking = 32918,
    BrowseBarToggle = 32913, FontBarToggle = 32914, TagsBarToggle = 32945,
    OperationBarToggle = 32948,
    OpenInBrowser = 32775, ShowAsWebPage = 32778, DirectoryUp = 32780, DirectoryDown = 32781,
    NewFolder = 32804,
    Cycle = 32830, TileHorz = 32853, TileVert = 32858,
    SyncDown = 32854, SyncUp = 32855, SyncLeft = 32856, SyncRight = 32857,
    // Browser
    EditDocument = 32779, BrowserOpen = 32827, BrowserBack = 32923, BrowserForward = 32924,
    ShowPage = 32896, LivePreview = 32960,
    // Tools
    JavaPath = 32936, JavaCompileButton = 32928, JavaCompile = 32944,
    PerlPath = 32932, PerlRun = 32931, RunConsole = 32922, OpenConsole = 32930,
    LastToolOutput = 33100, NextError = 33101, PrevError = 33102,
    // Editors and settings
    SyntaxColoring = 32942,
    EditRedo = 57644, FindPrevious = 33200, GotoLine = 33201, LineNumbersToggle = 33202,
    GotoMatchingTag = 33220, SelectElement = 33221, WindowTabbed = 33222,
    // Wizards
    WizBody = 32868, WizFont = 32869, WizTable = 32864, WizImage = 32881, WizColor = 32905,
    WizAlign = 32915, WizList = 32921,
    // Projects
    ProjectOpen = 32786, ProjectOpenButton = 32787, ProjectSave = 32782, ProjectSaveAs = 32790,
    ProjectClose = 32799, ProjectWizard = 32772,
    // Project tree (its context menu)
    TreeEditFile = 32885, TreeNewFolder = 32809, TreeCopy = 32796, TreePaste = 32798,
    TreeRename = 32808, TreeDelete = 32943,
    // Keyword tree (its context menu)
    KwdNewFolder = 32824, KwdNewKeyword = 32851, KwdNewFile = 32925, KwdCopy = 32822,
    KwdPaste = 32821, KwdEditLabel = 32820, KwdDelete = 32819,
    // List bar (its context menu and toolbar)
    ListEditItem = 32863, ListShow = 32887, ListCopy = 32916, ListMoveCut = 32938,
    ListDelete = 32886,
    // Always disabled: no handler anywhere
    NoHandlerRecent = 32902, NoHandlerToolButton = 32949, NoHandlerListButton = 32941,
    PasteSpecial = 32933, NoHandlerEmptyItem = 0,
    // Commands with the usual desktop meaning
    FileNew = 57600, FileOpen = 57601, FileClose = 57602, FileSave = 57603,
    FileSaveAs = 57604, FilePrintSetup = 57606, FilePrint = 57607, FilePrintPreview = 57609,
    FileMruFirst = 57616,
    EditClear = 57632, EditCopy = 57634, EditCut = 57635, EditFind = 57636,
    EditPaste = 57637, EditRepeat = 57640, EditReplace = 57641, EditUndo = 57643,
    WindowNew = 57648, WindowArrange = 57649, WindowCascade = 57650, WindowTileHorz = 57651,
    WindowTileButton = 57652,
    HelpTopics = 57667, ContextHelp = 57669, Help = 57670, NextPane = 57680, PrevPane = 57681,
    ViewToolbar = 59392, ViewStatusBar = 59393,
    // Find in Files
    FindInFiles = 33300, FindInFolder = 33301, NextResult = 33302, PrevResult = 33303,
};
// clang-format on
} // namespace Cmd
