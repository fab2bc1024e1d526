// The file-type table: stored form, which extensions it accepts, the menu and the dialog's operations.
#include "core/catalogue/FileTypeTable.h"

#include "core/platform/Profile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::StringLiterals;

// Lets googletest print a row by its fields when a comparison fails. It is found by
// argument-dependent lookup, so it must stay in the namespace of FileTypeRow and not move into the
// unnamed one below.
void PrintTo(const FileTypeRow& row, std::ostream* out)
{
    *out << "{active " << row.m_Active << ", '" << row.m_MenuText.toStdString() << "', '"
         << row.m_Extensions.toStdString() << "', '" << row.m_Tooltip.toStdString() << "', separator "
         << row.m_Separator << ", ticked " << row.m_Ticked << ", id " << row.m_CommandId << "}";
}

// Prints the rows in table order, so a failed comparison of whole tables shows which row differs.
void PrintTo(const FileTypeTable& table, std::ostream* out)
{
    for (const FileTypeRow& row : table) {
        PrintTo(row, out);
        *out << ' ';
    }
}

namespace {

constexpr QStringView kSection = u"Ini_Filetypen";

// Builds a row that is ticked and active unless told otherwise. With empty extensions the menu
// text itself serves as the extension, so Row("MKV") accepts "mkv".
FileTypeRow Row(const QString& menu, const QString& extensions = QString(), bool ticked = true,
                bool active = true)
{
    FileTypeRow row;
    row.m_MenuText = menu;
    row.m_Extensions = extensions;
    row.m_Ticked = ticked;
    row.m_Active = active;
    return row;
}

// Leaves the other fields at their defaults: active, not ticked, no texts.
FileTypeRow Separator()
{
    FileTypeRow row;
    row.m_Separator = true;
    return row;
}

FileTypeTable Table(const QList<FileTypeRow>& rows)
{
    FileTypeTable table;
    for (const FileTypeRow& row : rows)
        table.Add(row);
    return table;
}

QStringList MenuTexts(const FileTypeTable& table)
{
    QStringList texts;
    for (const FileTypeRow& row : table)
        texts.append(row.m_MenuText);
    return texts;
}

// Compares with regard to case and gives -1 when no row has this text; callers that pass the
// result to ElementAt must know the row exists.
qsizetype IndexOf(const FileTypeTable& table, const QString& menu)
{
    return MenuTexts(table).indexOf(menu);
}

// Each test gets its own temporary directory, removed afterwards. IniPath gives the same file on
// each call, so a second Profile reads what an earlier one has written.
class FileTypenTest : public ::testing::Test
{
protected:
    QString IniPath() const { return m_Dir.filePath(u"Lumikat.ini"_s); }

    QTemporaryDir m_Dir;
};

} // namespace

