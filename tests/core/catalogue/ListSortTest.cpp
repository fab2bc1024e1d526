/*
 * Checks the row order that ListSort::SortedOrder computes for a column and a direction. The order
 * is a list of indexes into the entries, which themselves stay where they are, so the tests
 * translate it back into file names or look the entries up through it. Small lists are compared
 * with orders written out by hand. For a large list ListSort::Compare serves as the measure, since
 * both must follow the same rules.
 */
#include "core/catalogue/ListSort.h"
#include "core/catalogue/CatalogueEntry.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// The entries live on the heap, so the plain pointers handed to the sort, and the references
// returned by Add, stay valid while the vector grows.
struct SortCase
{
    std::vector<std::unique_ptr<CatalogueEntry>> m_Owned;
    QList<CatalogueEntry*> m_Entries;

    CatalogueEntry& Add(const QString& name, const QString& folder = u"/filme/"_s)
    {
        auto entry = std::make_unique<CatalogueEntry>();
        entry->m_Dateiname = name;
        entry->m_Verzeichnis = folder;
        m_Entries.append(entry.get());
        m_Owned.push_back(std::move(entry));
        return *m_Entries.constLast();
    }

    QStringList Names(int column, bool ascending) const
    {
        QStringList names;
        for (qsizetype index : ListSort::SortedOrder(m_Entries, column, ascending, nullptr))
            names.append(m_Entries[index]->m_Dateiname);
        return names;
    }
};

} // namespace

TEST(ListSort, FileNamesIgnoreCaseAlsoBeyondAscii)
{
    SortCase list;
    for (const QString& name : {u"b.mp4"_s, u"Ä.mp4"_s, u"A.mp4"_s, u"äb.mp4"_s, u"c.MP4"_s, u"aa.mp4"_s})
        list.Add(name);
    // Case is ignored, but umlauts are not sorted in with their base letters: both "Ä" names come
    // after "c". Within them the dot sorts before "b", so "Ä.mp4" precedes "äb.mp4", just as
    // "A.mp4" precedes "aa.mp4".
    EXPECT_EQ(list.Names(0, true),
              (QStringList{u"A.mp4"_s, u"aa.mp4"_s, u"b.mp4"_s, u"c.MP4"_s, u"Ä.mp4"_s, u"äb.mp4"_s}));
    EXPECT_EQ(list.Names(0, false),
              (QStringList{u"äb.mp4"_s, u"Ä.mp4"_s, u"c.MP4"_s, u"b.mp4"_s, u"aa.mp4"_s, u"A.mp4"_s}));
}

TEST(ListSort, NumbersAndDatesPutMissingValuesFirst)
{
    SortCase list;
    list.Add(u"lang"_s).m_Media.Edit().m_Duration = 9000;
    list.m_Entries[0]->m_Datum.m_dt = 45000.5;
    // This entry gets neither a media record nor a date, and has to sort below any value in both
    // columns.
    list.Add(u"ohne"_s);
    list.Add(u"kurz"_s).m_Media.Edit().m_Duration = 10;
    list.m_Entries[2]->m_Datum.m_dt = 30000.0;
    EXPECT_EQ(list.Names(3, true), (QStringList{u"ohne"_s, u"kurz"_s, u"lang"_s}));
    EXPECT_EQ(list.Names(4, true), (QStringList{u"ohne"_s, u"kurz"_s, u"lang"_s}));
    EXPECT_EQ(list.Names(3, false), (QStringList{u"lang"_s, u"kurz"_s, u"ohne"_s}));
}

// Many rows, shared folders in runs and a few repeated names: the order must agree with Compare
// entry by entry, whichever way the sort gets there (runs of equal texts, two threads).
TEST(ListSort, LargeListsAgreeWithTheComparison)
{
    SortCase list;
    // The fixed seed gives the same names on each run, so a failure can be repeated.
    std::mt19937 random(17);
    for (int i = 0; i < 150000; ++i)
        list.Add(u"Clip %1 %2.mp4"_s.arg(random() % 50000).arg(QChar(u"aÄäBz"[random() % 5])),
                 u"/filme/Ereignis %1/"_s.arg(i / 300));
    for (int column : {0, 1}) {
        for (bool ascending : {true, false}) {
            const QList<qsizetype> order = ListSort::SortedOrder(list.m_Entries, column, ascending, nullptr);
            ASSERT_EQ(order.size(), list.m_Entries.size());
            // Equal sizes and no index seen twice together prove that each entry appears exactly
            // once.
            QList<bool> seen(order.size(), false);
            for (qsizetype i = 0; i < order.size(); ++i) {
                ASSERT_FALSE(seen[order[i]]);
                seen[order[i]] = true;
                if (i == 0)
                    continue;
                // Checking neighbours is enough for the whole order. Equal entries may stand
                // either way round, so 0 is accepted in both directions.
                const int compared = ListSort::Compare(*list.m_Entries[order[i - 1]],
                                                       *list.m_Entries[order[i]], column, nullptr);
                ASSERT_TRUE(ascending ? compared <= 0 : compared >= 0) << "column " << column << " at " << i;
            }
        }
    }
}
