// The external programs: how they are added, read from and written back to the profile.
#include "core/tools/ExternalProgramList.h"

#include "core/platform/Profile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks the list of external programs, in memory and in the section Ini_Prog. Add completes empty
// texts, numbers the programs by position and refuses an eleventh; Load rebuilds the list from a
// count and numbered keys, and Save replaces the section with the list's present content. The
// profile tests write entries by hand, some with odd counts or gaps, and then follow them through
// Load, Save and a second Load.
constexpr QStringView kSection = u"Ini_Prog";

ExternalProgram MakeProgramm(const QString& file, const QString& menu = QString())
{
    ExternalProgram programm;
    programm.m_Dateiname = file;
    programm.m_Menutext = menu;
    return programm;
}

class ProgrammArrayTest : public ::testing::Test
{
protected:
    QString IniPath() const { return m_Dir.filePath(u"Lumikat.ini"_s); }

    // Writes program n's five entries with texts derived from `name`.
    static void WriteProgramm(Profile& profile, int n, const QString& name, const QString& menu)
    {
        // The number is padded to two digits, so program 0 has the keys Dateiname_00, Menutext_00
        // and so on.
        profile.WriteString(kSection, Profile::NumberedKey(u"Dateiname_", n, 2), u"/opt/"_s + name);
        profile.WriteString(kSection, Profile::NumberedKey(u"Menutext_", n, 2), menu);
        profile.WriteString(kSection, Profile::NumberedKey(u"Parameter_", n, 2), u"--"_s + name);
        profile.WriteString(kSection, Profile::NumberedKey(u"Tooltip_", n, 2), u"Tipp "_s + name);
        profile.WriteString(kSection, Profile::NumberedKey(u"Arbeitsverzeichnis_", n, 2), u"/tmp/"_s + name);
    }

    QTemporaryDir m_Dir;
};

} // namespace

