/*
 * Builds a catalogue entry owned by the caller from the plain fields of a test, converting just
 * the scenes and the date.
 */
#include "core/search/SearchEntryBuilder.h"

std::unique_ptr<CatalogueEntry> MakeSearchEntry(const SearchEntryFields& fields)
{
    auto entry = std::make_unique<CatalogueEntry>();
    entry->m_Beschreibung = fields.beschreibung;
    entry->m_Personen = fields.personen;
    entry->m_Orte = fields.orte;
    // The scenes share the same two numbers, 0 and 10; they differ in their description alone.
    for (const QString& description : fields.szenen)
        entry->m_Szenen.append(Scene{0, 10, description});
    // An empty text is not parsed: it becomes 0.0 with status valid, the form of an entry without
    // a date.
    entry->m_Datum = fields.datum.isEmpty() ? OleDate{0.0, OleDate::valid} : OleDate::Parse(fields.datum);
    entry->m_Herkunft = fields.herkunft;
    entry->m_Dateiname = fields.dateiname;
    entry->m_Verzeichnis = fields.verzeichnis;
    entry->m_Typ = fields.typ;
    return entry;
}