TEST_F(FileTypenTest, EmptyProfileGivesTheDefaultTable)
{
    FileTypeTable expected;
    // DVD starts unticked and is the only default row with a tooltip.
    FileTypeRow dvd = Row(u"DVD"_s, u"DVD"_s, false);
    dvd.m_Tooltip = u"DVD Verzeichnis"_s;
    for (const FileTypeRow& row : {Row(u"AVI"_s),
                                   dvd,
                                   Row(u"FLV"_s),
                                   Row(u"MOV"_s),
                                   Row(u"MP4"_s),
                                   Row(u"MPG"_s, u"MPG;MPEG"_s),
                                   Row(u"MTS"_s),
                                   Row(u"WMV"_s),
                                   Row(u"M4V"_s),
                                   Row(u"MKV"_s),
                                   Row(u"WEBM"_s),
                                   Row(u"M2TS"_s),
                                   Row(u"3GP"_s),
                                   Row(u"OGV"_s),
                                   Separator(),
                                   Row(u"MP3"_s, {}, false),
                                   Row(u"WAV"_s, {}, false),
                                   Row(u"WMA"_s, {}, false),
                                   Separator(),
                                   Row(u"BMP"_s, {}, false),
                                   Row(u"GIF"_s, {}, false),
                                   Row(u"ICO"_s, {}, false),
                                   Row(u"JPG"_s, {}, false),
                                   Row(u"PNG"_s, {}, false)})
        expected.Add(row);
    // Guards the list above against a lost row: 14 film rows, 3 sound rows, 5 picture rows and 2
    // separators.
    ASSERT_EQ(expected.GetSize(), 24);
    EXPECT_EQ(FileTypeTable::DefaultTable(), expected);

    const Profile profile(IniPath());
    // The table starts with a row of its own, so the comparison also shows that Load replaces the
    // content and does not append to it.
    FileTypeTable table = Table({Row(u"ALT"_s)});
    table.Load(profile);
    EXPECT_EQ(table, expected);

    // A count of 0, a negative one or no number at all: the default table as well.
    for (const QString& count : {u"0"_s, u"-2"_s, u"viele"_s}) {
        // A valid row is stored next to each unusable count, to show that the count alone decides
        // and the row is not picked up.
        Profile stored(IniPath());
        stored.WriteString(kSection, u"Anzahl", count);
        stored.WriteString(kSection, u"Filetypen_000", u"1|0|MKV|MKV||1"_s);
        table.Load(stored);
        EXPECT_EQ(table, expected) << count.toStdString();
    }
}

TEST_F(FileTypenTest, StoredValuesLoadAsRows)
{
    // A stored row has six fields: active, separator, extensions, menu text, tooltip, ticked.
    struct Case
    {
        QString stored;
        QList<FileTypeRow> rows;
    };
    FileTypeRow inactiveEmpty = Row(QString(), QString(), false, false);
    FileTypeRow film = Row(u"FILM"_s, u"MPG;MPEG"_s);
    film.m_Tooltip = u"Filme von der Kamera"_s;
    // Fields missing at the end count as empty or 0, so "0" still gives a row, while an empty
    // value gives none. Any number other than 0 means yes, as with 7, -1 and 2; text such as "x"
    // means no. Fields after the sixth are ignored. Texts are upper-cased except the tooltip, and
    // "ß" stays as it is.
    const Case cases[] = {
        {u"1|0|MKV|MKV||1"_s, {Row(u"MKV"_s, u"MKV"_s)}},
        {u"0"_s, {inactiveEmpty}},
        {QString(), {}},
        {u"1|0|mpg;mpeg|film|Filme von der Kamera|1"_s, {film}},
        {u"7|0|X|X"_s, {Row(u"X"_s, u"X"_s, false)}},
        {u"-1|1"_s, {Separator()}},
        {u"1|0|MKV|MKV||1|noch|mehr"_s, {Row(u"MKV"_s, u"MKV"_s)}},
        {u"1|0||straße||2"_s, {Row(u"STRAßE"_s)}},
        {u"x|0|A|A||1"_s, {Row(u"A"_s, u"A"_s, true, false)}},
    };
    for (const Case& c : cases) {
        Profile profile(IniPath());
        profile.WriteInt(kSection, u"Anzahl", 1);
        profile.WriteString(kSection, u"Filetypen_000", c.stored);
        FileTypeTable table;
        table.Load(profile);
        EXPECT_EQ(table, Table(c.rows)) << c.stored.toStdString();
    }
}

