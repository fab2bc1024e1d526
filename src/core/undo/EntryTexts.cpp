/*
 * Takes a snapshot of an entry's fields, compares two snapshots and writes single values back.
 * Compare stores each differing field as a Change tagged with its Field; Undo and Redo pass that
 * tag with the old or new value to Put, which picks the entry's member by it. Compare and Put must
 * therefore agree on the type held for each field.
 */
#include "core/undo/EntryTexts.h"

#include "core/catalogue/CatalogueEntry.h"

namespace {

qsizetype PayloadOf(const EntryTexts::Value& value)
{
    if (const auto* text = std::get_if<QString>(&value))
        return text->size() * qsizetype(sizeof(QChar));
    if (const auto* scenes = std::get_if<SceneList>(&value)) {
        qsizetype cost = 0;
        for (const Scene& scene : *scenes)
            cost += qsizetype(sizeof(Scene)) + scene.m_Beschreibung.size() * qsizetype(sizeof(QChar));
        return cost;
    }
    // The date and the numbers lie inside the variant, which sizeof(Change) in Cost already
    // covers.
    return 0;
}

} // namespace

EntryTexts EntryTexts::Of(const CatalogueEntry& entry)
{
    // Filled by position: the order must match the member declarations, and two swapped texts
    // would still compile.
    return {entry.m_Verzeichnis, entry.m_Beschreibung, entry.m_Personen,     entry.m_Orte,
            entry.m_Szenen,      entry.m_Datum,        entry.m_VolumeSerial, entry.m_Herkunft};
}

void EntryTexts::Change::Compare(CatalogueEntry* entry, const EntryTexts& before, const EntryTexts& after,
                                 QList<Change>& changes)
{
    const auto compare = [&](Field field, const auto& old, const auto& now) {
        if (!(old == now))
            changes.append({entry, Value(old), Value(now), field});
    };
    compare(verzeichnis, before.m_Verzeichnis, after.m_Verzeichnis);
    compare(beschreibung, before.m_Beschreibung, after.m_Beschreibung);
    compare(personen, before.m_Personen, after.m_Personen);
    compare(orte, before.m_Orte, after.m_Orte);
    compare(szenen, before.m_Szenen, after.m_Szenen);
    compare(datum, before.m_Datum, after.m_Datum);
    compare(volumeSerial, before.m_VolumeSerial, after.m_VolumeSerial);
    // Value has no quint8 alternative, so the origin travels as quint32 and Put narrows it back.
    compare(herkunft, quint32(before.m_Herkunft), quint32(after.m_Herkunft));
}

// A value whose type does not fit the field makes std::get throw std::bad_variant_access.
void EntryTexts::Put(CatalogueEntry& entry, Field field, const Value& value)
{
    switch (field) {
    case verzeichnis:
        entry.m_Verzeichnis = std::get<QString>(value);
        break;
    case beschreibung:
        entry.m_Beschreibung = std::get<QString>(value);
        break;
    case personen:
        entry.m_Personen = std::get<QString>(value);
        break;
    case orte:
        entry.m_Orte = std::get<QString>(value);
        break;
    case szenen:
        entry.m_Szenen = std::get<SceneList>(value);
        break;
    case datum:
        entry.m_Datum = std::get<OleDate>(value);
        break;
    case volumeSerial:
        entry.m_VolumeSerial = std::get<quint32>(value);
        break;
    case herkunft:
        entry.m_Herkunft = quint8(std::get<quint32>(value));
        break;
    }
}

qsizetype EntryTexts::Change::Cost() const
{
    return qsizetype(sizeof(Change)) + PayloadOf(m_Old) + PayloadOf(m_New);
}
