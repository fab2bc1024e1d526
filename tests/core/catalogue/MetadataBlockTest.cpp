// Metadata blocks read from a project are kept as stored and decoded on first use: they decode to
// what an eager read gave, save back to the same bytes until changed, and still refuse a damaged
// project while loading.
#include "support/ProjectFixtures.h"

#include "core/catalogue/MetadataReader.h"
#include "core/catalogue/ProjectFile.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// How one text is stored, and what it reads as.
struct StoredText
{
    // The whole text as stored, length prefix included, so that AppendList and BlockBytes can copy
    // it in as it is.
    QByteArray bytes;
    QString text;
};

StoredText Wide(const QString& text)
{
    return {ByteBuilder().WStr(text).Data(), text};
}

// 8-bit characters as older releases wrote them, in the Windows code page.
StoredText Ansi(const QByteArray& bytes, const QString& text)
{
    return {ByteBuilder().AStr(bytes).Data(), text};
}

// A wide text with a two-byte length where one byte would do; the reader takes both forms.
StoredText WideLongForm(const QString& text)
{
    ByteBuilder b;
    // 0xFF and 0xFFFE mark a wide text. The next 0xFF says that a 16-bit length follows; a length
    // below 255 would stand in that byte itself. "11 deg" thus gets 0xFF and a two-byte 6, then
    // its six UTF-16 units.
    b.U8(0xFF).U16(0xFFFE).U8(0xFF).U16(quint16(text.size()));
    for (QChar c : text)
        b.U16(c.unicode());
    return {b.Data(), text};
}

struct StoredRecord
{
    StoredText group;
    QList<StoredText> names = {};
    QList<StoredText> values = {};
    // Like the two versions in BlockSpec, this goes into the bytes but is ignored by
    // ExpectedRecords: other versions must not change what is read, only how the block is saved.
    qint32 version = 1;
};

struct BlockSpec
{
    QList<StoredRecord> records = {};
    qint32 blockVersion = 1;
    qint32 listVersion = 1;
    std::optional<qint64> count = {}; // the record count written when it is not the number of records
};

void AppendList(ByteBuilder& b, const QList<StoredText>& texts)
{
    // A 16-bit count of 0xFFFF announces a 32-bit one, so a list of exactly 65535 texts already
    // needs the long form of six bytes.
    if (texts.size() < 0xFFFF)
        b.U16(quint16(texts.size()));
    else
        b.U16(0xFFFF).I32(qint32(texts.size()));
    for (const StoredText& text : texts)
        b.Raw(text.bytes);
}

QByteArray BlockBytes(const BlockSpec& block)
{
    ByteBuilder b;
    // Two versions of 4 bytes and a count of 8 make a header of 16 bytes. The test of damaged
    // blocks computes its offsets from this order, so both must change together.
    b.I32(block.blockVersion).I32(block.listVersion).I64(block.count.value_or(block.records.size()));
    for (const StoredRecord& record : block.records) {
        b.I32(record.version).Raw(record.group.bytes);
        AppendList(b, record.names);
        AppendList(b, record.values);
    }
    return b.Data();
}

QStringList Texts(const QList<StoredText>& texts)
{
    QStringList list;
    for (const StoredText& text : texts)
        list.append(text.text);
    return list;
}

// What reading the block eagerly gave: every record as written, none for a count below one.
MetadataRecords ExpectedRecords(const BlockSpec& block)
{
    MetadataRecords records;
    // A block without a count of its own passes as 1 and lists its records; -4 or 0 gives none. A
    // positive count that differs from the number of records is not modelled here.
    if (block.count.value_or(1) <= 0)
        return records;
    for (const StoredRecord& record : block.records)
        records.append({record.group.text, Texts(record.names), Texts(record.values)});
    return records;
}

// Both blocks end an entry in this order and load as m_Kameradaten and m_Geodaten.
struct StoredEntry
{
    BlockSpec camera;
    BlockSpec geo;
};

