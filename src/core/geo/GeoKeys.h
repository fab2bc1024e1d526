#pragma once

#include "core/platform/Profile.h"

// The settings of the GPX output and of the map page.
namespace GeoKeys {

inline constexpr QStringView kSectionGeodatenausgabe = u"Geodatenausgabe";
inline constexpr StringEntry kVerz{kSectionGeodatenausgabe, u"Verz", u""};
inline constexpr StringEntry kZusatz{kSectionGeodatenausgabe, u"Zusatz", u""};
inline constexpr IntEntry kLinienfarbe{kSectionGeodatenausgabe, u"Linienfarbe", 9};

// The map service is a setting, so that no key is ever built into the program. Without a key the
// command line's page still loads the script (the service shows its own error in the map area); the
// map window says in its page that the key is missing.
inline constexpr QStringView kSectionGeodatenanzeige = u"Geodatenanzeige";
inline constexpr StringEntry kSkriptAdresse{kSectionGeodatenanzeige, u"SkriptAdresse",
                                            u"https://maps.googleapis.com/maps/api/js"};
inline constexpr StringEntry kApiSchluessel{kSectionGeodatenanzeige, u"ApiSchluessel", u""};

// The line options of the map window start from these values every time the window opens; only the
// command line reads them from the profile.
inline constexpr StringEntry kKartentyp{kSectionGeodatenanzeige, u"Kartentyp", u"ROADMAP"};
inline constexpr IntEntry kLinienbreite{kSectionGeodatenanzeige, u"Linienbreite", 3};
// The transparency slider's position, 0 to 10; the opacity is a tenth of it.
inline constexpr IntEntry kLinientransparenz{kSectionGeodatenanzeige, u"Linientransparenz", 8};
inline constexpr StringEntry kLinienfarbeKarte{kSectionGeodatenanzeige, u"Linienfarbe", u"0000FF"};
inline constexpr IntEntry kOhneSteuerelemente{kSectionGeodatenanzeige, u"OhneSteuerelemente", 0};

} // namespace GeoKeys
