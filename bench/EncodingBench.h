#pragma once
// Figures of files in their own encoding: the encoding verdict on 50 MB, and a 10 MB Windows-1252
// page opened and typed in beside the same page in UTF-8.
#include <QString>

namespace EncodingBench {
// encoding_verdict_50mb_utf8_ms and encoding_verdict_50mb_1252_ms (best of five);
// open_10mb_utf8_ms, open_10mb_1252_ms and their ratio (median of three); keystroke_total_10mb_1252
// (median of 21).
void Run(const QString &strDir);
} // namespace EncodingBench
