/*
 * Reads the map's display options from the profile and turns them into values for the page's
 * script. Read takes the map type and colour as stored; CheckedMapType and CheckedColour replace
 * unusable ones when asked.
 */
#include "geo/MapOptions.h"

#include "geo/GeoKeys.h"
#include "platform/TextForms.h"

#include <algorithm>
#include <limits>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSliderSteps = 10;

} // namespace

CMapOptions CMapOptions::Read(const CProfile& profile)
{
    CMapOptions options;
    options.m_MapType = profile.GetString(GeoKeys::kKartentyp);
    options.m_LineWidth = profile.GetInt(GeoKeys::kLinienbreite);
    // Bounded to 0 to 10, so the opacity stays within 0 and 1: position 7 gives 0.7.
    const int position = qBound(0, profile.GetInt(GeoKeys::kLinientransparenz), kSliderSteps);
    options.m_Opacity = double(position) / kSliderSteps;
    options.m_Colour = profile.GetString(GeoKeys::kLinienfarbeKarte);
    options.m_NoControls = profile.GetInt(GeoKeys::kOhneSteuerelemente) != 0;
    return options;
}

int CMapOptions::LineWidthFromText(QStringView text)
{
    // Clamped while still 64 bits wide; a plain cast could wrap.
    const qint64 number = LeadingInteger(text);
    return int(std::clamp<qint64>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString CMapOptions::ColourDigits(int red, int green, int blue)
{
    QString digits;
    // Two digits per part: 255, 0, 10 gives "FF000A".
    for (const int part : {red, green, blue})
        digits += QString::number(qBound(0, part, 255), 16).rightJustified(2, u'0');
    return digits.toUpper();
}

QString CMapOptions::CheckedMapType() const
{
    for (const QStringView type : kMapTypes) {
        if (m_MapType == type)
            return m_MapType;
    }
    return kMapTypes[0].toString();
}

QString CMapOptions::CheckedColour() const
{
    // \A and \z span the whole text; "$" would let a trailing line break through.
    static const QRegularExpression pattern(u"\\A[0-9A-Fa-f]{6}\\z"_s);
    return pattern.match(m_Colour).hasMatch() ? m_Colour.toUpper() : CMapOptions().m_Colour;
}
