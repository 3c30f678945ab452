/*
 * Ties each editing aid to its settings key and dialog text through one table, and reads or writes
 * its switch in the profile store. IsOn and IsShown ask the store on each call, so no copy of a
 * switch is kept here.
 */
#include "base/EditingAids.h"
#include "base/ProfileStore.h"

namespace EditingAids {
namespace {
struct CAidText
{
    const char *m_pszKey;
    const char *m_pszText;
};
// Indexed by EAid, so the rows must stay in enum order; a swapped pair would switch the wrong aid.
constexpr CAidText kAids[AidCount] = {
    {"LineNumbers", "Show line &numbers"},
    {"AutoIndent", "Keep the &indentation on Enter; Tab and Shift+Tab indent lines"},
    {"CloseTags", "Close &tags as they are typed"},
    {"Completion", "Offer &completion lists while typing"},
    {"UsualKeys", "The usual &keys (Ctrl+F, F3, Ctrl+H, Ctrl+G, Ctrl+Y, Ctrl+W); Find wraps around"},
    {"MatchTags", "Highlight &matching tags, brackets and quotes (Ctrl+M goes to the partner)"},
    {"TabbedDocuments", "Show the documents as t&abs (Window > Tabbed Documents)"},
    {"MultipleCarets", "Several ca&rets (Ctrl+click, Alt+drag, Ctrl+D adds the next occurrence)"},
};
const QString kSettings = QStringLiteral("Settings");
} // namespace

QString Key(EAid nAid)
{
    return QLatin1String(kAids[nAid].m_pszKey);
}

QString DialogText(EAid nAid)
{
    return QLatin1String(kAids[nAid].m_pszText);
}

int AidOfKey(QStringView strKey)
{
    for (int i = 0; i < AidCount; ++i)
        if (strKey == QLatin1String(kAids[i].m_pszKey))
            return i;
    return -1;
}

bool IsOn(EAid nAid)
{
    return GetProfileInt(kSettings, Key(nAid), 0) == 1;
}

void SetOn(EAid nAid, bool bOn)
{
    WriteProfileInt(kSettings, Key(nAid), bOn ? 1 : 0);
}
bool IsShown(EAid nAid, int nRule)
{
    switch (nRule) {
    case ShownWhileOff: return !IsOn(nAid);
    // Tests for the key, not its value: after SetOn stores 0 the item still shows, so it can
    // switch the aid back on.
    case ShownOnceStored: return CProfileStore::Instance().HasKey(kSettings, Key(nAid));
    // Serves ShownWhileOn and any value outside the enum.
    default: return IsOn(nAid);
    }
}
} // namespace EditingAids
