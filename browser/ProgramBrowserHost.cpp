/*
 * Passes each request of the browser views on to the program: the current item comes from the
 * application state, status text and captions go to the main window, encodings come from
 * FileEncoding and printing goes to PrintSetup. It keeps no state of its own, so one object can
 * serve every view.
 */
#include "browser/ProgramBrowserHost.h"
#include "frame/AppState.h"
#include "frame/MDIFrameWnd.h"
#include "frame/PrintSetup.h"
#include "editor/ui/FileEncoding.h"

CProgramBrowserHost &CProgramBrowserHost::Get()
{
    // Built at the first call and kept until the program exits, so a view may hold the reference.
    static CProgramBrowserHost host;
    return host;
}

QString CProgramBrowserHost::GetCurrentFile() const
{
    const CAppState *pState = AppState();
    return pState ? pState->GetCurrentFile() : QString();
}

void CProgramBrowserHost::ShowStatusText(const QString &strText)
{
    // Text that arrives while there is no main window is dropped.
    if (CMDIFrameWnd *pMain = CMDIFrameWnd::Get())
        pMain->ShowStatusText(strText);
}

void CProgramBrowserHost::SetCaptionTitle(const QString &strTitle)
{
    if (CMDIFrameWnd *pMain = CMDIFrameWnd::Get())
        pMain->SetCaptionTitle(strTitle);
}

QString CProgramBrowserHost::EncodingLabelOfFile(const QString &strPath) const
{
    return FileEncoding::LabelOfFile(strPath);
}

void CProgramBrowserHost::PrintWithDialog(QPrinter &printer, const QString &strDocName, QWidget *pParent,
                                          const std::function<void()> &fnPrint)
{
    PrintSetup::PrintWithDialog(printer, strDocName, pParent, fnPrint);
}

void CProgramBrowserHost::PrintPreview(QPrinter &printer, const QString &strDocName, QWidget *pParent,
                                       const std::function<void()> &fnPrint)
{
    PrintSetup::PrintPreview(printer, strDocName, pParent, fnPrint);
}
