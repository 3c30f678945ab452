#pragma once
// Links that follow a renamed or moved page or folder of a web project.
#include <QString>

class QWidget;

// Called after strOldPath was renamed or moved to strNewPath inside the project's folder. Open
// editor documents of the moved file (or of files inside the moved folder) take the new path, so
// that a later save writes to the new place. Then, when pages of the project have links to change,
// the "Update links" dialog lists them; on Yes, pages open in an editor change in the editor (one
// undoable edit each, saved by the user) and the others are rewritten on disk; pages that could not
// be changed are named in one message. Nothing is shown when no link needs to change, and No changes
// nothing. True when the links of at least one page were changed.
bool OfferLinkFix(QWidget *pOwner, const QString &strProjectDir, const QString &strOldPath, const QString &strNewPath);
