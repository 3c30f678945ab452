#pragma once
// The docks of the main window's result panes (Tool Output, Search Results): found by name, made
// the first time beside the List bar's dock (below it; at the fallback area when it is floating or
// hidden) or where the bar layout last had them, and shown.
#include <QString>
#include <functional>

class QDockWidget;
class QWidget;

namespace PaneDock {
// The main window's dock of the name, or nullptr.
QDockWidget *Find(const QString &strName);
// The dock of the name, made with the widget fnMake gives (its parent the dock) when there is none,
// shown and raised; nullptr without a main window.
QDockWidget *Show(const QString &strName, const QString &strTitle, int nFallbackArea,
                  const std::function<QWidget *(QWidget *)> &fnMake);
} // namespace PaneDock
