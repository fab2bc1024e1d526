/*
 * Checks the row orders that ListSort produces for text, number, date and media columns, ascending
 * and descending. The small cases build entries in memory and compare the sorted names with a
 * fixed list, while the large case verifies the order through ListSort::Compare. The last case
 * sends entries through a saved project file, because only entries read back still hold undecoded
 * media records. SortedOrder yields indices into the entry list, so the tests map them back to
 * entries before checking.
 */
#include "core/catalogue/ListSort.h"
#include "core/catalogue/CatalogueEntry.h"
#include "core/catalogue/EntryList.h"
#include "core/catalogue/ProjectFile.h"

#include <gtest/gtest.h>
#include <memory>
#include <QTemporaryDir>
#include <random>

using namespace Qt::StringLiterals;

namespace {

struct SortCase
{
    // Owns the entries, while m_Entries holds plain pointers to them in the same order. Each entry
    // is its own heap object, so these pointers and the references from Add stay valid when the
    // vector grows.
    std::vector<std::unique_ptr<CatalogueEntry>> m_Owned;
    QList<CatalogueEntry*> m_Entries;

    CatalogueEntry& Add(const QString& name, const QString& folder = u"/filme/"_s)
    {
        auto entry = std::make_unique<CatalogueEntry>();
        entry->m_Dateiname = name;
        entry->m_Verzeichnis = folder;
        // The pointer must be taken before the move below, which leaves `entry` null.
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
    // Case is ignored but no locale collation applies: "." sorts before letters, so "A.mp4"
    // precedes "aa.mp4", and ä (U+00E4) comes after "c".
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
    // Has neither duration nor date, so it must come before even the small values 10 and 30000.0,
    // and last when descending.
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
    // The fixed seed gives the same rows on every run. With i / 300, each folder text covers 300
    // consecutive rows, which makes 500 folders.
    std::mt19937 random(17);
    for (int i = 0; i < 150000; ++i)
        list.Add(u"Clip %1 %2.mp4"_s.arg(random() % 50000).arg(QChar(u"aÄäBz"[random() % 5])),
                 u"/filme/Ereignis %1/"_s.arg(i / 300));
    for (int column : {0, 1}) {
        for (bool ascending : {true, false}) {
            const QList<qsizetype> order = ListSort::SortedOrder(list.m_Entries, column, ascending, nullptr);
            ASSERT_EQ(order.size(), list.m_Entries.size());
            // Equal sizes and no index seen twice together prove that the order is a permutation,
            // with no row lost or doubled.
            QList<bool> seen(order.size(), false);
            for (qsizetype i = 0; i < order.size(); ++i) {
                ASSERT_FALSE(seen[order[i]]);
                seen[order[i]] = true;
                if (i == 0)
                    continue;
                const int compared = ListSort::Compare(*list.m_Entries[order[i - 1]],
                                                       *list.m_Entries[order[i]], column, nullptr);
                // Equal neighbours pass in both directions, so the order among ties is left open.
                ASSERT_TRUE(ascending ? compared <= 0 : compared >= 0) << "column " << column << " at " << i;
            }
        }
    }
}

// A project read from its file keeps the entries' media records stored: sorting by a media column
// decodes them for its keys only, and the order is that of the values.
TEST(ListSort, MediaColumnsOfAReadProjectSortWithoutDecodingItsRecords)
{
    // Duration and ratio rank the films differently (kurz, mitte, lang against kurz, lang, mitte),
    // so a mixed-up column would show.
    const struct
    {
        QString m_Name;
        qint64 m_Duration;
        QString m_Ratio;
    } films[] = {{u"mitte"_s, 5000, u"4:3"_s}, {u"lang"_s, 9000, u"16:9"_s}, {u"kurz"_s, 10, u"1.222"_s}};
    EntryList written(true);
    for (const auto& film : films) {
        auto entry = std::make_unique<CatalogueEntry>();
        entry->m_Dateiname = film.m_Name;
        entry->m_Verzeichnis = u"/filme/"_s;
        entry->m_Media.Edit().m_Duration = film.m_Duration;
        entry->m_Media.Edit().m_DisplayAspectRatio = film.m_Ratio;
        written.Add(std::move(entry));
    }
    written.Add(std::make_unique<CatalogueEntry>()); // one without a record
    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(ProjectFile::Save(dir.filePath(u"p.pkat"_s), written, nullptr, error)) << error.toStdString();
    EntryList read(true);
    ASSERT_TRUE(ProjectFile::Load(dir.filePath(u"p.pkat"_s), read, error)) << error.toStdString();
    const QList<CatalogueEntry*> entries(read.begin(), read.end());
    ASSERT_EQ(entries.size(), 4);

    const auto names = [&](int column, bool ascending) {
        QStringList sorted;
        for (qsizetype index : ListSort::SortedOrder(entries, column, ascending, nullptr))
            sorted.append(entries[index]->m_Dateiname);
        return sorted;
    };
    EXPECT_EQ(names(3, true), (QStringList{QString(), u"kurz"_s, u"mitte"_s, u"lang"_s}));
    EXPECT_EQ(names(3, false), (QStringList{u"lang"_s, u"mitte"_s, u"kurz"_s, QString()}));
    // "1.222" < "16:9" < "4:3" as texts.
    EXPECT_EQ(names(5, true), (QStringList{QString(), u"kurz"_s, u"lang"_s, u"mitte"_s}));
    // Has to run before the Get() below, which decodes a record and would make this check fail.
    for (const CatalogueEntry* entry : entries)
        EXPECT_EQ(entry->m_Media.Decoded(), nullptr) << "the record stays stored";

    // A record decoded meanwhile gives its key at once; the others wait for the worker's decoding.
    ASSERT_NE(entries[1]->m_Media.Get(), nullptr);
    const ListSort::SortKeys keys = ListSort::KeysOf(entries, 3, nullptr);
    // Of four entries, one is now decoded and one has no record, which leaves "mitte" and "kurz"
    // waiting.
    EXPECT_EQ(keys.m_StoredMedia.size(), 2);
    // Keys are parallel to `entries`: index 1 is "lang", whose duration is 9000.
    EXPECT_EQ(keys.m_Numbers[1], 9000.0);
}
