#pragma once
// What every wizard command shares: the HTML editor view it writes into, the insertion of its text,
// and the folders that file links are made relative to.
#include <QString>

class CTarnbeckView;

// The active view of the main window's active child window when it is an HTML editor view.
CTarnbeckView *ActiveHtmlView();

// Replaces the active HTML view's selection (or inserts at the caret) with strText as one undoable
// edit. With no active child window, strMessage is shown as a warning and nothing is inserted; with
// a view of another kind, nothing happens. The text goes in as built; each "\n" takes the page's
// own line end.
void InsertIntoActiveEditor(const QString &strText, const QString &strMessage);

// The base directory for file links and browse dialogs (see WizardBaseDir).
QString GetWizardBaseDir();

// The folder of the earliest-opened HTML page still open; empty when none is open or it was never
// saved. The Body wizard's base directory.
QString FirstHtmlPageFolder();
