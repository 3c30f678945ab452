#pragma once
// Find in Files and the open editors: the text of each open document (searched in place of its
// file), opening a result with its match selected, and replacing in an open document as one edit
// that Undo takes back.
#include "search/core/FileSearch.h"

class CEditorView;

namespace SearchEditors {
// The open documents with a file, in their editors' text.
QList<COpenText> OpenTexts();
// The editor of the open document of the path, or nullptr.
CEditorView *ViewOf(const QString &strPath);
// Opens the file in the editor of its kind and selects the match. False when it does not open.
bool OpenAt(const QString &strPath, const CSearchHit &hit);
// Replaces the hits in the open editor's text as one undoable edit; the document is left modified.
// False when the text is not what was searched any more (nothing replaced).
bool ReplaceInView(CEditorView *pView, const CFileHits &file, const QList<CSearchHit> &listHits);
} // namespace SearchEditors