// Current entries with short texts, no media record, no scenes and no thumbnail, then their blocks.
QByteArray ProjectBytes(const QList<StoredEntry>& entries)
{
    ByteBuilder b;
    b.I32(4).I32(qint32(entries.size()));
    for (const StoredEntry& entry : entries) {
        // These fields must match the writer byte for byte, because cases in the writer's form
        // expect the saved file to equal these bytes. With the blocks last, the final geo block
        // also ends the file, which the test of damaged blocks relies on.
        b.I32(9).WStr(u"/media/anna/Kamera/"_s).WStr(u"clip.mp4"_s).WStr(u"Am See"_s).WStr({}).WStr({});
        b.I32(0).Dbl(44000.5).I32(0).I32(1).I32(0).U8(1).I32(0x1234).I32(0);
        b.Raw(BlockBytes(entry.camera)).Raw(BlockBytes(entry.geo));
    }
    return b.Data();
}

// Every GeoSample repeats these names in full: with its count the list takes 262 bytes of a record
// of roughly 450.
const QStringList kGeoNames = {u"Geografische Breite"_s,
                               u"Geografische Länge"_s,
                               u"Höhe"_s,
                               u"Geschwindigkeit des GPS-Empfängers"_s,
                               u"GPS-Zeit (Atomuhr)"_s,
                               u"Erstellungsdatum/-uhrzeit"_s};

QList<StoredText> WideTexts(const QStringList& texts)
{
    QList<StoredText> list;
    for (const QString& text : texts)
        list.append(Wide(text));
    return list;
}

StoredRecord GeoSample(int i)
{
    // Names stay the same while some values change with i: sample 61 has "48 deg 7' 1.00" N",
    // "561.5 m" and "10:30:01". The date comes last, and the test of damaged blocks overwrites it
    // there.
    return {
        Wide({}), WideTexts(kGeoNames),
        WideTexts({u"48 deg 7' %1.00\" N"_s.arg(i % 60), u"11 deg 34' 5.25\" E"_s, u"%1.5 m"_s.arg(500 + i),
                   u"12.5 km/h"_s, u"10:30:%1"_s.arg(i % 60, 2, 10, QChar(u'0')), u"2021:07:04 12:30:00"_s})};
}

BlockSpec GeoTrack(int samples)
{
    BlockSpec block;
    for (int i = 0; i < samples; ++i)
        block.records.append(GeoSample(i));
    return block;
}

BlockSpec CameraData(const QString& model)
{
    // The model must stay the second value of the first record, since ChangedRecordsAreSaved
    // replaces it through m_Werte[1]. CopiesAreIndependent counts on two records.
    return {
        .records = {{Wide(u"Camera"_s),
                     WideTexts({u"Hersteller"_s, u"Kameramodell"_s, u"Belichtungszeit"_s, u"Blendenwert"_s}),
                     WideTexts({u"Panasonic"_s, model, u"1/200"_s, u"5.6"_s})},
                    {Wide(u"Composite"_s), WideTexts({u"Bildgröße"_s, u"Megapixel"_s}),
                     WideTexts({u"1920x1080"_s, u"2.1"_s})}}};
}

struct ProjectCase
{
    const char* name;
    QList<StoredEntry> entries;
    bool writersForm = true; // the blocks are exactly what the writer writes for their records
};

