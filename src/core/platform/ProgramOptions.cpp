/*
 * Copies the main frame's options between their members and the settings store. The flags go
 * through one table that both directions loop over, while the slider step, column order and look
 * are handled one by one. A missing entry loads as the default declared beside its key, so an
 * empty store gives the values of a fresh object.
 */
#include "core/platform/ProgramOptions.h"

#include "core/platform/Profile.h"

#include <algorithm>
#include <array>

namespace {

struct FlagField
{
    const IntEntry* m_Entry;
    bool ProgramOptions::*m_Member;
};

// A new flag needs a row here besides its member, or it is neither loaded nor saved.
const std::array<FlagField, 5> kFlagFields{{
    {&SettingsKeys::kMediadatenBilden, &ProgramOptions::m_MediadatenBilden},
    {&SettingsKeys::kTestAufExistenz, &ProgramOptions::m_TestAufExistenz},
    {&SettingsKeys::kNoScreensaver, &ProgramOptions::m_NoScreensaver},
    {&SettingsKeys::kShowDateiname, &ProgramOptions::m_ShowDateiname},
    {&SettingsKeys::kClearState, &ProgramOptions::m_ClearState},
}};

} // namespace

void ProgramOptions::Load(const Profile& profile)
{
    // Any nonzero number counts as set: a stored 2 loads as true and is saved as 1.
    for (const FlagField& field : kFlagFields)
        this->*field.m_Member = profile.GetInt(*field.m_Entry) != 0;
    // The slider step indexes the table of thumbnail sizes; a hand-edited value must stay inside it.
    m_SliderThumbnailSize = std::clamp(profile.GetInt(SettingsKeys::kSliderThumbnailSize),
                                       SettingsKeys::kThumbnailSizeMin, SettingsKeys::kThumbnailSizeMax);
    m_ColumnOrder = profile.GetString(SettingsKeys::kColumnOrder);
    m_ApplicationLook = profile.GetInt(SettingsKeys::kApplicationLook);
}

void ProgramOptions::Save(Profile& profile) const
{
    for (const FlagField& field : kFlagFields)
        profile.WriteInt(*field.m_Entry, this->*field.m_Member ? 1 : 0);
    profile.WriteInt(SettingsKeys::kSliderThumbnailSize, m_SliderThumbnailSize);
    profile.WriteString(SettingsKeys::kColumnOrder, m_ColumnOrder);
    profile.WriteInt(SettingsKeys::kApplicationLook, m_ApplicationLook);
}
