#pragma once
// Links that follow renamed or moved files and folders of a web project.
#include "projects/core/LinkRewriter.h"

#include <QString>

class QWidget;

// Called after the moves were done inside the project's folder (any kind of file or folder: pages,
// style sheets, pictures, scripts). Open editor documents of the moved files (or of files inside
// the moved folders) take their new paths, so that a later save writes to the new place. Then, when
// pages of the project have links to change, the "Update links" dialog lists them (and the pages
// that could not be read); on Yes, pages open in an editor change in the editor (one undoable edit
// each, saved by the user) and the others are rewritten on disk under a journal (CLinkJournal);
// pages that could not be read or changed are named in one message. Nothing is shown when no link
// needs to change and every page could be read, and No changes nothing. True when the links of at
// least one page were changed.
bool OfferLinkFix(QWidget *pOwner, const QString &strProjectDir, const QList<CPathMove> &listMoves);
bool OfferLinkFix(QWidget *pOwner, const QString &strProjectDir, const QString &strOldPath, const QString &strNewPath);
// The same for the open project, with the moves that leave, enter or stay in its folder; nothing
// without an open project.
bool OfferProjectLinkFix(QWidget *pOwner, const QList<CPathMove> &listMoves);

namespace LinkFix {
// The moves a move of these paths into a folder did: the paths that are gone and whose names are in
// the folder now.
QList<CPathMove> MovesInto(const QStringList &listFrom, const QString &strFolder);
// The sentences of the failures.
QStringList Messages(const QList<CLinkFailure> &listFailures);
// Writes the planned pages on disk under a journal in the private state folder, with a progress
// window while it takes long; the pages not written.
QList<CLinkFailure> WritePages(const QString &strProjectDir, const QList<CPathMove> &listMoves,
                               const QList<CPageLinkFix> &listFixes);
// One warning naming the pages that were not read and those not changed, if any.
void ReportPages(const QList<CLinkFailure> &listUnread, const QStringList &listNotChanged);
} // namespace LinkFix
