/*
 * Carries the look of the file-name overlay between the profile, an OverlayOptions value and the
 * player library's start options. Reading and writing walk one table that pairs each integer entry
 * with its member; font and bold stand beside it because their types differ. The start options are
 * spelled out one by one instead, since colours change byte order, bold becomes a bare flag and
 * the two shadow measures are written as decimals.
 */
#include "core/playback/OverlayOptions.h"

#include "core/platform/Profile.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The entry is held by address, so it has to be an object that lives as long as the table, as the
// inline constants of OverlayOptionsKeys do.
struct IntField
{
    const IntEntry* m_Entry;
    int OverlayOptions::*m_Member;
};

// Every integer option except bold, which is a flag in memory.
const std::array<IntField, 14> kIntFields{{
    {&OverlayOptionsKeys::kVideoTitleTimeout, &OverlayOptions::m_DisplayTime},
    {&OverlayOptionsKeys::kVideoTitlePosition, &OverlayOptions::m_Position},
    {&OverlayOptionsKeys::kFreetypeRelFontsize, &OverlayOptions::m_RelFontSize},
    {&OverlayOptionsKeys::kFreetypeOpacity, &OverlayOptions::m_Opacity},
    {&OverlayOptionsKeys::kFreetypeColor, &OverlayOptions::m_Color},
    {&OverlayOptionsKeys::kFreetypeBackgroundOpacity, &OverlayOptions::m_BackgroundOpacity},
    {&OverlayOptionsKeys::kFreetypeBackgroundColor, &OverlayOptions::m_BackgroundColor},
    {&OverlayOptionsKeys::kFreetypeOutlineOpacity, &OverlayOptions::m_OutlineOpacity},
    {&OverlayOptionsKeys::kFreetypeOutlineColor, &OverlayOptions::m_OutlineColor},
    {&OverlayOptionsKeys::kFreetypeOutlineThickness, &OverlayOptions::m_OutlineThickness},
    {&OverlayOptionsKeys::kFreetypeShadowOpacity, &OverlayOptions::m_ShadowOpacity},
    {&OverlayOptionsKeys::kFreetypeShadowColor, &OverlayOptions::m_ShadowColor},
    {&OverlayOptionsKeys::kFreetypeShadowAngle, &OverlayOptions::m_ShadowAngle},
    {&OverlayOptionsKeys::kFreetypeShadowDistance, &OverlayOptions::m_ShadowDistance},
}};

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

// An integer option without a row in the table would keep its default here and be left out when
// writing, so a new member needs its row there and its own line in AppendOverlayOptions.
OverlayOptions OverlayOptions::ReadOverlayOptions(const Profile& profile)
{
    OverlayOptions options;
    for (const IntField& field : kIntFields)
        options.*field.m_Member = profile.GetInt(*field.m_Entry);
    options.m_Font = profile.GetString(OverlayOptionsKeys::kFreetypeFont);
    // Any number but 0 counts as bold. Writing stores 1 for it, so a stored 5 comes back as 1.
    options.m_Bold = profile.GetInt(OverlayOptionsKeys::kFreetypeBold) != 0;
    return options;
}

void OverlayOptions::WriteOverlayOptions(Profile& profile) const
{
    for (const IntField& field : kIntFields)
        profile.WriteInt(*field.m_Entry, this->*field.m_Member);
    profile.WriteString(OverlayOptionsKeys::kFreetypeFont, m_Font);
    profile.WriteInt(OverlayOptionsKeys::kFreetypeBold, m_Bold ? 1 : 0);
}

// Swaps the lowest and third bytes and drops the top one. Pure red, 0x0000FF (255) in the system's
// order, becomes 0xFF0000 (16711680); a second call turns it back.
int OverlayOptions::LibraryColor(int systemColor)
{
    const quint32 value = quint32(systemColor);
    const quint32 red = value & 0xFF;
    const quint32 green = (value >> 8) & 0xFF;
    const quint32 blue = (value >> 16) & 0xFF;
    // At most 24 bits are set here, so the result is never negative.
    return int(red << 16 | green << 8 | blue);
}

void OverlayOptions::AppendOverlayOptions(QStringList& options) const
{
    options.append(u"--freetype-font="_s + m_Font);
    options.append(IntOption(u"--video-title-timeout", m_DisplayTime));
    options.append(IntOption(u"--video-title-position", m_Position));
    options.append(IntOption(u"--freetype-rel-fontsize", m_RelFontSize));
    options.append(IntOption(u"--freetype-opacity", m_Opacity));
    options.append(IntOption(u"--freetype-color", LibraryColor(m_Color)));
    // A flag without a value: when bold is off, nothing is appended.
    if (m_Bold)
        options.append(u"--freetype-bold"_s);
    options.append(IntOption(u"--freetype-background-opacity", m_BackgroundOpacity));
    options.append(IntOption(u"--freetype-background-color", LibraryColor(m_BackgroundColor)));
    options.append(IntOption(u"--freetype-outline-opacity", m_OutlineOpacity));
    options.append(IntOption(u"--freetype-outline-color", LibraryColor(m_OutlineColor)));
    options.append(IntOption(u"--freetype-outline-thickness", m_OutlineThickness));
    options.append(IntOption(u"--freetype-shadow-opacity", m_ShadowOpacity));
    options.append(IntOption(u"--freetype-shadow-color", LibraryColor(m_ShadowColor)));
    // The angle is a whole number in memory, yet goes out as a decimal: -45 becomes "-45.000000".
    options.append(FloatOption(u"--freetype-shadow-angle", m_ShadowAngle));
    // Divided by 100.0, not 100: the default 20 gives "0.200000", where integer division would
    // give 0.
    options.append(FloatOption(u"--freetype-shadow-distance", m_ShadowDistance / 100.0));
}
