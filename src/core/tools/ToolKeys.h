#pragma once

#include "core/platform/Profile.h"

// The settings of the update link and the download pages.
namespace ToolKeys {

inline constexpr QStringView kSection = u"Ini";
// The update program to start; empty: no update is possible.
inline constexpr StringEntry kUpdateProgramm{kSection, u"Updateprogramm", u""};
// The page the link "Software für integrierten VLCPlayer" opens.
inline constexpr StringEntry kPlayerDownload{kSection, u"VlcPlayerDownload",
                                             u"https://www.videolan.org/vlc/"};
// The maker's software download page, opened from the about box; empty: the link is disabled.
inline constexpr StringEntry kSoftwareDownload{kSection, u"SoftwareDownload", u""};

} // namespace ToolKeys
