#pragma once

#include "core/platform/Profile.h"

#include <array>

// The settings of the search dialog: the dialog's own choices in "Ini_Suchen", those of the page
// "Allgemein" in "Ini_Suchen1" and of the page "Weitere Suchfelder" in "Ini_Suchen2". Texts are kept
// as typed, check boxes and radio buttons as 1 or 0.
namespace SearchKeys {

inline constexpr QStringView kSectionSuchen = u"Ini_Suchen";
inline constexpr QStringView kSectionSuchen1 = u"Ini_Suchen1";
inline constexpr QStringView kSectionSuchen2 = u"Ini_Suchen2";

inline constexpr IntEntry kCheckUmdrehen{kSectionSuchen, u"CheckUmdrehen", 0};
inline constexpr IntEntry kUndSeiten{kSectionSuchen, u"UndSeiten", 1};

inline constexpr StringEntry kBeschreibung{kSectionSuchen1, u"Beschreibung", u""};
inline constexpr StringEntry kPersonen{kSectionSuchen1, u"Personen", u""};
inline constexpr StringEntry kOrte{kSectionSuchen1, u"Orte", u""};
inline constexpr StringEntry kSzenenBeschreibung{kSectionSuchen1, u"SzenenBeschreibung", u""};
inline constexpr IntEntry kUndOder1{kSectionSuchen1, u"UndOder", 1};
inline constexpr StringEntry kDatumVon{kSectionSuchen1, u"DatumVon", u""};
inline constexpr StringEntry kDatumBis{kSectionSuchen1, u"DatumBis", u""};
// The allowed origins, by origin code 0 to 3.
inline constexpr std::array<IntEntry, 4> kHerkunft{{
    {kSectionSuchen1, u"Unbekannt", 1},
    {kSectionSuchen1, u"EigenerFilm", 1},
    {kSectionSuchen1, u"Internet", 1},
    {kSectionSuchen1, u"Gekauft", 1},
}};

inline constexpr StringEntry kDateiname{kSectionSuchen2, u"Dateiname", u""};
inline constexpr StringEntry kVerz{kSectionSuchen2, u"Verz", u""};
inline constexpr StringEntry kTyp{kSectionSuchen2, u"Typ", u""};
inline constexpr IntEntry kUndOder2{kSectionSuchen2, u"UndOder", 1};

} // namespace SearchKeys
