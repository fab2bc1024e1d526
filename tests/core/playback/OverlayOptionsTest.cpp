// The file-name overlay: its stored settings and the player library's start options made from them.
#include "core/playback/OverlayOptions.h"

#include "core/platform/Profile.h"
#include "support/ChangedOverlayOptions.h"

#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The comparison includes the order, and the edge test below picks entries by index: 5 is the
// colour, 13 the shadow angle, 14 the distance. Bold has no entry while it is off.
const QStringList kDefaultOptions = {
    u"--freetype-font=Arial"_s,
    u"--video-title-timeout=5000"_s,
    u"--video-title-position=8"_s,
    u"--freetype-rel-fontsize=16"_s,
    u"--freetype-opacity=255"_s,
    u"--freetype-color=16777215"_s,
    u"--freetype-background-opacity=0"_s,
    u"--freetype-background-color=16777215"_s,
    u"--freetype-outline-opacity=255"_s,
    u"--freetype-outline-color=0"_s,
    u"--freetype-outline-thickness=4"_s,
    u"--freetype-shadow-opacity=0"_s,
    u"--freetype-shadow-color=0"_s,
    u"--freetype-shadow-angle=-45.000000"_s,
    u"--freetype-shadow-distance=0.200000"_s,
};

// Every option changed (see ChangedOverlayOptions).
OverlayOptions ChangedOptions()
{
    return ChangedOverlayOptions(u"DejaVu Sans"_s);
}

// Bold adds an entry without a value after the colour, which makes 16 instead of 15 and moves the
// later ones by one. The distance is held in hundredths: 55 becomes 0.550000.
const QStringList kChangedOptions = {
    u"--freetype-font=DejaVu Sans"_s,
    u"--video-title-timeout=1500"_s,
    u"--video-title-position=10"_s,
    u"--freetype-rel-fontsize=6"_s,
    u"--freetype-opacity=128"_s,
    u"--freetype-color=16711680"_s,
    u"--freetype-bold"_s,
    u"--freetype-background-opacity=64"_s,
    u"--freetype-background-color=65280"_s,
    u"--freetype-outline-opacity=192"_s,
    u"--freetype-outline-color=255"_s,
    u"--freetype-outline-thickness=6"_s,
    u"--freetype-shadow-opacity=255"_s,
    u"--freetype-shadow-color=1122867"_s, // 0x112233
    u"--freetype-shadow-angle=135.000000"_s,
    u"--freetype-shadow-distance=0.550000"_s,
};

QStringList OptionList(const OverlayOptions& options)
{
    // The list starts with an entry of its own, which is cut off again afterwards. If appending
    // cleared the list, the first real option would be lost instead and the comparison would fail.
    QStringList list{u"--video-title-show"_s};
    options.AppendOverlayOptions(list);
    return list.mid(1);
}

// Each test gets a new folder and with it a settings file that does not exist yet.
class OverlayOptionsTest : public ::testing::Test
{
protected:
    QString IniPath() const { return m_Dir.filePath(u"Lumikat.ini"_s); }

    QTemporaryDir m_Dir;
};

// Qt's default locale German, and the C runtime's numbers with a decimal comma, for one test.
class GermanNumbers
{
public:
    GermanNumbers() : m_OldQtLocale(QLocale())
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // A null name only asks for the current setting. The answer is copied into a byte array
        // because later setlocale calls may overwrite the runtime's own text.
        m_OldCLocale = std::setlocale(LC_NUMERIC, nullptr);
        // Systems spell the name differently, so the first one that is accepted wins. If none is,
        // the locale is built.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            if (std::setlocale(LC_NUMERIC, name))
                return;
        }
        CompileLocale();
    }
    ~GermanNumbers()
    {
        // Both settings are process-wide, so leaving them changed would alter the number texts of
        // later tests.
        std::setlocale(LC_NUMERIC, m_OldCLocale.constData());
        QLocale::setDefault(m_OldQtLocale);
    }

    // Whether the C runtime now writes 1.5 as "1,5".
    static bool CommaActive()
    {
        char text[16];
        // Asks the runtime's own formatting instead of trusting that one of the setlocale calls
        // worked.
        std::snprintf(text, sizeof text, "%.1f", 1.5);
        return qstrcmp(text, "1,5") == 0;
    }

private:
    // Machines without the German locale installed: build it from the system's locale sources into a
    // temporary folder, which glibc reads through LOCPATH.
    void CompileLocale()
    {
        const QString target = m_Dir.filePath(u"de_DE.UTF-8"_s);
        // The result is also not zero when the tool is missing or crashes. The locale then stays
        // as it was, and CommaActive tells the test to skip.
        if (QProcess::execute(u"localedef"_s, {u"-i"_s, u"de_DE"_s, u"-f"_s, u"UTF-8"_s, target}) != 0)
            return;
        // The runtime looks in this folder for a subfolder named like the locale, so the target
        // above has to be called de_DE.UTF-8. The variable is needed just during the setlocale
        // call.
        qputenv("LOCPATH", m_Dir.path().toLocal8Bit());
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
        qunsetenv("LOCPATH");
    }

    QLocale m_OldQtLocale;
    QByteArray m_OldCLocale;
    // Removed after the destructor's body has run, so the old locale is active again before the
    // built one is deleted.
    QTemporaryDir m_Dir;
};

} // namespace

