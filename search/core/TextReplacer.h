#pragma once
// Writes the replacements of the matches a search found: into a text, and into a closed file through
// the safe save (its encoding, mode and links kept). A file that changed since it was searched is
// left as it is.
#include "search/core/SearchHit.h"

namespace TextReplacer {
// The text with each hit's bytes replaced by its replacement (hits in the text's order, not
// overlapping); false when a hit's bytes are no longer where the search found them.
bool Apply(const QByteArray &text, const QList<CSearchHit> &listHits, QByteArray *pResult);

enum EOutcome {
    Replaced,
    Changed, // the file is not what was searched any more: nothing written
    Failed,  // *pstrError says why: nothing written
};
// Replaces the hits in the file the search read (file.m_stamp, file.m_nEncoding).
EOutcome ReplaceInFile(const CFileHits &file, const QList<CSearchHit> &listHits, QString *pstrError);
} // namespace TextReplacer