TEST(ExternalProgramList, AddFillsTheEmptyTexts)
{
    struct Case
    {
        QString file, menu, tooltip, expectedMenu, expectedTooltip;
    };
    const Case cases[] = {
        {u"/opt/Meine Werkzeuge/schnitt.sh"_s, QString(), QString(), u"schnitt.sh"_s,
         u"/opt/Meine Werkzeuge/schnitt.sh"_s},
        {u"/usr/bin/vlc"_s, u"VLC"_s, u"Spielt ab"_s, u"VLC"_s, u"Spielt ab"_s},
        {u"/usr/bin/vlc"_s, QString(), u"Spielt ab"_s, u"vlc"_s, u"Spielt ab"_s},
        {QString(), QString(), QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        ExternalProgramList list;
        ExternalProgram programm = MakeProgramm(c.file, c.menu);
        programm.m_Tooltip = c.tooltip;
        ASSERT_TRUE(list.Add(programm));
        // An empty menu text becomes the file's name without its folder, an empty tooltip the
        // whole path. Given texts stay. With no file there is nothing to derive from: both stay
        // empty, and Add still accepts the program.
        EXPECT_EQ(list.GetAt(0).m_Menutext, c.expectedMenu) << c.file.toStdString();
        EXPECT_EQ(list.GetAt(0).m_Tooltip, c.expectedTooltip) << c.file.toStdString();
    }
}

TEST(ExternalProgramList, CommandNumbersFollowThePositionAndTheListHoldsTen)
{
    ExternalProgramList list;
    for (int i = 0; i < 10; ++i) {
        ExternalProgram programm = MakeProgramm(u"/opt/p%1"_s.arg(i));
        programm.m_CommandNumber = 32800 - i; // as a reordered copy in the dialog would carry it
        ASSERT_TRUE(list.Add(programm)) << i;
    }
    EXPECT_FALSE(list.Add(MakeProgramm(u"/opt/elf"_s)));
    ASSERT_EQ(list.GetSize(), 10);
    // Position 0 gets 32791 and position 9 gets 32800. The numbers carried in ran the other way,
    // from 32800 down to 32791, so keeping them would fail here.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(list.GetAt(i).m_CommandNumber, 32791 + i);
    // The program p0 came in with 32800. Finding p9 shows that the lookup uses the new numbers.
    EXPECT_EQ(list.FindByCommand(32800)->m_Dateiname, u"/opt/p9"_s);
    EXPECT_EQ(list.FindByCommand(32801), nullptr);
}

TEST_F(ProgrammArrayTest, ReadingStopsAtTheFirstProgramWithoutMenuText)
{
    Profile profile(IniPath());
    profile.WriteInt(kSection, u"Anzahl", 3);
    WriteProgramm(profile, 0, u"eins"_s, u"Eins"_s);
    WriteProgramm(profile, 1, u"zwei"_s, QString());
    WriteProgramm(profile, 2, u"drei"_s, u"Drei"_s);

    ExternalProgramList list;
    list.Load(profile);
    // The count says 3 and the third program is complete, but the gap at number 1 ends the
    // reading, so "drei" is not taken over.
    ASSERT_EQ(list.GetSize(), 1);
    const ExternalProgram& eins = list.GetAt(0);
    EXPECT_EQ(eins.m_Dateiname, u"/opt/eins"_s);
    EXPECT_EQ(eins.m_Menutext, u"Eins"_s);
    EXPECT_EQ(eins.m_Parameter, u"--eins"_s);
    EXPECT_EQ(eins.m_Tooltip, u"Tipp eins"_s);
    EXPECT_EQ(eins.m_Arbeitsverzeichnis, u"/tmp/eins"_s);
    EXPECT_EQ(eins.m_CommandNumber, 32791);

    list.Save(profile);
    EXPECT_EQ(profile.GetInt(kSection, u"Anzahl", -1), 1);
    // The count and the five entries of "eins". Save has to remove the entries of the other two,
    // which the list never held.
    EXPECT_EQ(profile.Keys(kSection).size(), 1 + 5) << profile.Keys(kSection).join(u' ').toStdString();
    EXPECT_EQ(profile.GetString(kSection, u"Menutext_00", QString()), u"Eins"_s);
    EXPECT_EQ(profile.GetString(kSection, u"Arbeitsverzeichnis_00", QString()), u"/tmp/eins"_s);

    ExternalProgramList reread;
    reread.Load(profile);
    EXPECT_EQ(reread, list);
}

TEST_F(ProgrammArrayTest, ReadingAndWritingAgainstOddCounts)
{
    Profile profile(IniPath());
    profile.WriteInt(kSection, u"Anzahl", 12);
    for (int n = 0; n < 12; ++n)
        WriteProgramm(profile, n, u"p%1"_s.arg(n), u"P%1"_s.arg(n));
    ExternalProgramList list;
    list.Load(profile);
    // The count of 12 is true to the file; the limit comes from the list.
    EXPECT_EQ(list.GetSize(), 10) << "no more than ten programs";

    // A damaged count must neither hang the writing nor leave the old entries behind.
    profile.WriteInt(kSection, u"Anzahl", 2'000'000'000);
    ExternalProgramList two;
    two.Add(MakeProgramm(u"/opt/a"_s, u"A"_s));
    two.Add(MakeProgramm(u"/opt/b"_s, u"B"_s));
    two.Save(profile);
    EXPECT_EQ(profile.GetInt(kSection, u"Anzahl", -1), 2);
    // Twelve programs left 60 entries behind. After saving two, the count and 10 entries remain,
    // so the clearing can neither trust the stored count nor stop at the new one.
    EXPECT_EQ(profile.Keys(kSection).size(), 1 + 2 * 5);
    list.Load(profile);
    EXPECT_EQ(list, two);

    profile.WriteInt(kSection, u"Anzahl", -4);
    list.Load(profile);
    // The list held two programs before this call: Load starts over, and a negative count counts
    // as none.
    EXPECT_TRUE(list.IsEmpty());
}
