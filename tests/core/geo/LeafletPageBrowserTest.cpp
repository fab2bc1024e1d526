// The tile map's page run by the real browser engine over the installed Leaflet, with no tile
// service in reach: the track is drawn all the same, and text from the media files or the settings
// never runs as script.
#include "core/geo/LeafletPage.h"

#include "core/geo/MapPage.h"

#include "support/GeoTestSupport.h"
#include "support/PageScript.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

using namespace Qt::StringLiterals;

namespace {

const QString kLibrary = u"file:///usr/share/javascript/leaflet/"_s;
// Generous: the first page also starts the browser engine.
constexpr int kLoadTimeoutMs = 120'000;

// Notes every alert the page raises: script smuggled into it shows up here.
class AlertPage : public QWebEnginePage
{
public:
    QStringList m_Alerts;

protected:
    void javaScriptAlert(const QUrl&, const QString& message) override { m_Alerts.append(message); }
};

struct Drawn
{
    QJsonObject map; // path, attribution text
    QStringList alerts;
};

Drawn Draw(const QStringList& lines, const MapService& service)
{
    AlertPage page;
    QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
    page.setHtml(LeafletPage(service, kLibrary).Page(GeoRecords(lines), {}),
                 QUrl(kLibrary + u"karte.html"_s));
    Drawn drawn;
    if (!loaded.wait(kLoadTimeoutMs)) {
        ADD_FAILURE() << "the page did not finish loading";
        return drawn;
    }
    // The tiles cannot come: the page says so once Leaflet has given up on them.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return Evaluate(page, u"!document.getElementById('lumikatNichtErreichbar').hidden"_s,
                            kLoadTimeoutMs)
                .toBool();
        },
        kLoadTimeoutMs));
    const QString json =
        Evaluate(page,
                 u"JSON.stringify(window.lumikatKarte ? { path: lumikatKarte.linie.getLatLngs()"
                 u".map(function (p) { return [p.lat, p.lng]; }), attribution: "
                 u"document.querySelector('.leaflet-control-attribution').innerText } : {})"_s,
                 kLoadTimeoutMs)
            .toString();
    drawn.map = QJsonDocument::fromJson(json.toUtf8()).object();
    drawn.alerts = page.m_Alerts;
    return drawn;
}

MapService Unreachable()
{
    MapService service;
    // Port 9 (discard) of this machine: nothing answers.
    service.m_TileAddress = u"http://127.0.0.1:9/{z}/{x}/{y}.png"_s;
    return service;
}

} // namespace

TEST(LeafletPageBrowser, HostileCoordinatesAreSkipped)
{
    const Drawn drawn = Draw(
        {
            u"48.1, 11.5]) && alert(1) || ([48.1 N| 11.5 E| 1 m| -| -| -"_s,
            u"48.117300 N| 11.516667 E| 545 m| -| -| -"_s,
            u"48.1]; alert(2); [48.1 N| 11.5 E| 1 m| -| -| -"_s,
            u"33.900000 S| 0.500000 W| 547 m| -| -| -"_s,
        },
        Unreachable());
    EXPECT_EQ(drawn.alerts, QStringList());
    EXPECT_EQ(drawn.map[u"path"_s].toArray(),
              QJsonArray({QJsonArray{48.1173, 11.516667}, QJsonArray{-33.9, -0.5}}));
}

TEST(LeafletPageBrowser, HostileSettingsStayText)
{
    MapService service = Unreachable();
    service.m_Attribution =
        u"<img src=x onerror=alert(1)>\"); alert(2); (\"</script><script>alert(3)</script>"_s;
    service.m_AttributionAddress = u"https://example.org/\"onmouseover=\"alert(4)"_s;
    const Drawn drawn = Draw({u"48.117300 N| 11.516667 E| 545 m| -| -| -"_s}, service);
    EXPECT_EQ(drawn.alerts, QStringList());
    EXPECT_EQ(drawn.map[u"path"_s].toArray(), QJsonArray({QJsonArray{48.1173, 11.516667}}));
    EXPECT_TRUE(drawn.map[u"attribution"_s].toString().contains(u"<img src=x onerror=alert(1)>"_s))
        << drawn.map[u"attribution"_s].toString().toStdString();

    // A tile address with a quote cannot end its string either: it is no tile address at all, and
    // the default one is used.
    service.m_TileAddress = u"http://127.0.0.1:9/{z}/{x}/{y}.png\"); alert(5); (\""_s;
    EXPECT_EQ(Draw({u"48.117300 N| 11.516667 E| 545 m| -| -| -"_s}, service).alerts, QStringList());
}

TEST(LeafletPageBrowser, WithoutTilesTheTrackMovesOutFromUnderTheNotice)
{
    QWebEngineView view;
    view.resize(900, 620);
    view.show();
    QWebEnginePage& page = *view.page();
    QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
    const QStringList track = {u"48.117300 N| 11.516667 E| 545 m| -| -| -"_s,
                               u"48.117800 N| 11.517667 E| 548 m| -| -| -"_s};
    page.setHtml(LeafletPage(Unreachable(), kLibrary).Page(GeoRecords(track), {}),
                 QUrl(kLibrary + u"karte.html"_s));
    ASSERT_TRUE(loaded.wait(kLoadTimeoutMs));
    // Where the track's points and the notice lie in the map, once the map has moved.
    const QString where =
        u"JSON.stringify({ points: lumikatKarte.linie.getLatLngs().map(function (p) {"
        u" return lumikatKarte.karte.latLngToContainerPoint(p).x; }),"
        u" notice: document.getElementById('lumikatOhneKarte').getBoundingClientRect().left,"
        u" width: lumikatKarte.karte.getSize().x })"_s;
    QJsonObject placed;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            placed =
                QJsonDocument::fromJson(Evaluate(page, where, kLoadTimeoutMs).toString().toUtf8()).object();
            const QJsonArray xs = placed[u"points"_s].toArray();
            return xs.size() == 2 && placed[u"notice"_s].toDouble() > 0 &&
                   std::max(xs[0].toDouble(), xs[1].toDouble()) < placed[u"notice"_s].toDouble();
        },
        10'000))
        << QJsonDocument(placed).toJson().toStdString();
    EXPECT_EQ(placed[u"width"_s].toInt(), 900);
}
