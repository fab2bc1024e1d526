/*
 * Loads and saves the look of the file-name overlay and turns it into command-line options for the
 * player library. The integer options go through one table shared by reading and writing; font and
 * bold are handled separately. Colours stay in the profile's byte order in memory and are
 * converted only when the options are built.
 */
#include "playback/OverlayOptions.h"

#include "platform/Profile.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Ties a profile entry to the member that holds its value. A new row is enough to load and save an
// option, but AppendOverlayOptions needs a line of its own to pass it to the library.
struct CIntField
{
    const CIntEntry* m_Entry;
    int COverlayOptions::*m_Member;
};

// Every integer option except bold, which is a flag in memory.
const std::array<CIntField, 14> kIntFields{{
    {&OverlayOptionsKeys::kVideoTitleTimeout, &COverlayOptions::m_DisplayTime},
    {&OverlayOptionsKeys::kVideoTitlePosition, &COverlayOptions::m_Position},
    {&OverlayOptionsKeys::kFreetypeRelFontsize, &COverlayOptions::m_RelFontSize},
    {&OverlayOptionsKeys::kFreetypeOpacity, &COverlayOptions::m_Opacity},
    {&OverlayOptionsKeys::kFreetypeColor, &COverlayOptions::m_Color},
    {&OverlayOptionsKeys::kFreetypeBackgroundOpacity, &COverlayOptions::m_BackgroundOpacity},
    {&OverlayOptionsKeys::kFreetypeBackgroundColor, &COverlayOptions::m_BackgroundColor},
    {&OverlayOptionsKeys::kFreetypeOutlineOpacity, &COverlayOptions::m_OutlineOpacity},
    {&OverlayOptionsKeys::kFreetypeOutlineColor, &COverlayOptions::m_OutlineColor},
    {&OverlayOptionsKeys::kFreetypeOutlineThickness, &COverlayOptions::m_OutlineThickness},
    {&OverlayOptionsKeys::kFreetypeShadowOpacity, &COverlayOptions::m_ShadowOpacity},
    {&OverlayOptionsKeys::kFreetypeShadowColor, &COverlayOptions::m_ShadowColor},
    {&OverlayOptionsKeys::kFreetypeShadowAngle, &COverlayOptions::m_ShadowAngle},
    {&OverlayOptionsKeys::kFreetypeShadowDistance, &COverlayOptions::m_ShadowDistance},
}};

// Builds one option, such as "--freetype-opacity=255".
QString IntOption(QStringView name, int value)
{
    return name.toString() + u'=' + QString::number(value);
}

// "%f": six decimals. QString::number always writes a decimal point, whatever the process locale or
// Qt's default locale, which is what the library's option parser expects.
QString FloatOption(QStringView name, double value)
{
    return name.toString() + u'=' + QString::number(value, 'f', 6);
}

} // namespace

COverlayOptions COverlayOptions::ReadOverlayOptions(const CProfile& profile)
{
    // Each member in the table is overwritten, with the entry's default where the profile holds no
    // usable number.
    COverlayOptions options;
    for (const CIntField& field : kIntFields)
        options.*field.m_Member = profile.GetInt(*field.m_Entry);
    options.m_Font = profile.GetString(OverlayOptionsKeys::kFreetypeFont);
    options.m_Bold = profile.GetInt(OverlayOptionsKeys::kFreetypeBold) != 0;
    return options;
}

void COverlayOptions::WriteOverlayOptions(CProfile& profile) const
{
    for (const CIntField& field : kIntFields)
        profile.WriteInt(*field.m_Entry, this->*field.m_Member);
    profile.WriteString(OverlayOptionsKeys::kFreetypeFont, m_Font);
    profile.WriteInt(OverlayOptionsKeys::kFreetypeBold, m_Bold ? 1 : 0);
}

// Swaps the red and blue bytes: the stored form has red in the lowest byte, the library wants it
// in the highest of three. So 0x123456 becomes 0x563412, and pure red 0x0000FF becomes 0xFF0000.
// Bits above the lowest 24 are dropped.
int COverlayOptions::LibraryColor(int systemColor)
{
    // Unsigned, so that shifting a negative value brings in no sign bits.
    const quint32 value = quint32(systemColor);
    const quint32 red = value & 0xFF;
    const quint32 green = (value >> 8) & 0xFF;
    const quint32 blue = (value >> 16) & 0xFF;
    return int(red << 16 | green << 8 | blue);
}

// Appends to the list and leaves what it already holds in place.
void COverlayOptions::AppendOverlayOptions(QStringList& options) const
{
    options.append(u"--freetype-font="_s + m_Font);
    options.append(IntOption(u"--video-title-timeout", m_DisplayTime));
    options.append(IntOption(u"--video-title-position", m_Position));
    options.append(IntOption(u"--freetype-rel-fontsize", m_RelFontSize));
    options.append(IntOption(u"--freetype-opacity", m_Opacity));
    options.append(IntOption(u"--freetype-color", LibraryColor(m_Color)));
    // Bold is a bare switch without a value, so it is left out when off.
    if (m_Bold)
        options.append(u"--freetype-bold"_s);
    options.append(IntOption(u"--freetype-background-opacity", m_BackgroundOpacity));
    options.append(IntOption(u"--freetype-background-color", LibraryColor(m_BackgroundColor)));
    options.append(IntOption(u"--freetype-outline-opacity", m_OutlineOpacity));
    options.append(IntOption(u"--freetype-outline-color", LibraryColor(m_OutlineColor)));
    options.append(IntOption(u"--freetype-outline-thickness", m_OutlineThickness));
    options.append(IntOption(u"--freetype-shadow-opacity", m_ShadowOpacity));
    options.append(IntOption(u"--freetype-shadow-color", LibraryColor(m_ShadowColor)));
    // Angle and distance are whole numbers in the profile but floating-point options: -45 is
    // written as "-45.000000".
    options.append(FloatOption(u"--freetype-shadow-angle", m_ShadowAngle));
    // The distance is stored in hundredths: 20 becomes "0.200000".
    options.append(FloatOption(u"--freetype-shadow-distance", m_ShadowDistance / 100.0));
}
