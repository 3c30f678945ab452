#pragma once
// Where the wizards' browse buttons open the file dialog, and the filters they show.
#include <QString>

// The file dialog's filter for a list of "description |pattern|" pairs: each description, as
// written but without its trailing blank, as one entry of a Qt filter (";;" between entries).
QString FileDialogFilter(const QString &strPairs);

// The filters of the browse buttons: pictures (Table and Image wizards), the Body wizard's
// pictures, and pages (the Image wizard's "Link to").
QString PictureFileFilter();
QString BodyPictureFileFilter();
QString PageFileFilter();

// The folder to start a browse in: strDir, or strFallback when strDir is empty; when that is not an
// existing folder (a project file, say) the result is empty and the dialog opens in the current one.
QString BrowseStartDir(const QString &strDir, const QString &strFallback = QString());
