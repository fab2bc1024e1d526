// The map page run by a real browser engine over a stand-in for the map script that records what the
// page draws.
#include "core/geo/MapPage.h"

#include "support/GeoTestSupport.h"
#include "support/PageScript.h"

#include <gtest/gtest.h>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTimer>
#include <QWebEnginePage>

using namespace Qt::StringLiterals;

namespace {

const QString kStandIn = QUrl::fromLocalFile(GeoTestFile(u"maps-stand-in.js"_s)).toString();
constexpr QSize kBrowser(800, 600);
// Generous: the first page also starts the browser engine.
constexpr int kLoadTimeoutMs = 120'000;

QVariant Evaluate(QWebEnginePage& page, const QString& script)
{
    return Evaluate(page, script, kLoadTimeoutMs);
}

// What a page did in the browser: the stand-in's record (empty when the map script never ran) and
// the text of the page's body.
struct PageRun
{
    QJsonObject record;
    QString bodyText;
};

// The browser page lives only inside this call, so each run starts without script state from an
// earlier one, and everything a test needs is copied into the result.
PageRun RunPage(const QString& html)
{
    QWebEnginePage page;
    // The spy has to exist before setHtml, so that a load that finishes early is still recorded.
    QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
    page.setHtml(html, QUrl::fromLocalFile(GeoTestFile(u"page.html"_s)));
    PageRun run;
    // After a timeout the caller gets an empty run. ExpectCleanRun then fails on the empty record,
    // and the test without geo data fails on the missing body text.
    if (!loaded.wait(kLoadTimeoutMs)) {
        ADD_FAILURE() << "the page did not finish loading";
        return run;
    }
    EXPECT_TRUE(loaded.first().first().toBool());
    const QString json = Evaluate(page, u"JSON.stringify(window.lumikatRecord || {})"_s).toString();
    run.record = QJsonDocument::fromJson(json.toUtf8()).object();
    run.bodyText = Evaluate(page, u"document.body ? document.body.innerText : ''"_s).toString();
    return run;
}

PageRun RunMapPage(const QStringList& lines, const MapOptions& options = {}, const QString& key = u"KEY"_s)
{
    return RunPage(MapPage(kStandIn, key).Page(GeoRecords(lines), options, kBrowser));
}

QJsonArray Pair(double lat, double lng)
{
    return QJsonArray{lat, lng};
}

// The page ran to its end without a script error and without anything smuggled in.
void ExpectCleanRun(const PageRun& run)
{
    // A missing key reads as an empty array, so the two checks below would pass on an empty
    // record. The ASSERT leaves only this helper; the calling test goes on.
    ASSERT_FALSE(run.record.isEmpty()) << "the map script was not loaded";
    EXPECT_EQ(run.record[u"errors"_s].toArray(), QJsonArray());
    EXPECT_EQ(run.record[u"alerts"_s].toArray(), QJsonArray());
}

// The points cover both signs of latitude and longitude. The second has the largest latitude and
// smallest longitude, the first the largest longitude and the third the smallest latitude, so the
// fitted centre depends on all three.
const QStringList kTrack = {
    u"48.117300 N| 11.516667 E| 545 m| -| -| -"_s,
    u"48.117467 N| 11.517000 W| 546 m| -| -| -"_s,
    u"33.900000 S| 0.500000 W| 547 m| -| -| -"_s,
};

} // namespace

TEST(MapPageBrowser, DrawsTheTrackWithItsOptions)
{
    MapOptions options;
    options.m_MapType = u"SATELLITE"_s;
    options.m_LineWidth = 5;
    options.m_Opacity = 0.5;
    options.m_Colour = u"FF0000"_s;
    const PageRun run = RunMapPage(kTrack, options);
    ExpectCleanRun(run);
    const QJsonObject& r = run.record;

    EXPECT_TRUE(r[u"scriptSrc"_s].toString().endsWith(u"maps-stand-in.js?key=KEY&sensor=false"_s))
        << r[u"scriptSrc"_s].toString().toStdString();
    const QJsonArray path{Pair(48.1173, 11.516667), Pair(48.117467, -11.517), Pair(-33.9, -0.5)};
    const QJsonArray polylines = r[u"polylines"_s].toArray();
    ASSERT_EQ(polylines.size(), 1);
    const QJsonObject line = polylines[0].toObject();
    EXPECT_EQ(line[u"path"_s].toArray(), path);
    EXPECT_EQ(line[u"strokeColor"_s].toString(), u"#FF0000"_s);
    EXPECT_EQ(line[u"strokeOpacity"_s].toDouble(), 0.5);
    EXPECT_EQ(line[u"strokeWeight"_s].toInt(), 5);
    EXPECT_TRUE(line[u"onMap"_s].toBool());

    const QJsonObject map = r[u"mapOptions"_s].toObject();
    // These are the options the map was created with: centred on the first point. The centre set
    // after fitting the bounds is recorded apart from them and checked at the end.
    EXPECT_EQ(map[u"center"_s].toArray(), path[0].toArray());
    EXPECT_EQ(map[u"zoom"_s].toInt(), 15);
    EXPECT_EQ(map[u"mapTypeId"_s].toString(), u"satellite"_s);
    for (const QString& control : {u"scaleControl"_s, u"panControl"_s, u"zoomControl"_s, u"mapTypeControl"_s,
                                   u"streetViewControl"_s, u"overviewMapControl"_s})
        EXPECT_TRUE(map[control].toBool()) << control.toStdString();
    EXPECT_FALSE(map.contains(u"disableDefaultUI"_s));
    EXPECT_EQ(r[u"mapElement"_s].toObject(),
              QJsonObject({{u"id"_s, u"googleMap"_s}, {u"width"_s, u"776px"_s}, {u"height"_s, u"570px"_s}}));

    const QJsonArray markers = r[u"markers"_s].toArray();
    ASSERT_EQ(markers.size(), 2);
    // The script rounds to five decimals, so 11.516667 appears as 11.51667, while the marker's
    // position keeps the full value.
    EXPECT_EQ(markers[0].toObject()[u"title"_s].toString(), u"Startpunkt:  48.11730   11.51667"_s);
    EXPECT_EQ(markers[0].toObject()[u"position"_s].toArray(), path[0].toArray());
    EXPECT_EQ(markers[1].toObject()[u"title"_s].toString(), u"Endepunkt:  -33.90000   -0.50000"_s);
    EXPECT_EQ(markers[1].toObject()[u"position"_s].toArray(), path[2].toArray());
    EXPECT_EQ(r[u"boundsFitted"_s].toArray(), path);
    // The centre lies halfway between the extremes, not at the mean of the points: latitude
    // (48.117467 - 33.9) / 2 = 7.1087335 and longitude (11.516667 - 11.517) / 2 = -0.0001665.
    EXPECT_EQ(r[u"center"_s].toArray(), Pair((48.117467 - 33.9) / 2, (11.516667 - 11.517) / 2));
}

