// The Java commands.
#include "base/FileBytes.h"
#include "frame/CmdTarget.h"
#include "frame/Document.h"
#include "frame/MDIFrameWnd.h"
#include "frame/Prompt.h"
#include "editor/ui/TarnbeckView.h"
#include "projects/ui/ProjectBar.h"
#include "projects/ui/ProjectTreeCtrl.h"
#include "tools/core/AppletPage.h"
#include "tools/core/JavaCommand.h"
#include "tools/ui/ConsoleRunner.h"
#include "tools/ui/JavaOptionsDlg.h"
#include "tools/ui/JavaPathDlg.h"
#include "tools/ui/ToolCommands.h"
#include "tools/ui/ToolSettings.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The dot is part of the result: "/src/Foo.JAVA" gives ".java", and a path without a dot gives an
// empty string, which matches none of the extensions compared below.
QString LowerExtension(const QString &strPath)
{
    const qsizetype nDot = strPath.lastIndexOf(QLatin1Char('.'));
    return nDot < 0 ? QString() : strPath.mid(nDot).toLower();
}

// The document of the active child window's view when that is an HTML editor view.
CDocument *ActiveEditorDocument()
{
    const CMDIFrameWnd *pMain = CMDIFrameWnd::Get();
    const auto *pView =
        pMain && pMain->MDIGetActive() ? dynamic_cast<CTarnbeckView *>(pMain->GetActiveView()) : nullptr;
    // Null when there is no main window, no active child, or a view of another kind; callers have
    // to check for it.
    return pView ? pView->GetDocument() : nullptr;
}

void CollapseProjectFolder()
{
    if (CProjectBar::Get() && CProjectBar::Get()->ProjectTree())
        CProjectBar::Get()->ProjectTree()->CollapseSelectedFolder();
}
} // namespace

void ToolCommands::EditJavaPath()
{
    CJavaPathDlg dlg(CPrompt::Parent());
    // The stored path changes only on OK; CompileJava reads it afresh for each compile.
    if (CPrompt::Exec(dlg) == QDialog::Accepted)
        ToolSettings::SetJavaPath(dlg.m_strPath);
}

void ToolCommands::UpdateJavaCompile(CCmdUI &ui)
{
    const CDocument *pDoc = ActiveEditorDocument();
    ui.Enable(pDoc && LowerExtension(pDoc->GetPathName()) == QLatin1String(".java"));
}

void ToolCommands::UpdateJavaCompileInTree(CCmdUI &ui)
{
    const CProjectTreeCtrl *pTree = CProjectBar::Get() ? CProjectBar::Get()->ProjectTree() : nullptr;
    // A missing bar, tree or selection ends as an empty extension and so disables the command.
    // Unlike the active document's command, this one also takes ".jav".
    const QString strExt =
        pTree && pTree->m_hSelItem ? LowerExtension(pTree->GetItemPath(pTree->m_hSelItem)) : QString();
    ui.Enable(strExt == QLatin1String(".java") || strExt == QLatin1String(".jav"));
}

void ToolCommands::CompileActiveJava()
{
    const CMDIFrameWnd *pMain = CMDIFrameWnd::Get();
    if (!pMain)
        return;
    // Having no child window gets a message, while an active child that is not an HTML editor view
    // ends silently below.
    if (!pMain->MDIGetActive()) {
        CPrompt::MessageBox(QStringLiteral("No active .java document!"));
        return;
    }
    CDocument *pDoc = ActiveEditorDocument();
    if (!pDoc)
        return;
    if (LowerExtension(pDoc->GetPathName()) != QLatin1String(".java")) {
        CPrompt::MessageBox(QStringLiteral("No active .java document!"));
        return;
    }
    // The compile goes ahead whatever the answer.
    pDoc->SaveModified();
    if (!CompileJava(pDoc->GetPathName()))
        CPrompt::MessageBox(QStringLiteral("Problem encountered compiling java document!"));
}

bool ToolCommands::CompileJava(const QString &strSource)
{
    const QString strJavaBin = ToolSettings::JavaPath();
    if (strJavaBin.isEmpty()) {
        CPrompt::MessageBox(
            QStringLiteral("Tarnbeck has no path information for your \"\\java\\bin\" directory. Close all opened "
                           "Tarnbeck files and go to the \"Settings\" menu item and register the path there."),
            QMessageBox::Ok, QMessageBox::Information);
        return false;
    }
    CJavaOptionsDlg dlg(CPrompt::Parent());
    if (CPrompt::Exec(dlg) != QDialog::Accepted)
        return false;
    CToolCommand command;
    QString strError;
    if (!JavaCommand::Build(strJavaBin, dlg.m_strCompiler, dlg.m_strSwitches, strSource, ConsoleRunner::WorkFolder(),
                            &command, &strError)) {
        CPrompt::MessageBox(strError, QMessageBox::Ok, QMessageBox::Warning);
        return false;
    }
    QDir::setCurrent(QFileInfo(strSource).absolutePath());
    if (!ConsoleRunner::RunWithConsoleRunner(command))
        return false;
    if (dlg.m_bCreateHtml == 1) {
        const QString strClassFile = strSource.left(strSource.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".class");
        if (QFileInfo(strClassFile).isFile())
            WriteAppletPage(strClassFile, dlg.m_strWidth, dlg.m_strHeight);
    }
    CollapseProjectFolder();
    return true;
}

void ToolCommands::WriteAppletPage(const QString &strClassFile, const QString &strWidth, const QString &strHeight)
{
    QString strError;
    // The page's path and text both come from the class file's path. A failed write is only
    // reported: CompileJava still returns true.
    if (!FileBytes::ReplaceFile(AppletPage::PathFor(strClassFile), AppletPage::Text(strClassFile, strWidth, strHeight),
                                &strError))
        CPrompt::MessageBox(strError, QMessageBox::Ok, QMessageBox::Warning);
}
