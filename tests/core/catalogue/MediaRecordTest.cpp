// Media records read from a project are kept as stored and decoded on first use: they decode to what
// was written, save back as they were until changed, and copies and threads see consistent records.
#include "support/ProjectFixtures.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

// The ASSERT macros need a function returning void. A failure ends only this helper, and the
// calling test goes on.
void ReadBack(const EntryList& entries, EntryList& read)
{
    ASSERT_TRUE(ReadProjectBytes(WriteProjectBytes(entries), read));
}

} // namespace

TEST(MediaRecord, StoredUntilEditedAndSavedAsChanged)
{
    EntryList written(true);
    for (int i = 0; i < 4; ++i)
        written.Add(MakeFullEntry(i));
    EntryList entries(true);
    ReadBack(written, entries);
    // The loop looks at the stored bytes without touching the properties, as any access to them
    // would decode the record.
    for (const CatalogueEntry* entry : entries)
        EXPECT_FALSE(entry->m_Media.Stored().isEmpty()) << "kept as read";

    EXPECT_EQ(*entries[0]->m_Media, *written[0]->m_Media);
    // The four entries take different ways from here: 0 is only read, 1 is edited and so loses its
    // stored bytes, 2 has no record any more, and 3 has one with default values.
    entries[1]->m_Media.Edit().m_Width = 7;
    entries[2]->m_Media.Clear();
    entries[3]->m_Media.Set({});
    EXPECT_FALSE(entries[0]->m_Media.Stored().isEmpty()) << "reading alone keeps the stored bytes";
    EXPECT_TRUE(entries[1]->m_Media.Stored().isEmpty());

    // This second save mixes bytes passed on as they were read with records encoded anew, and both
    // kinds must read back properly.
    EntryList reread(true);
    ReadBack(entries, reread);
    ASSERT_EQ(reread.GetSize(), 4);
    EXPECT_EQ(*reread[0]->m_Media, *written[0]->m_Media);
    MediaProperties edited = *written[1]->m_Media;
    edited.m_Width = 7;
    EXPECT_EQ(*reread[1]->m_Media, edited);
    EXPECT_FALSE(reread[2]->m_Media);
    ASSERT_TRUE(reread[3]->m_Media) << "an empty record is still a record";
    EXPECT_EQ(*reread[3]->m_Media, MediaProperties{});
}

TEST(MediaRecord, CopiesAreIndependent)
{
    EntryList written(true);
    written.Add(MakeFullEntry(1));
    EntryList entries(true);
    ReadBack(written, entries);
    // This clone is made before the original is first decoded, the later one after it. Both kinds
    // of copy are then edited, and the original must show neither change.
    const std::unique_ptr<CatalogueEntry> stored = entries[0]->Clone();
    stored->m_Media.Edit().m_Duration = 5;
    (void)entries[0]->m_Media.Get();
    const std::unique_ptr<CatalogueEntry> decoded = entries[0]->Clone();
    decoded->m_Media.Edit().m_VideoCodec.clear();

    EXPECT_EQ(*entries[0]->m_Media, *written[0]->m_Media);
    EXPECT_EQ(stored->m_Media->m_Duration, 5);
    EXPECT_TRUE(decoded->m_Media->m_VideoCodec.isEmpty());
}

TEST(MediaRecord, ThreadsDecodingTheSameRecordsSeeOneResult)
{
    EntryList written(true);
    for (int i = 0; i < 300; ++i)
        written.Add(MakeFullEntry(i));
    EntryList entries(true);
    ReadBack(written, entries);

    QList<const MediaProperties*> seen[2];
    // Get decodes on first use even through a const entry, so the two threads may meet in the same
    // record. Each appends to its own list, which needs no lock.
    const auto decodeAll = [&](int thread) {
        for (const CatalogueEntry* entry : entries)
            seen[thread].append(entry->m_Media.Get());
    };
    std::thread other(decodeAll, 1);
    decodeAll(0);
    other.join();
    // The pointers are compared, not the values: a thread that decoded a copy for itself would
    // fail here. The join before it makes the other thread's list complete.
    EXPECT_EQ(seen[0], seen[1]) << "both threads read the one decoded copy";
    for (qsizetype i = 0; i < entries.GetSize(); ++i)
        EXPECT_EQ(*seen[0][i], *written[i]->m_Media) << i;
}
