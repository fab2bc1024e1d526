#pragma once

#include "platform/Profile.h"

// The snapshot dialog's last entries, kept as typed.
namespace SnapshotKeys {

inline constexpr QStringView kSection = u"Ini_Snapshot";

inline constexpr CStringEntry kDateiname{kSection, u"Dateiname", u""};
inline constexpr CStringEntry kBreite{kSection, u"Breite", u""};
inline constexpr CStringEntry kHoehe{kSection, u"Hoehe", u""};

} // namespace SnapshotKeys
