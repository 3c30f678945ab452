#pragma once
// Figures of Find in Files on a generated site of 100,000 files and about 1 GB (pages, style sheets
// and images) beside grep -rn and rg on the same tree, warm cache.
#include <QString>

namespace FindInFilesBench {
// find_in_files_100k_ms, first_result_100k_ms, grep_100k_ms and rg_100k_ms for a literal word, the
// same with _regex for a regular expression (best of three each), rss_find_in_files_100k. The tree
// is made in a folder below strDir and removed afterwards, or kept in the folder BENCH_SITE names.
void Run(const QString &strDir);
} // namespace FindInFilesBench
