// The text of the map page: its pieces, the options, and what may reach its script.
#include "core/geo/MapPage.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/geo/GeoKeys.h"
#include "core/platform/Profile.h"

#include "support/GeoTestSupport.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// This is also the address MapPage falls back to when it is given one it does not accept, which
// the tests of the script address and of the profile rely on.
const QString kAddress = u"https://maps.googleapis.com/maps/api/js"_s;
constexpr QSize kBrowser(800, 600);

// Each longitude keeps the blank after the separator, as the reader stores it. That blank shows up
// in the expected page, for instance as "- 11.517000" for a western longitude.
const QStringList kThreePoints = {
    u"48.117300 N| 11.516667 E| 545 m| -| -| -"_s,
    u"48.117467 N| 11.517000 W| 546 m| -| -| -"_s,
    u"33.900000 S| 0.500000 W| 547 m| -| -| -"_s,
};

QString PageOf(const QStringList& lines, const MapOptions& options = {}, const QString& key = u"KEY"_s)
{
    return MapPage(kAddress, key).Page(GeoRecords(lines), options, kBrowser);
}

} // namespace

TEST(MapPage, PageHasThePiecesInOrder)
{
    // The whole page is compared, so a change to its text, blanks included, has to be made here
    // too. The blank after "Polyline({" at the end of its line is part of the text.
    QString expected = uR"(<!DOCTYPE html>
<html>
<head>
<script
src="https://maps.googleapis.com/maps/api/js?key=KEY&sensor=false">
</script>
<script>
function initialize()
{
var mapProp = {
  center: new google.maps.LatLng(48.117300, 11.516667),
  zoom: 15,
scaleControl: true,
panControl: true,
zoomControl: true,
mapTypeControl: true,
streetViewControl: true,
overviewMapControl: true,
  mapTypeId:google.maps.MapTypeId.ROADMAP
  };
var map=new google.maps.Map(document.getElementById("googleMap"),mapProp);
var myTrip2 =
[
new google.maps.LatLng(48.117300, 11.516667),
new google.maps.LatLng(48.117467,- 11.517000),
new google.maps.LatLng(-33.900000,- 0.500000)
]
var flightPath=new google.maps.Polyline({ 
  path:myTrip2,
  strokeColor:"#0000FF",
  strokeOpacity:0.800000,
  strokeWeight:3
  });
flightPath.setMap(map);
var Start = myTrip2[0];
var Ende = myTrip2[myTrip2.length-1];
var StartTitle = "Startpunkt:  " + Start.lat().toFixed(5) + "   " + Start.lng().toFixed(5);
var EndeTitle = "Endepunkt:  " + Ende.lat().toFixed(5) + "   " + Ende.lng().toFixed(5);
var marker = new google.maps.Marker({
  position: Start,
  title: StartTitle,
  map: map
  });
var marker = new google.maps.Marker({
  position: Ende,
  title: EndeTitle,
  map: map
  });
var bounds = new google.maps.LatLngBounds();
for (var i = 0; i < myTrip2.length; i++) {
  bounds.extend(myTrip2[i]);
}
var zoomLevel = map.fitBounds(bounds);
var mapCenter = bounds.getCenter();
map.setCenter (mapCenter, zoomLevel);
}
google.maps.event.addDomListener(window, 'load', initialize);
</script>
</head>
<body scroll="no">
<div id="googleMap" style="width:776px;height:570px;"></div>
</body>
</html>
)"_s;
    // The raw string has bare line feeds, while the page ends its lines with carriage return and
    // line feed.
    expected.replace(u"\n"_s, u"\r\n"_s);
    EXPECT_EQ(PageOf(kThreePoints).toStdString(), expected.toStdString());
}

TEST(MapPage, OnePointHasOneWaypointMarkerAndNoBounds)
{
    // The longitude has no blank in front here, so its minus sign stands directly before the
    // digits: "-11.500000".
    const QString page = PageOf({u"48.123456 N|11.500000 W| 1 m| -| -| -"_s});
    EXPECT_TRUE(
        page.contains(u"  center: new google.maps.LatLng(48.123456,-11.500000),\r\n  zoom: 15,\r\n"_s));
    EXPECT_TRUE(page.contains(u"[\r\nnew google.maps.LatLng(48.123456,-11.500000)\r\n]\r\n"_s));
    EXPECT_TRUE(page.contains(u"var StartTitle = \"Wegpunkt:  \" + Start.lat().toFixed(5)"_s));
    // With a single point the start would also be the end, so there is one marker with its own
    // title, and nothing to fit bounds around.
    EXPECT_EQ(page.count(u"new google.maps.Marker("_s), 1);
    EXPECT_FALSE(page.contains(u"Endepunkt"_s));
    EXPECT_FALSE(page.contains(u"fitBounds"_s));
}

