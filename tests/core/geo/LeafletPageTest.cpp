// The text of the tile map's page: where Leaflet comes from, the track and the options in its
// script, and that nothing from a file or the settings can become script or markup.
#include "core/geo/LeafletPage.h"

#include "core/geo/MapPage.h"

#include "support/GeoTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds the page as a string and looks for pieces of it, without running a browser. PageOf turns
// record lines into GeoRecords and hands them, with the options and the service settings, to
// LeafletPage; the smaller tests call its LatLng, ScriptString and AttributionHtml directly. The
// pieces are compared as exact text, so a change of spacing or line breaks in the page also has to
// be made here.
const QString kLibrary = u"lumikat-karte:/leaflet/"_s;

// The three points cover north with east, north with west and south with west, so both changes of
// sign occur.
const QStringList kThreePoints = {
    u"48.117300 N| 11.516667 E| 545 m| -| -| -"_s,
    u"48.117467 N| 11.517000 W| 546 m| -| -| -"_s,
    u"33.900000 S| 0.500000 W| 547 m| -| -| -"_s,
};

QString PageOf(const QStringList& lines, const MapOptions& options = {}, const MapService& service = {})
{
    return LeafletPage(service, kLibrary).Page(GeoRecords(lines), options);
}

} // namespace

TEST(LeafletPage, LoadsLeafletFromTheGivenFolderAndNothingElse)
{
    const QString page = PageOf(kThreePoints);
    EXPECT_TRUE(page.contains(u"<link rel=\"stylesheet\" href=\"lumikat-karte:/leaflet/leaflet.css\">"_s));
    EXPECT_TRUE(page.contains(u"<script src=\"lumikat-karte:/leaflet/leaflet.js\"></script>"_s));
    EXPECT_EQ(page.count(u"<script src="_s), 1);
    EXPECT_FALSE(page.contains(u"googleapis"_s));
    // The expected address goes through ScriptString as well, so that it carries the same escaping
    // as the one in the page.
    EXPECT_TRUE(page.contains(u"L.tileLayer("_s +
                              LeafletPage::ScriptString(u"https://tile.openstreetmap.org/{z}/{x}/{y}.png") +
                              u", { maxZoom: 19, attribution: "_s))
        << page.toStdString();
}

TEST(LeafletPage, TrackAndOptionsInTheScript)
{
    MapOptions options;
    options.m_LineWidth = 5;
    options.m_Opacity = 0.5;
    // Given in small letters and without '#'; the page writes it as '#FF0000'.
    options.m_Colour = u"ff0000"_s;
    options.m_NoControls = true;
    const QString page = PageOf(kThreePoints, options);
    // Latitude comes first, then longitude. South and west turn into minus signs, and the digits
    // stay as they stand in the record.
    EXPECT_TRUE(page.contains(u"var punkte = [\n[48.117300,11.516667],\n[48.117467,-11.517000],\n"
                              u"[-33.900000,-0.500000]\n];\n"_s))
        << page.toStdString();
    EXPECT_TRUE(page.contains(u"L.polyline(punkte, { color: '#FF0000', opacity: 0.500000, weight: 5 })"_s));
    EXPECT_TRUE(page.contains(u"L.map('karte', { zoomControl: false });"_s));
    EXPECT_TRUE(PageOf(kThreePoints).contains(u"L.map('karte', { zoomControl: true });"_s));
    // A colour or opacity that is no such value gets the default.
    options.m_Colour = u"'); alert(1); ('"_s;
    // NaN is no usable opacity, and the quote in the colour would end the script's string. Both
    // values are replaced, not escaped.
    options.m_Opacity = std::nan("");
    EXPECT_TRUE(PageOf(kThreePoints, options).contains(u"color: '#0000FF', opacity: 0.800000"_s));
}

TEST(LeafletPage, TheChosenMapTypesTiles)
{
    MapService service;
    service.m_SatelliteAddress = u"https://luftbild.example/{z}/{x}/{y}.jpg"_s;
    MapOptions options;
    options.m_MapType = u"SATELLITE"_s;
    EXPECT_TRUE(PageOf(kThreePoints, options, service)
                    .contains(LeafletPage::ScriptString(service.m_SatelliteAddress)));
    // This service has no terrain address, so the road map's tiles are expected.
    options.m_MapType = u"TERRAIN"_s;
    EXPECT_TRUE(PageOf(kThreePoints, options, service)
                    .contains(LeafletPage::ScriptString(service.TileAddress(u"ROADMAP"))));
}

