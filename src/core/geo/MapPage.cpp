/*
 * Assembles the HTML pages that show a track on a Google map, or explain why there is none. The
 * points are first reduced to coordinate pairs; without a single pair the result is a fixed page
 * saying so. Otherwise MapPageText() joins script fragments from Head(), MapProperties(), Track()
 * and Markers(), which are not complete by themselves: each continues what the one before left
 * open and uses its script variables, so their order matters. WindowPage() differs from Page() in
 * that it checks for a key and adds the points as a table for the case that the map fails. Values
 * from media files reach the script after a number check and the table after escaping.
 */
#include "core/geo/MapPage.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/geo/GeoKeys.h"
#include "core/geo/GeoTexts.h"

#include <cmath>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace GeoTexts;

namespace {

// Decides the view for a track of one point; with more points the script fits the map to the track
// afterwards.
constexpr int kZoom = 15;
// The map leaves this much of the browser's client area free, so that no scroll bars appear.
constexpr int kWidthMargin = 24;
constexpr int kHeightMargin = 30;

const QString kNoKey = u"Die Karte kann nicht angezeigt werden: Für den Kartendienst ist kein API-Schlüssel "
                       u"eingetragen (Einstellung „ApiSchluessel“ im Abschnitt „Geodatenanzeige“)."_s;
const QString kOffline = u"Die Karte kann nicht angezeigt werden: Der Kartendienst ist nicht erreichbar. "
                         u"Bitte prüfen Sie die Internetverbindung."_s;
const QString kKeyRefused =
    u"Die Karte kann nicht angezeigt werden: Der Kartendienst hat den API-Schlüssel abgelehnt."_s;

// A coordinate as the page's script gets it; empty when it is not a plain number, so that no text
// read from a media file can become script.
QString MapCoordinate(const QString& text, QChar negativeLetter)
{
    // The text is not trimmed here, so " 11.500000 W" becomes "- 11.500000". IsPlainNumber()
    // accepts that blank, and in the script it is still a valid negative number. Letters, quotes
    // and brackets fail the test.
    const QString coordinate = SignedCoordinate(text, negativeLetter);
    return IsPlainNumber(coordinate) ? coordinate : QString();
}

QString Opacity(double opacity)
{
    // Six decimals with a dot in any locale: 0.8 is written as "0.800000". An infinite or
    // undefined value would put a word into the script instead of a number, so the default opacity
    // replaces it.
    return QString::number(std::isfinite(opacity) ? opacity : MapOptions().m_Opacity, 'f', 6);
}

} // namespace

MapPage::MapPage(const QString& scriptAddress, const QString& apiKey)
    : m_ScriptAddress(scriptAddress), m_ApiKey(apiKey)
{}

MapPage MapPage::FromProfile(const Profile& profile)
{
    return MapPage(profile.GetString(GeoKeys::kSkriptAdresse), profile.GetString(GeoKeys::kApiSchluessel));
}

