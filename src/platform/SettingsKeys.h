#pragma once

#include "platform/Profile.h"

// The settings the main frame reads at start-up and writes at close.
namespace SettingsKeys {

inline constexpr QStringView kSectionIni = u"Ini";
inline constexpr QStringView kSectionWorkspace = u"Workspace";
// Layout sections filled by the window's state store.
inline constexpr QStringView kSectionAnsicht1 = u"Ansicht1";
inline constexpr QStringView kSectionAnsicht2 = u"Ansicht2";
// The entries of a layout section: the docking state and the window's placement, as Base64 text.
inline constexpr QStringView kLayoutState = u"State";
inline constexpr QStringView kLayoutGeometry = u"Geometry";

inline constexpr CIntEntry kMediadatenBilden{kSectionIni, u"MediadatenBilden", 1};
inline constexpr CIntEntry kTestAufExistenz{kSectionIni, u"TestAufExistenz", 1};
inline constexpr CIntEntry kNoScreensaver{kSectionIni, u"NoScreensaver", 0};
inline constexpr CIntEntry kShowDateiname{kSectionIni, u"ShowDateiname", 0};
inline constexpr CIntEntry kSliderThumbnailSize{kSectionIni, u"Slider_ThumbnailSize", 2};
inline constexpr CIntEntry kClearState{kSectionIni, u"ClearState", 0};
inline constexpr CStringEntry kColumnOrder{kSectionIni, u"ColumnOrder", u""};
inline constexpr CIntEntry kApplicationLook{kSectionWorkspace, u"ApplicationLook", 215};

// The thumbnail-size slider has the steps 0 to 4.
inline constexpr int kThumbnailSizeMin = 0;
inline constexpr int kThumbnailSizeMax = 4;

} // namespace SettingsKeys