QList<ProjectCase> ProjectCases()
{
    // Two models alternate while the tracks grow from 3 to 8 samples, so whole lists return in
    // later entries though no two geo blocks are equal.
    QList<StoredEntry> recurring;
    for (int i = 0; i < 6; ++i)
        recurring.append({CameraData(u"DMC-FZ%1"_s.arg(i % 2)), GeoTrack(3 + i)});

    // The last value ends in a surrogate pair: its length is 6 UTF-16 units for 5 visible
    // characters.
    const BlockSpec beyondLatin1 = {
        .records = {{Wide(u"Camera"_s), WideTexts({u"Modell"_s, u"Ort"_s, u"Preis"_s, u"Notiz"_s}),
                     WideTexts({u"日本語のカメラ"_s, u"Łódź"_s, u"12 €"_s, u"Eis 🍦"_s})}}};
    // The byte 0x80 is the euro sign only in the Windows code page, not in Latin-1. The literal
    // for "Größe" is split because the "e" would otherwise be taken as another digit of the escape
    // \xdf.
    const BlockSpec olderWriters = {
        .records = {{Ansi("Kamera", u"Kamera"_s),
                     {Ansi("Modell", u"Modell"_s),
                      Ansi("Gr\xf6\xdf"
                           "e",
                           u"Größe"_s),
                      Wide(u"Preis"_s)},
                     {Ansi("K\xe4sekamera", u"Käsekamera"_s), Ansi("1920x1080", u"1920x1080"_s),
                      Ansi("12 \x80", u"12 €"_s)}},
                    {Ansi({}, {}), {WideLongForm(u"Länge"_s)}, {WideLongForm(u"11 deg"_s)}}}};
    // Lists that recur are shared; one of 8-bit texts must still be written anew wherever it recurs.
    const BlockSpec ansiNames = {
        .records = {{Wide(u"Camera"_s),
                     {Ansi("Hersteller", u"Hersteller"_s), Ansi("Kameramodell", u"Kameramodell"_s),
                      Ansi("Belichtungszeit", u"Belichtungszeit"_s)},
                     WideTexts({u"Panasonic"_s, u"GH5"_s, u"1/200"_s})}}};
    // Four equal entries, so the 8-bit name list is met again after its first reading.
    const QList<StoredEntry> ansiRecurring(4, {ansiNames, {}});
    // 254 is the longest length that fits in one byte, as 0xFF announces a longer form; 70000 is
    // beyond 16 bits as well and needs a 32-bit length.
    const BlockSpec longTexts = {.records = {{Wide(u"Lang"_s), WideTexts({u"a"_s, u"b"_s, u"c"_s, u"d"_s}),
                                              WideTexts({QString(127, u'x'), QString(128, u'y'),
                                                         QString(254, u'z'), QString(70000, u'ü')})}}};
    const BlockSpec versions = {
        .records = {{Wide(u"Camera"_s), WideTexts({u"Modell"_s}), WideTexts({u"X"_s}), 7}},
        .blockVersion = 3,
        .listVersion = 2,
    };
    // A negative count reads as no records. It is also saved differently, as a plain count of
    // zero.
    const BlockSpec negativeCount = {.count = -4};
    const BlockSpec zeroCountOtherVersion = {.blockVersion = 2, .count = 0};
    // Names and values have counts of their own and need not pair up: the second record holds two
    // names but one value, and all of them are empty texts, which must not be mistaken for missing
    // ones.
    const BlockSpec emptyTexts = {
        .records = {{Wide({}), {}, {}}, {Wide({}), WideTexts({{}, {}}), WideTexts({{}})}}};
    // 0x10002 is 65538 names, which takes the 32-bit count of AppendList, beside a list of just
    // two values.
    BlockSpec manyNames = {.records = {{Wide({}), {}, WideTexts({u"v"_s, u"w"_s})}}};
    for (int i = 0; i < 0x10002; ++i)
        manyNames.records[0].names.append(Wide(u"n"_s));
    // Blocks of every length from one sample up, so that some end right at, some just across the
    // edges of the reader's buffer.
    QList<StoredEntry> acrossEdges;
    for (int i = 0; i < 450; ++i)
        acrossEdges.append({CameraData(u"GH5"_s), GeoTrack(1 + i % 23)});
    // Megabytes of blocks: packing them on their own thread runs out of room to hand over and waits.
    QList<StoredEntry> manyMegabytes;
    // The tracks have 1 to 23 samples except for entry 600 with 6000, so one large block arrives
    // between many small ones.
    for (int i = 0; i < 1200; ++i)
        manyMegabytes.append({CameraData(u"GH%1"_s.arg(i % 3)), GeoTrack(i == 600 ? 6000 : 1 + i % 23)});

    return {
        {"names recurring through the project", recurring},
        {"texts beyond Latin-1", {{beyondLatin1, GeoTrack(2)}}},
        {"8-bit texts and long length forms of older writers", {{olderWriters, GeoTrack(1)}}, false},
        {"8-bit names recurring through the project", ansiRecurring, false},
        {"long texts", {{longTexts, {}}}},
        {"other versions and counts",
         {{versions, negativeCount}, {zeroCountOtherVersion, GeoTrack(1)}},
         false},
        {"empty texts and lists", {{emptyTexts, emptyTexts}}},
        {"a list of more than 65534 names", {{manyNames, {}}}},
        {"a track larger than the read buffer", {{CameraData(u"GH5"_s), GeoTrack(6000)}, {{}, GeoTrack(2)}}},
        {"blocks across the edges of the read buffer", acrossEdges},
        {"megabytes of blocks, a large one among them", manyMegabytes},
        {"no metadata", {{{}, {}}, {{}, {}}}},
    };
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot stand in a
    // function that returns one. The file is closed when it goes out of scope, so the bytes can be
    // read back once the path is returned.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The records as the dump walks them, without decoding the block.
MetadataRecords Walked(const MetadataBlock& block)
{
    MetadataRecords records;
    MetadataReader reader(block);
    while (reader.NextRecord()) {
        MetadataRecord record{reader.Group(), {}, {}};
        // The reader only goes forward: after the group come the names, then the values, and each
        // list is read to its end before the next NextList.
        for (QStringList* list : {&record.m_Namen, &record.m_Werte}) {
            for (qsizetype n = reader.NextList(); n > 0; --n)
                list->append(reader.NextText());
        }
        records.append(std::move(record));
    }
    return records;
}

} // namespace

