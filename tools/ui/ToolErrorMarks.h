#pragma once
// The errors of the last tool run in the editors: each line an error names gets a marker in the
// editor's error margin (margin 4, marker 20), with the error's text as the margin's tooltip there.
// Next and previous error (F4, Shift+F4) go through them in the order of the output, opening the
// file when it is not open. A marker goes, with its error, when its line is edited; all of them go
// when the next run starts.
#include "tools/core/ToolError.h"

class CConsoleOutput;
class CEditorView;

namespace ToolErrorMarks {
// The margin and the marker number the error markers use in an editor.
constexpr int kMargin = 4;
constexpr int kMarker = 20;

// Opens the file in the editor with the caret on the line (from 1) and column (from 1; 0 for the
// line's start). The editor, or nullptr when the file cannot be opened in one.
CEditorView *OpenAt(const QString &strPath, int nLine, int nColumn);
// Opens the file the output's line points at. False when it is no link or the file does not open.
bool FollowLine(const CConsoleOutput &output, qint64 nLine);

// The errors of a run that ended; the open editors of their files are marked at once, the others
// when they are opened.
void SetErrors(const CToolErrorList &listErrors);
void Clear();
const CToolErrorList &Errors();
// F4 and Shift+F4.
void GoNext();
void GoPrevious();
// The lines (from 0) of the view that carry a marker, and the tooltip text of a line's marker.
QList<int> MarkedLines(CEditorView *pView);
QString MarkTip(CEditorView *pView, int nLine);
} // namespace ToolErrorMarks
