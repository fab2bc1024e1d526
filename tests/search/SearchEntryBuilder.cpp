/*
 * Builds one search entry from plain field values and hands its ownership to the caller.
 */
#include "SearchEntryBuilder.h"

std::unique_ptr<CListData> MakeSearchEntry(const SearchEntryFields& fields)
{
    auto entry = std::make_unique<CListData>();
    entry->m_Beschreibung = fields.beschreibung;
    entry->m_Personen = fields.personen;
    entry->m_Orte = fields.orte;
    for (const QString& description : fields.szenen)
        entry->m_Szenen.append(CSzene{0, 10, description});
    // An empty date text becomes a date of 0.0 marked valid; Parse sees only non-empty text.
    entry->m_Datum = fields.datum.isEmpty() ? COleDate{0.0, COleDate::valid} : COleDate::Parse(fields.datum);
    entry->m_Herkunft = fields.herkunft;
    entry->m_Dateiname = fields.dateiname;
    entry->m_Verzeichnis = fields.verzeichnis;
    entry->m_Typ = fields.typ;
    return entry;
}
