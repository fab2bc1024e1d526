#pragma once

#include "core/catalogue/MetadataRecord.h"
#include "core/geo/MapOptions.h"
#include "core/geo/MapService.h"

#include <QString>
#include <QStringView>

// The map window's page drawn from tiles: the track of one entry as a polyline over a Leaflet map,
// with markers at its ends, the tile service's attribution and a scale. Leaflet itself comes from the
// program's own address for it, never from the web; only the tiles do. When no tile can be loaded the
// page says so and lists the track's points; without Leaflet it says that instead of drawing a map.
class LeafletPage
{
public:
    // `libraryAddress` is the folder leaflet.js, leaflet.css and its images/ are loaded from, ending
    // in "/".
    LeafletPage(const MapService& service, const QString& libraryAddress);

    // The page for `points` when at least one of them has a usable coordinate pair, otherwise the
    // page "Keine Geodaten vorhanden". The map fills the browser. As on the script service's page,
    // only plain numbers reach the script: a point whose latitude or longitude is anything else is
    // left out.
    QString Page(const MetadataRecords& points, const MapOptions& options) const;

    // "[48.123456,-11.500000]" for a track point; empty when a coordinate is not a number.
    static QString LatLng(const MetadataRecord& point);
    // `text` as a script string literal that cannot end the string nor the script element.
    static QString ScriptString(QStringView text);
    // The attribution as Leaflet shows it: the text as plain text, linked to its address.
    QString AttributionHtml() const;

    // The texts the page shows in place of the tiles or of the map.
    static QString OfflineNotice();
    static QString NoLibraryNotice();

private:
    QString Head() const;
    static QString Notices(const MetadataRecords& points);
    QString Script(const QStringList& latLngs, const MapOptions& options) const;

    MapService m_Service;
    QString m_LibraryAddress;
};
