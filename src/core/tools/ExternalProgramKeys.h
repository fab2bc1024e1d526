#pragma once

#include "core/platform/Profile.h"

// The external programs in the profile: a count and, for each program n from 0, five entries whose
// names end in n written with two digits ("Dateiname_00").
namespace ExternalProgramKeys {

inline constexpr QStringView kSection = u"Ini_Prog";
inline constexpr IntEntry kAnzahl{kSection, u"Anzahl", 0};

inline constexpr int kDigits = 2;
inline constexpr QStringView kDateiname = u"Dateiname_";
inline constexpr QStringView kMenutext = u"Menutext_";
inline constexpr QStringView kParameter = u"Parameter_";
inline constexpr QStringView kTooltip = u"Tooltip_";
inline constexpr QStringView kArbeitsverzeichnis = u"Arbeitsverzeichnis_";

} // namespace ExternalProgramKeys
