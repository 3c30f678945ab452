#pragma once
// The project commands (Open Web Project, Save Project, Project Save As, Close Web Project, Project
// Wizard) and the project tree's commands, handled by the target they are registered on (the
// application object).
#include <QString>

class CCmdTarget;
class CProjectDoc;

namespace ProjectCommands {
void Register(CCmdTarget &target);
// Opens a project file as the one open project. The pages, browser windows and projects open now
// close first, after the save prompt of each modified one; Cancel there, or a save that fails, stops
// it with every window still open. True when the project is open.
bool OpenProject(const QString &strPath);
// The first open project document, if any.
CProjectDoc *FirstProjectDoc();
// The folder Open Web Project and Project Save As start in: the start folder's "Projects".
QString ProjectsFolder();
} // namespace ProjectCommands
