#pragma once
// The printer and page settings shared by every print of the program; Print Setup changes them.
class QPrinter;

namespace PrintSetup {
// The program's printer settings (created on first use, kept until the program ends).
QPrinter *Printer();
// The Print Setup dialog over those settings.
void Run();
}
