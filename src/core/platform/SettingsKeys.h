#pragma once

#include "core/platform/Profile.h"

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

inline constexpr IntEntry kMediadatenBilden{kSectionIni, u"MediadatenBilden", 1};
inline constexpr IntEntry kTestAufExistenz{kSectionIni, u"TestAufExistenz", 1};
inline constexpr IntEntry kNoScreensaver{kSectionIni, u"NoScreensaver", 0};
inline constexpr IntEntry kShowDateiname{kSectionIni, u"ShowDateiname", 0};
inline constexpr IntEntry kSliderThumbnailSize{kSectionIni, u"Slider_ThumbnailSize", 2};
inline constexpr IntEntry kClearState{kSectionIni, u"ClearState", 0};
inline constexpr StringEntry kColumnOrder{kSectionIni, u"ColumnOrder", u""};
// Where "Dateien hinzufügen …" and "Ordner hinzufügen …" last found what they added.
inline constexpr StringEntry kLetzterOrdner{kSectionIni, u"LetzterOrdner", u""};
inline constexpr IntEntry kApplicationLook{kSectionWorkspace, u"ApplicationLook", 215};

// The thumbnail-size slider has the steps 0 to 4.
inline constexpr int kThumbnailSizeMin = 0;
inline constexpr int kThumbnailSizeMax = 4;

} // namespace SettingsKeys
