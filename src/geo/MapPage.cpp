/*
 * Builds the text of an HTML page that draws a track on a Google map. Page turns the points into
 * coordinate pairs and joins the results of Head, MapProperties, Track and Markers, in that order,
 * because each piece continues the script of the one before: `mapProp` is used by the map, and
 * `map` and `myTrip2` by the markers. Texts from the profile and the points are checked or encoded
 * before they enter the script.
 */
#include "geo/MapPage.h"

#include "catalogue/ListData.h"
#include "geo/GeoKeys.h"
#include "geo/GeoTexts.h"

#include <cmath>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace GeoTexts;

namespace {

// The starting zoom; it stays in force for a single point, while a longer track is fitted to its
// bounds.
constexpr int kZoom = 15;
// The map leaves this much of the browser's client area free, so that no scroll bars appear.
constexpr int kWidthMargin = 24;
constexpr int kHeightMargin = 30;

// A coordinate as the page's script gets it; empty when it is not a plain number, so that no text
// read from a media file can become script.
QString MapCoordinate(const QString& text, QChar negativeLetter)
{
    const QString coordinate = SignedCoordinate(text, negativeLetter);
    return IsPlainNumber(coordinate) ? coordinate : QString();
}

QString Opacity(double opacity)
{
    // Fixed notation with a decimal point, as script needs it: 0.7 gives "0.700000". NaN or
    // infinity would come out as words, so the default takes their place.
    return QString::number(std::isfinite(opacity) ? opacity : CMapOptions().m_Opacity, 'f', 6);
}

} // namespace

CMapPage::CMapPage(const QString& scriptAddress, const QString& apiKey)
    : m_ScriptAddress(scriptAddress), m_ApiKey(apiKey)
{}

CMapPage CMapPage::FromProfile(const CProfile& profile)
{
    return CMapPage(profile.GetString(GeoKeys::kSkriptAdresse), profile.GetString(GeoKeys::kApiSchluessel));
}

QString CMapPage::ScriptUrl() const
{
    // Strict parsing makes an address with illegal characters invalid instead of repairing it, so
    // that it falls back to the default below.
    QUrl url(m_ScriptAddress.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.isRelative() ||
        (scheme != u"https"_s && scheme != u"http"_s && scheme != u"file"_s))
        url = QUrl(GeoKeys::kSkriptAdresse.m_Default.toString());
    // Anything appended after a "#" would belong to the fragment and not reach the server as a
    // parameter.
    url.setFragment(QString());
    // Fully encoded, the address holds no quote or angle bracket that could end the attribute.
    QString text = url.toString(QUrl::FullyEncoded);
    // An address that already ends in "?v=3" goes on with "&key=", one without a query with
    // "?key=". The key is percent-encoded, so an "&" in it cannot start a parameter of its own.
    text += url.hasQuery() ? u'&' : u'?';
    return text + u"key="_s + QString::fromLatin1(QUrl::toPercentEncoding(m_ApiKey)) + u"&sensor=false"_s;
}

QString CMapPage::CoordinatePair(const CPropValue& point)
{
    const QString lat = MapCoordinate(RecordValue(point, kBreite), u'S');
    const QString lon = MapCoordinate(RecordValue(point, kLaenge), u'W');
    // Half a position is no use: without either value the whole point is dropped. The parentheses
    // in a result like "(48.5,-11.2)" serve directly as the argument list of LatLng.
    if (lat.isEmpty() || lon.isEmpty())
        return {};
    return u'(' + lat + u',' + lon + u')';
}

QString CMapPage::Caption(CListData* entry, CDriveProvider* drives)
{
    QString caption = u"Geodaten"_s;
    if (entry)
        caption += u"   ("_s + entry->GetFullPath(drives) + u')';
    return caption;
}

QString CMapPage::NoDataPage()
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

// Ends inside two open braces: MapProperties closes the `mapProp` literal, and Page closes
// `initialize()`.
QString CMapPage::Head() const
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

QString CMapPage::MapProperties(const QString& center, const CMapOptions& options)
{
    // `center` brings its own parentheses.
    QString text = u"  center: new google.maps.LatLng"_s + center + u",\r\n"_s;
    text += u"  zoom: %1,\r\n"_s.arg(kZoom);
    if (options.m_NoControls)
        text += u"disableDefaultUI: true,\r\n"_s;
    text += u"scaleControl: true,\r\n"_s;
    // The scale and overview controls are requested in either case; these four are named only
    // while the default controls are on.
    if (!options.m_NoControls) {
        text += u"panControl: true,\r\n"
                u"zoomControl: true,\r\n"
                u"mapTypeControl: true,\r\n"
                u"streetViewControl: true,\r\n"_s;
    }
    text += u"overviewMapControl: true,\r\n"_s;
    // The last property, hence no comma after it.
    text += u"  mapTypeId:google.maps.MapTypeId."_s + options.CheckedMapType() + u"\r\n"_s;
    return text + u"  };\r\n"_s;
}

QString CMapPage::Track(const QStringList& pairs, const CMapOptions& options)
{
    QString text = u"var map=new google.maps.Map(document.getElementById(\"googleMap\"),mapProp);\r\n"
                   u"var myTrip2 =\r\n"
                   u"[\r\n"_s;
    // A comma follows each pair but the last. `myTrip2` keeps the order of the points, so its
    // first and last elements are the start and end for Markers.
    for (qsizetype i = 0; i < pairs.size(); ++i)
        text += u"new google.maps.LatLng"_s + pairs.at(i) + (i + 1 < pairs.size() ? u",\r\n"_s : u"\r\n"_s);
    text += u"]\r\n"_s;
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

// `count` must be at least 1, since the script reads `myTrip2[0]`; Page ensures this by returning
// NoDataPage when no pair is left.
QString CMapPage::Markers(qsizetype count)
{
    // A single point gets one marker and keeps the centre and zoom of MapProperties. Fitting the
    // map to bounds without any extent would zoom in as far as it goes.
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
    // The second `var marker` merely reuses the variable; the first marker stays visible because
    // it is attached to the map. The bounds are extended by every point, not just the two ends, so
    // that a loop is shown whole.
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

QString CMapPage::Page(const CPropValueArray& points, const CMapOptions& options, QSize browserSize) const
{
    QStringList pairs;
    // A dropped point leaves no gap: if the second of three has no longitude, the line runs
    // straight from the first to the third.
    for (const CPropValue& point : points) {
        const QString pair = CoordinatePair(point);
        if (!pair.isEmpty())
            pairs.append(pair);
    }
    if (pairs.isEmpty())
        return NoDataPage();
    // `arg` applies to the last literal alone, not to the joined text. Otherwise a percent-encoded
    // part of the script address, such as "%20", would be taken for a placeholder. That literal
    // also closes `initialize()`. A client area of 1024 by 600 gives a map of 1000 by 570 pixels.
    return Head() + MapProperties(pairs.first(), options) + Track(pairs, options) + Markers(pairs.size()) +
           u"}\r\n"
           u"google.maps.event.addDomListener(window, 'load', initialize);\r\n"
           u"</script>\r\n"
           u"</head>\r\n"
           u"<body scroll=\"no\">\r\n"
           u"<div id=\"googleMap\" style=\"width:%1px;height:%2px;\"></div>\r\n"
           u"</body>\r\n"
           u"</html>\r\n"_s.arg(browserSize.width() - kWidthMargin)
               .arg(browserSize.height() - kHeightMargin);
}
