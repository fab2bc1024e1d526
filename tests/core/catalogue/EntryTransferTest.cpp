// The payloads of copied and dragged entries: whole entries between program windows, file paths for
// file managers; broken and hostile payloads fail cleanly.
#include "support/ProjectFixtures.h"

#include "core/catalogue/ArchiveWriter.h"
#include "core/catalogue/CatalogueEntry.h"
#include "core/catalogue/EntryTransfer.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Owns two different full entries and lends them out as the raw pointer list that Encode takes.
// The pointers from List() are valid only while this object lives.
struct TwoEntries
{
    TwoEntries()
    {
        m_Entries.Add(MakeFullEntry(1));
        m_Entries.Add(MakeFullEntry(2));
    }
    QList<CatalogueEntry*> List() const { return {m_Entries[0], m_Entries[1]}; }

    EntryList m_Entries{true};
};

// Decodes into a new vector and checks the outcome. The entries are returned even when a failure
// is expected, because Decode leaves those it read before the break in the vector. A null failedAt
// means the caller does not need the position.
std::vector<std::unique_ptr<CatalogueEntry>> Decoded(const QByteArray& payload, bool expectOk,
                                                     qint64* failedAt = nullptr)
{
    std::vector<std::unique_ptr<CatalogueEntry>> entries;
    EXPECT_EQ(EntryTransfer::Decode(payload, entries, failedAt), expectOk);
    return entries;
}

} // namespace

TEST(EntryTransfer, EntriesKeepEveryMember)
{
    const TwoEntries two;
    // The count is a 32-bit little-endian number, so two entries give 02 00 00 00. The explicit
    // length of 4 is needed because the literal contains zero bytes, at which QByteArray would
    // otherwise stop.
    const QByteArray payload = EntryTransfer::Encode(two.List(), nullptr);
    // The count heads the payload directly; no list version in front of it.
    EXPECT_EQ(payload.left(4), QByteArray("\x02\x00\x00\x00", 4));
    const auto read = Decoded(payload, true);
    ASSERT_EQ(read.size(), 2u);
    ExpectSameEntry(*two.m_Entries[0], *read[0]);
    ExpectSameEntry(*two.m_Entries[1], *read[1]);
}

TEST(EntryTransfer, EntryRecordsAreThoseOfTheProjectFile)
{
    const TwoEntries two;
    // After the four bytes of the list version both forms must match byte for byte, so a change to
    // the entry record has to reach project files and copied entries alike.
    const QByteArray project = WriteProjectBytes(two.m_Entries);
    // A project is the list version, then exactly the payload.
    EXPECT_EQ(project.mid(4), EntryTransfer::Encode(two.List(), nullptr));
}

TEST(EntryTransfer, TruncatedPayloadKeepsTheEntriesBeforeTheBreak)
{
    const TwoEntries two;
    const QByteArray payload = EntryTransfer::Encode(two.List(), nullptr);
    const QByteArray first = EntryTransfer::Encode({two.m_Entries[0]}, nullptr);
    // The first record has the same bytes in both payloads and the count always takes four, so
    // this size is also the place in the longer payload where the first entry is complete.
    const qsizetype firstEnd = first.size(); // the count plus the first record
    // The full length is left out because it decodes successfully. Length 0 is included: an empty
    // payload fails too, at position 0. From firstEnd on one entry survives, but the result is
    // still a failure since the count promises two.
    for (qsizetype length = 0; length < payload.size(); ++length) {
        SCOPED_TRACE(length);
        // Starts at -1 so that the check for at least 0 proves Decode has set it.
        qint64 failedAt = -1;
        const auto read = Decoded(payload.left(length), false, &failedAt);
        EXPECT_EQ(read.size(), length >= firstEnd ? 1u : 0u);
        EXPECT_GE(failedAt, 0);
        EXPECT_LE(failedAt, length);
        if (!read.empty())
            ExpectSameEntry(*two.m_Entries[0], *read[0]);
    }
}

// A large paste reports how far it has read and can be stopped there.
TEST(EntryTransfer, ProgressCountsAndStops)
{
    EntryList many(true);
    // Two full steps and a remainder of five, which is too short to cause a third report.
    const qsizetype count = 2 * EntryTransfer::kDecodeProgressStep + 5;
    for (qsizetype i = 0; i < count; ++i) {
        auto entry = std::make_unique<CatalogueEntry>();
        entry->m_Dateiname = u"%1.mp4"_s.arg(i);
        many.Add(std::move(entry));
    }
    const QByteArray payload =
        EntryTransfer::Encode(QList<CatalogueEntry*>(many.begin(), many.end()), nullptr);
    EXPECT_EQ(EntryTransfer::DeclaredCount(payload), count);

    // The callback's return value decides whether reading goes on: true runs to the end, false
    // stops at the first report.
    for (const bool goOn : {true, false}) {
        SCOPED_TRACE(goOn);
        QList<qsizetype> told;
        std::vector<std::unique_ptr<CatalogueEntry>> entries;
        qint64 failedAt = 0;
        // Decode returns false for a stop as well as for broken data. Callers tell them apart by
        // failedAt, which is -1 after a stop; it starts at 0 here so that the change shows.
        EXPECT_EQ(EntryTransfer::Decode(payload, entries, &failedAt,
                                        [&](qsizetype read) {
                                            told.append(read);
                                            return goOn;
                                        }),
                  goOn);
        if (goOn) {
            // The reports are running totals, not the size of each step, and the last five entries
            // are read without one.
            EXPECT_EQ(told, (QList<qsizetype>{EntryTransfer::kDecodeProgressStep,
                                              2 * EntryTransfer::kDecodeProgressStep}));
            EXPECT_EQ(qsizetype(entries.size()), count);
        } else {
            EXPECT_EQ(told.size(), 1);
            EXPECT_EQ(failedAt, -1) << "stopped, not broken";
        }
    }
    // One byte is too short to hold the count, which is answered with 0 instead of an error.
    EXPECT_EQ(EntryTransfer::DeclaredCount("\x01"), 0);
}