TEST(MapPage, NoUsablePointGivesThePageWithoutGeoData)
{
    const QString noData = uR"(<!DOCTYPE HTML>
<html>
<head>
<title>Mein Titel</title>
</head>
<body text="#000000" bgcolor="#CCFFFF" link="#FF0000" alink="#FF0000" vlink="#FF0000" scroll="no">
Keine Geodaten vorhanden
</body>
</html>
)"_s;
    EXPECT_EQ(MapPage::NoDataPage(), QString(noData).replace(u"\n"_s, u"\r\n"_s));
    // Three ways lead to the same page: no lines at all, a line of dashes from a file without a
    // position, and a line whose only latitude is not a plain number.
    EXPECT_EQ(PageOf({}), MapPage::NoDataPage());
    EXPECT_EQ(PageOf({u"-| -| -| - -| -| -"_s, u"48.1); alert(1); (1 N| 11.5 E| -| -| -| -"_s}),
              MapPage::NoDataPage());
}

TEST(MapPage, CoordinatePairs)
{
    // North and east keep the number as it is, south and west put a minus in front. The last nine
    // cases give no pair: a value is missing or is not a plain decimal number. Script would read
    // "1e3", "Infinity" and "0x10" as numbers, yet they are refused too.
    const struct
    {
        QString line;
        QString pair;
    } cases[] = {
        {u"48.123456 N|11.500000 W"_s, u"(48.123456,-11.500000)"_s},
        {u"33.900000 S|151.200000 E"_s, u"(-33.900000,151.200000)"_s},
        // The values are not trimmed: the longitude keeps the blank the reader stored in front, which
        // the script reads past.
        {u"48.137154 N| 11.575382 E"_s, u"(48.137154, 11.575382)"_s},
        {u"48.137154 N| 11.575382 W"_s, u"(48.137154,- 11.575382)"_s},
        {u"-| -"_s, QString()},
        {u"48.1 N| E"_s, QString()},
        {u"48.1 N"_s, QString()},
        {u"48.1); alert(1); (1 N| 11.5 E"_s, QString()},
        {u"48.1 N| 11.5,alert(1) E"_s, QString()},
        {u"1e3 N| 11.5 E"_s, QString()},
        {u"Infinity N| 11.5 E"_s, QString()},
        {u"0x10 N| 11.5 E"_s, QString()},
        {u"48.1\n N| 11.5 E"_s, QString()},
    };
    // An empty pair stands for a refused record; Page leaves such a point out of the track.
    for (const auto& c : cases)
        EXPECT_EQ(MapPage::CoordinatePair(GeoRecord(c.line)), c.pair) << c.line.toStdString();
}

TEST(MapPage, HostilePointsAreLeftOut)
{
    // The hostile line comes first, so the centre has to move on to the first usable point and
    // must not be taken from the first record.
    const QString page =
        PageOf({u"48.1); alert(1); (1 N| 11.5 E| -| -| -| -"_s, kThreePoints[0], kThreePoints[1]});
    EXPECT_FALSE(page.contains(u"alert"_s));
    EXPECT_TRUE(page.contains(u"  center: new google.maps.LatLng(48.117300, 11.516667),"_s));
    // One LatLng is for the centre and two are for the points that remain in the track.
    EXPECT_EQ(page.count(u"new google.maps.LatLng("_s), 3);
}

