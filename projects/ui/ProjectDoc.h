#pragma once
// The project document: a web project file (".qvp"), free text kept as its bytes. Loading it points
// the Project tab's tree at the project's folder. Its window stays hidden; the project is worked on
// through the Project bar.
#include "editor/ui/EditorDoc.h"

class CProjectDoc : public CEditorDoc
{
    Q_OBJECT
public:
    bool OnOpenDocument(const QString &strPath) override;
    // Records the path at the top of the recent-project list, then takes it as the document's path.
    void SetPathName(const QString &strPath, bool bAddToMRU = true) override;

    // Runs the project wizard and makes the project it describes. A step that fails says what failed
    // and ends it; the project tree then shows the project that is open, or none.
    void CreateProject();
    // The folder exists or was made with its parents; else "Create Project failed.".
    static bool CreateProjectDirectory(const QString &strDir, const QString &strName);
    // Makes the project file when it is missing (the name and CR LF), then opens it as the project.
    // False, after a message, when the file cannot be made or the project was not opened (the save
    // prompt of a page was cancelled).
    static bool CreateProjectFile(const QString &strDir, const QString &strName);

private:
    // The project tree shows the open project (its root and folder), or "No Open Project".
    static void ShowOpenProjectInTree();
};
