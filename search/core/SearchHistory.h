#pragma once
// The entries the Find in Files dialog offers again: the last ten texts of each field, newest
// first, and the last state of its switches, in the settings (section "Find in Files": keys
// "Find1".."Find10", "Replace1".., "In1".., "Files1"..; "Skipped", "MatchCase", "WholeWord",
// "Regex").
#include "search/core/SearchOptions.h"

#include <QStringList>

namespace SearchHistory {
enum EField { Find, Replace, In, Files };
constexpr int kEntries = 10;

QStringList Entries(EField nField);
// Puts the text first in the field's list (once).
void Add(EField nField, const QString &strText);
// The options last searched with (the switches, the skipped folders); the texts are the fields' first entries.
CSearchOptions LastOptions();
void Keep(const CSearchOptions &options, const QString &strIn);
} // namespace SearchHistory
