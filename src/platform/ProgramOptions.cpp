/*
 * Moves the program options between memory and the profile. Load and Save walk the same table of
 * on/off options, so these cannot drift apart, and handle the remaining options one by one. Only
 * the slider step is checked on loading; column order and application look are taken as stored.
 */
#include "platform/ProgramOptions.h"

#include "platform/Profile.h"

#include <algorithm>
#include <array>

namespace {

struct CFlagField
{
    const CIntEntry* m_Entry;
    bool CProgramOptions::*m_Member;
};

// The array size must match the number of rows: a missing row would leave null pointers that Load
// and Save dereference.
const std::array<CFlagField, 5> kFlagFields{{
    {&SettingsKeys::kMediadatenBilden, &CProgramOptions::m_MediadatenBilden},
    {&SettingsKeys::kTestAufExistenz, &CProgramOptions::m_TestAufExistenz},
    {&SettingsKeys::kNoScreensaver, &CProgramOptions::m_NoScreensaver},
    {&SettingsKeys::kShowDateiname, &CProgramOptions::m_ShowDateiname},
    {&SettingsKeys::kClearState, &CProgramOptions::m_ClearState},
}};

} // namespace

void CProgramOptions::Load(const CProfile& profile)
{
    // Any number but 0 switches a flag on; Save writes it back as 1, so a stored 5 becomes 1.
    for (const CFlagField& field : kFlagFields)
        this->*field.m_Member = profile.GetInt(*field.m_Entry) != 0;
    // The slider step indexes the table of thumbnail sizes; a hand-edited value must stay inside it.
    m_SliderThumbnailSize = std::clamp(profile.GetInt(SettingsKeys::kSliderThumbnailSize),
                                       SettingsKeys::kThumbnailSizeMin, SettingsKeys::kThumbnailSizeMax);
    m_ColumnOrder = profile.GetString(SettingsKeys::kColumnOrder);
    m_ApplicationLook = profile.GetInt(SettingsKeys::kApplicationLook);
}

void CProgramOptions::Save(CProfile& profile) const
{
    for (const CFlagField& field : kFlagFields)
        profile.WriteInt(*field.m_Entry, this->*field.m_Member ? 1 : 0);
    profile.WriteInt(SettingsKeys::kSliderThumbnailSize, m_SliderThumbnailSize);
    profile.WriteString(SettingsKeys::kColumnOrder, m_ColumnOrder);
    profile.WriteInt(SettingsKeys::kApplicationLook, m_ApplicationLook);
}
