#pragma once
// The keyword tree's commands (New Folder, New Keyword, New Keywords File, Copy, Paste, Edit Label,
// Delete Item), handled by the target they are registered on (the application object) and run by
// the keyword tree of the Project bar.
class CCmdTarget;

namespace KeywordCommands {
void Register(CCmdTarget &target);
} // namespace KeywordCommands
