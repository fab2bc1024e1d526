/*
 * Tests an entry's file name, folder and type against the parsed terms, in that order, and packs
 * the outcome into a page result for CatalogueSearch. ReadCriteria must run before TestEntry for
 * the typed criteria to count.
 */
#include "core/search/MoreFieldsPageCriteria.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/search/PageResult.h"

void MoreFieldsPageCriteria::ReadCriteria(const Input& input)
{
    m_Dateiname.Parse(input.m_Dateiname);
    m_Verzeichnis.Parse(input.m_Verz);
    m_Typ.Parse(input.m_Typ);
    m_Und = input.m_Und;
}

quint32 MoreFieldsPageCriteria::TestEntry(CatalogueEntry& entry, DriveProvider* drives) const
{
    const bool noText = m_Dateiname.IsEmpty() && m_Verzeichnis.IsEmpty() && m_Typ.IsEmpty();
    if (noText)
        return PageResult::Make(true, true);
    // As on the page "Allgemein": the first field that settles the page ends the test.
    if (!m_Dateiname.IsEmpty()) {
        const bool match = m_Dateiname.MatchesEntryText(entry.m_Dateiname);
        // With m_Und true a miss differs and returns false; with m_Und false a match differs and
        // returns true.
        if (match != m_Und)
            return PageResult::Make(false, match);
    }
    if (!m_Verzeichnis.IsEmpty()) {
        const bool match = m_Verzeichnis.MatchesEntryText(entry.GetResolvedFolder(drives));
        if (match != m_Und)
            return PageResult::Make(false, match);
    }
    if (!m_Typ.IsEmpty()) {
        const bool match = m_Typ.MatchesEntryText(entry.m_Typ);
        if (match != m_Und)
            return PageResult::Make(false, match);
    }
    // Reached when each filled field gave the same answer as m_Und: all matched under "UND", so
    // the entry passes, or none did under "ODER", so it fails.
    return PageResult::Make(false, m_Und);
}
