// Whether single entries pass the criteria of both search pages, the date bounds and the join rules.
#include "core/search/SearchEntryBuilder.h"

#include "core/platform/OleDate.h"
#include "core/search/CatalogueSearch.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Allgemein = GeneralPageCriteria::Input;
using Weitere = MoreFieldsPageCriteria::Input;

// Indexed by the origin code of an entry: index 3 stands for gekaufterFilm, so bought films are
// the ones let through.
constexpr std::array<bool, 4> kOnlyBought{false, false, false, true};
// Refuses the codes 0 to 3. A code past the end of the array has no switch here and passes, as the
// row with origin 7 shows.
constexpr std::array<bool, 4> kNoOrigin{false, false, false, false};

// Uses a new search for each call, so no criteria carry over from one table row to the next.
// ReadCriteria has to come before Includes, which is given the entry but not the input.
bool Finds(const CatalogueSearch::Input& input, const SearchEntryFields& fields,
           DriveProvider* drives = nullptr)
{
    CatalogueSearch search;
    search.ReadCriteria(input);
    const auto entry = MakeSearchEntry(fields);
    return search.Includes(*entry, drives);
}

// Labels a failed Combine row with its page results in decimal and the join mode. For example, the
// results 0x10001 and 0 joined by UND print as "{ 65537, 0 } UND".
std::string Describe(const QList<quint32>& results, bool undSeiten)
{
    return ::testing::PrintToString(std::vector<quint32>(results.cbegin(), results.cend())) +
           (undSeiten ? " UND" : " ODER");
}

// Gives a date as an OLE day number: whole days since 30.12.1899, with the time of day as the
// fraction. "01.01.2010 00:00:00" becomes 40179.0, and noon of that day would be 40179.5. The
// status check makes a mistyped date in a table show up here instead of as a puzzling bound.
double DaysOf(const QString& text)
{
    const OleDate date = OleDate::Parse(text);
    EXPECT_EQ(date.m_status, OleDate::valid) << text.toStdString();
    return date.m_dt;
}

} // namespace

