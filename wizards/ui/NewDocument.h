#pragma once
// File New: the "New" chooser, then a page from a template, a plain text document or the project
// wizard.
class CDocument;

// Shows the chooser and makes what the user picked; nothing when the chooser is cancelled.
void RunFileNew();

// A new HTML page, named and filled through the New Page dialog. Cancelled, the page stays open,
// empty and untitled. Null when no page could be made.
CDocument *NewPageFromTemplate();
