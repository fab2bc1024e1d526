#pragma once

#include "core/search/SearchFieldTerms.h"

#include <array>
#include <QString>

class CatalogueEntry;

// The criteria of the search page "Allgemein": four free-text fields, their join, a date range and
// the allowed origins. Read once per search, then asked about every candidate entry.
class GeneralPageCriteria
{
public:
    // The page's controls as the user left them; the names follow the settings keys.
    struct Input
    {
        QString m_Beschreibung{};
        QString m_Personen{};
        QString m_Orte{};
        QString m_SzenenBeschreibung{};
        bool m_Und = true;
        QString m_DatumVon{};
        QString m_DatumBis{};
        std::array<bool, 4> m_Herkunft{true, true, true, true}; // by origin code 0 to 3
    };

    // A date bound as the variant conversion leaves it.
    struct DateBound
    {
        double m_Value = 0.0;
        bool m_Invalid = true;

        bool InForce() const { return !m_Invalid && m_Value > 0.0; }
        // The typed date with `timeOfDay` appended; a text that does not convert gives no bound.
        static DateBound Read(const QString& typed, const QString& timeOfDay);
    };

    void ReadCriteria(const Input& input);
    // The page result: low word 1 when the entry passes, high word 1 when no text field is filled in.
    quint32 TestEntry(const CatalogueEntry& entry) const;

    const DateBound& From() const { return m_From; }
    const DateBound& To() const { return m_To; }

private:
    bool HasTextCriteria() const;
    bool PassesDate(const CatalogueEntry& entry) const;
    bool PassesOrigin(const CatalogueEntry& entry) const;

    SearchFieldTerms m_Beschreibung;
    SearchFieldTerms m_Personen;
    SearchFieldTerms m_Orte;
    SearchFieldTerms m_Szenen;
    bool m_Und = true;
    DateBound m_From;
    DateBound m_To;
    std::array<bool, 4> m_Herkunft{true, true, true, true};
    mutable QString m_SceneText; // reused from entry to entry
};
