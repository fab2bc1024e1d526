#pragma once

#include "core/platform/Profile.h"

// The settings of the GPX output and of the map page.
namespace GeoKeys {

inline constexpr QStringView kSectionGeodatenausgabe = u"Geodatenausgabe";
inline constexpr StringEntry kVerz{kSectionGeodatenausgabe, u"Verz", u""};
inline constexpr StringEntry kZusatz{kSectionGeodatenausgabe, u"Zusatz", u""};
inline constexpr IntEntry kLinienfarbe{kSectionGeodatenausgabe, u"Linienfarbe", 9};

// The script map service is a setting, so that no key is ever built into the program. Without a key
// the command line's page still loads the script (the service shows its own error in the map area);
// the map window then draws its map from tiles instead.
inline constexpr QStringView kSectionGeodatenanzeige = u"Geodatenanzeige";
inline constexpr StringEntry kSkriptAdresse{kSectionGeodatenanzeige, u"SkriptAdresse",
                                            u"https://maps.googleapis.com/maps/api/js"};
inline constexpr StringEntry kApiSchluessel{kSectionGeodatenanzeige, u"ApiSchluessel", u""};

// Which service draws the map window's map: "OpenStreetMap" (tiles drawn by Leaflet, needs no key)
// or "GoogleMaps" (the script service above, only while a key is set).
inline constexpr StringEntry kKartendienst{kSectionGeodatenanzeige, u"Kartendienst", u"OpenStreetMap"};
// The tile addresses for Leaflet, with the placeholders {z}, {x}, {y} (and {s}, {r} as Leaflet
// knows them). A map type whose address is empty is not offered.
inline constexpr StringEntry kKachelAdresse{kSectionGeodatenanzeige, u"KachelAdresse",
                                            u"https://tile.openstreetmap.org/{z}/{x}/{y}.png"};
inline constexpr StringEntry kKachelAdresseSatellit{kSectionGeodatenanzeige, u"KachelAdresseSatellit", u""};
inline constexpr StringEntry kKachelAdresseGelaende{kSectionGeodatenanzeige, u"KachelAdresseGelaende", u""};
// The attribution the tile service requires, shown in the map's corner and linked to its page.
inline constexpr StringEntry kKachelNachweis{kSectionGeodatenanzeige, u"KachelNachweis",
                                             u"© OpenStreetMap-Mitwirkende"};
inline constexpr StringEntry kKachelNachweisAdresse{kSectionGeodatenanzeige, u"KachelNachweisAdresse",
                                                    u"https://www.openstreetmap.org/copyright"};

// The line options of the map window start from these values every time the window opens; only the
// command line reads them from the profile.
inline constexpr StringEntry kKartentyp{kSectionGeodatenanzeige, u"Kartentyp", u"ROADMAP"};
inline constexpr IntEntry kLinienbreite{kSectionGeodatenanzeige, u"Linienbreite", 3};
// The transparency slider's position, 0 to 10; the opacity is a tenth of it.
inline constexpr IntEntry kLinientransparenz{kSectionGeodatenanzeige, u"Linientransparenz", 8};
inline constexpr StringEntry kLinienfarbeKarte{kSectionGeodatenanzeige, u"Linienfarbe", u"0000FF"};
inline constexpr IntEntry kOhneSteuerelemente{kSectionGeodatenanzeige, u"OhneSteuerelemente", 0};

} // namespace GeoKeys
