/*
 * Holds the main frame's options as plain members that start at the defaults declared with the
 * settings keys, so an object is usable before Load replaces them from a profile and Save writes
 * them back.
 */
#pragma once

#include "core/platform/SettingsKeys.h"

#include <QString>

class Profile;

// The options the main frame reads from the profile at start-up and writes back at close.
class ProgramOptions
{
public:
    void Load(const Profile& profile);
    void Save(Profile& profile) const;

    bool m_MediadatenBilden = SettingsKeys::kMediadatenBilden.m_Default != 0;
    bool m_TestAufExistenz = SettingsKeys::kTestAufExistenz.m_Default != 0;
    bool m_NoScreensaver = SettingsKeys::kNoScreensaver.m_Default != 0;
    bool m_ShowDateiname = SettingsKeys::kShowDateiname.m_Default != 0;
    bool m_ClearState = SettingsKeys::kClearState.m_Default != 0;
    // Load clamps this to 0 to 4; Save writes it as it stands.
    int m_SliderThumbnailSize = SettingsKeys::kSliderThumbnailSize.m_Default;
    QString m_ColumnOrder = SettingsKeys::kColumnOrder.m_Default.toString();
    int m_ApplicationLook = SettingsKeys::kApplicationLook.m_Default;

    friend bool operator==(const ProgramOptions&, const ProgramOptions&) = default;
};