// The project as the writer writes the records of `entries`.
QByteArray WrittenAnew(const EntryList& entries)
{
    // SetRecords drops the stored bytes, so the writer has to encode every block from its records.
    // Cloning keeps all other fields, which lets the result be compared with a saved file as a
    // whole.
    EntryList anew(true);
    for (const CatalogueEntry* entry : entries) {
        auto copy = entry->Clone();
        copy->m_Kameradaten.SetRecords(entry->m_Kameradaten.Records());
        copy->m_Geodaten.SetRecords(entry->m_Geodaten.Records());
        anew.Add(std::move(copy));
    }
    return WriteProjectBytes(anew);
}

TEST(MetadataBlock, StoredBlocksDecodeAsAnEagerReadDidAndSaveAsTheWriterWrites)
{
    QTemporaryDir dir;
    for (const ProjectCase& projectCase : ProjectCases()) {
        SCOPED_TRACE(projectCase.name);
        const QByteArray bytes = ProjectBytes(projectCase.entries);
        const QString path = WriteFile(dir, u"projekt.pkat"_s, bytes);
        EntryList entries(true);
        QString error;
        ASSERT_TRUE(ProjectFile::Load(path, entries, error)) << error.toStdString();
        ASSERT_EQ(entries.GetSize(), projectCase.entries.size());
        for (qsizetype i = 0; i < entries.GetSize(); ++i) {
            SCOPED_TRACE(i);
            // The order of the checks matters: counts first, then the walk, and Records() last, as
            // it is the call that decodes the block. The save below therefore also covers blocks
            // that were decoded but not changed.
            const CatalogueEntry& entry = *entries[i];
            const MetadataRecords camera = ExpectedRecords(projectCase.entries[i].camera);
            const MetadataRecords geo = ExpectedRecords(projectCase.entries[i].geo);
            // The counts come from the stored header, before anything is decoded.
            EXPECT_EQ(entry.m_Kameradaten.RecordCount(), camera.size());
            EXPECT_EQ(entry.GeoCount(), geo.size());
            EXPECT_EQ(Walked(entry.m_Kameradaten), camera);
            EXPECT_EQ(Walked(entry.m_Geodaten), geo);
            EXPECT_EQ(entry.m_Kameradaten.Records(), camera);
            EXPECT_EQ(entry.m_Geodaten.Records(), geo);
        }
        const QString saved = dir.filePath(u"gespeichert.pkat"_s);
        ASSERT_TRUE(ProjectFile::Save(saved, entries, nullptr, error)) << error.toStdString();
        // The comparison uses EXPECT_TRUE because EXPECT_EQ would print both files on a mismatch,
        // and one case runs to megabytes.
        const QByteArray savedBytes = ReadFile(saved);
        // Blocks in other forms (other versions, a negative count, 8-bit texts) are written anew.
        EXPECT_TRUE(savedBytes == WrittenAnew(entries));
        // This holds in both directions: a case marked as not in the writer's form must really
        // come out different.
        EXPECT_EQ(savedBytes == bytes, projectCase.writersForm);
    }
}

TEST(MetadataBlock, RecurringNamesAreKeptOncePerProject)
{
    // A project of long tracks must not take more memory than it did with the records decoded.
    QList<StoredEntry> stored;
    for (int i = 0; i < 20; ++i)
        stored.append({CameraData(u"GH5"_s), GeoTrack(50)});
    EntryList entries(true);
    ASSERT_TRUE(ReadProjectBytes(ProjectBytes(stored), entries));
    // Leaving out the names alone would not reach the limit of a third: of roughly 450 bytes a
    // sample, about 190 would remain. The other texts have to shrink too. Bytes() must still give
    // the full block back.
    const qsizetype blockBytes = BlockBytes(GeoTrack(50)).size();
    const StoredBlock& last = entries[19]->m_Geodaten.Stored();
    EXPECT_EQ(last.Bytes().size(), blockBytes);
    EXPECT_LT(last.DataSize(), blockBytes / 3);
}

