// The search dialog's choices in the settings file: their defaults, every field back as written, and
// the sections and keys other tools and older settings files use.
#include "core/search/SearchSettings.h"

#include "core/platform/Profile.h"

#include <functional>
#include <gtest/gtest.h>
#include <QFile>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Checks that the search choices survive a trip through a settings file. A test fills a
// CatalogueSearch::Input, lets SearchSettings write it into a Profile on a file in a temporary
// folder, and compares it with what a second Profile reads back; Describe turns both sides into
// one line of text for that. Two tests step round one half of the path: one reads the written file
// with plain QSettings to pin names and values, the other writes hand-made values with QSettings
// and lets SearchSettings read them. Wherever a second object reads the file, the first has been
// flushed or destroyed before.
QString Flag(bool value)
{
    return value ? u"1"_s : u"0"_s;
}

// Every field of the input in one line, so that a difference shows which field it is.
std::string Describe(const CatalogueSearch::Input& input)
{
    // Comparisons made through Describe see just what is joined into this text. A new field in one
    // of the inputs has to be added below as well, or its loss on the way through the file goes
    // unnoticed.
    const GeneralPageCriteria::Input& a = input.m_Allgemein;
    const MoreFieldsPageCriteria::Input& w = input.m_Weitere;
    QString origins;
    // One digit per origin in index order: 1010 means that origins 0 and 2 are allowed and 1 and 3
    // are not.
    for (const bool allowed : a.m_Herkunft)
        origins += Flag(allowed);
    const QStringList allgemein{
        a.m_Beschreibung,          a.m_Personen, a.m_Orte,     a.m_SzenenBeschreibung,
        u"und "_s + Flag(a.m_Und), a.m_DatumVon, a.m_DatumBis, u"herkunft "_s + origins};
    const QStringList weitere{w.m_Dateiname, w.m_Verz, w.m_Typ, u"und "_s + Flag(w.m_Und)};
    return (u"["_s + allgemein.join(u'|') + u"] ["_s + weitere.join(u'|') + u"] seiten "_s +
            Flag(input.m_UndSeiten) + u" umdrehen "_s + Flag(input.m_Umdrehen))
        .toStdString();
}

// GoogleTest builds a new fixture for each test, so a test starts in an empty folder. Within one
// test the file stays, and repeated round trips write over what the trip before left there.
class SearchSettingsTest : public ::testing::Test
{
protected:
    QString IniPath() const { return m_Dir.filePath(u"Lumikat.ini"_s); }

