#pragma once
// Find in Files and the open editors: the text of each open document (searched in place of its
// file), opening a result with its match selected, and replacing in an open document as one edit
// that Undo takes back.
#include "search/core/FileSearch.h"

class CEditorView;

namespace SearchEditors {
// The open documents, in their editors' text; those without a file by their titles.
QList<COpenText> OpenTexts();
// The editor of the open document of the path, or nullptr.
CEditorView *ViewOf(const QString &strPath);
// The editor of the document the hits are in: of their path, or for a document without a file, of
// its title; nullptr when it is not open.
CEditorView *ViewOf(const CFileHits &file);
// Opens the file in the editor of its kind (or brings the window of the document without a file to
// the front) and selects the match. False when it does not open.
bool OpenAt(const CFileHits &file, const CSearchHit &hit);
// Replaces the hits in the open editor's text as one undoable edit; the document is left modified.
// False when the text is not what was searched any more (nothing replaced).
bool ReplaceInView(CEditorView *pView, const CFileHits &file, const QList<CSearchHit> &listHits);
} // namespace SearchEditors
