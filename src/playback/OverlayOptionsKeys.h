/*
 * Names each overlay option's profile entry together with the default used when nothing is stored.
 * COverlayOptions reads and writes through these entries, so changing a key's spelling would
 * orphan values already saved. Saving writes every option, so a default changed here no longer
 * reaches a profile that has been saved.
 */
#pragma once

#include "platform/Profile.h"

// The look of the file-name overlay: section "Option_Dateiname", one entry per option, keyed by the
// player library's option names.
namespace OverlayOptionsKeys {

inline constexpr QStringView kSection = u"Option_Dateiname";

inline constexpr CIntEntry kVideoTitleTimeout{kSection, u"video_title_timeout", 5000};
inline constexpr CIntEntry kVideoTitlePosition{kSection, u"video_title_position", 8};
inline constexpr CStringEntry kFreetypeFont{kSection, u"freetype_font", u"Arial"};
inline constexpr CIntEntry kFreetypeRelFontsize{kSection, u"freetype_rel_fontsize", 16};
inline constexpr CIntEntry kFreetypeOpacity{kSection, u"freetype_opacity", 255};
// Colours are stored with red in the lowest byte, so a red default would be 0x0000FF. White and
// black read the same in either order.
inline constexpr CIntEntry kFreetypeColor{kSection, u"freetype_color", 0xFFFFFF};
// A flag kept as a number: 0 is off, anything else is on.
inline constexpr CIntEntry kFreetypeBold{kSection, u"freetype_bold", 0};
inline constexpr CIntEntry kFreetypeBackgroundOpacity{kSection, u"freetype_background_opacity", 0};
inline constexpr CIntEntry kFreetypeBackgroundColor{kSection, u"freetype_background_color", 0xFFFFFF};
inline constexpr CIntEntry kFreetypeOutlineOpacity{kSection, u"freetype_outline_opacity", 255};
inline constexpr CIntEntry kFreetypeOutlineColor{kSection, u"freetype_outline_color", 0};
inline constexpr CIntEntry kFreetypeOutlineThickness{kSection, u"freetype_outline_thickness", 4};
inline constexpr CIntEntry kFreetypeShadowOpacity{kSection, u"freetype_shadow_opacity", 0};
inline constexpr CIntEntry kFreetypeShadowColor{kSection, u"freetype_shadow_color", 0};
inline constexpr CIntEntry kFreetypeShadowAngle{kSection, u"freetype_shadow_angle", -45};
// In hundredths, so 20 reaches the library as 0.2.
inline constexpr CIntEntry kFreetypeShadowDistance{kSection, u"freetype_shadow_distance", 20};

} // namespace OverlayOptionsKeys
