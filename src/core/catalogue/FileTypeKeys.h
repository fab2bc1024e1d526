#pragma once

#include "core/platform/Profile.h"

// The file-type table in the profile: a row count and one entry per row, "Filetypen_000" onwards,
// holding "active|separator|extensions|menu text|tooltip|ticked".
namespace FileTypeKeys {

inline constexpr QStringView kSection = u"Ini_Filetypen";
inline constexpr IntEntry kAnzahl{kSection, u"Anzahl", 0};
inline constexpr QStringView kRow = u"Filetypen_";
inline constexpr int kDigits = 3;
inline constexpr QChar kFieldSeparator = u'|';

} // namespace FileTypeKeys
