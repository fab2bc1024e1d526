/*
 * Builds, as one string, an HTML page that draws a track on a Leaflet tile map. Page() turns the
 * geo records into coordinate literals and falls back to MapPage's no-data page when none is
 * usable; otherwise it joins the head, the hidden notices and the script. The script finds its
 * elements by the ids that Page() and Notices() write, and needs the library that the head loads
 * before it. Service texts pass through XmlEscaped for markup and ScriptString for script, the
 * attribution through both.
 */
#include "core/geo/LeafletPage.h"

#include "core/geo/GeoTexts.h"
#include "core/geo/MapPage.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Used for a single point only, which has no extent to fit; a longer track gets its zoom from
// fitBounds.
constexpr int kZoom = 15;
// The zoom the standard tiles go up to; closer the map would show no tiles.
constexpr int kMaxZoom = 19;

// Notices() puts this text and the next into the markup unescaped, so neither may contain "<" or
// "&".
const QString kOffline = u"Die Kartenkacheln können nicht geladen werden: Der Kartendienst ist nicht "
                         u"erreichbar. Bitte prüfen Sie die Internetverbindung."_s;
const QString kNoLibrary = u"Die Karte kann nicht angezeigt werden: Die Kartenbibliothek Leaflet fehlt "
                           u"(Paket „libjs-leaflet“)."_s;

// An opacity as a script number: 0.8 gives "0.800000". QString::number writes a decimal point
// whatever the locale, and 'f' avoids an exponent. NaN and infinity, which would not be valid
// literals, become the default of MapOptions.
QString Opacity(double opacity)
{
    return QString::number(std::isfinite(opacity) ? qBound(0.0, opacity, 1.0) : MapOptions().m_Opacity, 'f',
                           6);
}

} // namespace

LeafletPage::LeafletPage(const MapService& service, const QString& libraryAddress)
    : m_Service(service), m_LibraryAddress(libraryAddress)
{}

QString LeafletPage::OfflineNotice()
{
    return kOffline;
}

QString LeafletPage::NoLibraryNotice()
{
    return kNoLibrary;
}

QString LeafletPage::LatLng(const MetadataRecord& point)
{
    QString pair = MapPage::CoordinatePair(point);
    // Page() drops a point with an empty result; front() and back() below also need a non-empty
    // string.
    if (pair.isEmpty())
        return {};
    // "(48.1,- 11.5)": the blanks a plain number may have go, so that each number is one literal.
    pair.remove(u' ');
    // Square brackets make the pair a JavaScript array: "(48.1,- 11.5)" ends as "[48.1,-11.5]", a
    // form Leaflet takes as a position.
    pair.front() = u'[';
    pair.back() = u']';
    return pair;
}

QString LeafletPage::ScriptString(QStringView text)
{
    QString literal = u"\""_s;
    for (const QChar c : text) {
        if (c.isLetterOrNumber() && c.unicode() < 0x80)
            literal += c;
        else if (c == u' ' || c == u'.' || c == u',' || c == u':' || c == u'/' || c == u'-' || c == u'_')
            literal += c;
        else
            literal += u"\\u"_s + QString::number(c.unicode(), 16).rightJustified(4, u'0');
    }
    return literal + u'"';
}

QString LeafletPage::AttributionHtml() const
{
    const QString text = GeoTexts::XmlEscaped(m_Service.m_Attribution.trimmed());
    const QString address = m_Service.CheckedAttributionAddress();
    // A link needs both parts: without an address the text stands alone, and an address without a
    // text shows nothing.
    if (text.isEmpty() || address.isEmpty())
        return text;
    return u"<a href=\""_s + GeoTexts::XmlEscaped(address) + u"\">"_s + text + u"</a>"_s;
}

QString LeafletPage::Page(const MetadataRecords& points, const MapOptions& options) const
{
    QStringList latLngs;
    for (const MetadataRecord& point : points) {
        const QString latLng = LatLng(point);
        if (!latLng.isEmpty())
            latLngs.append(latLng);
    }
    // The script reads punkte[0] without a check, so it must never be built from an empty list.
    if (latLngs.isEmpty())
        return MapPage::NoDataPage();
    return Head() +
           u"<body>\n"
           u"<div id=\"karte\"></div>\n"_s +
           Notices(points) + Script(latLngs, options) +
           u"</body>\n"
           u"</html>\n"_s;
}

QString LeafletPage::Head() const
{
    // The file names are appended directly, so the library address has to end in its separator.
    // The height of 100% on html and body gives #karte its height; without it the map element
    // would collapse.
    const QString library = GeoTexts::XmlEscaped(m_LibraryAddress);
    return u"<!DOCTYPE html>\n"
           u"<html>\n"
           u"<head>\n"
           u"<meta charset=\"utf-8\">\n"
           u"<title>Geodaten</title>\n"
           u"<link rel=\"stylesheet\" href=\""_s +
           library + u"leaflet.css\">\n<script src=\""_s + library +
           u"leaflet.js\"></script>\n"
           u"<style>\n"
           u"html, body { height: 100%; margin: 0; }\n"
           u"body { font: 13px sans-serif; }\n"
           u"#karte { height: 100%; }\n"
           u"#lumikatOhneKarte { position: absolute; top: 10px; right: 10px; z-index: 1000;\n"
           u"  max-width: 45%; max-height: calc(100% - 60px); overflow: auto; padding: 0 10px 10px;\n"
           u"  background: rgba(255, 255, 255, 0.92); border: 1px solid #888; }\n"
           u"#lumikatOhneKarte table { border-collapse: collapse; }\n"
           u"</style>\n"
           u"</head>\n"_s;
}

