#include "frame/CommandIcons.h"
#include "base/CommandIds.h"

#include <QFile>
#include <QHash>
#include <QSet>

namespace CommandIcons {
namespace {

struct CIconRow
{
    int m_nID;
    const char *m_pszName;  // shipped picture
    const char *m_pszTheme; // icon theme name, or nullptr
};

// the table as one reads it
// clang-format off
const CIconRow kIcons[] = {
    // Main toolbar
    {Cmd::ProjectOpenButton, "openproject", nullptr}, {Cmd::FileNew, "new", "document-new"}, {Cmd::FileOpen, "open", "document-open"},
    {Cmd::EditCut, "cut", "edit-cut"}, {Cmd::EditCopy, "copy", "edit-copy"}, {Cmd::EditPaste, "paste", "edit-paste"},
    {Cmd::FilePrint, "print", "document-print"}, {Cmd::EditUndo, "undo", "edit-undo"}, {Cmd::EditFind, "find", "edit-find"},
    {Cmd::ProjectBarToggleButton, "workspace", nullptr}, {Cmd::ListBarToggleButton, "listbar", nullptr}, {Cmd::ContextHelp, "whatsthis", nullptr},
    {Cmd::AppAbout, "about", "help-about"}, {Cmd::NoHandlerToolButton, "star", nullptr},
    {Cmd::FindInFiles, "find", "system-search"},
    // Browse bar
    {Cmd::FileSave, "save", "document-save"}, {Cmd::SaveAll, "saveall", nullptr}, {Cmd::Cycle, "cycle", nullptr},
    {Cmd::ShowAsWebPage, "webpage", nullptr}, {Cmd::EditDocument, "editdoc", nullptr}, {Cmd::OpenInBrowser, "sysbrowser", nullptr},
    {Cmd::LivePreview, "livepreview", nullptr},
    {Cmd::DirectoryDown, "dirdown", nullptr}, {Cmd::DirectoryUp, "dirup", nullptr}, {Cmd::TileHorz, "tileh", nullptr}, {Cmd::WindowTileButton, "tilev", nullptr},
    {Cmd::SyncDown, "syncdown", nullptr}, {Cmd::SyncUp, "syncup", nullptr}, {Cmd::SyncLeft, "syncleft", nullptr},
    {Cmd::SyncRight, "syncright", nullptr},
    // Fonts toolbar
    {Cmd::FontBarToggle, "fonts", nullptr},
    // HTML Tags toolbar
    {Cmd::ProjectWizard, "projectwiz", nullptr}, {Cmd::WizFont, "tagfont", nullptr}, {Cmd::WizBody, "tagbody", nullptr},
    {Cmd::WizTable, "table", nullptr}, {Cmd::WizImage, "image", nullptr}, {Cmd::WizColor, "color", nullptr}, {Cmd::WizAlign, "align", nullptr},
    {Cmd::WizList, "list", nullptr},
    // Operation toolbar
    {Cmd::PerlRun, "perl", nullptr}, {Cmd::JavaCompileButton, "java", nullptr},
    // Keyword tree (menu images only)
    {Cmd::KwdNewFolder, "kwdfolder", nullptr}, {Cmd::KwdNewKeyword, "keyword", nullptr}, {Cmd::KwdNewFile, "kwdfile", nullptr},
    {Cmd::KwdDelete, "delete", "edit-delete"}, {Cmd::KwdCopy, "copy", "edit-copy"}, {Cmd::KwdPaste, "paste", "edit-paste"},
    {Cmd::KwdEditLabel, "label", nullptr},
    // Project tree
    {Cmd::ProjectOpen, "openproject", nullptr}, {Cmd::TreeEditFile, "editdoc", nullptr}, {Cmd::ShowPage, "webpage", nullptr},
    {Cmd::TreeNewFolder, "newfolder", "folder-new"}, {Cmd::TreeCopy, "copy", "edit-copy"}, {Cmd::TreePaste, "paste", "edit-paste"},
    {Cmd::TreeRename, "label", nullptr}, {Cmd::JavaCompile, "java", nullptr}, {Cmd::TreeDelete, "delete", "edit-delete"},
    // List bar
    {Cmd::ListEditItem, "editdoc", nullptr}, {Cmd::ListShow, "webpage", nullptr}, {Cmd::ListCopy, "copy", "edit-copy"},
    {Cmd::ListMoveCut, "cut", "edit-cut"}, {Cmd::NoHandlerListButton, "star", nullptr}, {Cmd::ListDelete, "delete", "edit-delete"},
    // New Folder and Exit
    {Cmd::NewFolder, "newfolder", "folder-new"}, {Cmd::AppExit, "exit", "application-exit"},
};
// clang-format on

// The Operation toolbar's images are not used beside menu items.
const QSet<int> kNoMenuImage = {Cmd::PerlRun, Cmd::JavaCompileButton};

const CIconRow *Find(int nID)
{
    static const QHash<int, const CIconRow *> map = [] {
        QHash<int, const CIconRow *> m;
        for (const CIconRow &row : kIcons)
            m.insert(row.m_nID, &row);
        return m;
    }();
    return map.value(nID);
}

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
    if (pRow->m_pszTheme && QIcon::hasThemeIcon(QLatin1String(pRow->m_pszTheme)))
        return QIcon::fromTheme(QLatin1String(pRow->m_pszTheme), shipped);
    return shipped;
}

bool HasMenuImage(int nID)
{
    return Find(nID) && !kNoMenuImage.contains(nID);
}

QIcon ProgramIcon()
{
    return Shipped("tarnbeck");
}

} // namespace CommandIcons