QString MapPage::ScriptUrl() const
{
    QUrl url(m_ScriptAddress.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme();
    // An address that does not parse, has no scheme or has one other than these three is replaced
    // by the default address of the setting. The "file" scheme allows a script from the local
    // disk.
    if (!url.isValid() || url.isRelative() ||
        (scheme != u"https"_s && scheme != u"http"_s && scheme != u"file"_s))
        url = QUrl(GeoKeys::kSkriptAdresse.m_Default.toString());
    // The parameters are appended to the end of the text. Behind a "#" they would belong to the
    // fragment and would not be sent to the server.
    url.setFragment(QString());
    // Fully encoded, the address holds no quote or angle bracket that could end the attribute.
    QString text = url.toString(QUrl::FullyEncoded);
    // An address that already has a query, such as one ending in "js?v=3", is continued with "&";
    // otherwise "?" starts the query.
    text += url.hasQuery() ? u'&' : u'?';
    // Percent-encoding keeps characters such as "&" or "#" in the key from being read as part of
    // the address.
    return text + u"key="_s + QString::fromLatin1(QUrl::toPercentEncoding(m_ApiKey)) + u"&sensor=false"_s;
}

QString MapPage::CoordinatePair(const MetadataRecord& point)
{
    const QString lat = MapCoordinate(RecordValue(point, kBreite), u'S');
    const QString lon = MapCoordinate(RecordValue(point, kLaenge), u'W');
    if (lat.isEmpty() || lon.isEmpty())
        return {};
    // The brackets are part of the pair because callers put it straight behind
    // "google.maps.LatLng" as the argument list, for example "(48.123456, 11.575382)". An empty
    // result marks a point that can't be drawn.
    return u'(' + lat + u',' + lon + u')';
}

// A null entry is allowed and gives the bare word without a path.
QString MapPage::Caption(CatalogueEntry* entry, DriveProvider* drives)
{
    QString caption = u"Geodaten"_s;
    if (entry)
        caption += u"   ("_s + entry->GetFullPath(drives) + u')';
    return caption;
}

QString MapPage::NoDataPage()
{
    return u"<!DOCTYPE HTML>\r\n"
           u"<html>\r\n"
           u"<head>\r\n"
           u"<title>Mein Titel</title>\r\n"
           u"</head>\r\n"
           u"<body text=\"#000000\" bgcolor=\"#CCFFFF\" link=\"#FF0000\" alink=\"#FF0000\" vlink=\"#FF0000\" "
           u"scroll=\"no\">\r\n"
           u"Keine Geodaten vorhanden\r\n"
           u"</body>\r\n"
           u"</html>\r\n"_s;
}

// Ends inside the object literal of mapProp, within the body of initialize(). MapProperties()
// closes the literal, and MapPageText() closes the function after the markers.
QString MapPage::Head() const
{
    return u"<!DOCTYPE html>\r\n"
           u"<html>\r\n"
           u"<head>\r\n"
           u"<script\r\n"
           u"src=\""_s +
           ScriptUrl() +
           u"\">\r\n"
           u"</script>\r\n"
           u"<script>\r\n"
           u"function initialize()\r\n"
           u"{\r\n"
           u"var mapProp = {\r\n"_s;
}

// `center` is a pair with its brackets, as CoordinatePair() returns it.
QString MapPage::MapProperties(const QString& center, const MapOptions& options)
{
    QString text = u"  center: new google.maps.LatLng"_s + center + u",\r\n"_s;
    text += u"  zoom: %1,\r\n"_s.arg(kZoom);
    if (options.m_NoControls)
        text += u"disableDefaultUI: true,\r\n"_s;
    text += u"scaleControl: true,\r\n"_s;
    // With the default controls disabled, these four must stay out, since naming them would switch
    // them on again one by one.
    if (!options.m_NoControls) {
        text += u"panControl: true,\r\n"
                u"zoomControl: true,\r\n"
                u"mapTypeControl: true,\r\n"
                u"streetViewControl: true,\r\n"_s;
    }
    text += u"overviewMapControl: true,\r\n"_s;
    // The map type stands in the script as a bare identifier without quotes, so it has to be one
    // of the names in kMapTypes. CheckedMapType() ensures that whatever the profile holds.
    text += u"  mapTypeId:google.maps.MapTypeId."_s + options.CheckedMapType() + u"\r\n"_s;
    return text + u"  };\r\n"_s;
}

QString MapPage::Track(const QStringList& pairs, const MapOptions& options)
{
    QString text = u"var map=new google.maps.Map(document.getElementById(\"googleMap\"),mapProp);\r\n"
                   u"var myTrip2 =\r\n"
                   u"[\r\n"_s;
    // Commas go between the entries and not after the last one. The entries keep the order of the
    // points, on which the start and end markers rely.
    for (qsizetype i = 0; i < pairs.size(); ++i)
        text += u"new google.maps.LatLng"_s + pairs.at(i) + (i + 1 < pairs.size() ? u",\r\n"_s : u"\r\n"_s);
    text += u"]\r\n"_s;
    // The colour comes from CheckedColour(), so the quoted script string holds "#" and six
    // hexadecimal digits and can't be ended early by a stored text.
    text += u"var flightPath=new google.maps.Polyline({ \r\n"
            u"  path:myTrip2,\r\n"
            u"  strokeColor:\"#"_s +
            options.CheckedColour() +
            u"\",\r\n"
            u"  strokeOpacity:"_s +
            Opacity(options.m_Opacity) +
            u",\r\n"
            u"  strokeWeight:"_s +
            QString::number(options.m_LineWidth) +
            u"\r\n"
            u"  });\r\n"
            u"flightPath.setMap(map);\r\n"_s;
    return text;
}

QString MapPage::Markers(qsizetype count)
{
    // One point gets a single marker and no fitted bounds, so the centre and zoom from mapProp
    // stay in force. Bounds around one point have no extent and would zoom in as far as the map
    // allows.
    if (count == 1) {
        return u"var Start = myTrip2[0];\r\n"
               u"var StartTitle = \"Wegpunkt:  \" + Start.lat().toFixed(5) + \"   \" + "
               u"Start.lng().toFixed(5);\r\n"
               u"var marker = new google.maps.Marker({\r\n"
               u"  position: Start,\r\n"
               u"  title: StartTitle,\r\n"
               u"  map: map\r\n"
               u"  });\r\n"_s;
    }
    // Needs at least one entry in myTrip2, as the script reads its first and last element. Callers
    // ensure this by returning another page when there are no pairs.
    return u"var Start = myTrip2[0];\r\n"
           u"var Ende = myTrip2[myTrip2.length-1];\r\n"
           u"var StartTitle = \"Startpunkt:  \" + Start.lat().toFixed(5) + \"   \" + "
           u"Start.lng().toFixed(5);\r\n"
           u"var EndeTitle = \"Endepunkt:  \" + Ende.lat().toFixed(5) + \"   \" + Ende.lng().toFixed(5);\r\n"
           u"var marker = new google.maps.Marker({\r\n"
           u"  position: Start,\r\n"
           u"  title: StartTitle,\r\n"
           u"  map: map\r\n"
           u"  });\r\n"
           u"var marker = new google.maps.Marker({\r\n"
           u"  position: Ende,\r\n"
           u"  title: EndeTitle,\r\n"
           u"  map: map\r\n"
           u"  });\r\n"
           u"var bounds = new google.maps.LatLngBounds();\r\n"
           u"for (var i = 0; i < myTrip2.length; i++) {\r\n"
           u"  bounds.extend(myTrip2[i]);\r\n"
           u"}\r\n"
           u"var zoomLevel = map.fitBounds(bounds);\r\n"
           u"var mapCenter = bounds.getCenter();\r\n"
           u"map.setCenter (mapCenter, zoomLevel);\r\n"_s;
}

QStringList MapPage::CoordinatePairs(const MetadataRecords& points)
{
    QStringList pairs;
    for (const MetadataRecord& point : points) {
        const QString pair = CoordinatePair(point);
        if (!pair.isEmpty())
            pairs.append(pair);
    }
    return pairs;
}

QString MapPage::Page(const MetadataRecords& points, const MapOptions& options, QSize browserSize) const
{
    const QStringList pairs = CoordinatePairs(points);
    if (pairs.isEmpty())
        return NoDataPage();
    // The empty notice selects the short form of the page, without the fallback for a map that
    // fails to load. The key is not checked on this path.
    return MapPageText(pairs, options, browserSize, QString());
}

QString MapPage::WindowPage(const MetadataRecords& points, const MapOptions& options, QSize browserSize) const
{
    const QStringList pairs = CoordinatePairs(points);
    // Tested before the key, so an entry without usable points gets the page about missing data
    // even when no key is set either.
    if (pairs.isEmpty())
        return NoDataPage();
    if (!HasKey())
        return NoKeyPage(points);
    return MapPageText(pairs, options, browserSize, PointList(points));
}

QString MapPage::BaseUrl() const
{
    // Resolving "." against the script address yields its folder: a path "/maps/api/js" becomes
    // "/maps/api/". The query holds the key and is removed so that the key does not appear in the
    // base address.
    QUrl script(ScriptUrl());
    script.setQuery(QString());
    return script.resolved(QUrl(u"."_s)).toString(QUrl::FullyEncoded);
}

QString MapPage::MapPageText(const QStringList& pairs, const MapOptions& options, QSize browserSize,
                             const QString& notice) const
{
    // This script stands in the head, before the googleMap element exists. Initialising waits for
    // the load event because getElementById() would find nothing earlier.
    QString start = u"google.maps.event.addDomListener(window, 'load', initialize);\r\n"_s;
    QString body;
    if (!notice.isEmpty()) {
        // The map script is missing when it could not be loaded; the service calls gm_authFailure
        // when it refuses the key. Either way the page tells so and shows the track as text.
        start = u"function lumikatOhneKarte(abgelehnt)\r\n"
                u"{\r\n"
                u"document.getElementById(\"googleMap\").hidden = true;\r\n"
                u"document.getElementById(\"lumikatNichtErreichbar\").hidden = abgelehnt;\r\n"
                u"document.getElementById(\"lumikatAbgelehnt\").hidden = !abgelehnt;\r\n"
                u"document.getElementById(\"lumikatOhneKarte\").hidden = false;\r\n"
                u"}\r\n"
                u"window.gm_authFailure = function () { lumikatOhneKarte(true); };\r\n"
                u"if (window.google && google.maps && google.maps.event)\r\n"
                u"google.maps.event.addDomListener(window, 'load', initialize);\r\n"
                u"else\r\n"
                u"window.addEventListener('load', function () { lumikatOhneKarte(false); });\r\n"_s;
        // Starts hidden and is shown by lumikatOhneKarte(), which picks one of the two reasons and
        // hides the map element. The ids here and in the script above must stay the same. `notice`
        // is inserted as finished HTML, so its maker has to escape the contents.
        body = u"<div id=\"lumikatOhneKarte\" hidden>\r\n"
               u"<p id=\"lumikatNichtErreichbar\">"_s +
               kOffline + u"</p>\r\n<p id=\"lumikatAbgelehnt\" hidden>"_s + kKeyRefused + u"</p>\r\n"_s +
               notice + u"</div>\r\n"_s;
    }
    // The first pair serves as the centre. The arg() calls belong to the last literal alone, so
    // percent signs in the script address from Head() are left as they are. A browser area of 1024
    // by 768 gives a map of 1000 by 738 pixels.
    return Head() + MapProperties(pairs.first(), options) + Track(pairs, options) + Markers(pairs.size()) +
           u"}\r\n"_s + start +
           u"</script>\r\n"
           u"</head>\r\n"
           u"<body scroll=\"no\">\r\n"
           u"<div id=\"googleMap\" style=\"width:%1px;height:%2px;\"></div>\r\n"_s
               .arg(browserSize.width() - kWidthMargin)
               .arg(browserSize.height() - kHeightMargin) +
           body +
           u"</body>\r\n"
           u"</html>\r\n"_s;
}

QString MapPage::PointList(const MetadataRecords& points)
{
    QString rows;
    int count = 0;
    for (const MetadataRecord& point : points) {
        // Skips the same points that CoordinatePairs() skips, so the numbers in the table count
        // the points of the drawn track. With three points of which the second is unusable, the
        // third gets number 2.
        if (CoordinatePair(point).isEmpty())
            continue;
        ++count;
        // Shows the stored text with its letter, not the signed number. All three values are
        // filled in by one arg() call, so a "%3" within a stored text is not replaced by the next
        // value.
        rows += u"<tr><td>%1</td><td>%2</td><td>%3</td></tr>\r\n"_s.arg(
            QString::number(count), XmlEscaped(RecordValue(point, kBreite).trimmed()),
            XmlEscaped(RecordValue(point, kLaenge).trimmed()));
    }
    const QString heading =
        count == 1 ? u"Die Geodaten enthalten 1 Punkt:"_s : u"Die Geodaten enthalten %1 Punkte:"_s.arg(count);
    return u"<p id=\"lumikatPunktzahl\">"_s + heading +
           u"</p>\r\n"
           u"<table id=\"lumikatPunkte\" border=\"1\" cellpadding=\"3\" "
           u"style=\"border-collapse:collapse\">\r\n"
           u"<tr><th>Nr.</th><th>Breite</th><th>Länge</th></tr>\r\n"_s +
           rows + u"</table>\r\n"_s;
}

QString MapPage::NoKeyPage(const MetadataRecords& points)
{
    // Holds no script at all, so opening it makes no request to the map service. The points are
    // still readable as a table.
    return u"<!DOCTYPE html>\r\n"
           u"<html>\r\n"
           u"<head>\r\n"
           u"<title>Geodaten</title>\r\n"
           u"</head>\r\n"
           u"<body>\r\n"
           u"<p id=\"lumikatKeinSchluessel\">"_s +
           kNoKey + u"</p>\r\n"_s + PointList(points) +
           u"</body>\r\n"
           u"</html>\r\n"_s;
}