TEST(MapPage, OptionsShapeThePage)
{
    MapOptions noControls;
    noControls.m_NoControls = true;
    const QString page = PageOf(kThreePoints, noControls);
    // The fragment is checked across line ends, so the order counts as well: the switch for the
    // default controls comes first, then the two controls that stay on.
    EXPECT_TRUE(page.contains(u"  zoom: 15,\r\ndisableDefaultUI: true,\r\nscaleControl: true,\r\n"
                              u"overviewMapControl: true,\r\n  mapTypeId:"_s));
    for (const QString& control :
         {u"panControl"_s, u"zoomControl"_s, u"mapTypeControl"_s, u"streetViewControl"_s})
        EXPECT_FALSE(page.contains(control)) << control.toStdString();

    const struct
    {
        // Each case changes one option through a lambda without captures, which converts to this
        // plain function pointer. All other options keep their defaults.
        void (*set)(MapOptions&);
        QString expected;
    } cases[] = {
        {[](MapOptions& o) { o.m_Opacity = 5 / 10.0; }, u"  strokeOpacity:0.500000,\r\n"_s},
        {[](MapOptions& o) { o.m_Opacity = 0; }, u"  strokeOpacity:0.000000,\r\n"_s},
        {[](MapOptions& o) { o.m_LineWidth = MapOptions::LineWidthFromText(u"abc"); },
         u"  strokeWeight:0\r\n"_s},
        {[](MapOptions& o) { o.m_LineWidth = MapOptions::LineWidthFromText(u" 12px"); },
         u"  strokeWeight:12\r\n"_s},
        {[](MapOptions& o) { o.m_Colour = MapOptions::ColourDigits(255, 8, 160); },
         u"  strokeColor:\"#FF08A0\",\r\n"_s},
        {[](MapOptions& o) { o.m_Colour = u"ff8800"_s; }, u"  strokeColor:\"#FF8800\",\r\n"_s},
        {[](MapOptions& o) { o.m_Colour = u"0000FF\",strokeWeight:99,x:\""_s; },
         u"  strokeColor:\"#0000FF\",\r\n"_s},
        {[](MapOptions& o) { o.m_MapType = u"SATELLITE"_s; },
         u"mapTypeId:google.maps.MapTypeId.SATELLITE\r\n"_s},
        {[](MapOptions& o) { o.m_MapType = u"TERRAIN"_s; }, u"mapTypeId:google.maps.MapTypeId.TERRAIN\r\n"_s},
        {[](MapOptions& o) { o.m_MapType = u"ROADMAP;alert(1)"_s; },
         u"mapTypeId:google.maps.MapTypeId.ROADMAP\r\n"_s},
        {[](MapOptions& o) { o.m_MapType = u"hybrid"_s; }, u"mapTypeId:google.maps.MapTypeId.ROADMAP\r\n"_s},
    };
    // Numbers are written with six decimals, so 5 / 10.0 becomes 0.500000. Line width text gives
    // its leading number: " 12px" is 12 and "abc" is 0. ColourDigits turns 255, 8, 160 into
    // FF08A0, and lower case colour digits are written in upper case. A map type has to match
    // exactly: "hybrid" in lower case ends up as ROADMAP.
    for (const auto& c : cases) {
        MapOptions options;
        c.set(options);
        const QString changed = PageOf(kThreePoints, options);
        EXPECT_TRUE(changed.contains(c.expected)) << c.expected.toStdString();
        // Two of the cases carry script or extra options in a text value; whatever follows the
        // accepted part must not get into the page.
        EXPECT_FALSE(changed.contains(u"alert"_s));
    }
    // The map is 24 pixels narrower and 30 lower than the browser: 1024 by 768 gives 1000 by 738.
    // A second size shows that the numbers are worked out and not fixed.
    EXPECT_TRUE(MapPage(kAddress, {})
                    .Page(GeoRecords(kThreePoints), {}, QSize(1024, 768))
                    .contains(u"style=\"width:1000px;height:738px;\""_s));
}

