#pragma once
// Decisions of the main frame and its child windows, kept free of widgets: which side a bar docks
// on, where tiled windows go and how stored placements are taken back.
#include "base/WindowPlacement.h"

#include <QList>
#include <QRect>
#include <QString>

namespace FrameRules {

// Dock sites as the settings store keeps them.
enum DockSite { DockTop = 59419, DockLeft = 59420, DockRight = 59421, DockBottom = 59422 };

// The side a docked bar is stored with: right when its screen left lies beyond half the frame's
// client width, else left; bottom instead when its top lies in the lower half and its left is 40 or
// less. Screen coordinates are compared with half the client size as they are.
int DockSideFor(const QRect &rcBar, const QRect &rcFrameClient);
// A stored dock side, or the default when the stored number names no dock site.
int ValidDockSide(int nSide, int nDefault);

// Where a bar's Dock / Float keys live and what their readers assume when a key is absent.
struct CDockKeys
{
    QString m_strSection; // "TreeBar" or "ListBar"
    int m_nDefaultSide;   // 59420 for the Project bar, 59422 for the List bar
    static constexpr int kFloatX = 100, kFloatY = 100;
    static constexpr int kDockLeft = 37, kDockTop = 100, kDockRight = 200, kDockBottom = 450;
};
CDockKeys ProjectBarKeys();
CDockKeys ListBarKeys();

// Tiling: "horizontally" stacks the windows top to bottom at full width, "vertically" puts them side
// by side at full height. The last window takes what division leaves over.
QList<QRect> TileRects(const QRect &rcArea, int nCount, bool bHorizontal);
// Cascade: each window one step right of and below the one before, all of one size that reaches
// the area's bottom-right corner from the last one's place, but never less than two thirds of the
// area; when the steps would push a window past that, the cascade starts again at the top-left.
QList<QRect> CascadeRects(const QRect &rcArea, int nCount, int nStep);
// Minimised windows in rows from the bottom-left corner of the area, left to right.
QList<QRect> IconRects(const QRect &rcArea, const QList<QSize> &sizes);
// Moves and shrinks a rectangle so that it lies inside the area (at least the minimum size).
QRect ClampRect(const QRect &rc, const QRect &rcArea, const QSize &minSize);

// Where the main window goes at start, given its stored rectangle (the whole window, frame
// included) and the available areas of the screens there are now: the stored rectangle while a
// screen holds the middle of its top edge (the title bar), else the rectangle moved and shrunk into
// the screen it overlaps most (the first screen when it overlaps none).
QRect PlaceMainWindow(const QRect &rc, const QList<QRect> &screens, const QSize &minSize);

// The main window's show state at start: the start show state when nothing usable is stored;
// otherwise the stored one, minimised when the start show state is not normal, normal when the
// stored number is no show state or hidden (a hidden main window would be a program nobody sees).
int MainWindowShowState(bool bStored, const CWindowPlacement &wp, int nStartShow);

// An HTML editor window's first showing. n is the window's own show state, strPending the pending
// placement text, strStored "QVTypeWindowPos", nRequested the requested show state (-1 for none).
struct CChildShowing
{
    bool m_bApply = false; // apply m_wp's normal rectangle
    CWindowPlacement m_wp;
    int m_nShow = 1; // the show state the window ends in
};
CChildShowing ChildFrameShowing(int n, const QString &strPending, const QString &strStored, int nRequested);

} // namespace FrameRules
