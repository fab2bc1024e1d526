#pragma once

#include "core/playback/OverlayOptions.h"

#include <QString>

// Every overlay option away from its default, in `font` (colours as 0xBBGGRR): red bold text,
// green background, blue outline, a grey shadow.
inline OverlayOptions ChangedOverlayOptions(const QString& font)
{
    OverlayOptions o;
    o.m_DisplayTime = 1500;
    o.m_Position = 10;
    o.m_Font = font;
    o.m_RelFontSize = 6;
    o.m_Opacity = 128;
    o.m_Color = 0x0000FF;
    o.m_Bold = true;
    o.m_BackgroundOpacity = 64;
    o.m_BackgroundColor = 0x00FF00;
    o.m_OutlineOpacity = 192;
    o.m_OutlineColor = 0xFF0000;
    o.m_OutlineThickness = 6;
    o.m_ShadowOpacity = 255;
    o.m_ShadowColor = 0x332211;
    o.m_ShadowAngle = 135;
    o.m_ShadowDistance = 55;
    return o;
}
