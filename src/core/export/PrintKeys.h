#pragma once

#include "core/platform/Profile.h"

// What the user chose for the printed list, kept for the next time.
namespace PrintKeys {

inline constexpr QStringView kSection = u"Ini_Drucken";

// 1: the thumbnails are printed as the first column.
inline constexpr IntEntry kMiniaturbilder{kSection, u"Miniaturbilder", 0};

} // namespace PrintKeys
