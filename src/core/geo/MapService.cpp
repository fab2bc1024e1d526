/*
 * Carries the map settings between the profile and the map page, and decides at the moment of use
 * which of them the page gets. Reading and writing check no address, so an unusable one stays in
 * the struct as typed. MapTypes, TileAddress and InvalidField share one test, IsTileAddress, so a
 * type that is offered also has an address that TileAddress hands out.
 */
#include "core/geo/MapService.h"

#include "core/geo/MapOptions.h"
#include "core/platform/Profile.h"

#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

bool IsWebAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == u"https"_s || url.scheme() == u"http"_s) &&
           !url.host().isEmpty();
}

// The map's page is a secure page: the browser loads plain http tiles for it only from this machine.
bool IsTileServer(const QUrl& url)
{
    // The scheme needs no lower-casing here, unlike the host below, because QUrl already stores it
    // in lower case.
    if (!IsWebAddress(url))
        return false;
    if (url.scheme() == u"https"_s)
        return true;
    const QString host = url.host().toLower();
    static const QRegularExpression loopback(u"\\A127(\\.\\d{1,3}){3}\\z"_s);
    return host == u"localhost"_s || host.endsWith(u".localhost"_s) || host == u"::1"_s ||
           loopback.match(host).hasMatch();
}

} // namespace

MapService MapService::Read(const Profile& profile)
{
    MapService service;
    // Any value other than the exact script name, an empty one included, gives tiles.
    service.m_Kind =
        profile.GetString(GeoKeys::kKartendienst).trimmed() == kScriptName ? Kind::Script : Kind::Tiles;
    service.m_TileAddress = profile.GetString(GeoKeys::kKachelAdresse).trimmed();
    service.m_SatelliteAddress = profile.GetString(GeoKeys::kKachelAdresseSatellit).trimmed();
    service.m_TerrainAddress = profile.GetString(GeoKeys::kKachelAdresseGelaende).trimmed();
    service.m_Attribution = profile.GetString(GeoKeys::kKachelNachweis);
    service.m_AttributionAddress = profile.GetString(GeoKeys::kKachelNachweisAdresse).trimmed();
    service.m_ApiKey = profile.GetString(GeoKeys::kApiSchluessel);
    return service;
}

void MapService::Write(Profile& profile) const
{
    profile.WriteString(GeoKeys::kKartendienst,
                        (m_Kind == Kind::Script ? kScriptName : kTilesName).toString());
    profile.WriteString(GeoKeys::kKachelAdresse, m_TileAddress);
    profile.WriteString(GeoKeys::kKachelAdresseSatellit, m_SatelliteAddress);
    profile.WriteString(GeoKeys::kKachelAdresseGelaende, m_TerrainAddress);
    profile.WriteString(GeoKeys::kKachelNachweis, m_Attribution);
    profile.WriteString(GeoKeys::kKachelNachweisAdresse, m_AttributionAddress);
    profile.WriteString(GeoKeys::kApiSchluessel, m_ApiKey);
}

QList<QStringView> MapService::MapTypes() const
{
    const auto& all = MapOptions::kMapTypes;
    if (UsesScript())
        return QList<QStringView>(all.begin(), all.end());
    // The map type is offered without a check, since TileAddress falls back to the default for it.
    // "HYBRID" (index 2) is left out with tiles; asked for it, TileAddress gives the map's
    // address.
    QList<QStringView> types{all[0]};
    if (IsTileAddress(m_SatelliteAddress))
        types.append(all[1]);
    if (IsTileAddress(m_TerrainAddress))
        types.append(all[3]);
    return types;
}

QString MapService::TileAddress(QStringView mapType) const
{
    const auto& all = MapOptions::kMapTypes;
    if (mapType == all[1] && IsTileAddress(m_SatelliteAddress))
        return m_SatelliteAddress.trimmed();
    if (mapType == all[3] && IsTileAddress(m_TerrainAddress))
        return m_TerrainAddress.trimmed();
    if (IsTileAddress(m_TileAddress))
        return m_TileAddress.trimmed();
    return GeoKeys::kKachelAdresse.m_Default.toString();
}

bool MapService::IsTileAddress(const QString& address)
{
    const QString text = address.trimmed();
    for (const QString& needed : {u"{z}"_s, u"{x}"_s, u"{y}"_s}) {
        if (!text.contains(needed))
            return false;
    }
    // Leaflet stops drawing at a placeholder it has no value for.
    static const QRegularExpression placeholder(u"\\{([^}]*)\\}"_s);
    // The address is tested as Leaflet would fill it in, because strict parsing refuses braces:
    // "{z}/{x}/{y}{r}.png" becomes "0/0/00.png", and a host "{s}.localhost" becomes "0.localhost",
    // which may use http.
    QString sample = text;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        static const QStringList known = {u"z"_s, u"x"_s, u"y"_s, u"s"_s, u"r"_s};
        if (!known.contains(match.captured(1)))
            return false;
    }
    sample.replace(placeholder, u"0"_s);
    // Catches a brace without a partner, which the pattern does not match: "{z}}" leaves "0}".
    if (sample.contains(u'{') || sample.contains(u'}'))
        return false;
    return IsTileServer(QUrl(sample, QUrl::StrictMode));
}

QString MapService::CheckedAttributionAddress() const
{
    const QUrl url(m_AttributionAddress.trimmed(), QUrl::StrictMode);
    return IsWebAddress(url) ? url.toString(QUrl::FullyEncoded) : QString();
}

MapService::Field MapService::InvalidField() const
{
    // Empty is no error: the map then uses the default address, and satellite or terrain is simply
    // not offered.
    const auto unusable = [](const QString& address) {
        return !address.trimmed().isEmpty() && !IsTileAddress(address);
    };
    if (unusable(m_TileAddress))
        return Field::TileAddress;
    if (unusable(m_SatelliteAddress))
        return Field::SatelliteAddress;
    if (unusable(m_TerrainAddress))
        return Field::TerrainAddress;
    // CheckedAttributionAddress is empty both for no address and for a bad one; the first test
    // tells the two apart.
    if (!m_AttributionAddress.trimmed().isEmpty() && CheckedAttributionAddress().isEmpty())
        return Field::AttributionAddress;
    return Field::None;
}

QString MapService::UserAgent(const QString& version)
{
    return version.isEmpty() ? u"Lumikat"_s : u"Lumikat/"_s + version;
}
