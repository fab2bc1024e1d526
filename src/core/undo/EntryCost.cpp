#include "core/undo/EntryCost.h"

#include "core/catalogue/CatalogueEntry.h"

namespace {

// A decoded media record holds some twenty texts of a few dozen characters.
constexpr qsizetype kDecodedMedia = 2048;
// A decoded camera record holds a few dozen names and values; a geo record six values.
constexpr qsizetype kDecodedRecord = 160;

qsizetype BlockCost(const MetadataBlock& block)
{
    return block.Stored().IsEmpty() ? block.RecordCount() * kDecodedRecord : block.Stored().DataSize();
}

} // namespace

qsizetype EntryCost(const CatalogueEntry& entry)
{
    qsizetype characters = entry.m_Dateiname.size() + entry.m_Verzeichnis.size() + entry.m_Typ.size() +
                           entry.m_Beschreibung.size() + entry.m_Personen.size() + entry.m_Orte.size();
    qsizetype cost = qsizetype(sizeof(CatalogueEntry)) + qsizetype(entry.ThumbnailSize());
    for (const Scene& scene : entry.m_Szenen) {
        characters += scene.m_Beschreibung.size();
        cost += qsizetype(sizeof(Scene));
    }
    cost += characters * qsizetype(sizeof(QChar));
    if (entry.m_Media && entry.m_Media.Stored().isEmpty())
        cost += kDecodedMedia;
    return cost + BlockCost(entry.m_Kameradaten) + BlockCost(entry.m_Geodaten);
}
