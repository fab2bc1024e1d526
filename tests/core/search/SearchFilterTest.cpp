// Rebuilding the displayed list from the scope of a search.
#include "support/DocFixture.h"

#include "core/search/CatalogueSearch.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Ten entries "0" ... "9"; the even ones are described as "gerade", the odd ones as "ungerade".
struct SearchFixture : DocFixture
{
    SearchFixture()
    {
        AddNamedEntries(10);
        for (CatalogueEntry* entry : m_Doc.MasterList()) {
            // Takes the number from the part of the file name before the first dot.
            const int number = entry->m_Dateiname.section(u'.', 0, 0).toInt();
            // "ungerade" contains "gerade", so a search for "gerade" would find all ten entries.
            // The tests therefore search for "ungerade", and reverse it when they want the even
            // ones.
            entry->m_Beschreibung = number % 2 == 0 ? u"gerade"_s : u"ungerade"_s;
        }
    }

    void Search(const CatalogueSearch::Input& input, CatalogueSearch::Scope scope)
    {
        CatalogueSearch search;
        search.ReadCriteria(input);
        // Emptied right before filtering, so the log afterwards holds just the notices sent by
        // this one search, not those from setting up or marking rows.
        m_Panes.m_Log.clear();
        search.Filter(m_Doc, m_View, scope);
    }
};

// Input that asks for a description and nothing else, optionally reversed.
CatalogueSearch::Input Described(const QString& typed, bool umdrehen = false)
{
    return CatalogueSearch::Input{.m_Allgemein = {.m_Beschreibung = typed}, .m_Umdrehen = umdrehen};
}

} // namespace

// Filter replaces the displayed list with the matching entries of the chosen scope. Reversal works
// inside the scope: of the marked entries 3, 4 and 1 it leaves 4, and the unmarked 7 and 8 do not
// come in.
TEST(SearchFilter, Scopes)
{
    struct Case
    {
        const char* what;
        CatalogueSearch::Input input;
        CatalogueSearch::Scope scope;
        QStringList expected;
    };
    // Before each search the list shows 7, 3, 4, 8, 1 with rows 1, 2 and 4 (entries 3, 4, 1) marked.
    const Case cases[] = {
        {"whole project, nothing asked",
         {},
         CatalogueSearch::currentProject,
         {u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s}},
        {"whole project",
         Described(u"ungerade"_s),
         CatalogueSearch::currentProject,
         {u"1"_s, u"3"_s, u"5"_s, u"7"_s, u"9"_s}},
        {"displayed rows keep their order",
         Described(u"ungerade"_s),
         CatalogueSearch::displayedRows,
         {u"7"_s, u"3"_s, u"1"_s}},
        {"displayed rows, nothing asked",
         {},
         CatalogueSearch::displayedRows,
         {u"7"_s, u"3"_s, u"4"_s, u"8"_s, u"1"_s}},
        {"marked rows", Described(u"ungerade"_s), CatalogueSearch::markedRows, {u"3"_s, u"1"_s}},
        {"marked rows, reversed, leaves unmarked rows out",
         Described(u"ungerade"_s, true),
         CatalogueSearch::markedRows,
         {u"4"_s}},
        {"nothing found", Described(u"nichts"_s), CatalogueSearch::currentProject, {}},
    };
    for (const Case& c : cases) {
        // A new fixture for every row, since a search overwrites the displayed list that the next
        // row would start from.
        SearchFixture f;
        QList<CatalogueEntry*> shown;
        // The master list holds the entries in the order of their names, so index 7 is entry "7".
        for (int number : {7, 3, 4, 8, 1})
            shown.append(f.m_Doc.MasterList()[number]);
        f.m_Doc.DisplayedList().Assign(shown);
        // Assign changes the list alone, so the row count of the view is brought in line by hand
        // before rows are marked.
        f.m_View.SetRowCount(shown.size());
        f.MarkRows({1, 2, 4});

        f.Search(c.input, c.scope);
        EXPECT_EQ(f.DisplayedNames(), c.expected) << c.what;
        // The view has to follow the new length of the list, while the master list keeps its ten
        // entries: a search hides entries, it does not remove them.
        EXPECT_EQ(f.m_View.RowCount(), c.expected.size()) << c.what;
        EXPECT_EQ(f.m_Doc.MasterList().GetSize(), 10) << c.what;
    }
}

