#pragma once
// The remembered entries of a dialog field: the latest first, each text once, at most ten. They are
// kept as one text, an entry a line.
#include <QString>
#include <QStringList>

namespace EntryHistory {
constexpr int kMaxEntries = 10;
// The list with the entry put first (an empty entry, or one holding a line break, is not kept).
QStringList Added(const QStringList &listEntries, const QString &strEntry);
QString Joined(const QStringList &listEntries);
// The entries of a kept text (the newest ten, empty lines dropped).
QStringList Split(const QString &strText);
} // namespace EntryHistory
