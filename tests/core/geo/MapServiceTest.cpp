// The map window's service settings: what the profile holds, which service draws the map, the map
// types each offers, the tile addresses Leaflet may be given and what the dialog "Optionen" refuses.
#include "core/geo/MapService.h"

#include "core/geo/GeoKeys.h"
#include "core/platform/Profile.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Follows the map settings from the profile into a MapService and on to what the map window asks
// of it: the kind of service, the map types and the tile address for each type. Addresses are
// checked when they are used, so an unusable one can stand in a field and is then passed over in
// favour of the default, which kOsm spells out. InvalidField, in contrast, reports such an
// address, so that the dialog can refuse it. Most tests are tables whose rows each start from a
// fresh MapService.
const QString kOsm = u"https://tile.openstreetmap.org/{z}/{x}/{y}.png"_s;

// Copies the views into strings of their own, so that the list can be compared with a QStringList.
QStringList Types(const MapService& service)
{
    QStringList types;
    for (const QStringView type : service.MapTypes())
        types.append(type.toString());
    return types;
}

} // namespace

TEST(MapService, WithoutSettingsTheTilesOfOpenStreetMapDrawTheMap)
{
    QTemporaryDir dir;
    // Nothing has written this file, so every value read from it is a default.
    const Profile profile(dir.filePath(u"Lumikat.ini"_s));
    const MapService service = MapService::Read(profile);
    EXPECT_EQ(service.m_Kind, MapService::Kind::Tiles);
    EXPECT_FALSE(service.UsesScript());
    EXPECT_EQ(service.TileAddress(u"ROADMAP"), kOsm);
    EXPECT_EQ(service.m_Attribution, u"© OpenStreetMap-Mitwirkende"_s);
    EXPECT_EQ(service.CheckedAttributionAddress(), u"https://www.openstreetmap.org/copyright"_s);
    EXPECT_EQ(Types(service), QStringList({u"ROADMAP"_s}));
}

TEST(MapService, WrittenAndReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Lumikat.ini"_s);
    MapService written;
    // Differs from the default, Tiles, so a kind lost on the way would show.
    written.m_Kind = MapService::Kind::Script;
    written.m_TileAddress = u"https://{s}.karten.example/{z}/{x}/{y}{r}.png"_s;
    written.m_SatelliteAddress = u"https://luftbild.example/{z}/{y}/{x}.jpg"_s;
    written.m_TerrainAddress = u"https://gelaende.example/{z}/{x}/{y}.png"_s;
    written.m_Attribution = u"© Beispiel"_s;
    written.m_AttributionAddress = u"https://karten.example/lizenz"_s;
    written.m_ApiKey = u"KEY"_s;
    {
        Profile profile(path);
        written.Write(profile);
        ASSERT_TRUE(profile.Flush());
    }
    const Profile profile(path);
    // The stored word is not the enumerator's name. It is checked on its own because reading back
    // would still succeed if Write and Read both changed to another word.
    EXPECT_EQ(profile.GetString(GeoKeys::kKartendienst), u"GoogleMaps"_s);
    const MapService read = MapService::Read(profile);
    EXPECT_EQ(read.m_Kind, written.m_Kind);
    EXPECT_EQ(read.m_TileAddress, written.m_TileAddress);
    EXPECT_EQ(read.m_SatelliteAddress, written.m_SatelliteAddress);
    EXPECT_EQ(read.m_TerrainAddress, written.m_TerrainAddress);
    EXPECT_EQ(read.m_Attribution, written.m_Attribution);
    EXPECT_EQ(read.m_AttributionAddress, written.m_AttributionAddress);
    EXPECT_EQ(read.m_ApiKey, written.m_ApiKey);
}