// A search sends two notices, the reset first and the list change after it, and the comparison
// fixes that order. It also drops the marks and does not count as a change to the project.
TEST(SearchFilter, AnnouncesAndForgetsMarks)
{
    SearchFixture f;
    f.Search({}, CatalogueSearch::currentProject);
    f.MarkRows({0, 5});
    f.Search(Described(u"ungerade"_s), CatalogueSearch::currentProject);

    EXPECT_EQ(f.m_Panes.m_Log, (QStringList{u"LUMIKAT_RESET_DLG:-"_s, u"LUMIKAT_LISTE_CHANGE:-"_s}));
    // The rows now show other entries; marks kept by row would point at entries nobody chose.
    EXPECT_EQ(f.m_View.MarkedCount(), 0);
    EXPECT_FALSE(f.m_Doc.IsModified());
}

TEST(SearchFilter, SecondSearchOverDisplayedRows)
{
    // After finding some of the project, "displayed rows" searches only those, the project all again.
    SearchFixture f;
    f.Search(Described(u"ungerade"_s), CatalogueSearch::currentProject);
    // "un+ade" needs both parts, which "ungerade" has and "gerade" lacks, so reversed it asks for
    // the even entries. The displayed rows are all odd after the first search, hence nothing is
    // left; the project scope then finds 0, 2, 4, 6 and 8 again.
    f.Search(Described(u"un+ade"_s, true), CatalogueSearch::displayedRows);
    EXPECT_TRUE(f.DisplayedNames().isEmpty());
    f.Search(Described(u"un+ade"_s, true), CatalogueSearch::currentProject);
    EXPECT_EQ(f.DisplayedNames(), (QStringList{u"0"_s, u"2"_s, u"4"_s, u"6"_s, u"8"_s}));
}

// Hiding rows, searching the project and showing all again must not list an entry twice. If
// ShowAll added back the hidden entries without regard to the search in between, the eight hidden
// ones would appear a second time.
TEST(SearchFilter, ShowAllAfterSearchAddsNoDuplicates)
{
    SearchFixture f;
    f.Search({}, CatalogueSearch::currentProject);
    f.MarkRows({0, 1});
    f.m_Ops.ShowOnlyMarked();
    // The project search shows the entries that "show only marked" had hidden.
    f.Search({}, CatalogueSearch::currentProject);
    f.m_Ops.ShowAll();
    const QStringList names = f.DisplayedNames();
    // A set drops repeated names, so the sizes agree only when no name occurs twice.
    EXPECT_EQ(names.size(), QSet<QString>(names.cbegin(), names.cend()).size())
        << names.join(u',').toStdString();
    EXPECT_EQ(names.size(), 10);
}

TEST(SearchFilter, MarkedRowsBeyondTheListAreIgnored)
{
    SearchFixture f;
    f.Search({}, CatalogueSearch::currentProject);
    // Row 9 is valid when marked, but the list is then cut to three entries without telling the
    // view. Filter has to skip that mark, since using it as an index would read past the end of
    // the list. Row 2 still exists and is found.
    f.MarkRows({2, 9});
    f.m_Doc.DisplayedList().Assign(
        {f.m_Doc.MasterList()[0], f.m_Doc.MasterList()[1], f.m_Doc.MasterList()[2]});
    f.Search({}, CatalogueSearch::markedRows);
    EXPECT_EQ(f.DisplayedNames(), QStringList{u"2"_s});
}
