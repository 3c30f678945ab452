#pragma once
// Figures of pages opened in the HTML editor: one-line (minified) pages and a page of 50 MB.
#include <QByteArray>
#include <QString>

namespace PageBench {
// open_oneline_<suffix>_ms and keystroke_oneline_<suffix>_ms for a one-line page of nBytes written
// into the folder; with bCaretEnd also caret_end_oneline_<suffix>_ms.
void OneLine(const QString &strDir, qsizetype nBytes, const QByteArray &suffix, bool bCaretEnd);
// open_50mb_ms, keystroke_50mb_ms and rss_open_50mb for a page of ordinary lines.
void BigPage(const QString &strDir);
} // namespace PageBench
