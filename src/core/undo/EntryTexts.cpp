#include "core/undo/EntryTexts.h"

#include "core/catalogue/CatalogueEntry.h"

EntryTexts EntryTexts::Of(const CatalogueEntry& entry)
{
    return {entry.m_Verzeichnis, entry.m_Beschreibung, entry.m_Personen,     entry.m_Orte,
            entry.m_Szenen,      entry.m_Datum,        entry.m_VolumeSerial, entry.m_Herkunft};
}

void EntryTexts::ApplyTo(CatalogueEntry& entry) const
{
    entry.m_Verzeichnis = m_Verzeichnis;
    entry.m_Beschreibung = m_Beschreibung;
    entry.m_Personen = m_Personen;
    entry.m_Orte = m_Orte;
    entry.m_Szenen = m_Szenen;
    entry.m_Datum = m_Datum;
    entry.m_VolumeSerial = m_VolumeSerial;
    entry.m_Herkunft = m_Herkunft;
}

qsizetype EntryTexts::Cost() const
{
    qsizetype characters = m_Verzeichnis.size() + m_Beschreibung.size() + m_Personen.size() + m_Orte.size();
    for (const Scene& scene : m_Szenen)
        characters += scene.m_Beschreibung.size() + qsizetype(sizeof(Scene));
    return qsizetype(sizeof(EntryTexts)) + characters * qsizetype(sizeof(QChar));
}
