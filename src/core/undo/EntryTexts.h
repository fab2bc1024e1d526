#pragma once

#include "core/catalogue/Scene.h"
#include "core/platform/OleDate.h"

#include <QString>

class CatalogueEntry;

// What the user writes about an entry and what "Ersetzen" may change: the texts, the date, the
// origin, the scenes, the folder and the volume serial. Texts are shared with the entry, so taking
// them costs no copy of their characters.
struct EntryTexts
{
    QString m_Verzeichnis;
    QString m_Beschreibung;
    QString m_Personen;
    QString m_Orte;
    SceneList m_Szenen;
    OleDate m_Datum;
    quint32 m_VolumeSerial = 0;
    quint8 m_Herkunft = 0;

    static EntryTexts Of(const CatalogueEntry& entry);
    void ApplyTo(CatalogueEntry& entry) const;
    bool SameAs(const EntryTexts& other) const { return *this == other; }
    qsizetype Cost() const;

    friend bool operator==(const EntryTexts&, const EntryTexts&) = default;
};
