/*
 * Keeps the recent texts and the switches of a search in the profile store, under one section.
 * Each list entry has a numbered key; Entries reads a list back newest first, and Add rewrites it
 * with the new text in front. Keep stores a whole search, and LastOptions rebuilds the options
 * from the first entries.
 */
#include "search/core/SearchHistory.h"
#include "base/ProfileStore.h"

namespace {
const QString kSection = QStringLiteral("Find in Files");

QString KeyOf(SearchHistory::EField nField, int nEntry)
{
    // Indexed by EField, so the names must stay in that enum's order. Entries count from 0 but
    // keys from 1: Files with 0 gives "Files1".
    static const char *const kNames[] = {"Find", "Replace", "In", "Files"};
    return QStringLiteral("%1%2").arg(QLatin1String(kNames[nField])).arg(nEntry + 1);
}
} // namespace

QStringList SearchHistory::Entries(EField nField)
{
    QStringList list;
    CProfileStore &store = CProfileStore::Instance();
    for (int i = 0; i < kEntries; ++i)
        if (store.HasKey(kSection, KeyOf(nField, i)))
            list << store.GetProfileString(kSection, KeyOf(nField, i));
    return list;
}

void SearchHistory::Add(EField nField, const QString &strText)
{
    QStringList list = Entries(nField);
    // A text already in the list moves to the front: adding b to a, b, c gives b, a, c.
    list.removeAll(strText);
    list.prepend(strText);
    CProfileStore &store = CProfileStore::Instance();
    // With ten entries stored, a new text makes eleven; the last is not written and so drops out.
    for (int i = 0; i < kEntries && i < list.size(); ++i)
        store.WriteProfileString(kSection, KeyOf(nField, i), list.at(i));
}

CSearchOptions SearchHistory::LastOptions()
{
    CProfileStore &store = CProfileStore::Instance();
    CSearchOptions options;
    options.m_strFind = Entries(Find).value(0);
    options.m_strReplace = Entries(Replace).value(0);
    options.m_strFiles = Entries(Files).value(0);
    options.m_strSkipped =
        store.GetProfileString(kSection, QStringLiteral("Skipped"), CSearchOptions::DefaultSkipped());
    options.m_bMatchCase = store.GetProfileInt(kSection, QStringLiteral("MatchCase"), 0) != 0;
    options.m_bWholeWord = store.GetProfileInt(kSection, QStringLiteral("WholeWord"), 0) != 0;
    options.m_bRegex = store.GetProfileInt(kSection, QStringLiteral("Regex"), 0) != 0;
    return options;
}

void SearchHistory::Keep(const CSearchOptions &options, const QString &strIn)
{
    Add(Find, options.m_strFind);
    // An empty replacement is not added, so LastOptions still returns the one used before.
    if (!options.m_strReplace.isEmpty())
        Add(Replace, options.m_strReplace);
    Add(Files, options.m_strFiles);
    if (!strIn.isEmpty())
        Add(In, strIn);
    CProfileStore &store = CProfileStore::Instance();
    store.WriteProfileString(kSection, QStringLiteral("Skipped"), options.m_strSkipped);
    store.WriteProfileInt(kSection, QStringLiteral("MatchCase"), options.m_bMatchCase);
    store.WriteProfileInt(kSection, QStringLiteral("WholeWord"), options.m_bWholeWord);
    store.WriteProfileInt(kSection, QStringLiteral("Regex"), options.m_bRegex);
}
