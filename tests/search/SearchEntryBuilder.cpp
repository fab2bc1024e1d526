#include "SearchEntryBuilder.h"

std::unique_ptr<CListData> MakeSearchEntry(const SearchEntrySpec& spec)
{
    auto entry = std::make_unique<CListData>();
    entry->m_Beschreibung = spec.beschreibung;
    entry->m_Personen = spec.personen;
    entry->m_Orte = spec.orte;
    for (const QString& description : spec.szenen)
        entry->m_Szenen.append(CSzene{0, 10, description});
    entry->m_Datum = spec.datum.isEmpty() ? COleDate{0.0, COleDate::valid} : COleDate::Parse(spec.datum);
    entry->m_Herkunft = spec.herkunft;
    entry->m_Dateiname = spec.dateiname;
    entry->m_Verzeichnis = spec.verzeichnis;
    entry->m_Typ = spec.typ;
    return entry;
}