TEST(MapPageBrowser, OnePointIsAWaypoint)
{
    const PageRun run = RunMapPage({u"48.123456 N| 11.500000 W| 1 m| -| -| -"_s});
    ExpectCleanRun(run);
    const QJsonArray markers = run.record[u"markers"_s].toArray();
    ASSERT_EQ(markers.size(), 1);
    EXPECT_EQ(markers[0].toObject()[u"title"_s].toString(), u"Wegpunkt:  48.12346   -11.50000"_s);
    EXPECT_EQ(run.record[u"mapOptions"_s].toObject()[u"center"_s].toArray(), Pair(48.123456, -11.5));
    EXPECT_TRUE(run.record[u"boundsFitted"_s].isNull());
}

TEST(MapPageBrowser, WithoutControls)
{
    MapOptions options;
    options.m_NoControls = true;
    const PageRun run = RunMapPage(kTrack, options);
    ExpectCleanRun(run);
    const QJsonObject map = run.record[u"mapOptions"_s].toObject();
    // QJsonObject returns its keys sorted, so the expected list is alphabetical. Comparing the
    // whole list also proves that the other four controls are absent, not merely false.
    EXPECT_EQ(QStringList(map.keys()), QStringList({u"center"_s, u"disableDefaultUI"_s, u"mapTypeId"_s,
                                                    u"overviewMapControl"_s, u"scaleControl"_s, u"zoom"_s}));
    EXPECT_TRUE(map[u"disableDefaultUI"_s].toBool());
}

TEST(MapPageBrowser, HostileCoordinatesAreSkipped)
{
    // Script that stays valid where a coordinate goes, in the map options and in the track alike.
    const QString smuggled = u"48.1, 11.5) && alert(1) || new google.maps.LatLng(48.1"_s;
    // The first, third and fourth lines carry script in the latitude or longitude and must go; the
    // two plain points stay in their order. With a hostile line first, the map's centre is put to
    // the test as well.
    const PageRun run = RunMapPage({
        smuggled + u" N| 11.5 E| 1 m| -| -| -"_s,
        kTrack[0],
        u"48.1); alert(2); (48.1 N| 11.5 E| 1 m| -| -| -"_s,
        u"48.2 N| 11.6\"); alert(3); (\" E| 1 m| -| -| -"_s,
        kTrack[2],
    });
    ExpectCleanRun(run);
    const QJsonArray polylines = run.record[u"polylines"_s].toArray();
    ASSERT_EQ(polylines.size(), 1);
    EXPECT_EQ(polylines[0].toObject()[u"path"_s].toArray(),
              QJsonArray({Pair(48.1173, 11.516667), Pair(-33.9, -0.5)}));

    // The stand-in does notice script that reaches the page: the same text put in unchecked runs.
    QString unchecked = MapPage(kStandIn, u"KEY"_s).Page(GeoRecords(kTrack), {}, kBrowser);
    // The first point becomes "LatLng(48.1, 11.5) && alert(1) || new google.maps.LatLng(48.1,
    // 11.516667)", which is valid script. The replacement hits both places where that point
    // stands, the map's centre and the start of the track.
    unchecked.replace(u"(48.117300,"_s, u'(' + smuggled + u',');
    const PageRun injected = RunPage(unchecked);
    EXPECT_EQ(injected.record[u"alerts"_s].toArray(), QJsonArray({u"1"_s, u"1"_s}));
}

TEST(MapPageBrowser, KeyTextCannotLeaveTheScriptAddress)
{
    // The keys are an empty one, one that would close the script tag, and one with characters that
    // separate the parts of an address. With each the map script must still load and draw the
    // track.
    for (const QString& key : {QString(), u"\"></script><script>alert(1)</script>"_s, u"a&b=c#d"_s}) {
        SCOPED_TRACE(key.toStdString());
        const PageRun run = RunMapPage(kTrack, {}, key);
        ExpectCleanRun(run);
        EXPECT_EQ(run.record[u"polylines"_s].toArray().size(), 1);
    }
}

TEST(MapPageBrowser, PageWithoutGeoData)
{
    // ExpectCleanRun does not fit here: this page loads no map script, so its record has to be
    // empty.
    const PageRun run = RunMapPage({});
    EXPECT_TRUE(run.record.isEmpty());
    EXPECT_EQ(run.bodyText.trimmed(), u"Keine Geodaten vorhanden"_s);
}
