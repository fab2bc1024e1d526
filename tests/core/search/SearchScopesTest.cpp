// What the search dialog's scope choices offer: their counts, which can be chosen, the project's name.
#include "support/DocFixture.h"

#include "core/search/SearchScopes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Sets up a document and view for every row and compares the count and availability of the three
// scopes.
TEST(SearchScopes, CountsAndChoices)
{
    struct Case
    {
        const char* what;
        int entries;
        int displayed; // the first rows of the project stay displayed
        std::initializer_list<qsizetype> marked;
        // This array and the next follow the sequence of the order array below: whole project,
        // displayed rows, marked rows.
        qsizetype counts[3];
        bool enabled[3];
    };
    // The project can be chosen even when it is empty, so the dialog has a valid choice in every
    // state. The other two scopes need at least one row: with five displayed and none marked, the
    // counts are 5, 5, 0 and the marked scope is off.
    const Case cases[] = {
        {"empty project", 0, 0, {}, {0, 0, 0}, {true, false, false}},
        {"nothing displayed yet", 5, 0, {}, {5, 0, 0}, {true, false, false}},
        {"rows but none marked", 5, 5, {}, {5, 5, 0}, {true, true, false}},
        {"a search found three", 5, 3, {0, 2}, {5, 3, 2}, {true, true, true}},
        {"one marked", 5, 5, {4}, {5, 5, 1}, {true, true, true}},
    };
    for (const Case& c : cases) {
        DocFixture fixture;
        fixture.AddNamedEntries(c.entries);
        EntryList& displayed = fixture.m_Doc.DisplayedList();
        // The shortened copy is complete before Assign replaces the list it was taken from. The
        // list has to hold at least c.displayed rows at this point, or the end iterator would lie
        // past its end.
        displayed.Assign(QList<CatalogueEntry*>(displayed.begin(), displayed.begin() + c.displayed));
        fixture.m_View.SetRowCount(c.displayed);
        fixture.MarkRows(c.marked);

        // Created last, once the list, the row count and the marks are in place.
        const SearchScopes scopes(fixture.m_Doc, fixture.m_View);
        const CatalogueSearch::Scope order[] = {CatalogueSearch::currentProject,
                                                CatalogueSearch::displayedRows, CatalogueSearch::markedRows};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(scopes.Count(order[i]), c.counts[i]) << c.what << ", scope " << i;
            EXPECT_EQ(scopes.IsEnabled(order[i]), c.enabled[i]) << c.what << ", scope " << i;
        }
    }
}

// Removes the marker " (*)" from the end of a title and leaves other text alone: "Filme (alt) (*)"
// loses just its last bracket, and "Sterne **" stays whole.
TEST(SearchScopes, ProjectTitleWithoutTheModifiedMarker)
{
    const std::pair<QString, QString> cases[] = {
        {u"urlaub.pkat (*)"_s, u"urlaub.pkat"_s},
        {u"urlaub.pkat"_s, u"urlaub.pkat"_s},
        {u"Lumikat (*)"_s, u"Lumikat"_s},
        // A file name's own brackets and blanks stay; only the marker goes.
        {u"Filme (alt)"_s, u"Filme (alt)"_s},
        {u"Filme (alt) (*)"_s, u"Filme (alt)"_s},
        {u"Sterne **"_s, u"Sterne **"_s},
        {QString(), QString()},
    };
    for (const auto& [title, shown] : cases)
        EXPECT_EQ(SearchScopes::ProjectTitle(title), shown) << title.toStdString();

    DocFixture fixture;
    fixture.AddNamedEntries(1);
    fixture.m_Doc.SetModifiedFlag(true);
    // Confirms that the document really puts the marker on its title. If it did not, the next
    // check could pass with nothing removed, and a changed marker format would go unnoticed.
    ASSERT_TRUE(fixture.m_Doc.GetTitle().endsWith(u" (*)"_s));
    EXPECT_EQ(SearchScopes::ProjectTitle(fixture.m_Doc.GetTitle()), u"Lumikat"_s);
}