// The box and both reasons start hidden. The script's zeige() reveals one reason together with the
// box, and the point list inside the box then appears with it.
QString LeafletPage::Notices(const MetadataRecords& points)
{
    return u"<div id=\"lumikatOhneKarte\" hidden>\n"
           u"<p id=\"lumikatNichtErreichbar\" hidden>"_s +
           kOffline + u"</p>\n<p id=\"lumikatOhneLeaflet\" hidden>"_s + kNoLibrary + u"</p>\n"_s +
           MapPage::PointList(points) + u"</div>\n"_s;
}

QString LeafletPage::Script(const QStringList& latLngs, const MapOptions& options) const
{
    QString text =
        u"<script>\n"
        u"(function () {\n"
        u"'use strict';\n"
        u"var punkte = [\n"_s +
        latLngs.join(u",\n"_s) +
        u"\n];\n"
        u"var hinweis = document.getElementById('lumikatOhneKarte');\n"
        u"function zeige(id) { document.getElementById(id).hidden = false; hinweis.hidden = false; }\n"
        u"if (!window.L) {\n"
        u"  document.getElementById('karte').hidden = true;\n"
        u"  zeige('lumikatOhneLeaflet');\n"
        u"  return;\n"
        u"}\n"_s;
    // Only the zoom buttons follow m_NoControls; the scale below is added either way.
    text += u"var karte = L.map('karte', { zoomControl: %1 });\n"_s.arg(options.m_NoControls ? u"false"_s
                                                                                             : u"true"_s);
    // arg() applies to the literal right before it, not to the joined text, so the tile address
    // cannot disturb the placeholder. The attribution is HTML first and a script literal second,
    // in that order, because Leaflet inserts the string as markup.
    text += u"var kacheln = L.tileLayer("_s + ScriptString(m_Service.TileAddress(options.CheckedMapType())) +
            u", { maxZoom: %1, attribution: "_s.arg(kMaxZoom) + ScriptString(AttributionHtml()) + u" });\n"_s;
    // Tiles that never load mean the service is out of reach: the track is still drawn on the empty
    // map, and the notice lists its points; the track moves out from under the notice.
    text +=
        u"var geladen = false;\n"
        u"var abgerueckt = false;\n"
        u"kacheln.on('tileload', function () {\n"
        u"  geladen = true;\n"
        u"  hinweis.hidden = true;\n"
        u"});\n"
        u"kacheln.on('tileerror', function () {\n"
        u"  if (geladen) return;\n"
        u"  zeige('lumikatNichtErreichbar');\n"
        u"  if (abgerueckt || punkte.length < 2) return;\n"
        u"  abgerueckt = true;\n"
        u"  karte.fitBounds(linie.getBounds(), { paddingTopLeft: [20, 20],\n"
        u"                                        paddingBottomRight: [hinweis.offsetWidth + 30, 20] });\n"
        u"});\n"
        u"kacheln.addTo(karte);\n"
        u"L.control.scale({ imperial: false }).addTo(karte);\n"_s;
    // The tile handlers above already use `linie`. That works because Leaflet requests no tiles
    // until the map has a view, which is set only after this line. A negative line width becomes
    // 0.
    text += u"var linie = L.polyline(punkte, { color: '#"_s + options.CheckedColour() + u"', opacity: "_s +
            Opacity(options.m_Opacity) + u", weight: "_s + QString::number(qMax(0, options.m_LineWidth)) +
            u" }).addTo(karte);\n"_s;
    // One point gets one marker and the fixed zoom; two or more get a start and an end marker and
    // a view fitted to the line. Setting the view comes last, as it starts the tile loading. The
    // objects are local to the function, so window.lumikatKarte is what makes them reachable from
    // outside the script.
    text += u"function text(p) { return p[0].toFixed(5) + '   ' + p[1].toFixed(5); }\n"
            u"var start = punkte[0];\n"
            u"var ende = punkte[punkte.length - 1];\n"
            u"if (punkte.length === 1) {\n"
            u"  L.marker(start, { title: 'Wegpunkt:  ' + text(start) }).addTo(karte);\n"
            u"  karte.setView(start, %1);\n"
            u"} else {\n"
            u"  L.marker(start, { title: 'Startpunkt:  ' + text(start) }).addTo(karte);\n"
            u"  L.marker(ende, { title: 'Endepunkt:  ' + text(ende) }).addTo(karte);\n"
            u"  karte.fitBounds(linie.getBounds());\n"
            u"}\n"
            u"window.lumikatKarte = { karte: karte, linie: linie, kacheln: kacheln };\n"
            u"})();\n"
            u"</script>\n"_s.arg(kZoom);
    return text;
}