TEST(EntryTransfer, HostileCountsAllocateNothing)
{
    const TwoEntries two;
    struct Case
    {
        const char* what;
        qint32 count;
        bool ok;
        size_t kept;
    };
    // A count that is too large fails once the data runs out, and both real records are kept. A
    // negative count is read as an empty list and succeeds. A count of 1 succeeds with one entry,
    // and the bytes left over are ignored.
    const Case cases[] = {
        {"a billion entries", 1'000'000'000, false, 2},
        {"the largest count", 0x7FFFFFFF, false, 2},
        {"negative count", -5, true, 0},
        {"fewer than present", 1, true, 1},
    };
    // The two real records follow the claimed count.
    const QByteArray records = EntryTransfer::Encode(two.List(), nullptr).mid(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The real count was cut off above, so the claimed one takes its place directly before the
        // records.
        const QByteArray payload = ByteBuilder().I32(c.count).Raw(records).Data();
        const auto read = Decoded(payload, c.ok);
        EXPECT_EQ(read.size(), c.kept);
        // Nothing was reserved for the claimed entries.
        EXPECT_LE(read.capacity(), 4u);
    }
}

TEST(EntryTransfer, BrokenMessageSaysWhereAndWhatWasKept)
{
    // Position 4 is directly after the count, so no entry was read and the message ends without a
    // sentence about kept entries. One kept entry gets the singular, two or more the plural with
    // the number.
    EXPECT_EQ(EntryTransfer::BrokenMessage(4, 0),
              u"Die eingefügten Daten sind beschädigt oder stammen nicht von Lumikat.\n"
              u"Die Daten ab Byte 4 passen nicht zum Ende der Daten."_s);
    EXPECT_TRUE(EntryTransfer::BrokenMessage(900, 1).endsWith(u"\nDer Eintrag davor wurde eingefügt."_s));
    EXPECT_TRUE(EntryTransfer::BrokenMessage(900, 2).endsWith(u"\nDie 2 Einträge davor wurden eingefügt."_s));
}

TEST(EntryTransfer, UriListEncodesBlanksAndUmlauts)
{
    // The "#" must be encoded because it would start a fragment in a URL and cut the path short.
    // Umlauts become their UTF-8 bytes, so "ü" is %C3%BC.
    const QStringList paths{u"/media/anna/Filme/Sommer am See.mp4"_s, u"/home/jürgen/Überraschung #1.mts"_s,
                            u"/media/anna/DVD Hochzeit/"_s};
    const QByteArray list = EntryTransfer::UriList(paths);
    EXPECT_EQ(list, QByteArray("file:///media/anna/Filme/Sommer%20am%20See.mp4\r\n"
                               "file:///home/j%C3%BCrgen/%C3%9Cberraschung%20%231.mts\r\n"
                               "file:///media/anna/DVD%20Hochzeit/\r\n"));
    // The way back restores the paths exactly, including the closing slash of the folder.
    EXPECT_EQ(EntryTransfer::PathsOfUriList(list), paths);
    // This form starts with the action word, separates lines with a bare LF and has no line end
    // after the last path, unlike the URI list.
    EXPECT_EQ(EntryTransfer::GnomeCopiedFiles(paths.mid(0, 1)),
              QByteArray("copy\nfile:///media/anna/Filme/Sommer%20am%20See.mp4"));
}

TEST(EntryTransfer, UriListsOfOtherProgramsGiveTheirLocalPaths)
{
    // Comments, other schemes and hosts, bare LF line ends and a missing last line end.
    const QByteArray list = "# von einem Dateimanager\r\nhttps://example.org/a.mp4\r\n"
                            "file://nas.example.org/share/b.mp4\r\n"
                            "file:///tmp/a%20b.mp4\nfile://localhost/tmp/c.mp4";
    // The host "localhost" counts as this machine, so its path is kept; a file URL with another
    // host is dropped, as its path would mean nothing here.
    EXPECT_EQ(EntryTransfer::PathsOfUriList(list), (QStringList{u"/tmp/a b.mp4"_s, u"/tmp/c.mp4"_s}));
}

TEST(EntryTransfer, FilePathsLeaveOutWhatNamesNoLocalFile)
{
    EntryList entries(true);
    // An empty name makes a folder entry, whose path is the folder alone.
    const auto add = [&](const QString& folder, const QString& name) {
        auto entry = std::make_unique<CatalogueEntry>();
        entry->m_Verzeichnis = folder;
        entry->m_Dateiname = name;
        entries.Add(std::move(entry));
    };
    add(u"/media/anna/Filme/"_s, u"a.mp4"_s);
    add(u"E:\\Filme\\"_s, u"b.mp4"_s); // a Windows drive that is not mounted here
    add(u"/media/anna/DVD/"_s, QString());
    // An entry without a local path leaves no gap in the result, so positions in the list do not
    // match those of the entries passed in.
    EXPECT_EQ(EntryTransfer::FilePaths({entries[0], entries[1], entries[2]}, nullptr),
              (QStringList{u"/media/anna/Filme/a.mp4"_s, u"/media/anna/DVD/"_s}));
}