TEST(MetadataBlock, ChangedRecordsAreSaved)
{
    QList<StoredEntry> stored;
    for (int i = 0; i < 5; ++i)
        stored.append({CameraData(u"FZ%1"_s.arg(i)), GeoTrack(2 + i)});
    EntryList entries(true);
    ASSERT_TRUE(ReadProjectBytes(ProjectBytes(stored), entries));

    // What the metadata refresh and the other changers do, each on another entry.
    const MetadataRecord sample = {{}, kGeoNames, {u"1 N"_s, u"2 E"_s, u"3 m"_s, u"-"_s, u"-"_s, u"-"_s}};
    // This block is replaced without having been decoded, whereas EditRecords below changes the
    // records that were read.
    entries[0]->m_Kameradaten.SetRecords({{u"Neu"_s, {u"Modell"_s}, {u"Y"_s}}});
    entries[1]->m_Geodaten.EditRecords().append(sample);
    entries[1]->m_Kameradaten.EditRecords().first().m_Werte[1] = u"Ersetzt"_s;
    entries[2]->m_Geodaten.SetRecords({});
    (void)entries[3]->m_Geodaten.Records(); // decoded, not changed

    // Built from records alone, with no stored bytes behind them. The other fields stay at their
    // defaults, which is fine as only the two blocks are compared.
    EntryList expected(true);
    for (const StoredEntry& entry : stored) {
        auto e = std::make_unique<CatalogueEntry>();
        e->m_Kameradaten.SetRecords(ExpectedRecords(entry.camera));
        e->m_Geodaten.SetRecords(ExpectedRecords(entry.geo));
        expected.Add(std::move(e));
    }
    expected[0]->m_Kameradaten.SetRecords({{u"Neu"_s, {u"Modell"_s}, {u"Y"_s}}});
    expected[1]->m_Geodaten.EditRecords().append(sample);
    expected[1]->m_Kameradaten.EditRecords().first().m_Werte[1] = u"Ersetzt"_s;
    expected[2]->m_Geodaten.SetRecords({});

    EntryList reread(true);
    ASSERT_TRUE(ReadProjectBytes(WriteProjectBytes(entries), reread));
    ASSERT_EQ(reread.GetSize(), expected.GetSize());
    for (qsizetype i = 0; i < expected.GetSize(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reread[i]->m_Kameradaten.Records(), expected[i]->m_Kameradaten.Records());
        EXPECT_EQ(reread[i]->m_Geodaten.Records(), expected[i]->m_Geodaten.Records());
    }
    // Entry 1 was stored with 3 samples and got one more. The count has to follow the edited
    // records, not the stored header.
    EXPECT_EQ(entries[1]->GeoCount(), 4);
    EXPECT_EQ(entries[2]->GeoCount(), 0);
    // New records make the stored bytes stale, so they must be gone, or a save could write the old
    // block.
    EXPECT_TRUE(entries[0]->m_Kameradaten.Stored().IsEmpty());
    EXPECT_FALSE(entries[3]->m_Geodaten.Stored().IsEmpty()) << "reading alone keeps the stored bytes";
}

TEST(MetadataBlock, CopiesAreIndependent)
{
    EntryList entries(true);
    ASSERT_TRUE(ReadProjectBytes(ProjectBytes({{CameraData(u"GH5"_s), GeoTrack(3)}}), entries));
    (void)entries[0]->m_Geodaten.Records();
    // The original was decoded just before, so the clone is taken from a block that has both
    // stored bytes and records.
    const std::unique_ptr<CatalogueEntry> copy = entries[0]->Clone();
    copy->m_Geodaten.EditRecords().removeLast();
    copy->m_Kameradaten.SetRecords({});

    EXPECT_EQ(entries[0]->GeoCount(), 3);
    EXPECT_EQ(entries[0]->m_Kameradaten.RecordCount(), 2);
    EXPECT_EQ(copy->GeoCount(), 2);
    EntryList both(true);
    // The original must still save to the very bytes it was read from, even by way of another
    // clone.
    both.Add(entries[0]->Clone());
    EXPECT_EQ(WriteProjectBytes(both), ProjectBytes({{CameraData(u"GH5"_s), GeoTrack(3)}}));
}

