/*
 * Reads the drawing options of a track from the profile and turns loose input into values a page
 * can use. Read() takes map type and colour over as they are stored; CheckedMapType() and
 * CheckedColour() test them at the time of use.
 */
#include "core/geo/MapOptions.h"

#include "core/geo/GeoKeys.h"
#include "core/platform/TextForms.h"

#include <algorithm>
#include <limits>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSliderSteps = 10;

} // namespace

MapOptions MapOptions::Read(const Profile& profile)
{
    MapOptions options;
    options.m_MapType = profile.GetString(GeoKeys::kKartentyp);
    options.m_LineWidth = profile.GetInt(GeoKeys::kLinienbreite);
    // The stored value is a slider position from 0 to 10 and grows with opacity: 8 gives 0.8, and
    // 12 is first cut to 10 and gives 1.0.
    const int position = qBound(0, profile.GetInt(GeoKeys::kLinientransparenz), kSliderSteps);
    options.m_Opacity = double(position) / kSliderSteps;
    options.m_Colour = profile.GetString(GeoKeys::kLinienfarbeKarte);
    options.m_NoControls = profile.GetInt(GeoKeys::kOhneSteuerelemente) != 0;
    return options;
}

int MapOptions::LineWidthFromText(QStringView text)
{
    const qint64 number = LeadingInteger(text);
    // Clamped while still 64 bits wide, as a plain conversion to int would wrap a huge number into
    // an unrelated width.
    return int(std::clamp<qint64>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString MapOptions::ColourDigits(int red, int green, int blue)
{
    QString digits;
    // Each part is limited to 0 to 255 and padded to two digits, so 300, 5, 16 gives "FF0510".
    for (const int part : {red, green, blue})
        digits += QString::number(qBound(0, part, 255), 16).rightJustified(2, u'0');
    return digits.toUpper();
}

QString MapOptions::CheckedMapType() const
{
    for (const QStringView type : kMapTypes) {
        if (m_MapType == type)
            return m_MapType;
    }
    return kMapTypes[0].toString();
}

QString MapOptions::CheckedColour() const
{
    static const QRegularExpression pattern(u"\\A[0-9A-Fa-f]{6}\\z"_s);
    return pattern.match(m_Colour).hasMatch() ? m_Colour.toUpper() : MapOptions().m_Colour;
}
