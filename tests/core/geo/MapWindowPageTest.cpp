// The page of the map window: the map page with a notice for when the map cannot be drawn, the page
// that says the key is missing, and the address the page is given as its own.
#include "core/geo/MapPage.h"

#include "support/GeoTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kAddress = u"https://maps.googleapis.com/maps/api/js"_s;
constexpr QSize kBrowser(800, 600);

// The middle line has no usable latitude. It must be missing from the map and from the table
// alike, which leaves two points.
const QStringList kTrack = {
    u"48.117300 N| 11.516667 E| 545 m| -| -| -"_s,
    u"kaputt| 11.5 E| 1 m| -| -| -"_s,
    u"33.900000 S| 0.500000 W| 547 m| -| -| -"_s,
};

// The rows are numbered by usable point, so the third line of the track gets number 2. The table
// keeps the hemisphere letters instead of signs and drops the leading blanks.
const QString kPointTable = u"<p id=\"lumikatPunktzahl\">Die Geodaten enthalten 2 Punkte:</p>\r\n"
                            u"<table id=\"lumikatPunkte\" border=\"1\" cellpadding=\"3\" "
                            u"style=\"border-collapse:collapse\">\r\n"
                            u"<tr><th>Nr.</th><th>Breite</th><th>Länge</th></tr>\r\n"
                            u"<tr><td>1</td><td>48.117300 N</td><td>11.516667 E</td></tr>\r\n"
                            u"<tr><td>2</td><td>33.900000 S</td><td>0.500000 W</td></tr>\r\n"
                            u"</table>\r\n"_s;

} // namespace

TEST(MapWindowPage, WithoutKeyTheTrackIsListedAndNoScriptLoaded)
{
    // A key of nothing but blanks counts as no key. In both cases the page must not load the map
    // script, as the service could not draw the map.
    for (const QString& key : {QString(), u"   "_s}) {
        SCOPED_TRACE(key.toStdString());
        const QString page = MapPage(kAddress, key).WindowPage(GeoRecords(kTrack), {}, kBrowser);
        EXPECT_FALSE(page.contains(u"<script"_s));
        EXPECT_TRUE(page.contains(u"Die Karte kann nicht angezeigt werden: Für den Kartendienst ist kein "
                                  u"API-Schlüssel eingetragen (Einstellung „ApiSchluessel“ im Abschnitt "
                                  u"„Geodatenanzeige“)."_s));
        EXPECT_TRUE(page.contains(kPointTable)) << page.toStdString();
    }
}

TEST(MapWindowPage, WithKeyTheMapPageCarriesTheNotice)
{
    const MapPage maker(kAddress, u"KEY"_s);
    // Both pages come from the same maker and the same input, so any difference is what WindowPage
    // adds.
    const QString page = maker.WindowPage(GeoRecords(kTrack), {}, kBrowser);
    const QString plain = maker.Page(GeoRecords(kTrack), {}, kBrowser);
    // Up to the end of initialize() the pages are the same.
    const qsizetype end = plain.indexOf(u"}\r\ngoogle.maps.event.addDomListener"_s);
    ASSERT_GT(end, 0);
    // The drawing script is the same up to the closing brace of initialize(), so the tests of Page
    // cover that part of the window page too.
    EXPECT_EQ(page.left(end), plain.left(end));
    // If the map script could not be loaded, "google" does not exist and the plain call would end
    // in a script error. The condition skips it.
    EXPECT_TRUE(page.contains(u"if (window.google && google.maps && google.maps.event)\r\n"
                              u"google.maps.event.addDomListener(window, 'load', initialize);\r\n"_s));
    // The Google Maps script calls a global function of this name when it rejects the key.
    EXPECT_TRUE(page.contains(u"window.gm_authFailure"_s));
    // The block with the notice and the table starts out hidden, and within it the text for a
    // rejected key is hidden once more. The unreachable service is therefore the notice seen if
    // the block alone is shown.
    EXPECT_TRUE(
        page.contains(u"<div id=\"googleMap\" style=\"width:776px;height:570px;\"></div>\r\n"
                      u"<div id=\"lumikatOhneKarte\" hidden>\r\n"
                      u"<p id=\"lumikatNichtErreichbar\">Die Karte kann nicht angezeigt werden: Der "
                      u"Kartendienst ist nicht erreichbar. Bitte prüfen Sie die Internetverbindung.</p>\r\n"
                      u"<p id=\"lumikatAbgelehnt\" hidden>Die Karte kann nicht angezeigt werden: Der "
                      u"Kartendienst hat den API-Schlüssel abgelehnt.</p>\r\n"_s +
                      kPointTable + u"</div>\r\n</body>\r\n</html>\r\n"_s))
        << page.toStdString();
}

TEST(MapWindowPage, OnePointAndNoPoints)
{
    const MapPage noKey(kAddress, QString());
    // A single point takes the singular "Punkt", not "Punkte".
    EXPECT_TRUE(noKey.WindowPage(GeoRecords({kTrack[0]}), {}, kBrowser)
                    .contains(u"Die Geodaten enthalten 1 Punkt:"_s));
    // Without a usable point the window shows the page "Keine Geodaten vorhanden", key or not.
    for (const QString& key : {QString(), u"KEY"_s}) {
        // The check for usable points comes before the one for the key, so a track without any
        // does not lead to the notice about a missing key.
        EXPECT_EQ(MapPage(kAddress, key).WindowPage({}, {}, kBrowser), MapPage::NoDataPage());
        EXPECT_EQ(MapPage(kAddress, key).WindowPage(GeoRecords({kTrack[1]}), {}, kBrowser),
                  MapPage::NoDataPage());
    }
}

TEST(MapWindowPage, BaseUrlIsTheScriptsFolder)
{
    // The base is the script address up to its last slash. An address that is refused gives the
    // folder of the default address, in step with the script the page loads.
    const struct
    {
        QString address;
        QString base;
    } cases[] = {
        {kAddress, u"https://maps.googleapis.com/maps/api/"_s},
        {u"file:///opt/karten/maps.js"_s, u"file:///opt/karten/"_s},
        {u"javascript:alert(1)"_s, u"https://maps.googleapis.com/maps/api/"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        EXPECT_EQ(MapPage(c.address, u"KEY"_s).BaseUrl(), c.base);
    }
}
