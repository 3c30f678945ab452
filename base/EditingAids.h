#pragma once
// The editing aids, each switched by its own key in section "Settings": 1 switches it on, anything
// else (an absent key too) leaves the editors as they were without it. The first start switches
// them all on.
#include <QString>

namespace EditingAids {
enum EAid : int {
    LineNumbers,     // a margin with the line numbers in both editors
    AutoIndent,      // Enter keeps the leading blanks; Tab and Shift+Tab indent and outdent lines
    CloseTags,       // ">" of an opening tag adds its closing tag; "</" offers the open element
    Completion,      // lists of element, attribute, value, property names and of the document's words
    UsualKeys,       // Ctrl+F, F3, Shift+F3, Ctrl+H, Ctrl+G, Ctrl+Y, Ctrl+Shift+Z, Ctrl+W; Find wraps around
    MatchTags,       // the tag (bracket, quote) at the caret and its partner highlighted; Go to Matching Tag
    TabbedDocuments, // the child windows as tabs of the window area (Window > Tabbed Documents)
    MultipleCarets,  // Ctrl+click adds a caret, Alt+drag a rectangle, Ctrl+D the next occurrence
    AidCount
};
// The key in section "Settings".
QString Key(EAid nAid);
// The text of its check box in the Settings dialog.
QString DialogText(EAid nAid);
// The aid of a key, or -1.
int AidOfKey(QStringView strKey);
bool IsOn(EAid nAid);
void SetOn(EAid nAid, bool bOn);
// Menu items that come with an aid: shown while it is on, while it is off, or once the store has
// its key (the item that switches it).
enum EShowRule : int { ShownWhileOn, ShownWhileOff, ShownOnceStored };
bool IsShown(EAid nAid, int nRule);
} // namespace EditingAids
