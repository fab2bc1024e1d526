/*
 * Defines the profile entries behind OverlayOptions, each with its key and a default that also
 * initialises the matching member. Being inline, the constants are one object across the program,
 * so tables may keep their addresses.
 */
#pragma once

#include "core/platform/Profile.h"

// The look of the file-name overlay: section "Option_Dateiname", one entry per option, keyed by the
// player library's option names.
namespace OverlayOptionsKeys {

inline constexpr QStringView kSection = u"Option_Dateiname";

inline constexpr IntEntry kVideoTitleTimeout{kSection, u"video_title_timeout", 5000};
inline constexpr IntEntry kVideoTitlePosition{kSection, u"video_title_position", 8};
inline constexpr StringEntry kFreetypeFont{kSection, u"freetype_font", u"Arial"};
inline constexpr IntEntry kFreetypeRelFontsize{kSection, u"freetype_rel_fontsize", 16};
inline constexpr IntEntry kFreetypeOpacity{kSection, u"freetype_opacity", 255};
// Colours use the system's byte order, so pure red would be 0x0000FF. White and black, the
// defaults used here, read the same in both orders.
inline constexpr IntEntry kFreetypeColor{kSection, u"freetype_color", 0xFFFFFF};
// A number here, a bool in memory: 0 is off, anything else on.
inline constexpr IntEntry kFreetypeBold{kSection, u"freetype_bold", 0};
inline constexpr IntEntry kFreetypeBackgroundOpacity{kSection, u"freetype_background_opacity", 0};
inline constexpr IntEntry kFreetypeBackgroundColor{kSection, u"freetype_background_color", 0xFFFFFF};
inline constexpr IntEntry kFreetypeOutlineOpacity{kSection, u"freetype_outline_opacity", 255};
inline constexpr IntEntry kFreetypeOutlineColor{kSection, u"freetype_outline_color", 0};
inline constexpr IntEntry kFreetypeOutlineThickness{kSection, u"freetype_outline_thickness", 4};
inline constexpr IntEntry kFreetypeShadowOpacity{kSection, u"freetype_shadow_opacity", 0};
inline constexpr IntEntry kFreetypeShadowColor{kSection, u"freetype_shadow_color", 0};
inline constexpr IntEntry kFreetypeShadowAngle{kSection, u"freetype_shadow_angle", -45};
// Hundredths: 20 reaches the library as 0.200000.
inline constexpr IntEntry kFreetypeShadowDistance{kSection, u"freetype_shadow_distance", 20};

} // namespace OverlayOptionsKeys
