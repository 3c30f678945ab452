// Printing of the editor view: one print dialog, or the print preview, from the program's printer
// settings.
#include "app/frame/PrintSetup.h"
#include "app/frame/Prompt.h"
#include "editor/ui/EditorView.h"

#include <Qsci/qsciprinter.h>

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

void CEditorView::ConfigurePrinter(QPrinter &printer) const
{
    PrintSetup::CopySettings(*PrintSetup::Printer(), printer);
    printer.setDocName(windowTitle());
}

void CEditorView::PrintDocument()
{
    QsciPrinter printer(QPrinter::HighResolution);
    ConfigurePrinter(printer);
    QPrintDialog dlg(&printer, this);
    // Printing starts only when the user confirms the dialog.
    if (CPrompt::Exec(dlg) != QDialog::Accepted)
        return;
    printer.printRange(this);
}

void CEditorView::PrintPreview()
{
    QsciPrinter printer(QPrinter::HighResolution);
    ConfigurePrinter(printer);
    QPrintPreviewDialog dlg(&printer, this);
    connect(&dlg, &QPrintPreviewDialog::paintRequested, this,
            [this, &printer](QPrinter *) { printer.printRange(this); });
    CPrompt::Exec(dlg);
}
