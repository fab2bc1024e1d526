/*
 * Moves the search input between the profile and the structures that CatalogueSearch reads its
 * criteria from. Read and Write each go through three helpers, one for each page and one for the
 * two flags that belong to the search as a whole. The helpers can also be called on their own, and
 * each Read helper must use the same keys as its Write partner, or a saved choice would not come
 * back.
 */
#include "core/search/SearchSettings.h"

#include "core/platform/Profile.h"
#include "core/search/SearchKeys.h"

namespace {

bool ReadFlag(const Profile& profile, const IntEntry& entry)
{
    // Any non-zero number counts as set, although WriteFlag stores only 1 or 0.
    return profile.GetInt(entry) != 0;
}

void WriteFlag(Profile& profile, const IntEntry& entry, bool value)
{
    profile.WriteInt(entry, value ? 1 : 0);
}

} // namespace

CatalogueSearch::Input SearchSettings::Read(const Profile& profile)
{
    CatalogueSearch::Input input;
    input.m_Allgemein = ReadAllgemein(profile);
    input.m_Weitere = ReadWeitere(profile);
    // Fills just the two flags of the existing object, so the page parts assigned above stay as
    // they are.
    ReadSeiten(profile, input);
    return input;
}

void SearchSettings::Write(Profile& profile, const CatalogueSearch::Input& input)
{
    WriteAllgemein(profile, input.m_Allgemein);
    WriteWeitere(profile, input.m_Weitere);
    WriteSeiten(profile, input);
}

GeneralPageCriteria::Input SearchSettings::ReadAllgemein(const Profile& profile)
{
    using namespace SearchKeys;
    GeneralPageCriteria::Input input;
    input.m_Beschreibung = profile.GetString(kBeschreibung);
    input.m_Personen = profile.GetString(kPersonen);
    input.m_Orte = profile.GetString(kOrte);
    input.m_SzenenBeschreibung = profile.GetString(kSzenenBeschreibung);
    // Both pages name this key "UndOder"; only the section in kUndOder1 and kUndOder2 keeps their
    // values apart.
    input.m_Und = ReadFlag(profile, kUndOder1);
    // The dates stay plain text here; they are converted in GeneralPageCriteria::ReadCriteria, so
    // a text that is no date is still kept as typed.
    input.m_DatumVon = profile.GetString(kDatumVon);
    input.m_DatumBis = profile.GetString(kDatumBis);
    // The index is the origin code, so the order of kHerkunft decides which origin a saved flag
    // belongs to. Both arrays have four elements; a longer key table would run past the end of
    // m_Herkunft.
    for (size_t origin = 0; origin < kHerkunft.size(); ++origin)
        input.m_Herkunft[origin] = ReadFlag(profile, kHerkunft[origin]);
    return input;
}

void SearchSettings::WriteAllgemein(Profile& profile, const GeneralPageCriteria::Input& input)
{
    using namespace SearchKeys;
    profile.WriteString(kBeschreibung, input.m_Beschreibung);
    profile.WriteString(kPersonen, input.m_Personen);
    profile.WriteString(kOrte, input.m_Orte);
    profile.WriteString(kSzenenBeschreibung, input.m_SzenenBeschreibung);
    WriteFlag(profile, kUndOder1, input.m_Und);
    profile.WriteString(kDatumVon, input.m_DatumVon);
    profile.WriteString(kDatumBis, input.m_DatumBis);
    for (size_t origin = 0; origin < kHerkunft.size(); ++origin)
        WriteFlag(profile, kHerkunft[origin], input.m_Herkunft[origin]);
}

MoreFieldsPageCriteria::Input SearchSettings::ReadWeitere(const Profile& profile)
{
    using namespace SearchKeys;
    MoreFieldsPageCriteria::Input input;
    input.m_Dateiname = profile.GetString(kDateiname);
    input.m_Verz = profile.GetString(kVerz);
    input.m_Typ = profile.GetString(kTyp);
    input.m_Und = ReadFlag(profile, kUndOder2);
    return input;
}

void SearchSettings::WriteWeitere(Profile& profile, const MoreFieldsPageCriteria::Input& input)
{
    using namespace SearchKeys;
    profile.WriteString(kDateiname, input.m_Dateiname);
    profile.WriteString(kVerz, input.m_Verz);
    profile.WriteString(kTyp, input.m_Typ);
    WriteFlag(profile, kUndOder2, input.m_Und);
}

void SearchSettings::ReadSeiten(const Profile& profile, CatalogueSearch::Input& input)
{
    // The defaults in the key table, 0 for this flag and 1 for the join, equal the initial values
    // in CatalogueSearch::Input; keep the two in step.
    input.m_Umdrehen = ReadFlag(profile, SearchKeys::kCheckUmdrehen);
    input.m_UndSeiten = ReadFlag(profile, SearchKeys::kUndSeiten);
}

void SearchSettings::WriteSeiten(Profile& profile, const CatalogueSearch::Input& input)
{
    WriteFlag(profile, SearchKeys::kCheckUmdrehen, input.m_Umdrehen);
    WriteFlag(profile, SearchKeys::kUndSeiten, input.m_UndSeiten);
}
