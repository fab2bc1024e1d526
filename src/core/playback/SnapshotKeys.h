#pragma once

#include "core/platform/Profile.h"

// The snapshot dialog's last entries, kept as typed.
namespace SnapshotKeys {

inline constexpr QStringView kSection = u"Ini_Snapshot";

inline constexpr StringEntry kDateiname{kSection, u"Dateiname", u""};
inline constexpr StringEntry kBreite{kSection, u"Breite", u""};
inline constexpr StringEntry kHoehe{kSection, u"Hoehe", u""};

} // namespace SnapshotKeys