// Sends one entry at a time through both pages and the final join. Rows come in near pairs that
// differ in one detail, so a failure points at the rule that changed. The what text names the row
// in the failure message.
TEST(SearchCriteria, EdgeCases)
{
    struct Case
    {
        const char* what;
        CatalogueSearch::Input input;
        SearchEntryFields entry;
        bool found;
    };
    // An entry written as {} is an own film "clip.mp4" in "/filme/" of type "mp4", with no texts,
    // scenes or date, and rows that name few fields depend on that. Criteria left out ask for
    // nothing and join by UND. With ODER inside the first page, one matching text settles the
    // page, and date and origin are not consulted. With UND, they must pass as well. Reversal is
    // applied last, to the joined answer of both pages: in the reversed ODER row the description
    // matches, the join says yes, and the entry is left out.
    const Case cases[] = {
        {"nothing asked finds everything", {}, {}, true},
        {"nothing asked finds an entry without texts or date", {}, {.dateiname = QString()}, true},
        {"nothing asked, reversed, finds nothing", {.m_Umdrehen = true}, {}, false},
        {"alternative inside a longer word",
         {.m_Allgemein = {.m_Beschreibung = u"urlaub;strand"_s}},
         {.beschreibung = u"Sommerurlaub"_s},
         true},
        {"second alternative, other case",
         {.m_Allgemein = {.m_Beschreibung = u"urlaub;strand"_s}},
         {.beschreibung = u"Am STRAND"_s},
         true},
        {"no alternative",
         {.m_Allgemein = {.m_Beschreibung = u"urlaub;strand"_s}},
         {.beschreibung = u"Berge"_s},
         false},
        {"both parts in any order",
         {.m_Allgemein = {.m_Beschreibung = u"urlaub+strand"_s}},
         {.beschreibung = u"Strand, dann Urlaub"_s},
         true},
        {"one part missing",
         {.m_Allgemein = {.m_Beschreibung = u"urlaub+strand"_s}},
         {.beschreibung = u"Urlaub"_s},
         false},
        {"a+b;c by c", {.m_Allgemein = {.m_Beschreibung = u"a+b;c"_s}}, {.beschreibung = u"xcx"_s}, true},
        {"a+b;c by a and b",
         {.m_Allgemein = {.m_Beschreibung = u"a+b;c"_s}},
         {.beschreibung = u"bxa"_s},
         true},
        {"a+b;c by a alone",
         {.m_Allgemein = {.m_Beschreibung = u"a+b;c"_s}},
         {.beschreibung = u"a"_s},
         false},
        {"the leading blank of an alternative counts",
         {.m_Allgemein = {.m_Personen = u"Anna; Berta"_s}},
         {.personen = u"Berta"_s},
         false},
        {"the first alternative",
         {.m_Allgemein = {.m_Personen = u"Anna; Berta"_s}},
         {.personen = u"Anna"_s},
         true},
        {"only separators take no part",
         {.m_Allgemein = {.m_Beschreibung = u";;;"_s}},
         {.beschreibung = QString()},
         true},
        {"only separators leave the origin to decide",
         {.m_Allgemein = {.m_Beschreibung = u";;;"_s, .m_Herkunft = kNoOrigin}},
         {},
         false},
        {"plus alone matches any description",
         {.m_Allgemein = {.m_Beschreibung = u"+"_s}},
         {.beschreibung = u"x"_s},
         true},
        {"plus alone needs a description", {.m_Allgemein = {.m_Beschreibung = u"+"_s}}, {}, false},
        {"umlaut in upper case", {.m_Allgemein = {.m_Orte = u"köln"_s}}, {.orte = u"KÖLN"_s}, true},
        {"umlaut as typed", {.m_Allgemein = {.m_Orte = u"köln"_s}}, {.orte = u"Köln"_s}, true},
        {"sharp s is not SS", {.m_Allgemein = {.m_Orte = u"straße"_s}}, {.orte = u"STRASSE"_s}, false},
        {"sharp s matches itself",
         {.m_Allgemein = {.m_Orte = u"straße"_s}},
         {.orte = u"Lange Straße 5"_s},
         true},
        {"UND needs every filled field",
         {.m_Allgemein = {.m_Beschreibung = u"x"_s, .m_Orte = u"y"_s}},
         {.beschreibung = u"x"_s, .orte = u"y"_s},
         true},
        {"UND with one field missing",
         {.m_Allgemein = {.m_Beschreibung = u"x"_s, .m_Orte = u"y"_s}},
         {.beschreibung = u"x"_s, .orte = u"z"_s},
         false},
        {"UND still needs the date range",
         {.m_Allgemein = {.m_Beschreibung = u"x"_s, .m_DatumVon = u"01.01.2020"_s}},
         {.beschreibung = u"x"_s, .datum = u"01.01.2019 12:00:00"_s},
         false},
        {"UND still needs the origin",
         {.m_Allgemein = {.m_Beschreibung = u"x"_s, .m_Herkunft = kOnlyBought}},
         {.beschreibung = u"x"_s},
         false},
        {"ODER ignores date and origin after a match",
         {.m_Allgemein = {.m_Beschreibung = u"x"_s,
                          .m_Und = false,
                          .m_DatumVon = u"01.01.2020"_s,
                          .m_Herkunft = kNoOrigin}},
         {.beschreibung = u"x"_s, .datum = u"01.01.2019 12:00:00"_s},
         true},
        {"ODER with a later field",
         {.m_Allgemein = {.m_Beschreibung = u"x"_s, .m_Orte = u"y"_s, .m_Und = false}},
         {.beschreibung = u"a"_s, .orte = u"y"_s},
         true},
        {"ODER without any match",
         {.m_Allgemein = {.m_Beschreibung = u"x"_s, .m_Orte = u"y"_s, .m_Und = false}},
         {.beschreibung = u"a"_s, .orte = u"b"_s},
         false},
        {"scenes are searched",
         {.m_Allgemein = {.m_SzenenBeschreibung = u"hafen"_s}},
         {.szenen = {u"Strand"_s, u"Hafen"_s}},
         true},
        {"scene text leaves empty scenes out",
         {.m_Allgemein = {.m_SzenenBeschreibung = u"strand,hafen,"_s}},
         {.szenen = {u"Strand"_s, QString(), u"Hafen"_s}},
         true},
        {"no scenes never match",
         {.m_Allgemein = {.m_SzenenBeschreibung = u"+"_s}},
         {.szenen = {QString()}},
         false},
        {"lower bound is inclusive",
         {.m_Allgemein = {.m_DatumVon = u"01.01.2010"_s, .m_DatumBis = u"31.12.2010"_s}},
         {.datum = u"01.01.2010 00:00:00"_s},
         true},
        {"upper bound is inclusive to the last second",
         {.m_Allgemein = {.m_DatumVon = u"01.01.2010"_s, .m_DatumBis = u"31.12.2010"_s}},
         {.datum = u"31.12.2010 23:59:59"_s},
         true},
        {"the day after the upper bound",
         {.m_Allgemein = {.m_DatumVon = u"01.01.2010"_s, .m_DatumBis = u"31.12.2010"_s}},
         {.datum = u"01.01.2011 00:00:00"_s},
         false},
        {"the second before the lower bound",
         {.m_Allgemein = {.m_DatumVon = u"01.01.2010"_s, .m_DatumBis = u"31.12.2010"_s}},
         {.datum = u"31.12.2009 23:59:59"_s},
         false},
        {"no date with a range",
         {.m_Allgemein = {.m_DatumVon = u"01.01.2010"_s, .m_DatumBis = u"31.12.2010"_s}},
         {},
         false},
        {"no date with an upper bound only", {.m_Allgemein = {.m_DatumBis = u"31.12.2010"_s}}, {}, false},
        {"a bound that is not a date is no bound",
         {.m_Allgemein = {.m_DatumVon = u"xyz"_s}},
         {.datum = u"01.01.1990 00:00:00"_s},
         true},
        {"a bound with a time of its own is no bound",
         {.m_Allgemein = {.m_DatumVon = u"01.05.2012 10:00"_s}},
         {.datum = u"01.01.1990 00:00:00"_s},
         true},
        {"only bought: bought",
         {.m_Allgemein = {.m_Herkunft = kOnlyBought}},
         {.herkunft = CatalogueEntry::gekaufterFilm},
         true},
        {"only bought: own film",
         {.m_Allgemein = {.m_Herkunft = kOnlyBought}},
         {.herkunft = CatalogueEntry::eigenerFilm},
         false},
        {"only bought: unknown",
         {.m_Allgemein = {.m_Herkunft = kOnlyBought}},
         {.herkunft = CatalogueEntry::unbekannt},
         false},
        {"an origin code beyond 3 always passes",
         {.m_Allgemein = {.m_Herkunft = kNoOrigin}},
         {.herkunft = 7},
         true},
        {"type", {.m_Weitere = {.m_Typ = u"mpg"_s}}, {.typ = u"MPG"_s}, true},
        {"type inside a longer one", {.m_Weitere = {.m_Typ = u"mpg"_s}}, {.typ = u"mpg2"_s}, true},
        {"other type", {.m_Weitere = {.m_Typ = u"mpg"_s}}, {.typ = u"MPEG"_s}, false},
        {"file name without its folder",
         {.m_Weitere = {.m_Dateiname = u"filme"_s}},
         {.dateiname = u"clip.mp4"_s, .verzeichnis = u"/filme/"_s},
         false},
        {"folder", {.m_Weitere = {.m_Verz = u"/FILME/"_s}}, {.verzeichnis = u"/filme/"_s}, true},
        {"a DVD folder has no file name",
         {.m_Weitere = {.m_Dateiname = u"+"_s}},
         {.dateiname = QString()},
         false},
        {"second page UND",
         {.m_Weitere = {.m_Dateiname = u"clip"_s, .m_Typ = u"avi"_s}},
         {.dateiname = u"clip.mp4"_s, .typ = u"mp4"_s},
         false},
        {"second page ODER",
         {.m_Weitere = {.m_Dateiname = u"clip"_s, .m_Typ = u"avi"_s, .m_Und = false}},
         {.dateiname = u"clip.mp4"_s, .typ = u"mp4"_s},
         true},
        {"pages ODER: a missed date range is outweighed by a matching file name",
         {.m_Allgemein = {.m_DatumVon = u"01.01.2010"_s, .m_DatumBis = u"31.12.2010"_s},
          .m_Weitere = {.m_Dateiname = u"clip"_s},
          .m_UndSeiten = false},
         {.datum = u"01.01.2015 00:00:00"_s, .dateiname = u"clip.mp4"_s},
         true},
        {"pages UND: the same entry",
         {.m_Allgemein = {.m_DatumVon = u"01.01.2010"_s, .m_DatumBis = u"31.12.2010"_s},
          .m_Weitere = {.m_Dateiname = u"clip"_s}},
         {.datum = u"01.01.2015 00:00:00"_s, .dateiname = u"clip.mp4"_s},
         false},
        {"pages ODER: a page without texts does not let an entry in by itself",
         {.m_Weitere = {.m_Dateiname = u"avi"_s}, .m_UndSeiten = false},
         {},
         false},
        {"pages ODER, reversed",
         {.m_Allgemein = {.m_Beschreibung = u"x"_s},
          .m_Weitere = {.m_Typ = u"avi"_s},
          .m_UndSeiten = false,
          .m_Umdrehen = true},
         {.beschreibung = u"x"_s},
         false},
        {"pages UND, reversed",
         {.m_Allgemein = {.m_Beschreibung = u"x"_s}, .m_Weitere = {.m_Typ = u"avi"_s}, .m_Umdrehen = true},
         {.beschreibung = u"x"_s},
         true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Finds(c.input, c.entry), c.found) << c.what;
}

TEST(SearchCriteria, DateBounds)
{
    using Bound = GeneralPageCriteria::DateBound;
    struct Case
    {
        QString von;
        QString bis;
        Bound from;
        Bound to;
    };
    // The same kind of input is completed differently at each end. "01.01.2010" as lower bound
    // starts at 00:00:00, while "31.12.2010" as upper bound runs to 23:59:59, so the whole last
    // day lies inside the range. This is why a typed time is refused, even a complete one. Short
    // and ISO forms lead to the same values: "1.1.10" equals "01.01.2010", and "2010-12-31" equals
    // "31.12.2010".
    const Case cases[] = {
        {QString(), QString(), {0.0, true}, {0.0, true}},
        {u"xyz"_s, u"31.02.2010"_s, {-1.0, true}, {-1.0, true}},
        {u"01.05.2012 10:00"_s, u"1.5.12 10:00:00"_s, {-1.0, true}, {-1.0, true}},
        {u"01.01.2010"_s,
         u"31.12.2010"_s,
         {DaysOf(u"01.01.2010 00:00:00"_s), false},
         {DaysOf(u"31.12.2010 23:59:59"_s), false}},
        {u"1.1.10"_s,
         u"2010-12-31"_s,
         {DaysOf(u"01.01.2010 00:00:00"_s), false},
         {DaysOf(u"31.12.2010 23:59:59"_s), false}},
    };
    for (const Case& c : cases) {
        GeneralPageCriteria page;
        page.ReadCriteria({.m_DatumVon = c.von, .m_DatumBis = c.bis});
        // The flag is checked apart from the value because the value alone is ambiguous: -1.0 is
        // also the day number of 29.12.1899.
        EXPECT_EQ(page.From().m_Invalid, c.from.m_Invalid) << c.von.toStdString();
        // Day numbers with a time have a fraction that is rarely exact in binary, so they are
        // compared with a tolerance of a few rounding steps.
        EXPECT_DOUBLE_EQ(page.From().m_Value, c.from.m_Value) << c.von.toStdString();
        EXPECT_EQ(page.To().m_Invalid, c.to.m_Invalid) << c.bis.toStdString();
        EXPECT_DOUBLE_EQ(page.To().m_Value, c.to.m_Value) << c.bis.toStdString();
    }

    // A valid date on or before 30.12.1899 converts but puts no bound in force.
    GeneralPageCriteria early;
    // This date lies 363 days before day zero, so its number is -363. It is a proper date, yet
    // InForce reports false for it.
    early.ReadCriteria({.m_DatumVon = u"01.01.1899"_s});
    EXPECT_FALSE(early.From().m_Invalid);
    EXPECT_FALSE(early.From().InForce());
    // The entry has no date, and a bound in force would turn it away, as the row with only an
    // upper bound in EdgeCases shows. Finding it proves that the early date is ignored by the
    // search too, not just reported as inactive.
    EXPECT_TRUE(Finds({.m_Allgemein = {.m_DatumVon = u"01.01.1899"_s}}, {}));
}

// Checks the number a page returns for an entry, which is the input of CatalogueSearch::Combine.
// The lowest bit says that the entry passes the page, and 0x10000 says that the page has no search
// texts. The two are independent, so a page without texts can still fail on its date range or
// origin.
TEST(SearchCriteria, PageResults)
{
    struct Case
    {
        const char* what;
        Allgemein input;
        SearchEntryFields entry;
        quint32 result;
    };
    // The second and fifth rows both fail, but 0x10000 and 0 keep the reason apart: no texts and a
    // refused origin, against a text that was looked for and missed. The third row guards against
    // reading "one field must match" literally: with no field filled in, ODER has nothing to match
    // and the page still passes.
    const Case cases[] = {
        {"no texts, passes", {}, {}, 0x10001},
        {"no texts, origin fails", {.m_Herkunft = kNoOrigin}, {}, 0x10000},
        {"no texts in ODER mode still passes", {.m_Und = false}, {}, 0x10001},
        {"text matches", {.m_Beschreibung = u"x"_s}, {.beschreibung = u"x"_s}, 0x00001},
        {"text misses", {.m_Beschreibung = u"x"_s}, {.beschreibung = u"y"_s}, 0x00000},
    };
    for (const Case& c : cases) {
        GeneralPageCriteria page;
        page.ReadCriteria(c.input);
        // The entry is a temporary that lives until the end of the full expression, which is long
        // enough for TestEntry to look at it.
        EXPECT_EQ(page.TestEntry(*MakeSearchEntry(c.entry)), c.result) << c.what;
    }

    // The second page reports in the same two bits. Its TestEntry also takes a drive provider,
    // needed for resolving folders; null is enough here because no folder is asked for. The
    // default type "mp4" does not contain "avi", so the second reading gives 0.
    MoreFieldsPageCriteria more;
    more.ReadCriteria({});
    EXPECT_EQ(more.TestEntry(*MakeSearchEntry({}), nullptr), 0x10001u);
    more.ReadCriteria({.m_Typ = u"avi"_s});
    EXPECT_EQ(more.TestEntry(*MakeSearchEntry({}), nullptr), 0x00000u);
}

// A folder search looks at the path as it is reachable now, not at the text stored in the entry.
// Here "E:\Filme\" lies on a volume currently mounted at a folder ending in "STICK/", so the
// searched text contains "STICK/Filme" with forward slashes.
TEST(SearchCriteria, FolderIsComparedAsResolved)
{
    // A project made on Windows: the folder is searched where its volume is mounted now.
    struct Drives : DriveProvider
    {
        // Hands out a reference to the member list, so the provider has to outlive the searches
        // that use it. As a local declared before them, it does.
        const DriveInfoList& DriveList() override { return m_List; }
        DriveInfoList m_List{{u"/media/anna/STICK/"_s, 0xABCD1234u}};
    } drives;
    auto entry = MakeSearchEntry({.verzeichnis = u"E:\\Filme\\"_s});
    // The serial number equals that of the listed drive and is what links the stored drive letter
    // to the mount folder. MakeSearchEntry does not set it, so it is filled in here.
    entry->m_VolumeSerial = 0xABCD1234u;

    CatalogueSearch search;
    search.ReadCriteria({.m_Weitere = {.m_Verz = u"stick/filme"_s}});
    EXPECT_TRUE(search.Includes(*entry, &drives));
    // The resolved path takes the place of the stored one and is not searched in addition to it,
    // so the old drive letter finds nothing.
    search.ReadCriteria({.m_Weitere = {.m_Verz = u"E:"_s}});
    EXPECT_FALSE(search.Includes(*entry, &drives));
}

// Checks the join of page results on bare numbers, without entries, so that combinations can be
// listed directly. Every row is run twice, once plain and once reversed.
TEST(SearchCriteria, Combine)
{
    // The four values a page can return, as in PageResults: no texts and passing, no texts but
    // failing, texts matching, texts missing.
    constexpr quint32 kIgnored = 0x10001, kNoTextFails = 0x10000, kMatches = 0x00001, kMisses = 0x00000;
    struct Case
    {
        QList<quint32> results;
        bool undSeiten;
        bool include;
    };
    // UND wants the passing bit from both pages, so a page without texts still blocks the entry
    // when its date or origin fails. Under ODER, a page without texts does not let an entry in
    // beside a page that missed: kMisses with kIgnored gives false, otherwise an empty page would
    // make the other one pointless. When neither page has texts, both have to pass: two kIgnored
    // give true, kIgnored with kNoTextFails gives false. An empty list of results includes the
    // entry.
    const Case cases[] = {
        {{}, true, true},
        {{kIgnored, kIgnored}, true, true},
        {{kIgnored, kIgnored}, false, true},
        {{kNoTextFails, kMatches}, true, false},
        {{kNoTextFails, kMatches}, false, true},
        {{kMatches, kMisses}, true, false},
        {{kMatches, kMisses}, false, true},
        {{kMisses, kMatches}, true, false},
        {{kMisses, kIgnored}, false, false},
        {{kMisses, kMisses}, false, false},
        {{kMatches, kIgnored}, true, true},
        {{kIgnored, kNoTextFails}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CatalogueSearch::Combine(c.results, c.undSeiten, false), c.include)
            << Describe(c.results, c.undSeiten);
        // Reversal is the exact opposite of the joined answer in every row, the empty list
        // included, so a reversed search that asks for nothing finds nothing.
        EXPECT_EQ(CatalogueSearch::Combine(c.results, c.undSeiten, true), !c.include)
            << Describe(c.results, c.undSeiten);
    }
}