    QByteArray RawFile() const
    {
        // A file that cannot be opened gives an empty array, so the searches in it fail as
        // ordinary expectations.
        QFile file(IniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Writes `input` through one profile and reads it back through a fresh one, as the next start of
    // the program would.
    CatalogueSearch::Input RoundTrip(const CatalogueSearch::Input& input)
    {
        {
            // The block ends the writing profile before the reading one is made. Checking Flush
            // reports a failed write at its cause and not later as a puzzling difference in the
            // fields.
            Profile profile(IniPath());
            SearchSettings::Write(profile, input);
            EXPECT_TRUE(profile.Flush());
        }
        return SearchSettings::Read(Profile(IniPath()));
    }

    QTemporaryDir m_Dir;
};

} // namespace

TEST_F(SearchSettingsTest, EmptyProfileGivesTheStartingChoices)
{
    const Profile profile(IniPath());
    const CatalogueSearch::Input input = SearchSettings::Read(profile);
    EXPECT_EQ(Describe(input), Describe(CatalogueSearch::Input{}));
    // The literal pins the defaults themselves. The comparison above would still pass if the
    // defaults of Input and those of Read changed together.
    EXPECT_EQ(Describe(input), "[||||und 1|||herkunft 1111] [|||und 1] seiten 1 umdrehen 0");
    for (const char16_t* section : {u"Ini_Suchen", u"Ini_Suchen1", u"Ini_Suchen2"})
        EXPECT_TRUE(profile.Keys(QStringView(section)).isEmpty()) << "reading writes nothing";
}

TEST_F(SearchSettingsTest, EveryFieldComesBackAlone)
{
    // Each case changes one field away from its starting value, so that two fields sharing a key, or a
    // field read from its neighbour's key, show up.
    struct Case
    {
        const char* field;
        std::function<void(CatalogueSearch::Input&)> change;
    };
    // The name in a case is printed on failure and is not looked up in the file, so it may differ
    // from the key, as "UndOder 1" does.
    const Case cases[] = {
        {"Beschreibung",
         [](CatalogueSearch::Input& i) {
             // A semicolon can start a comment in an ini file, so a text written without quotes or
             // escapes could come back as "urlaub".
             i.m_Allgemein.m_Beschreibung = u"urlaub;strand"_s;
         }},
        {"Personen",
         [](CatalogueSearch::Input& i) {
             i.m_Allgemein.m_Personen = u"Anna; Berta"_s;
         }},
        {"Orte",
         [](CatalogueSearch::Input& i) {
             i.m_Allgemein.m_Orte = u"Köln+Straße"_s;
         }},
        {"SzenenBeschreibung",
         [](CatalogueSearch::Input& i) {
             i.m_Allgemein.m_SzenenBeschreibung = u"a+b;c"_s;
         }},
        {"UndOder 1",
         [](CatalogueSearch::Input& i) {
             // Both pages use the key UndOder and are told apart by their sections alone. If they
             // shared one section, this flag and that of case "UndOder 2" would overwrite each
             // other.
             i.m_Allgemein.m_Und = false;
         }},
        {"DatumVon",
         [](CatalogueSearch::Input& i) {
             i.m_Allgemein.m_DatumVon = u"01.01.2010"_s;
         }},
        {"DatumBis",
         [](CatalogueSearch::Input& i) {
             // The settings keep what was typed, even if it is no date.
             i.m_Allgemein.m_DatumBis = u"xyz"_s;
         }},
        {"Unbekannt",
         [](CatalogueSearch::Input& i) {
             // The four origin cases prove that the indexes do not disturb each other. Which index
             // belongs to which key is checked in SectionsKeysAndValuesInTheFile.
             i.m_Allgemein.m_Herkunft[0] = false;
         }},
        {"EigenerFilm",
         [](CatalogueSearch::Input& i) {
             i.m_Allgemein.m_Herkunft[1] = false;
         }},
        {"Internet",
         [](CatalogueSearch::Input& i) {
             i.m_Allgemein.m_Herkunft[2] = false;
         }},
        {"Gekauft",
         [](CatalogueSearch::Input& i) {
             i.m_Allgemein.m_Herkunft[3] = false;
         }},
        {"Dateiname",
         [](CatalogueSearch::Input& i) {
             // QSettings takes an unquoted comma in an ini value as a list separator, so this text
             // must be quoted to stay one string.
             i.m_Weitere.m_Dateiname = u"clip, neu"_s;
         }},
        {"Verz",
         [](CatalogueSearch::Input& i) {
             i.m_Weitere.m_Verz = u"/media/anna/STICK/Filme/"_s;
         }},
        {"Typ",
         [](CatalogueSearch::Input& i) {
             i.m_Weitere.m_Typ = u"mpg"_s;
         }},
        {"UndOder 2",
         [](CatalogueSearch::Input& i) {
             i.m_Weitere.m_Und = false;
         }},
        {"UndSeiten",
         [](CatalogueSearch::Input& i) {
             i.m_UndSeiten = false;
         }},
        {"CheckUmdrehen",
         [](CatalogueSearch::Input& i) {
             i.m_Umdrehen = true;
         }},
    };
    for (const Case& c : cases) {
        // The input starts fresh in each round, but the file does not. After the first case it
        // holds "urlaub;strand", so the second passes only if Write also stores the empty
        // Beschreibung over it.
        CatalogueSearch::Input input;
        c.change(input);
        // Guards the table: a change that Describe does not show would make the round trip compare
        // two default inputs and prove nothing.
        ASSERT_NE(Describe(input), Describe(CatalogueSearch::Input{})) << c.field;
        EXPECT_EQ(Describe(RoundTrip(input)), Describe(input)) << c.field;
    }
}

TEST_F(SearchSettingsTest, TextsAreKeptAsTyped)
{
    // Blanks, separators and characters the ini format treats specially are not parsed or trimmed.
    const QString texts[] = {
        u" Berta"_s, u"Anna;;"_s,      u"+"_s,       u"a,b"_s,  u"\"zitiert\""_s,
        u"#Raute"_s, u"C:\\Filme\\"_s, u"Größe ß"_s, QString(),
    };
    for (const QString& text : texts) {
        CatalogueSearch::Input input;
        // One text field from each of two sections takes the same text. The empty text comes last,
        // so it must also replace the one left in the file by the round before.
        input.m_Allgemein.m_Beschreibung = text;
        input.m_Weitere.m_Verz = text;
        const CatalogueSearch::Input back = RoundTrip(input);
        // QString counts null and empty as equal, so the last text passes whichever of the two
        // comes back.
        EXPECT_EQ(back.m_Allgemein.m_Beschreibung, text) << text.toStdString();
        EXPECT_EQ(back.m_Weitere.m_Verz, text) << text.toStdString();
    }
}

TEST_F(SearchSettingsTest, SectionsKeysAndValuesInTheFile)
{
    CatalogueSearch::Input input;
    // The texts are all different and the origins alternate, so a value stored under a neighbour's
    // key shows. The braces fill the members in declaration order; reordering the struct changes
    // what lands where.
    input.m_Allgemein = {u"b"_s, u"p"_s,          u"o"_s,          u"s"_s,
                         false,  u"01.02.2003"_s, u"04.05.2006"_s, {true, false, true, false}};
    input.m_Weitere = {u"d"_s, u"v"_s, u"t"_s, false};
    input.m_UndSeiten = false;
    input.m_Umdrehen = true;
    {
        Profile profile(IniPath());
        SearchSettings::Write(profile, input);
        ASSERT_TRUE(profile.Flush());
    }

    // An independent reader: were the file read through Profile again, a wrong section or key name
    // used for both writing and reading would cancel out.
    QSettings file(IniPath(), QSettings::IniFormat);
    const QStringList groups = file.childGroups();
    EXPECT_EQ(QSet<QString>(groups.begin(), groups.end()),
              (QSet<QString>{u"Ini_Suchen"_s, u"Ini_Suchen1"_s, u"Ini_Suchen2"_s}));
    struct Expected
    {
        const char16_t* path;
        const char* value;
    };
    const Expected expected[] = {
        {u"Ini_Suchen/CheckUmdrehen", "1"},
        {u"Ini_Suchen/UndSeiten", "0"},
        {u"Ini_Suchen1/Beschreibung", "b"},
        {u"Ini_Suchen1/Personen", "p"},
        {u"Ini_Suchen1/Orte", "o"},
        {u"Ini_Suchen1/SzenenBeschreibung", "s"},
        {u"Ini_Suchen1/UndOder", "0"},
        {u"Ini_Suchen1/DatumVon", "01.02.2003"},
        {u"Ini_Suchen1/DatumBis", "04.05.2006"},
        {u"Ini_Suchen1/Unbekannt", "1"},
        {u"Ini_Suchen1/EigenerFilm", "0"},
        {u"Ini_Suchen1/Internet", "1"},
        {u"Ini_Suchen1/Gekauft", "0"},
        {u"Ini_Suchen2/Dateiname", "d"},
        {u"Ini_Suchen2/Verz", "v"},
        {u"Ini_Suchen2/Typ", "t"},
        {u"Ini_Suchen2/UndOder", "0"},
    };
    // The count is 2 + 11 + 4 = 17. It catches a key too many, while the loop catches an absent or
    // wrong one.
    EXPECT_EQ(file.allKeys().size(), qsizetype(std::size(expected)));
    for (const Expected& e : expected) {
        const QString path = QString::fromUtf16(e.path);
        EXPECT_EQ(file.value(path).toString(), QString::fromUtf8(e.value)) << path.toStdString();
    }
    // Numbers as the registry kept them: plain digits, not typed values.
    const QByteArray raw = RawFile();
    EXPECT_TRUE(raw.contains("[Ini_Suchen1]\n")) << raw.toStdString();
    // The line breaks belong to the pattern: the first ties the key to the start of its line, the
    // second ends the value, so "0" is not found as the beginning of something longer.
    EXPECT_TRUE(raw.contains("\nGekauft=0\n")) << raw.toStdString();
    EXPECT_TRUE(raw.contains("\nCheckUmdrehen=1\n")) << raw.toStdString();
}

TEST_F(SearchSettingsTest, EachPartWritesOnlyItsSection)
{
    struct Case
    {
        const char* part;
        std::function<void(Profile&)> write;
        const char16_t* section;
        qsizetype keys;
    };
    // The lambdas below hold this by reference, so it has to outlive the table.
    const CatalogueSearch::Input input;
    const Case cases[] = {
        {"Allgemein", [&](Profile& p) { SearchSettings::WriteAllgemein(p, input.m_Allgemein); },
         u"Ini_Suchen1", 11},
        {"Weitere", [&](Profile& p) { SearchSettings::WriteWeitere(p, input.m_Weitere); }, u"Ini_Suchen2", 4},
        {"Seiten", [&](Profile& p) { SearchSettings::WriteSeiten(p, input); }, u"Ini_Suchen", 2},
    };
    for (const Case& c : cases) {
        // Must come before the profile opens the file. Otherwise the 11 keys of Ini_Suchen1 from
        // the first round would still be counted when the second part is checked.
        QFile::remove(IniPath());
        Profile profile(IniPath());
        c.write(profile);
        for (const char16_t* section : {u"Ini_Suchen", u"Ini_Suchen1", u"Ini_Suchen2"}) {
            const qsizetype expected = QStringView(section) == QStringView(c.section) ? c.keys : 0;
            EXPECT_EQ(profile.Keys(QStringView(section)).size(), expected)
                << c.part << " in " << QString::fromUtf16(section).toStdString();
        }
    }
}

TEST_F(SearchSettingsTest, FlagsReadAsSetWhenNotZero)
{
    // A value edited by hand: any number but 0 ticks, a text that is no number keeps the default.
    {
        // QSettings writes its values out when it is destroyed, so this block has to end before
        // the Profile reads the file.
        QSettings file(IniPath(), QSettings::IniFormat);
        file.setValue(u"Ini_Suchen/CheckUmdrehen"_s, 2);
        file.setValue(u"Ini_Suchen/UndSeiten"_s, u"ja"_s);
        file.setValue(u"Ini_Suchen1/Gekauft"_s, 0);
        file.setValue(u"Ini_Suchen2/UndOder"_s, -1);
    }
    const CatalogueSearch::Input input = SearchSettings::Read(Profile(IniPath()));
    // The file holds 2 and the default is off, so a test for exactly 1 would fail here.
    EXPECT_TRUE(input.m_Umdrehen);
    // "ja" falls back to the default, which is on. Treating a failed conversion as 0 would give
    // false.
    EXPECT_TRUE(input.m_UndSeiten);
    EXPECT_FALSE(input.m_Allgemein.m_Herkunft[3]);
    EXPECT_TRUE(input.m_Weitere.m_Und);
}
