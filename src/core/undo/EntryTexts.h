#pragma once

#include "core/catalogue/Scene.h"
#include "core/platform/OleDate.h"

#include <QList>
#include <QString>
#include <variant>

class CatalogueEntry;

// What the user writes about an entry and what "Ersetzen" may change: the texts, the date, the
// origin, the scenes, the folder and the volume serial. Taken before an operation, compared after
// it: a step keeps only the fields that changed, each with its old and new value. Texts are shared
// with the entry, so taking them costs no copy of their characters.
struct EntryTexts
{
    enum Field : quint8
    {
        verzeichnis,
        beschreibung,
        personen,
        orte,
        szenen,
        datum,
        volumeSerial,
        herkunft
    };
    using Value = std::variant<QString, SceneList, OleDate, quint32>;

    // One changed field of one entry.
    struct Change
    {
        CatalogueEntry* m_Entry;
        Value m_Old;
        Value m_New;
        Field m_Field;

        void Undo() const { Put(*m_Entry, m_Field, m_Old); }
        void Redo() const { Put(*m_Entry, m_Field, m_New); }
        qsizetype Cost() const;
        // Appends a change for each field that differs between `before` and `after`.
        static void Compare(CatalogueEntry* entry, const EntryTexts& before, const EntryTexts& after,
                            QList<Change>& changes);
    };

    QString m_Verzeichnis;
    QString m_Beschreibung;
    QString m_Personen;
    QString m_Orte;
    SceneList m_Szenen;
    OleDate m_Datum;
    quint32 m_VolumeSerial = 0;
    quint8 m_Herkunft = 0;

    static EntryTexts Of(const CatalogueEntry& entry);
    static void Put(CatalogueEntry& entry, Field field, const Value& value);
};
