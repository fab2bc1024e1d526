// The start-up options: their defaults, and where they are kept in the profile.
#include "core/platform/ProgramOptions.h"

#include "core/platform/Profile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Gives each test its own ini path in a fresh folder, so no stored option carries over from one
// test to another.
class ProgramOptionsTest : public ::testing::Test
{
protected:
    QString IniPath() const { return m_Dir.filePath(u"Lumikat.ini"_s); }

    QTemporaryDir m_Dir;
};

} // namespace

TEST_F(ProgramOptionsTest, EmptyProfileGivesTheDefaults)
{
    Profile profile(IniPath());
    ProgramOptions options;
    // Values other than the defaults are set first, so the checks show that Load overwrites
    // members whose keys are missing instead of leaving them alone.
    options.m_MediadatenBilden = false;
    options.m_ColumnOrder = u"leftover"_s;
    options.Load(profile);

    EXPECT_TRUE(options.m_MediadatenBilden);
    EXPECT_TRUE(options.m_TestAufExistenz);
    EXPECT_FALSE(options.m_NoScreensaver);
    EXPECT_FALSE(options.m_ShowDateiname);
    EXPECT_EQ(options.m_SliderThumbnailSize, 2);
    EXPECT_FALSE(options.m_ClearState);
    EXPECT_EQ(options.m_ColumnOrder, QString());
    EXPECT_EQ(options.m_ApplicationLook, 215);
    EXPECT_EQ(options, ProgramOptions()) << "a new object starts with the same defaults";
    // A Load that stored the defaults would fix them in the user's file.
    EXPECT_TRUE(profile.Keys(u"Ini").isEmpty()) << "loading writes nothing";
}

TEST_F(ProgramOptionsTest, SavedUnderTheirSectionsAndKeys)
{
    // All eight options get a value other than their default; one that Save or Load forgot would
    // come back as the default and break the comparison at the end.
    ProgramOptions options;
    options.m_MediadatenBilden = false;
    options.m_TestAufExistenz = false;
    options.m_NoScreensaver = true;
    options.m_ShowDateiname = true;
    options.m_SliderThumbnailSize = 4;
    options.m_ClearState = true;
    options.m_ColumnOrder = u"0,2,1,3,4,5,6,7,8,9,10,11,12"_s;
    options.m_ApplicationLook = 212;
    {
        // The block destroys the profile, so the checks read the file and not this object's
        // memory.
        Profile profile(IniPath());
        options.Save(profile);
    }
    const Profile profile(IniPath());
    // Flags are stored as 0 or 1. The default -1 is none of the expected values, so a missing key
    // cannot pass for a stored one.
    const std::pair<const char16_t*, int> ints[] = {
        {u"MediadatenBilden", 0}, {u"TestAufExistenz", 0},      {u"NoScreensaver", 1},
        {u"ShowDateiname", 1},    {u"Slider_ThumbnailSize", 4}, {u"ClearState", 1},
    };
    for (const auto& [key, value] : ints)
        EXPECT_EQ(profile.GetInt(u"Ini", key, -1), value) << QString::fromUtf16(key).toStdString();
    EXPECT_EQ(profile.GetString(u"Ini", u"ColumnOrder", QString()), options.m_ColumnOrder);
    // The look is the one option kept outside the "Ini" section.
    EXPECT_EQ(profile.GetInt(u"Workspace", u"ApplicationLook", -1), 212);

    ProgramOptions loaded;
    loaded.Load(profile);
    EXPECT_EQ(loaded, options);
}

TEST_F(ProgramOptionsTest, StoredValuesAreReadLeniently)
{
    // One stored number goes into both a slider and a flag, with the expected reading of each
    // beside it.
    struct Case
    {
        int stored;
        int slider;
        bool flag;
    };
    // The slider is clamped and the flag is not: -3 gives step 0 but still switches the flag on,
    // and 9 gives step 4.
    const Case cases[] = {{-3, 0, true}, {0, 0, false}, {3, 3, true}, {9, 4, true}, {1, 1, true}};
    for (const Case& c : cases) {
        // All rounds share one file; each overwrites both keys before loading, so no earlier value
        // is left to be read.
        Profile profile(IniPath());
        profile.WriteInt(u"Ini", u"Slider_ThumbnailSize", c.stored);
        profile.WriteInt(u"Ini", u"NoScreensaver", c.stored);
        ProgramOptions options;
        options.Load(profile);
        EXPECT_EQ(options.m_SliderThumbnailSize, c.slider) << "the slider has the steps 0 to 4: " << c.stored;
        EXPECT_EQ(options.m_NoScreensaver, c.flag) << "any non-zero value is on: " << c.stored;
    }
}
