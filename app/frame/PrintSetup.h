#pragma once
// The printer and page settings shared by every print of the program; Print Setup changes them,
// and every Print and Print Preview starts from them.
class QPrinter;

namespace PrintSetup {
// The program's printer settings (created on first use with half-inch margins, kept until the
// program ends).
QPrinter *Printer();
// Gives a printer the settings of another: printer, paper, orientation, margins, colour, duplex.
void CopySettings(const QPrinter &from, QPrinter &to);
// The Print Setup dialog over those settings.
void Run();
} // namespace PrintSetup
