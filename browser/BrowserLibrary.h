#pragma once
// The browser library: the on-board browser and the web engine under it, loaded from the program's
// folder the first time a browser view is made. Until then none of the engine is in memory.

class CView;

namespace BrowserLibrary {
// A new browser view (a CBrowserViewBase); the library is loaded and the engine started on the
// first call. When the library cannot be loaded, a view that says so and why.
CView *CreateView();
// True once the library is loaded.
bool IsLoaded();
// True when the library is there to be loaded (it is not loaded to find out): in the program's
// folder, or in the folder it was built in.
bool IsPresent();
} // namespace BrowserLibrary