// Choosing the script service is not enough: without a key, or with only blanks as a key, the
// tiles draw the map.
TEST(MapService, TheScriptServiceOnlyWithAKey)
{
    const struct
    {
        const char* name;
        MapService::Kind kind;
        QString key;
        bool script;
    } cases[] = {
        {"chosen with key", MapService::Kind::Script, u"KEY"_s, true},
        {"chosen without key", MapService::Kind::Script, QString(), false},
        {"chosen with blanks", MapService::Kind::Script, u"  "_s, false},
        {"tiles chosen, key set", MapService::Kind::Tiles, u"KEY"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MapService service;
        service.m_Kind = c.kind;
        service.m_ApiKey = c.key;
        EXPECT_EQ(service.UsesScript(), c.script);
        // The script service offers four types. Tiles offer only the road map here, as no
        // satellite or terrain address is set.
        EXPECT_EQ(Types(service).size(), c.script ? 4 : 1);
    }
}

TEST(MapService, MapTypesAndTheirTiles)
{
    MapService service;
    service.m_SatelliteAddress = u"https://luftbild.example/{z}/{x}/{y}.jpg"_s;
    // A tile service offers a type beside the road map only once that type has a usable address.
    EXPECT_EQ(Types(service), QStringList({u"ROADMAP"_s, u"SATELLITE"_s}));
    EXPECT_EQ(service.TileAddress(u"SATELLITE"), service.m_SatelliteAddress);
    // A type the service lacks gets the map's tiles.
    EXPECT_EQ(service.TileAddress(u"TERRAIN"), kOsm);
    EXPECT_EQ(service.TileAddress(u"HYBRID"), kOsm);

    service.m_TerrainAddress = u"kein Kachelverweis"_s;
    // Text without the placeholders is no tile address, so terrain is not offered although its
    // field is filled.
    EXPECT_EQ(Types(service), QStringList({u"ROADMAP"_s, u"SATELLITE"_s}));
    service.m_TerrainAddress = u"  https://gelaende.example/{z}/{x}/{y}.png "_s;
    EXPECT_EQ(Types(service), QStringList({u"ROADMAP"_s, u"SATELLITE"_s, u"TERRAIN"_s}));
    // Blanks around the address do not count against it and are gone from the result.
    EXPECT_EQ(service.TileAddress(u"TERRAIN"), u"https://gelaende.example/{z}/{x}/{y}.png"_s);

    // An unusable map address gives the default one, never the text as it stands.
    service.m_TileAddress = u"javascript:alert(1)//{z}{x}{y}"_s;
    EXPECT_EQ(service.TileAddress(u"ROADMAP"), kOsm);
}

TEST(MapService, TileAddresses)
{
    const struct
    {
        QString address;
        bool usable;
    } cases[] = {
        {kOsm, true},
        {u"http://127.0.0.1:8080/{z}/{x}/{y}.png"_s, true},
        {u"http://localhost:8080/{z}/{x}/{y}.png"_s, true},
        {u"http://[::1]:8080/{z}/{x}/{y}.png"_s, true},
        // The secure page gets no plain http tiles from elsewhere.
        {u"http://192.0.2.2:8080/{z}/{x}/{y}.png"_s, false},
        {u"http://127.0.0.1.example/{z}/{x}/{y}.png"_s, false},
        {u"http://tile.example/{z}/{x}/{y}.png"_s, false},
        {u"https://{s}.tile.example/{z}/{x}/{y}{r}.png?key=abc"_s, true},
        {u"https://tile.example/{z}/{x}.png"_s, false},            // no {y}
        {u"https://tile.example/{z}/{x}/{y}/{name}.png"_s, false}, // Leaflet has no value for it
        {u"https://tile.example/{z}/{x}/{y}.png{"_s, false},
        {u"ftp://tile.example/{z}/{x}/{y}.png"_s, false},
        {u"file:///tmp/{z}/{x}/{y}.png"_s, false},
        {u"javascript:alert(1)//{z}{x}{y}"_s, false},
        {u"/{z}/{x}/{y}.png"_s, false},
        {QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        EXPECT_EQ(MapService::IsTileAddress(c.address), c.usable);
    }
}

TEST(MapService, WhatTheOptionsDialogRefuses)
{
    using Field = MapService::Field;
    const struct
    {
        const char* name;
        // Changes a service that otherwise holds the defaults, so each row has at most one kind of
        // fault.
        std::function<void(MapService&)> change;
        // The first field at fault, or None if the settings can be accepted.
        Field invalid;
    } cases[] = {
        {"defaults", [](MapService&) {}, Field::None},
        {"empty addresses",
         [](MapService& s) {
             // Empty is accepted here although IsTileAddress refuses an empty text: a cleared
             // field means that nothing was set.
             s.m_TileAddress.clear();
             s.m_AttributionAddress.clear();
         },
         Field::None},
        {"map address", [](MapService& s) { s.m_TileAddress = u"karte"_s; }, Field::TileAddress},
        {"satellite address", [](MapService& s) { s.m_SatelliteAddress = u"https://a.example/"_s; },
         Field::SatelliteAddress},
        {"terrain address", [](MapService& s) { s.m_TerrainAddress = u"{z}{x}{y}"_s; },
         Field::TerrainAddress},
        {"attribution address", [](MapService& s) { s.m_AttributionAddress = u"javascript:alert(1)"_s; },
         Field::AttributionAddress},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MapService service;
        c.change(service);
        EXPECT_EQ(service.InvalidField(), c.invalid);
    }
}

TEST(MapService, UserAgentNamesTheProgram)
{
    EXPECT_EQ(MapService::UserAgent(u"0.1.0"_s), u"Lumikat/0.1.0"_s);
    // Without a version the slash is left out too.
    EXPECT_EQ(MapService::UserAgent(QString()), u"Lumikat"_s);
}
