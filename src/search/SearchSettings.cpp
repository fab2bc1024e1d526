/*
 * Maps the search input to settings entries and back, in three sections: one for each page and one
 * for the join of the pages and the reversal. Read() and Write() run all three, while a page can
 * call just its own pair. Each reader and writer pair has to use the same keys, or a stored choice
 * would not come back.
 */
#include "search/SearchSettings.h"

#include "platform/Profile.h"
#include "search/SearchKeys.h"

namespace {

// Any number other than 0 counts as set, so a stored 2 reads as true and is written back as 1.
bool ReadFlag(const CProfile& profile, const CIntEntry& entry)
{
    return profile.GetInt(entry) != 0;
}

void WriteFlag(CProfile& profile, const CIntEntry& entry, bool value)
{
    profile.WriteInt(entry, value ? 1 : 0);
}

} // namespace

CSearch::Input CSearchSettings::Read(const CProfile& profile)
{
    CSearch::Input input;
    input.m_Allgemein = ReadAllgemein(profile);
    input.m_Weitere = ReadWeitere(profile);
    // Fills the two remaining members of the same input, after the pages' parts are in place.
    ReadSeiten(profile, input);
    return input;
}

void CSearchSettings::Write(CProfile& profile, const CSearch::Input& input)
{
    WriteAllgemein(profile, input.m_Allgemein);
    WriteWeitere(profile, input.m_Weitere);
    WriteSeiten(profile, input);
}

CGeneralPageCriteria::Input CSearchSettings::ReadAllgemein(const CProfile& profile)
{
    using namespace SearchKeys;
    CGeneralPageCriteria::Input input;
    input.m_Beschreibung = profile.GetString(kBeschreibung);
    input.m_Personen = profile.GetString(kPersonen);
    input.m_Orte = profile.GetString(kOrte);
    input.m_SzenenBeschreibung = profile.GetString(kSzenenBeschreibung);
    // The stored number decides; the default in Input does not survive this assignment. kUndOder1
    // joins the fields of this page, kUndOder2 those of the other page, and kUndSeiten the two
    // pages.
    input.m_Und = ReadFlag(profile, kUndOder1);
    input.m_DatumVon = profile.GetString(kDatumVon);
    input.m_DatumBis = profile.GetString(kDatumBis);
    // The position ties a key to its flag: kHerkunft[2] belongs to m_Herkunft[2]. Reordering the
    // keys would attach stored choices to other flags, and m_Herkunft needs at least as many
    // elements as there are keys.
    for (size_t origin = 0; origin < kHerkunft.size(); ++origin)
        input.m_Herkunft[origin] = ReadFlag(profile, kHerkunft[origin]);
    return input;
}

void CSearchSettings::WriteAllgemein(CProfile& profile, const CGeneralPageCriteria::Input& input)
{
    using namespace SearchKeys;
    profile.WriteString(kBeschreibung, input.m_Beschreibung);
    profile.WriteString(kPersonen, input.m_Personen);
    profile.WriteString(kOrte, input.m_Orte);
    profile.WriteString(kSzenenBeschreibung, input.m_SzenenBeschreibung);
    WriteFlag(profile, kUndOder1, input.m_Und);
    profile.WriteString(kDatumVon, input.m_DatumVon);
    profile.WriteString(kDatumBis, input.m_DatumBis);
    // Writes the flags that are off as 0 too, so that an origin switched off replaces an earlier
    // 1.
    for (size_t origin = 0; origin < kHerkunft.size(); ++origin)
        WriteFlag(profile, kHerkunft[origin], input.m_Herkunft[origin]);
}

CMoreFieldsPageCriteria::Input CSearchSettings::ReadWeitere(const CProfile& profile)
{
    using namespace SearchKeys;
    CMoreFieldsPageCriteria::Input input;
    input.m_Dateiname = profile.GetString(kDateiname);
    input.m_Verz = profile.GetString(kVerz);
    input.m_Typ = profile.GetString(kTyp);
    input.m_Und = ReadFlag(profile, kUndOder2);
    return input;
}

void CSearchSettings::WriteWeitere(CProfile& profile, const CMoreFieldsPageCriteria::Input& input)
{
    using namespace SearchKeys;
    profile.WriteString(kDateiname, input.m_Dateiname);
    profile.WriteString(kVerz, input.m_Verz);
    profile.WriteString(kTyp, input.m_Typ);
    WriteFlag(profile, kUndOder2, input.m_Und);
}

// Takes the whole input by reference because its two flags belong to neither page.
void CSearchSettings::ReadSeiten(const CProfile& profile, CSearch::Input& input)
{
    input.m_Umdrehen = ReadFlag(profile, SearchKeys::kCheckUmdrehen);
    input.m_UndSeiten = ReadFlag(profile, SearchKeys::kUndSeiten);
}

void CSearchSettings::WriteSeiten(CProfile& profile, const CSearch::Input& input)
{
    WriteFlag(profile, SearchKeys::kCheckUmdrehen, input.m_Umdrehen);
    WriteFlag(profile, SearchKeys::kUndSeiten, input.m_UndSeiten);
}