TEST(MapPage, ScriptAddressAndKey)
{
    // The key is percent-encoded, so quotes and angle brackets cannot end the attribute. An
    // address that already has a query gets the key after "&" instead of "?". A fragment is
    // dropped, since anything put behind "#" would not count as query. Addresses with markup, with
    // the javascript scheme, without a scheme or empty give way to the default address.
    const struct
    {
        QString address, key, expected;
    } cases[] = {
        {kAddress, u"AIzaSyA-0123456789_abcdefghijklmnopqrstu"_s,
         kAddress + u"?key=AIzaSyA-0123456789_abcdefghijklmnopqrstu&sensor=false"_s},
        // Without a key the script is still loaded; the service answers with its own error.
        {kAddress, QString(), kAddress + u"?key=&sensor=false"_s},
        {kAddress, u"\"></script><script>alert(1)</script>"_s,
         kAddress + u"?key=%22%3E%3C%2Fscript%3E%3Cscript%3Ealert%281%29%3C%2Fscript%3E&sensor=false"_s},
        {u"https://maps.example.org/js?v=3"_s, u"K"_s,
         u"https://maps.example.org/js?v=3&key=K&sensor=false"_s},
        {u"file:///opt/karten/stand-in.js"_s, u"K"_s, u"file:///opt/karten/stand-in.js?key=K&sensor=false"_s},
        {u"https://maps.example.org/js#teil"_s, u"K"_s, u"https://maps.example.org/js?key=K&sensor=false"_s},
        {u"https://x.example/\"><script>alert(1)</script>"_s, u"K"_s, kAddress + u"?key=K&sensor=false"_s},
        {u"javascript:alert(1)"_s, u"K"_s, kAddress + u"?key=K&sensor=false"_s},
        {u"maps/api/js"_s, u"K"_s, kAddress + u"?key=K&sensor=false"_s},
        {QString(), u"K"_s, kAddress + u"?key=K&sensor=false"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MapPage(c.address, c.key).ScriptUrl(), c.expected) << c.address.toStdString();
        // ScriptUrl and the page have to agree: the same text must stand in the src attribute
        // right at the start of the page, with nothing before it but the opening tags.
        EXPECT_TRUE(MapPage(c.address, c.key)
                        .Page(GeoRecords(kThreePoints), {}, kBrowser)
                        .startsWith(u"<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<script\r\nsrc=\""_s +
                                    c.expected + u"\">\r\n</script>\r\n"_s));
    }
}

TEST(MapPage, SettingsComeFromTheProfile)
{
    // The directory is new and empty, so the first profile has no stored values, and what is read
    // from it are the defaults. It is removed again with everything in it when the test ends.
    QTemporaryDir dir;
    Profile profile(dir.filePath(u"Lumikat.ini"_s));
    const MapOptions defaults = MapOptions::Read(profile);
    EXPECT_EQ(defaults.m_MapType, u"ROADMAP"_s);
    EXPECT_EQ(defaults.m_LineWidth, 3);
    EXPECT_DOUBLE_EQ(defaults.m_Opacity, 0.8);
    EXPECT_EQ(defaults.m_Colour, u"0000FF"_s);
    EXPECT_FALSE(defaults.m_NoControls);
    EXPECT_EQ(MapPage::FromProfile(profile).ScriptUrl(), kAddress + u"?key=&sensor=false"_s);

    profile.WriteString(GeoKeys::kSkriptAdresse, u"https://karten.example/js"_s);
    profile.WriteString(GeoKeys::kApiSchluessel, u"SCHLUESSEL"_s);
    profile.WriteString(GeoKeys::kKartentyp, u"HYBRID"_s);
    profile.WriteInt(GeoKeys::kLinienbreite, 7);
    // The stored number counts tenths of opacity: 5 is read back as 0.5, and a larger number makes
    // the line more solid, not more transparent.
    profile.WriteInt(GeoKeys::kLinientransparenz, 5);
    profile.WriteString(GeoKeys::kLinienfarbeKarte, u"00FF00"_s);
    profile.WriteInt(GeoKeys::kOhneSteuerelemente, 1);
    // The second profile is built from the file, so the values must be written out before it is
    // opened. ASSERT stops here because the comparisons below would mean nothing otherwise.
    ASSERT_TRUE(profile.Flush());

    // A separate object on the same path shows that the values survive in the file and not just in
    // the memory of the first profile.
    const Profile reread(dir.filePath(u"Lumikat.ini"_s));
    const MapOptions options = MapOptions::Read(reread);
    EXPECT_EQ(options.m_MapType, u"HYBRID"_s);
    EXPECT_EQ(options.m_LineWidth, 7);
    EXPECT_DOUBLE_EQ(options.m_Opacity, 0.5);
    EXPECT_EQ(options.m_Colour, u"00FF00"_s);
    EXPECT_TRUE(options.m_NoControls);
    EXPECT_EQ(MapPage::FromProfile(reread).ScriptUrl(),
              u"https://karten.example/js?key=SCHLUESSEL&sensor=false"_s);
}

TEST(MapPage, Caption)
{
    // Without an entry the caption is the bare word, so a caller may pass null.
    EXPECT_EQ(MapPage::Caption(nullptr, nullptr), u"Geodaten"_s);
    CatalogueEntry entry;
    // The folder already ends in a slash, and the caption joins it to the file name without adding
    // another.
    entry.m_Verzeichnis = u"/filme/Urlaub/"_s;
    entry.m_Dateiname = u"00125.mts"_s;
    EXPECT_EQ(MapPage::Caption(&entry, nullptr), u"Geodaten   (/filme/Urlaub/00125.mts)"_s);
}