TEST(MetadataBlock, ThreadsDecodingTheSameBlocksSeeOneResult)
{
    QList<StoredEntry> stored;
    for (int i = 0; i < 300; ++i)
        stored.append({CameraData(u"GH%1"_s.arg(i)), GeoTrack(1 + i % 7)});
    EntryList entries(true);
    ASSERT_TRUE(ReadProjectBytes(ProjectBytes(stored), entries));

    const EntryList& shared = entries;
    // Each thread appends only to its own list, so these need no lock; the blocks are what both
    // threads touch at once.
    QList<const MetadataRecords*> seen[2];
    const auto decodeAll = [&](int thread) {
        for (const CatalogueEntry* entry : shared)
            seen[thread].append(&entry->m_Geodaten.Records());
    };
    std::thread other(decodeAll, 1);
    decodeAll(0);
    other.join();
    // The lists hold addresses, so this asks for the same object, not just equal records. A second
    // decode that replaced the first would leave one thread with a dangling pointer.
    EXPECT_EQ(seen[0], seen[1]) << "both threads read the one decoded copy";
    for (qsizetype i = 0; i < entries.GetSize(); ++i)
        EXPECT_EQ(*seen[0][i], ExpectedRecords(stored[i].geo)) << i;
}

TEST(MetadataBlock, DamagedBlockDeepInALargeProjectRefusesTheLoad)
{
    // Far beyond the reader's first buffer; the offset named is where an eager read failed too: just
    // after the length or count that claims more than the file holds.
    constexpr int kSamples = 20;
    QList<StoredEntry> stored;
    for (int i = 0; i < 300; ++i)
        stored.append({CameraData(u"GH5"_s), GeoTrack(kSamples)});
    const QByteArray good = ProjectBytes(stored);
    ASSERT_GT(good.size(), 2 << 20);

    // Offsets are counted back from the end of the file, where the geo block of the last entry
    // lies and, within it, the date of the last sample.
    const qsizetype geoStart = good.size() - BlockBytes(GeoTrack(kSamples)).size();
    const qsizetype lastValue = good.size() - Wide(GeoSample(kSamples - 1).values.last().text).bytes.size();
    const qsizetype firstNames = geoStart + 16 + 4 + Wide({}).bytes.size(); // header, version, group
    struct Case
    {
        const char* what;
        qsizetype at;     // where the damage goes
        QByteArray bytes; // what it overwrites
        qsizetype failedAt;
    };
    // The first case turns the length byte, behind the 3-byte mark, into 240 characters or 480
    // bytes where 38 are left. The last writes a 10-byte prefix claiming 0x40000000 characters. In
    // each case failedAt is the first byte after the false number.
    const Case cases[] = {
        {"a text longer than the rest of the file", lastValue + 3, "\xf0", lastValue + 4},
        {"a record count beyond the end", geoStart + 8, ByteBuilder().I64(1'000'000'000).Data(),
         geoStart + 16},
        {"a list count beyond the end", firstNames, ByteBuilder().U16(0xFFFF).I32(500'000'000).Data(),
         firstNames + 6},
        {"a 32-bit text length beyond the end", lastValue,
         ByteBuilder().U8(0xFF).U16(0xFFFE).U8(0xFF).U16(0xFFFF).I32(0x40000000).Data(), lastValue + 10},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = good;
        // As many bytes are replaced as are written, so the file keeps its size and only the claim
        // is wrong.
        bytes.replace(c.at, c.bytes.size(), c.bytes);
        const QString path = WriteFile(dir, u"kaputt.pkat"_s, bytes);
        EntryList entries(true);
        QString error;
        EXPECT_FALSE(ProjectFile::Load(path, entries, error));
        // The 299 intact entries before the damage must not be left in the list either.
        EXPECT_EQ(entries.GetSize(), 0);
        EXPECT_EQ(error, u"Die Datei „%1“ ist beschädigt oder kein Lumikat-Projekt.\n"
                         u"Die Daten ab Byte %2 passen nicht zum Ende der Datei."_s
                             .arg(QDir::toNativeSeparators(path))
                             .arg(c.failedAt));
    }
}
