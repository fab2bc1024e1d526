#pragma once

#include "core/catalogue/MetadataRecord.h"
#include "core/geo/MapOptions.h"

#include <QSize>
#include <QString>

class DriveProvider;
class CatalogueEntry;
class Profile;

// The HTML page of the map window: the track of one entry drawn as a polyline over a map of the
// Google Maps JavaScript API, with markers at its ends.
class MapPage
{
public:
    // `scriptAddress` is where the page loads the map script from; `apiKey` is handed to it.
    MapPage(const QString& scriptAddress, const QString& apiKey);
    // The script address and key of the profile section "Geodatenanzeige".
    static MapPage FromProfile(const Profile& profile);

    // The map page for `points` when at least one of them has a usable coordinate pair, otherwise
    // the page "Keine Geodaten vorhanden". `browserSize` is the client size of the browser.
    // Only plain numbers reach the page's script: a point whose latitude or longitude is anything
    // else is left out.
    QString Page(const MetadataRecords& points, const MapOptions& options, QSize browserSize) const;
    static QString NoDataPage();

    // The page the map window shows. Unlike Page(), it never leaves the user with an empty map:
    // without a key it says so and lists the track instead of loading the script, and when the
    // script cannot be loaded (no connection) or the service refuses the key, the page says that
    // and lists the track in place of the map.
    QString WindowPage(const MetadataRecords& points, const MapOptions& options, QSize browserSize) const;
    bool HasKey() const { return !m_ApiKey.trimmed().isEmpty(); }
    // The address the window's page is given as its own: the folder of the script, so that the
    // page may load the script whether it lies on the service or in a local file.
    QString BaseUrl() const;

    // The script address with the query keys `key` and `sensor`, as the page names it. An address
    // that is not a valid http, https or file address is replaced by the service's own.
    QString ScriptUrl() const;

    // "(48.123456,-11.500000)" for a track point; empty when a coordinate is not a number.
    static QString CoordinatePair(const MetadataRecord& point);

    // The window caption: "Geodaten", and for an entry "   (" full path ")".
    static QString Caption(CatalogueEntry* entry, DriveProvider* drives);

    // The track as text: "Die Geodaten enthalten N Punkte:" and a table of the usable points.
    static QString PointList(const MetadataRecords& points);

private:
    static QString MapProperties(const QString& center, const MapOptions& options);
    static QString Track(const QStringList& pairs, const MapOptions& options);
    static QString Markers(qsizetype count);
    QString Head() const;
    // The map page; with a `notice` (the track as text), the page shows that notice in place of the
    // map when the map cannot be drawn.
    QString MapPageText(const QStringList& pairs, const MapOptions& options, QSize browserSize,
                        const QString& notice) const;
    static QStringList CoordinatePairs(const MetadataRecords& points);
    static QString NoKeyPage(const MetadataRecords& points);

    QString m_ScriptAddress;
    QString m_ApiKey;
};
