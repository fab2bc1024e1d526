#pragma once

#include <array>
#include <QString>
#include <QStringView>

class Profile;

// How the map page draws a track: map type, line width, opacity and colour, and whether the map shows
// its controls. The map window starts from these defaults each time it opens.
struct MapOptions
{
    static constexpr std::array<QStringView, 4> kMapTypes = {u"ROADMAP", u"SATELLITE", u"HYBRID", u"TERRAIN"};

    QString m_MapType = kMapTypes[0].toString();
    int m_LineWidth = 3;
    double m_Opacity = 0.8;
    QString m_Colour = QStringLiteral("0000FF"); // RRGGBB
    bool m_NoControls = false;

    // The options of the command line, kept in the profile section "Geodatenanzeige".
    static MapOptions Read(const Profile& profile);

    // The width typed into the width field: its leading whole number, 0 when there is none.
    static int LineWidthFromText(QStringView text);
    // "RRGGBB", two upper-case hexadecimal digits each.
    static QString ColourDigits(int red, int green, int blue);

    // The map type and colour as the page may use them: a map type outside kMapTypes gives "ROADMAP",
    // a colour that is not six hexadecimal digits gives "0000FF".
    QString CheckedMapType() const;
    QString CheckedColour() const;
};
