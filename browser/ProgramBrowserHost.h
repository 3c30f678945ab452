#pragma once
// The program as the browser library's views see it: the current item, the main window's status
// bar and caption, the editors' encoding of a file and the program's printer settings.
#include "browser/BrowserViewBase.h"

class CProgramBrowserHost : public CBrowserHost
{
public:
    // The program's one host, handed to every view the library makes.
    static CProgramBrowserHost &Get();

    QString GetCurrentFile() const override;
    void ShowStatusText(const QString &strText) override;
    void SetCaptionTitle(const QString &strTitle) override;
    QString EncodingLabelOfFile(const QString &strPath) const override;
    void PrintWithDialog(QPrinter &printer, const QString &strDocName, QWidget *pParent,
                         const std::function<void()> &fnPrint) override;
    void PrintPreview(QPrinter &printer, const QString &strDocName, QWidget *pParent,
                      const std::function<void()> &fnPrint) override;
};
