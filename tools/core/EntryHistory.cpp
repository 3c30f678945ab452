/*
 * Keeps a short list of past entries and converts it to and from one text. Added() refuses line
 * breaks because Joined() separates entries by them.
 */
#include "tools/core/EntryHistory.h"

QStringList EntryHistory::Added(const QStringList &listEntries, const QString &strEntry)
{
    QStringList list = listEntries;
    if (strEntry.isEmpty() || strEntry.contains(QLatin1Char('\n')) || strEntry.contains(QLatin1Char('\r')))
        return list.mid(0, kMaxEntries);
    list.removeAll(strEntry);
    list.prepend(strEntry);
    return list.mid(0, kMaxEntries);
}

QString EntryHistory::Joined(const QStringList &listEntries)
{
    return listEntries.join(QLatin1Char('\n'));
}

QStringList EntryHistory::Split(const QString &strText)
{
    QStringList list;
    // Of equal entries the first, and so the latest, is kept.
    for (const QString &strEntry : strText.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!list.contains(strEntry) && list.size() < kMaxEntries)
            list.append(strEntry);
    return list;
}
