#pragma once
// Where the wizards' browse buttons open the file dialog, and the filters they show.
#include <QString>

// The filters of the browse buttons as "description |pattern|" pairs, which the file dialog shows
// as written and matches without case: pictures (Table and Image wizards), the Body wizard's
// pictures, and pages (the Image wizard's "Link to").
QString PictureFileFilter();
QString BodyPictureFileFilter();
QString PageFileFilter();

// The folder to start a browse in: strDir, or strFallback when strDir is empty; when that is not an
// existing folder (a project file, say) the result is empty and the dialog opens in the current one.
QString BrowseStartDir(const QString &strDir, const QString &strFallback = QString());
