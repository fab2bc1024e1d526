#include "core/search/GeneralPageCriteria.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/platform/OleDate.h"
#include "core/search/PageResult.h"

using namespace Qt::StringLiterals;

namespace {

enum class Field
{
    beschreibung,
    szenen,
    personen,
    orte
};

// The descriptions of the scenes in order, each non-empty one followed by ",".
QStringView SceneText(const CatalogueEntry& entry, QString& text)
{
    text.resize(0);
    for (const Scene& scene : entry.m_Szenen) {
        if (!scene.m_Beschreibung.isEmpty()) {
            text += scene.m_Beschreibung;
            text += u',';
        }
    }
    return text;
}

// The entry's text for a field; the scene text is put together in `buffer`.
QStringView FieldText(const CatalogueEntry& entry, Field field, QString& buffer)
{
    switch (field) {
    case Field::beschreibung:
        return entry.m_Beschreibung;
    case Field::szenen:
        return SceneText(entry, buffer);
    case Field::personen:
        return entry.m_Personen;
    case Field::orte:
        return entry.m_Orte;
    }
    return {};
}

} // namespace

GeneralPageCriteria::DateBound GeneralPageCriteria::DateBound::Read(const QString& typed,
                                                                    const QString& timeOfDay)
{
    // An empty field fails the conversion as a type mismatch (0), any other text that does not convert
    // as a bad date (-1); neither puts a bound in force.
    if (typed.isEmpty())
        return DateBound{0.0, true};
    const OleDate date = OleDate::Parse(typed + timeOfDay);
    if (date.m_status != OleDate::valid)
        return DateBound{-1.0, true};
    return DateBound{date.m_dt, false};
}

void GeneralPageCriteria::ReadCriteria(const Input& input)
{
    m_Beschreibung.Parse(input.m_Beschreibung);
    m_Personen.Parse(input.m_Personen);
    m_Orte.Parse(input.m_Orte);
    m_Szenen.Parse(input.m_SzenenBeschreibung);
    m_Und = input.m_Und;
    m_From = DateBound::Read(input.m_DatumVon, u" 00:00:00"_s);
    m_To = DateBound::Read(input.m_DatumBis, u" 23:59:59"_s);
    m_Herkunft = input.m_Herkunft;
}

bool GeneralPageCriteria::HasTextCriteria() const
{
    return !m_Beschreibung.IsEmpty() || !m_Personen.IsEmpty() || !m_Orte.IsEmpty() || !m_Szenen.IsEmpty();
}

quint32 GeneralPageCriteria::TestEntry(const CatalogueEntry& entry) const
{
    if (HasTextCriteria()) {
        // Scenes come second, not in the order of the controls; the first field that settles the page
        // ends the test: a match with "ODER", a miss with "UND".
        const std::pair<const SearchFieldTerms*, Field> fields[] = {{&m_Beschreibung, Field::beschreibung},
                                                                    {&m_Szenen, Field::szenen},
                                                                    {&m_Personen, Field::personen},
                                                                    {&m_Orte, Field::orte}};
        for (const auto& [terms, field] : fields) {
            if (terms->IsEmpty())
                continue;
            const bool match = terms->MatchesEntryText(FieldText(entry, field, m_SceneText));
            if (match != m_Und)
                return PageResult::Make(false, match);
        }
        if (!m_Und)
            return PageResult::Make(false, false);
    }
    const bool passes = PassesDate(entry) && PassesOrigin(entry);
    return PageResult::Make(!HasTextCriteria(), passes);
}

bool GeneralPageCriteria::PassesDate(const CatalogueEntry& entry) const
{
    const OleDate& date = entry.m_Datum;
    if (date.m_status != OleDate::valid || date.m_dt <= 0.0)
        return !m_From.InForce() && !m_To.InForce();
    if (m_From.InForce() && date.m_dt < m_From.m_Value)
        return false;
    return !(m_To.InForce() && date.m_dt > m_To.m_Value);
}

bool GeneralPageCriteria::PassesOrigin(const CatalogueEntry& entry) const
{
    return entry.m_Herkunft > 3 || m_Herkunft[entry.m_Herkunft];
}
