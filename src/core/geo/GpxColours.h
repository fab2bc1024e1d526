#pragma once

#include <array>
#include <QStringView>

// One line colour of a GPX track: the name shown in the colour list, the display colour of the Garmin
// GPX extension (GpxExtensions v3) written into the file, and the swatch colour.
struct GpxColour
{
    QStringView m_Shown;
    QStringView m_Written;
    int m_Red;
    int m_Green;
    int m_Blue;
};

namespace GpxColours {

inline constexpr std::array<GpxColour, 17> kTable{{
    {u"Schwarz", u"Black", 0, 0, 0},
    {u"Dunkelrot", u"DarkRed", 96, 0, 0},
    {u"Dunkelgrün", u"DarkGreen", 0, 96, 0},
    {u"Dunkelgelb", u"DarkYellow", 128, 128, 0},
    {u"Dunkelblau", u"DarkBlue", 0, 0, 96},
    {u"Dunkles Magenta", u"DarkMagenta", 96, 0, 96},
    {u"Dunkles Zyanblau", u"DarkCyan", 0, 128, 128},
    {u"Hellgrau", u"LightGray", 192, 192, 192},
    {u"Dunkelgrau", u"DarkGray", 96, 96, 96},
    {u"Rot", u"Red", 255, 0, 0},
    {u"Grün", u"Green", 0, 255, 0},
    {u"Gelb", u"Yellow", 240, 240, 0},
    {u"Blau", u"Blue", 0, 0, 255},
    {u"Magenta", u"Magenta", 254, 1, 254},
    {u"Zyanblau", u"Cyan", 0, 255, 255},
    {u"Weiß", u"White", 255, 255, 255},
    {u"Transparent", u"Transparent", 255, 255, 255},
}};

// "Rot", the colour of a new profile.
inline constexpr int kDefaultIndex = 9;

inline constexpr bool IsValidIndex(int index)
{
    return index >= 0 && index < int(kTable.size());
}

} // namespace GpxColours
