// Printing of the editor view: one print dialog, or the print preview, from the program's printer
// settings.
#include "frame/PrintSetup.h"
#include "editor/ui/EditorView.h"

#include <Qsci/qsciprinter.h>

void CEditorView::PrintDocument()
{
    QsciPrinter printer(QPrinter::HighResolution);
    PrintSetup::PrintWithDialog(printer, windowTitle(), this, [this, &printer]() { printer.printRange(this); });
}

void CEditorView::PrintPreview()
{
    QsciPrinter printer(QPrinter::HighResolution);
    PrintSetup::PrintPreview(printer, windowTitle(), this, [this, &printer]() { printer.printRange(this); });
}
