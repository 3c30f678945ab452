#pragma once
// The printer and page settings shared by every print of the program; Print Setup changes them,
// and every Print and Print Preview starts from them.
#include <functional>

class QPrinter;
class QString;
class QWidget;

namespace PrintSetup {
// The program's printer settings (created on first use with half-inch margins, kept until the
// program ends).
QPrinter *Printer();
// Gives a printer the settings of another: printer, paper, orientation, margins, colour, duplex.
void CopySettings(const QPrinter &from, QPrinter &to);
// The Print Setup dialog over those settings.
void Run();

// Print and Print Preview of a window: the printer starts from the program's settings and carries
// the document's name; fnPrint prints on it. Print prints only when the user confirms the dialog;
// the preview calls fnPrint for every page view it draws.
void PrintWithDialog(QPrinter &printer, const QString &strDocName, QWidget *pParent,
                     const std::function<void()> &fnPrint);
void PrintPreview(QPrinter &printer, const QString &strDocName, QWidget *pParent, const std::function<void()> &fnPrint);
} // namespace PrintSetup