TEST(LeafletPage, NoticesAndPointList)
{
    const QString page = PageOf(kThreePoints);
    // One unbroken piece of text, so it also fixes the order: both notices, then the point list,
    // all inside a block that starts hidden.
    EXPECT_TRUE(
        page.contains(u"<div id=\"lumikatOhneKarte\" hidden>\n<p id=\"lumikatNichtErreichbar\" hidden>"_s +
                      LeafletPage::OfflineNotice() + u"</p>\n<p id=\"lumikatOhneLeaflet\" hidden>"_s +
                      LeafletPage::NoLibraryNotice() + u"</p>\n"_s +
                      MapPage::PointList(GeoRecords(kThreePoints)) + u"</div>\n"_s));
    EXPECT_TRUE(LeafletPage::NoLibraryNotice().contains(u"libjs-leaflet"_s));
}

TEST(LeafletPage, NoUsablePointGivesThePageWithoutGeoData)
{
    // No lines at all and a single malformed line give the same page, as neither leaves a point to
    // draw.
    EXPECT_EQ(PageOf({}), MapPage::NoDataPage());
    EXPECT_EQ(PageOf({u"48.1); alert(1); (1 N| 11.5 E| -| -| -| -"_s}), MapPage::NoDataPage());
}

TEST(LeafletPage, LatLngs)
{
    const struct
    {
        QString line;
        // Empty if the line gives no usable position.
        QString latLng;
    } cases[] = {
        {u"48.123456 N|11.500000 W"_s, u"[48.123456,-11.500000]"_s},
        {u"48.117467 N| 11.517000 W"_s, u"[48.117467,-11.517000]"_s},
        {u"33.9 S| 0.5 E"_s, u"[-33.9,0.5]"_s},
        {u"48.1] N| 11.5 E"_s, QString()},
        {u"48.1 N| 11.5e3 E"_s, QString()},
        {u"-| -"_s, QString()},
    };
    // The number's text is kept, not rounded or padded: "33.9 S" becomes -33.9. A bracket or an
    // exponent rejects the whole pair, since the text goes into the script as it is.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(LeafletPage::LatLng(GeoRecord(c.line)), c.latLng);
    }
}

TEST(LeafletPage, SettingsCannotLeaveTheirStrings)
{
    EXPECT_EQ(LeafletPage::ScriptString(u"a\"b'c</script>\\\n"),
              u"\"a\\u0022b\\u0027c\\u003c/script\\u003e\\u005c\\u000a\""_s);
    // Characters beyond ASCII are escaped too; © is U+00A9.
    EXPECT_EQ(LeafletPage::ScriptString(u"© x"), u"\"\\u00a9 x\""_s);

    MapService service;
    service.m_Attribution = u"<img src=x onerror=alert(1)> & Co"_s;
    service.m_AttributionAddress = u"https://example.org/?a=\"><script>"_s;
    const LeafletPage page(service, kLibrary);
    const QString html = page.AttributionHtml();
    EXPECT_FALSE(html.contains(u"<img"_s)) << html.toStdString();
    // The markup stays readable as text, with each special character escaped once.
    EXPECT_TRUE(html.contains(u"&lt;img src=x onerror=alert(1)&gt; &amp; Co"_s)) << html.toStdString();
    EXPECT_FALSE(html.contains(u"\"><script>"_s)) << html.toStdString();
    // A link that is no web address is left out; the text stays.
    service.m_AttributionAddress = u"javascript:alert(1)"_s;
    // A new LeafletPage is built after each change of the settings, so the result does not depend
    // on what the earlier one holds.
    EXPECT_EQ(LeafletPage(service, kLibrary).AttributionHtml(),
              u"&lt;img src=x onerror=alert(1)&gt; &amp; Co"_s);
    service.m_Attribution = u"© OpenStreetMap-Mitwirkende"_s;
    service.m_AttributionAddress = u"https://www.openstreetmap.org/copyright"_s;
    EXPECT_EQ(LeafletPage(service, kLibrary).AttributionHtml(),
              u"<a href=\"https://www.openstreetmap.org/copyright\">© OpenStreetMap-Mitwirkende</a>"_s);
}