TEST_F(FileTypenTest, LoadSkipsMissingRowsAndHonoursTheCount)
{
    Profile profile(IniPath());
    // A count of 4 covers the numbers 000 to 003. Number 001 is missing and 003 is empty, so both
    // are skipped, and 004 lies beyond the count.
    profile.WriteInt(kSection, u"Anzahl", 4);
    profile.WriteString(kSection, u"Filetypen_000", u"1|0||A||1"_s);
    profile.WriteString(kSection, u"Filetypen_002", u"1|0||C||1"_s);
    profile.WriteString(kSection, u"Filetypen_003", QString());
    profile.WriteString(kSection, u"Filetypen_004", u"1|0||E||1"_s);
    FileTypeTable table;
    table.Load(profile);
    EXPECT_EQ(MenuTexts(table), (QStringList{u"A"_s, u"C"_s}));

    // With the larger count row 004 is loaded as well, but Load must not try two billion keys one
    // after the other.
    profile.WriteInt(kSection, u"Anzahl", 2'000'000'000);
    table.Load(profile);
    EXPECT_EQ(MenuTexts(table), (QStringList{u"A"_s, u"C"_s, u"E"_s})) << "a damaged count does not hang";
}

TEST_F(FileTypenTest, SaveReplacesTheStoredTable)
{
    Profile profile(IniPath());
    // The old table is longer than the new one, so rows 003 and 004 would be left behind if Save
    // only overwrote.
    profile.WriteInt(kSection, u"Anzahl", 5);
    for (int i = 0; i < 5; ++i)
        profile.WriteString(kSection, Profile::NumberedKey(u"Filetypen_", i, 3), u"1|0||OLD||1"_s);

    FileTypeRow film = Row(u"film"_s, u"mpg;mpeg"_s);
    film.m_Tooltip = u"Filme | Kamera"_s;
    FileTypeTable table = Table({film, Separator(), Row(u"Grüße"_s, {}, false, false)});
    table.Save(profile);

    EXPECT_EQ(profile.GetInt(kSection, u"Anzahl", -1), 3);
    // One key for the count and one for each of the three rows.
    EXPECT_EQ(profile.Keys(kSection).size(), 1 + 3) << profile.Keys(kSection).join(u' ').toStdString();
    // The bar separates the fields, so one inside a tooltip is stored as the broken bar U+00A6.
    // The tooltip keeps its case while menu text and extensions are upper-cased.
    EXPECT_EQ(profile.GetString(kSection, u"Filetypen_000", QString()),
              u"1|0|MPG;MPEG|FILM|Filme \u00A6 Kamera|1"_s)
        << "a bar in a text would shift the fields after it";
    EXPECT_EQ(profile.GetString(kSection, u"Filetypen_001", QString()), u"1|1||||0"_s);
    EXPECT_EQ(profile.GetString(kSection, u"Filetypen_002", QString()), u"0|0||GRÜßE||0"_s);
    EXPECT_EQ(table.GetAt(0).m_MenuText, u"FILM"_s) << "upper-cased in memory too";
    EXPECT_EQ(table.GetAt(0).m_Extensions, u"MPG;MPEG"_s);

    // The profile is still open here, so its values must be written out before a second Profile
    // reads the same file.
    ASSERT_TRUE(profile.Flush());
    FileTypeTable reread;
    reread.Load(Profile(IniPath()));
    // The tables can match only because Save changed the rows in memory too: "film" would not
    // equal the "FILM" read back.
    EXPECT_EQ(reread, table);
}

TEST(FileTypen, IsTypeAcceptedWithTheDefaultTable)
{
    const FileTypeTable table = FileTypeTable::DefaultTable();
    // Leading dots are dropped and case is ignored, so "..mpeg" finds MPEG in the list of the MPG
    // row. After that the whole text must match one extension: "MP" is only a part, "avi " has a
    // blank too many, and "MPG;MPEG" is a list. Nothing but dots counts as empty.
    const std::pair<QString, bool> cases[] = {
        {u".avi"_s, true}, {u"AVI"_s, true},  {u"..mpeg"_s, true}, {u"MPEG"_s, true},      {u"mpg"_s, true},
        {u"m4v"_s, true},  {u"mp3"_s, false}, {u"DVD"_s, false},   {QString(), false},     {u"."_s, false},
        {u"..."_s, false}, {u"MP"_s, false},  {u"avi "_s, false},  {u"MPG;MPEG"_s, false},
    };
    for (const auto& [extension, accepted] : cases)
        EXPECT_EQ(table.IsTypeAccepted(extension), accepted) << extension.toStdString();
}

TEST(FileTypen, IsTypeAcceptedLooksAtTicksNotAtTheMenu)
{
    // Being active only governs the menu, so a ticked hidden row still accepts its type. Once a
    // row has a list, its menu text no longer counts, and empty parts between semicolons are
    // skipped. "ß" is not widened to "SS", so "STRASSE" does not match.
    const FileTypeTable table = Table({
        Row(u"MKV"_s, {}, true, false),   // ticked but not active
        Row(u"FILM"_s, u";WEBM;;OGV;"_s), // the list, not the menu text
        Row(u"MP3"_s, {}, false),         // not ticked
        Row(u"STRAßE"_s),
    });
    const std::pair<QString, bool> cases[] = {
        {u"mkv"_s, true},  {u"webm"_s, true},   {u"OGV"_s, true},      {u"FILM"_s, false},
        {u"mp3"_s, false}, {u"straße"_s, true}, {u"STRASSE"_s, false},
    };
    for (const auto& [extension, accepted] : cases)
        EXPECT_EQ(table.IsTypeAccepted(extension), accepted) << extension.toStdString();
}

TEST(FileTypen, MenuNumbersTheActiveRows)
{
    // The inactive row stands before MP4 to show that numbers are given by place in the menu, not
    // by place in the table.
    FileTypeTable table = Table({Row(u"AVI"_s), Separator(), Row(u"ALT"_s, {}, true, false), Row(u"MP4"_s)});
    FileTypeRow hiddenSeparator = Separator();
    hiddenSeparator.m_Active = false;
    table.Add(hiddenSeparator);
    table.ElementAt(2).m_CommandId = 5007; // left over from an earlier menu

    const QList<FileTypeMenuItem> items = table.BuildMenu();

    // Numbering starts at 5000 and only active rows that are not separators use up a number, so
    // MP4 gets 5001 although it is the fourth row. The separator is listed with id 0.
    const QList<FileTypeMenuItem> expected = {
        {u"AVI"_s, QString(), false, 5000},
        {QString(), QString(), true, 0},
        {u"MP4"_s, QString(), false, 5001},
    };
    EXPECT_EQ(items, expected);
    // The ids are also written into the rows, which is how Toggle finds a row later. Rows outside
    // the menu go back to 0, so the old 5007 cannot trigger one.
    const int ids[] = {5000, 0, 0, 5001, 0};
    for (qsizetype i = 0; i < table.GetSize(); ++i)
        EXPECT_EQ(table.GetAt(i).m_CommandId, ids[i]) << i;
}

TEST(FileTypen, MenuItemsBeyondTheHundredthToggleToo)
{
    FileTypeTable table;
    // With 101 rows the ids run from 5000 to 5100, one past a range of a hundred, and id 5100 is
    // row 100.
    for (int i = 0; i < 101; ++i)
        table.Add(Row(u"T%1"_s.arg(i), {}, false));
    const QList<FileTypeMenuItem> items = table.BuildMenu();
    ASSERT_EQ(items.size(), 101);
    EXPECT_EQ(items.last().m_CommandId, 5100);
    EXPECT_EQ(table.GetAt(100).m_CommandId, 5100);

    EXPECT_TRUE(table.Toggle(5100));
    EXPECT_TRUE(table.GetAt(100).m_Ticked);
    // Toggle returns whether an item has this id, not the new state of the tick; IsTicked gives
    // the state.
    EXPECT_FALSE(table.Toggle(5101));
    EXPECT_TRUE(table.Toggle(5099));
    EXPECT_TRUE(table.GetAt(99).m_Ticked);
    EXPECT_TRUE(table.IsTicked(5099));
    EXPECT_TRUE(table.Toggle(5099));
    EXPECT_FALSE(table.IsTicked(5099));
    EXPECT_FALSE(table.Toggle(4999));
    // BuildMenu gives 0 to separators and hidden rows, so 0 must not be taken for a command.
    EXPECT_FALSE(table.Toggle(0));
}

TEST(FileTypen, TickAllAndNoneTouchOnlyMenuRows)
{
    // The two hidden rows start with opposite ticks, so a change by either TickAll or TickNone
    // would show.
    FileTypeTable table = Table({Row(u"AVI"_s, {}, false), Row(u"ALT"_s, {}, true, false),
                                 Row(u"NEU"_s, {}, false, false), Separator(), Row(u"MP4"_s)});
    // Called for the ids it writes into the rows; the returned items are not needed.
    table.BuildMenu();

    table.TickAll();
    // ALT is true because it was ticked before, NEU stays unticked because it is hidden, and the
    // separator is not ticked either.
    const bool afterAll[] = {true, true, false, false, true};
    for (qsizetype i = 0; i < table.GetSize(); ++i)
        EXPECT_EQ(table.GetAt(i).m_Ticked, afterAll[i]) << i;

    table.TickNone();
    const bool afterNone[] = {false, true, false, false, false};
    for (qsizetype i = 0; i < table.GetSize(); ++i)
        EXPECT_EQ(table.GetAt(i).m_Ticked, afterNone[i]) << i;
    EXPECT_TRUE(table.IsTypeAccepted(u"alt"_s)) << "a hidden row keeps its tick";
    EXPECT_FALSE(table.IsTypeAccepted(u"avi"_s));
}

TEST_F(FileTypenTest, DeletedDefaultRowComesBackWhenTheDialogOpens)
{
    FileTypeTable current = FileTypeTable::DefaultTable();
    // Unticked before it is deleted, so that the ticked row at the end can only come from the
    // defaults and not from the old state.
    current.ElementAt(IndexOf(current, u"WMV"_s)).m_Ticked = false;

    // The dialog deletes "WMV"; OK applies and saves.
    FileTypeTable copy = current;
    // An unticked row is still present: a default counts as missing by its menu text, not by its
    // tick.
    EXPECT_FALSE(copy.AppendMissingDefaults()) << "nothing missing at first";
    copy.RemoveRows({IndexOf(copy, u"WMV"_s)});
    current = copy;
    {
        // The inner scope ends the profile's life before the next line opens the same file, and
        // there is no Flush call here.
        Profile profile(IniPath());
        current.Save(profile);
    }
    // Loading a stored table adds no defaults, so the deleted type stays away until
    // AppendMissingDefaults is called.
    current.Load(Profile(IniPath()));
    EXPECT_EQ(IndexOf(current, u"WMV"_s), -1);
    EXPECT_FALSE(current.IsTypeAccepted(u"wmv"_s));

    // Opening the dialog again.
    copy = current;
    EXPECT_TRUE(copy.AppendMissingDefaults()) << "the table must be applied at once";
    ASSERT_EQ(copy.GetSize(), 24);
    EXPECT_EQ(copy.GetAt(23), Row(u"WMV"_s)) << "appended at the end, ticked";
    EXPECT_EQ(MenuTexts(copy).mid(0, 23), MenuTexts(current));
    // The row just added now counts as present, so a second call changes nothing and does not ask
    // for the table to be applied again.
    EXPECT_FALSE(copy.AppendMissingDefaults());
}

TEST(FileTypen, AppendMissingDefaultsComparesIgnoringCase)
{
    FileTypeTable copy = FileTypeTable::DefaultTable();
    copy.ElementAt(0).m_MenuText = u"avi"_s;
    // Both positions refer to the table before the removal; taking out row 14 must not make 18
    // mean another row.
    copy.RemoveRows({14, 18}); // both separators
    EXPECT_TRUE(copy.AppendMissingDefaults());
    // 24 rows less two separators, plus one: separators have no text to tell them apart, so the
    // first one appended also satisfies the second default.
    ASSERT_EQ(copy.GetSize(), 23) << "one separator row stands for both";
    EXPECT_TRUE(copy.GetAt(22).m_Separator);
    EXPECT_EQ(copy.GetAt(0).m_MenuText, u"avi"_s);
}

TEST(FileTypen, NewDeleteAndStandard)
{
    FileTypeTable copy = Table({Row(u"A"_s), Row(u"B"_s), Row(u"C"_s), Row(u"D"_s)});
    const qsizetype added = copy.AppendNew();
    // AppendNew returns the position of the new row, here 4 after the rows 0 to 3.
    EXPECT_EQ(added, 4);
    FileTypeRow fresh;
    // A new row differs from a default-constructed one only in its tick; its texts are empty.
    fresh.m_Ticked = true;
    EXPECT_EQ(copy.GetAt(added), fresh);
    EXPECT_TRUE(fresh.m_Active);
    EXPECT_FALSE(fresh.m_Separator);

    // Positions may come unsorted, twice or out of range. Of the five rows, 0 and 3 go, leaving B,
    // C and the new row with its empty text; 17 and -1 are ignored.
    copy.RemoveRows({3, 0, 3, 17, -1});
    EXPECT_EQ(MenuTexts(copy), (QStringList{u"B"_s, u"C"_s, QString()}));
    copy.RemoveRows({});
    EXPECT_EQ(copy.GetSize(), 3);

    copy = FileTypeTable::DefaultTable();
    EXPECT_EQ(copy.GetSize(), 24);
}

TEST(FileTypen, MoveSelectedRows)
{
    struct Case
    {
        bool up;
        QList<qsizetype> selected;
        QString order;
        QList<qsizetype> selectedAfter;
    };
    // Selected rows move one place and never pass each other, so a block at the edge stays put:
    // moving {0, 1} up changes nothing, while {0, 2} keeps A and lifts C over B to give ACBDE. A
    // block moves as one: {0, 2, 3} down gives BAECD. Selections such as {4, 2, 2, 9} are sorted,
    // and duplicates and positions out of range dropped.
    const Case cases[] = {
        {true, {1, 3}, u"BADCE"_s, {0, 2}},        {true, {0}, u"ABCDE"_s, {0}},
        {true, {0, 1}, u"ABCDE"_s, {0, 1}},        {true, {0, 1, 2, 3, 4}, u"ABCDE"_s, {0, 1, 2, 3, 4}},
        {true, {0, 2}, u"ACBDE"_s, {0, 1}},        {true, {1, 2, 4}, u"BCAED"_s, {0, 1, 3}},
        {true, {4, 2, 2, 9}, u"ACBED"_s, {1, 3}},  {true, {}, u"ABCDE"_s, {}},
        {false, {1, 3}, u"ACBED"_s, {2, 4}},       {false, {4}, u"ABCDE"_s, {4}},
        {false, {3, 4}, u"ABCDE"_s, {3, 4}},       {false, {2, 4}, u"ABDCE"_s, {3, 4}},
        {false, {0, 2, 3}, u"BAECD"_s, {1, 3, 4}}, {false, {0}, u"BACDE"_s, {1}},
    };
    for (const Case& c : cases) {
        // Built anew for each case, since a move changes the table itself.
        FileTypeTable copy = Table({Row(u"A"_s), Row(u"B"_s), Row(u"C"_s), Row(u"D"_s), Row(u"E"_s)});
        const QList<qsizetype> after = c.up ? copy.MoveUp(c.selected) : copy.MoveDown(c.selected);
        EXPECT_EQ(MenuTexts(copy).join(QString()), c.order)
            << (c.up ? "up " : "down ") << c.order.toStdString();
        // The result holds the new positions of the same rows in ascending order, also for rows
        // that could not move, so it can serve directly as the next selection.
        EXPECT_EQ(after, c.selectedAfter) << (c.up ? "up " : "down ") << c.order.toStdString();
    }
}
