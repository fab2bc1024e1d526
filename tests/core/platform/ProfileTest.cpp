// The settings store over an ini file: values come back as written, and the file reads as users write it.
#include "core/platform/Profile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The test framework builds a new fixture for each test, so a test starts with an empty folder and
// no ini file.
class ProfileTest : public ::testing::Test
{
protected:
    QString IniPath() const { return m_Dir.filePath(u"Lumikat.ini"_s); }

    // Writes the bytes past Profile, to set up files that it did not format itself.
    void WriteRawFile(const QByteArray& text) const
    {
        QFile file(IniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // A missing file reads as empty, so a check for some content fails instead of passing
    // unnoticed.
    QByteArray ReadRawFile() const
    {
        QFile file(IniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_Dir;
};

} // namespace

TEST_F(ProfileTest, TextsSurviveTheFile)
{
    // Texts that ini syntax could take apart: commas that separate lists, a leading "@" as
    // QSettings uses it for typed values, a closing backslash, quotes, comment signs, an equals
    // sign, a section header, outer blanks and a line break.
    const QString values[] = {
        u"Überspielte Bänder, Größe: ß"_s,
        u"1|0|MKV|MKV||1"_s,
        u"1|0|MPG;MPEG|MPG|Film \u00E4|1"_s,
        u"a, b"_s,
        u"  blanks around  "_s,
        u"@Variant(nothing)"_s,
        u"C:\\Filme\\Urlaub\\"_s,
        u"say \"hi\""_s,
        u"#not a comment"_s,
        u";not a comment"_s,
        u"=x=y"_s,
        u"[Ini]"_s,
        u"zwei\nZeilen"_s,
        QString(),
    };
    {
        Profile profile(IniPath());
        // The index gives the key, from Tooltip_00 to Tooltip_13, so a wrong text can be traced to
        // its entry.
        for (int i = 0; i < int(std::size(values)); ++i)
            profile.WriteString(u"Ini_Prog", Profile::NumberedKey(u"Tooltip_", i, 2), values[i]);
        ASSERT_TRUE(profile.Flush()) << profile.ErrorText().toStdString();
    }
    // A second object reads what reached the file. The default "missing" differs from all the
    // values, so the empty last text must be found as present, not replaced.
    const Profile reread(IniPath());
    for (int i = 0; i < int(std::size(values)); ++i) {
        EXPECT_EQ(reread.GetString(u"Ini_Prog", Profile::NumberedKey(u"Tooltip_", i, 2), u"missing"_s),
                  values[i])
            << i;
    }
    EXPECT_TRUE(ReadRawFile().contains("Bänder")) << "umlauts are stored as UTF-8 text a user can edit";
}

TEST_F(ProfileTest, IntegersAndDefaults)
{
    {
        // There is no Flush here: the values have to be in the file once the object is destroyed
        // at the end of the block.
        Profile profile(IniPath());
        profile.WriteInt(u"Ini", u"Slider_ThumbnailSize", 4);
        profile.WriteInt(u"Workspace", u"ApplicationLook", -215);
        profile.WriteString(u"Ini", u"Text", u"abc"_s);
        profile.WriteString(u"Ini", u"Empty", QString());
    }
    const Profile profile(IniPath());
    EXPECT_EQ(profile.GetInt(u"Ini", u"Slider_ThumbnailSize", 2), 4);
    EXPECT_EQ(profile.GetInt(u"Workspace", u"ApplicationLook", 215), -215);
    EXPECT_EQ(profile.GetInt(u"Ini", u"Missing", 7), 7);
    EXPECT_EQ(profile.GetInt(u"Ini", u"Text", 7), 7) << "a text is not a number";
    EXPECT_EQ(profile.GetInt(u"Workspace", u"Slider_ThumbnailSize", 2), 2) << "sections are separate";
    EXPECT_EQ(profile.GetString(u"Ini", u"Missing", u"vorgabe"_s), u"vorgabe"_s);
    EXPECT_EQ(profile.GetString(u"Ini", u"Empty", u"vorgabe"_s), QString()) << "present but empty";

    // An entry bundles section, key and default. The stored -215 wins over the entry's default
    // 215.
    const IntEntry look{u"Workspace", u"ApplicationLook", 215};
    const StringEntry text{u"Ini", u"Text", u""};
    EXPECT_EQ(profile.GetInt(look), -215);
    EXPECT_EQ(profile.GetString(text), u"abc"_s);
}

TEST_F(ProfileTest, ReadsAFileWrittenByHand)
{
    // Blanks around the equals sign do not belong to key or value. The hexadecimal bytes are the
    // UTF-8 forms of "ü" and "ß".
    WriteRawFile("[Ini]\n"
                 "MediadatenBilden = 0\n"
                 "ColumnOrder=3, 1, 2\n"
                 "Slider_ThumbnailSize=zwei\n"
                 "[Ini_Prog]\n"
                 "Menutext_00=Gr\xc3\xbc\xc3\x9f Gott\n");
    const Profile profile(IniPath());
    EXPECT_EQ(profile.GetInt(u"Ini", u"MediadatenBilden", 1), 0);
    EXPECT_EQ(profile.GetString(u"Ini", u"ColumnOrder", QString()), u"3, 1, 2"_s)
        << "an unquoted text with commas is not lost";
    // "zwei" is no number, so the default 2 comes back.
    EXPECT_EQ(profile.GetInt(u"Ini", u"Slider_ThumbnailSize", 2), 2);
    EXPECT_EQ(profile.GetString(u"Ini_Prog", u"Menutext_00", QString()), u"Grüß Gott"_s);
}

TEST_F(ProfileTest, DeleteAndNumberedKeys)
{
    Profile profile(IniPath());
    for (const QString& key : {u"Filetypen_000"_s, u"Filetypen_002"_s, u"Filetypen_7"_s, u"Filetypen_0010"_s,
                               u"Filetypen_1000"_s, u"Anzahl"_s})
        profile.WriteString(u"Ini_Filetypen", key, u"x"_s);
    // The same kind of key in another section; its number 1 must not turn up in the list below.
    profile.WriteString(u"Ini", u"Filetypen_001", u"x"_s);

    // With width 3, "Filetypen_7" would have to be 007 and "Filetypen_0010" would have to be 010,
    // so neither counts. 1000 needs four digits anyway and is accepted.
    EXPECT_EQ(profile.NumberedKeys(u"Ini_Filetypen", u"Filetypen_", 3, 2000), (QList<int>{0, 2, 1000}))
        << "only the exact spelling counts";
    // The last argument is an exclusive upper limit: 2 leaves out Filetypen_002, and 0 leaves
    // nothing.
    EXPECT_EQ(profile.NumberedKeys(u"Ini_Filetypen", u"Filetypen_", 3, 2), (QList<int>{0}));
    EXPECT_EQ(profile.NumberedKeys(u"Ini_Filetypen", u"Filetypen_", 3, 0), QList<int>());
    EXPECT_EQ(Profile::NumberedKey(u"Dateiname_", 3, 2), u"Dateiname_03"_s);
    EXPECT_EQ(Profile::NumberedKey(u"Filetypen_", 123, 3), u"Filetypen_123"_s);

    profile.Delete(u"Ini_Filetypen", u"Filetypen_002");
    // Deleting a key that was never written is no error; the Flush after it must still succeed.
    profile.Delete(u"Ini_Filetypen", u"NeverWritten");
    // The writing object is still alive here, so the changes must be flushed before another one
    // reads the file.
    ASSERT_TRUE(profile.Flush());
    const Profile reread(IniPath());
    EXPECT_EQ(reread.GetString(u"Ini_Filetypen", u"Filetypen_002", u"gone"_s), u"gone"_s);
    EXPECT_EQ(reread.GetString(u"Ini_Filetypen", u"Filetypen_000", u"gone"_s), u"x"_s);
    EXPECT_EQ(reread.GetString(u"Ini", u"Filetypen_001", u"gone"_s), u"x"_s);
    // Keys gives the names of one section, without the section in front.
    EXPECT_EQ(reread.Keys(u"Ini"), QStringList{u"Filetypen_001"_s});
}

TEST_F(ProfileTest, UnwritableFileIsReportedInGerman)
{
    // A regular file stands where the path needs a folder. That makes writing fail even for a user
    // whom file permissions do not stop.
    WriteRawFile("kein Ordner");
    Profile profile(IniPath() + u"/Lumikat.ini"_s);
    // A changed value gives Flush something to write, and so something to fail on.
    profile.WriteInt(u"Ini", u"ClearState", 1);
    EXPECT_FALSE(profile.Flush());
    EXPECT_TRUE(profile.ErrorText().startsWith(u"Die Einstellungen konnten nicht"_s))
        << profile.ErrorText().toStdString();
}

TEST(Profile, UserStoreLivesUnderTheCompanyName)
{
    // Without a path the object uses the user's own settings file, so this test only reads and
    // must not write.
    const Profile profile;
    EXPECT_TRUE(profile.FileName().endsWith(u"/Tannwerk/Lumikat.ini"_s)) << profile.FileName().toStdString();
    EXPECT_TRUE(profile.ErrorText().isEmpty());
}
