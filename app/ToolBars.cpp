/*
 * Holds the button order of each toolbar and builds the bars from it. Fill walks the list that
 * Buttons returns for a resource and adds either a gap or an action made by AddButton, which ties
 * the action to its command through the command router.
 */
#include "app/ToolBars.h"
#include "base/CommandIds.h"
#include "frame/CommandRouter.h"
#include "frame/CommandIcons.h"
#include "frame/CommandPrompts.h"

#include <QAction>
#include <QToolBar>

namespace ToolBars {
namespace {
// A gap between two groups of buttons.
constexpr int kSeparator = 0;
} // namespace

QList<int> Buttons(int nResource)
{
    switch (nResource) {
    case MainToolBar:
        return {Cmd::ProjectOpenButton,
                Cmd::FileNew,
                Cmd::FileOpen,
                kSeparator,
                Cmd::EditCut,
                Cmd::EditCopy,
                Cmd::EditPaste,
                Cmd::FilePrint,
                kSeparator,
                Cmd::EditUndo,
                Cmd::EditFind,
                kSeparator,
                Cmd::ProjectBarToggleButton,
                Cmd::ListBarToggleButton,
                Cmd::ContextHelp,
                Cmd::AppAbout,
                Cmd::NoHandlerToolButton,
                Cmd::FindInFiles};
    case BrowseBar:
        return {Cmd::FileSave,         Cmd::SaveAll,       Cmd::Cycle,       Cmd::ShowAsWebPage,
                Cmd::EditDocument,     Cmd::OpenInBrowser, Cmd::LivePreview, kSeparator,
                Cmd::DirectoryDown,    Cmd::DirectoryUp,   kSeparator,       Cmd::TileHorz,
                Cmd::WindowTileButton, Cmd::SyncDown,      Cmd::SyncUp,      Cmd::SyncLeft,
                Cmd::SyncRight};
    case TagsBar:
        return {Cmd::ProjectWizard, Cmd::WizFont,  Cmd::WizBody,  Cmd::WizTable,
                Cmd::WizImage,      Cmd::WizColor, Cmd::WizAlign, Cmd::WizList};
    case OperationBar: return {Cmd::PerlRun, Cmd::JavaCompileButton};
    // FontBar ends here too: its list is empty, so Fill would add nothing to it.
    default: return {};
    }
}

void AddButton(QToolBar *pBar, int nID)
{
    // The bar is the action's parent, so the action is deleted with it. The text stays empty here;
    // CommandPrompts gets the action next.
    auto *pAction = new QAction(CommandIcons::Icon(nID), QString(), pBar);
    // The name is the command id in decimal, which lets one button be found on its bar by id.
    pAction->setObjectName(QString::number(nID));
    CommandPrompts::Apply(pAction, nID);
    CCommandRouter::Instance().Bind(pAction, nID);
    pBar->addAction(pAction);
}

void Fill(QToolBar *pBar, int nResource)
{
    for (int nID : Buttons(nResource)) {
        // Zero is taken by the gap, so a command with id 0 could not have a button.
        if (nID == kSeparator)
            pBar->addSeparator();
        else
            AddButton(pBar, nID);
    }
}

} // namespace ToolBars
