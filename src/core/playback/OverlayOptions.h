#pragma once

#include "core/playback/OverlayOptionsKeys.h"

#include <QString>
#include <QStringList>

class Profile;

// How the player shows the file name over the video after each start of playback. Colours are kept
// as the system colour value: red in the lowest byte, then green, then blue.
class OverlayOptions
{
public:
    static OverlayOptions ReadOverlayOptions(const Profile& profile);
    void WriteOverlayOptions(Profile& profile) const;
    // Appends the player library's start options for this look, in the order the library is given
    // them after "--video-title-show".
    void AppendOverlayOptions(QStringList& options) const;

    // The library's colour value: red × 65536 + green × 256 + blue.
    static int LibraryColor(int systemColor);

    int m_DisplayTime = OverlayOptionsKeys::kVideoTitleTimeout.m_Default;
    int m_Position = OverlayOptionsKeys::kVideoTitlePosition.m_Default;
    QString m_Font = OverlayOptionsKeys::kFreetypeFont.m_Default.toString();
    int m_RelFontSize = OverlayOptionsKeys::kFreetypeRelFontsize.m_Default;
    int m_Opacity = OverlayOptionsKeys::kFreetypeOpacity.m_Default;
    int m_Color = OverlayOptionsKeys::kFreetypeColor.m_Default;
    bool m_Bold = OverlayOptionsKeys::kFreetypeBold.m_Default != 0;
    int m_BackgroundOpacity = OverlayOptionsKeys::kFreetypeBackgroundOpacity.m_Default;
    int m_BackgroundColor = OverlayOptionsKeys::kFreetypeBackgroundColor.m_Default;
    int m_OutlineOpacity = OverlayOptionsKeys::kFreetypeOutlineOpacity.m_Default;
    int m_OutlineColor = OverlayOptionsKeys::kFreetypeOutlineColor.m_Default;
    int m_OutlineThickness = OverlayOptionsKeys::kFreetypeOutlineThickness.m_Default;
    int m_ShadowOpacity = OverlayOptionsKeys::kFreetypeShadowOpacity.m_Default;
    int m_ShadowColor = OverlayOptionsKeys::kFreetypeShadowColor.m_Default;
    int m_ShadowAngle = OverlayOptionsKeys::kFreetypeShadowAngle.m_Default;
    int m_ShadowDistance = OverlayOptionsKeys::kFreetypeShadowDistance.m_Default; // hundredths

    friend bool operator==(const OverlayOptions&, const OverlayOptions&) = default;
};