TEST_F(OverlayOptionsTest, EmptyProfileGivesTheDefaults)
{
    const Profile profile(IniPath());
    const OverlayOptions options = OverlayOptions::ReadOverlayOptions(profile);
    // Equality alone would still hold if a default changed on both sides, so the values below pin
    // the defaults themselves.
    EXPECT_EQ(options, OverlayOptions());
    EXPECT_EQ(options.m_DisplayTime, 5000);
    EXPECT_EQ(options.m_Position, 8);
    EXPECT_EQ(options.m_Font, u"Arial"_s);
    EXPECT_EQ(options.m_Color, 16777215);
    EXPECT_FALSE(options.m_Bold);
    EXPECT_EQ(options.m_ShadowAngle, -45);
    EXPECT_EQ(options.m_ShadowDistance, 20);
    EXPECT_TRUE(profile.Keys(u"Option_Dateiname").isEmpty()) << "reading writes nothing";
}

TEST_F(OverlayOptionsTest, WrittenUnderTheirKeysAndReadBack)
{
    {
        Profile profile(IniPath());
        ChangedOptions().WriteOverlayOptions(profile);
        // The settings must have reached the file before the second profile opens it.
        ASSERT_TRUE(profile.Flush());
    }
    const Profile profile(IniPath());
    EXPECT_EQ(OverlayOptions::ReadOverlayOptions(profile), ChangedOptions());

    // Colours are stored in the system's byte order, red lowest: 0x0000FF here is the 16711680
    // (0xFF0000) of the option list. The 15 numbers and the font make the 16 keys counted below,
    // and -1 as the fallback would show a missing key.
    const std::pair<const char16_t*, int> ints[] = {
        {u"video_title_timeout", 1500},       {u"video_title_position", 10},
        {u"freetype_rel_fontsize", 6},        {u"freetype_opacity", 128},
        {u"freetype_color", 0x0000FF},        {u"freetype_bold", 1},
        {u"freetype_background_opacity", 64}, {u"freetype_background_color", 0x00FF00},
        {u"freetype_outline_opacity", 192},   {u"freetype_outline_color", 0xFF0000},
        {u"freetype_outline_thickness", 6},   {u"freetype_shadow_opacity", 255},
        {u"freetype_shadow_color", 0x332211}, {u"freetype_shadow_angle", 135},
        {u"freetype_shadow_distance", 55},
    };
    for (const auto& [key, value] : ints)
        EXPECT_EQ(profile.GetInt(u"Option_Dateiname", QStringView(key), -1), value)
            << QString::fromUtf16(key).toStdString();
    EXPECT_EQ(profile.GetString(u"Option_Dateiname", u"freetype_font", QString()), u"DejaVu Sans"_s);
    EXPECT_EQ(profile.Keys(u"Option_Dateiname").size(), 16);

    // Writing the defaults over them brings every entry back, bold included.
    {
        // The file still holds the changed values, so a writer that skipped entries equal to their
        // default would leave the old ones standing.
        Profile writable(IniPath());
        OverlayOptions().WriteOverlayOptions(writable);
        ASSERT_TRUE(writable.Flush());
    }
    EXPECT_EQ(OverlayOptions::ReadOverlayOptions(Profile(IniPath())), OverlayOptions());
}

TEST(OverlayOptions, OptionLists)
{
    EXPECT_EQ(OptionList(OverlayOptions()), kDefaultOptions);
    EXPECT_EQ(OptionList(ChangedOptions()), kChangedOptions);

    OverlayOptions edges;
    edges.m_ShadowAngle = -360;
    edges.m_ShadowDistance = 0;
    // Red and blue change places once the high byte is dropped: 0x123456 becomes 0x563412.
    edges.m_Color = int(0xFF123456); // a stray high byte is not part of the colour
    const QStringList list = OptionList(edges);
    EXPECT_EQ(list[5], u"--freetype-color=5649426"_s); // 0x563412
    EXPECT_EQ(list[13], u"--freetype-shadow-angle=-360.000000"_s);
    EXPECT_EQ(list[14], u"--freetype-shadow-distance=0.000000"_s);
}

TEST(OverlayOptions, ColourConversion)
{
    // The outer bytes are swapped and the middle one stays, so 0x332211 gives 0x112233 and
    // converting twice gives the first value again.
    const std::pair<int, int> cases[] = {
        {0x0000FF, 0xFF0000}, {0x00FF00, 0x00FF00}, {0xFF0000, 0x0000FF}, {0x332211, 0x112233}, {0, 0},
        {0xFFFFFF, 0xFFFFFF},
    };
    for (const auto& [system, library] : cases)
        EXPECT_EQ(OverlayOptions::LibraryColor(system), library) << system;
}

TEST(OverlayOptions, DecimalPointUnderQtsGermanLocale)
{
    const QLocale old;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The options need a point whatever the locale: -45.000000, not -45,000000. An expectation
    // that fails does not leave the test, so the old locale is restored below either way.
    EXPECT_EQ(OptionList(OverlayOptions()), kDefaultOptions);
    EXPECT_EQ(OptionList(ChangedOptions()), kChangedOptions);
    QLocale::setDefault(old);
}

TEST(OverlayOptions, DecimalPointUnderTheRuntimesDecimalComma)
{
    // Restores both locales when it goes out of scope, also when the test is skipped.
    const GermanNumbers german;
    // With a decimal point still active the comparison would pass without proving anything, so the
    // test is skipped instead.
    if (!GermanNumbers::CommaActive())
        GTEST_SKIP() << "no German locale here and none could be built with localedef";
    EXPECT_EQ(OptionList(OverlayOptions()), kDefaultOptions);
    EXPECT_EQ(OptionList(ChangedOptions()), kChangedOptions);
}
