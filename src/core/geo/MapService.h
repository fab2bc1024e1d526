#pragma once

#include "core/geo/GeoKeys.h"

#include <QList>
#include <QString>
#include <QStringView>

class Profile;

// Where the map window's map comes from: tiles of a tile service, drawn by Leaflet, which need no
// key, or the script map service, which is used only while its key is set. Kept in the profile
// section "Geodatenanzeige"; the dialog "Optionen" edits it.
struct MapService
{
    enum class Kind
    {
        Tiles,
        Script,
    };
    static constexpr QStringView kTilesName = u"OpenStreetMap";
    static constexpr QStringView kScriptName = u"GoogleMaps";

    Kind m_Kind = Kind::Tiles;
    QString m_TileAddress = GeoKeys::kKachelAdresse.m_Default.toString(); // the map ("ROADMAP")
    QString m_SatelliteAddress; // "SATELLITE"; empty when the service has none
    QString m_TerrainAddress;   // "TERRAIN"; empty when the service has none
    QString m_Attribution = GeoKeys::kKachelNachweis.m_Default.toString();
    QString m_AttributionAddress = GeoKeys::kKachelNachweisAdresse.m_Default.toString();
    QString m_ApiKey;

    static MapService Read(const Profile& profile);
    void Write(Profile& profile) const;

    bool HasKey() const { return !m_ApiKey.trimmed().isEmpty(); }
    // The script service draws the map only when it is chosen and its key is set; otherwise the
    // tiles do, so that the map works without any setting.
    bool UsesScript() const { return m_Kind == Kind::Script && HasKey(); }

    // The map types the map offers, in the order of MapOptions::kMapTypes: all four with the script
    // service; with tiles the map, and satellite and terrain where their addresses are usable.
    QList<QStringView> MapTypes() const;
    bool Offers(QStringView mapType) const { return MapTypes().contains(mapType); }

    // The tile address Leaflet gets for `mapType`: the type's own when the service offers it, the
    // map's otherwise; an address that is no tile address gives the default one.
    QString TileAddress(QStringView mapType) const;
    // An address Leaflet can load tiles from: https with a host (http only from this machine), {z},
    // {x} and {y} in it, and no placeholder besides those, {s} and {r}.
    static bool IsTileAddress(const QString& address);
    // The attribution's link: its address when that is a web address, else none.
    QString CheckedAttributionAddress() const;

    // The first setting the dialog "Optionen" must not take as it stands: an address that is
    // neither empty (the map's: the default) nor usable. None when all can be used.
    enum class Field
    {
        None,
        TileAddress,
        SatelliteAddress,
        TerrainAddress,
        AttributionAddress,
    };
    Field InvalidField() const;

    // The HTTP user agent of the map's requests, which names the program as tile services ask.
    static QString UserAgent(const QString& version);
};
