// The rows of the properties pane: the technical properties of real files read with libmediainfo, the
// value forms with the German decimal comma, and the camera and geo groups of an entry.
#include "core/catalogue/PropertyRows.h"

#include "core/catalogue/MediaProperties.h"
#include "core/catalogue/MetadataBlock.h"
#include "core/media/MediaInfoFileReader.h"

#include <gtest/gtest.h>
#include <QMap>

using namespace Qt::StringLiterals;

namespace {

// Checks the texts that the properties pane shows. Records come from real media files read through
// MediaInfoFileReader, or are filled by hand to reach one value form. FillFixed turns a record
// into the fixed rows, which the tests look up by number; FillKameradaten and FillGeodaten fill
// the two metadata groups, which are reached through Groups. A fill replaces what an earlier one
// left, so some tests fill the same object twice and expect the old values to be gone.
QString MediaFixture(const QString& name)
{
    return QStringLiteral(LUMIKAT_TEST_DATA) + u"/media/"_s + name;
}

// Goes the whole way from file to rows. The record ends with this function, so the rows returned
// must hold texts of their own. A file that cannot be read is not reported here; its rows are just
// empty.
PropertyRows RowsOfFile(const QString& path)
{
    MediaInfoFileReader reader;
    EXPECT_TRUE(reader.IsLoaded());
    MediaProperties record;
    reader.ReadMediaProperties(path, record);
    PropertyRows rows;
    rows.FillFixed(&record);
    return rows;
}

// The numbers stand in display order and are not sorted: row 10, the file name, comes before row
// 1. GroupsAndRowsInTheirOrder compares this array with the real rows, so a new row has to be
// added here at its place.
const int kFixedIds[] = {100, 101, 102, 10, 1,  2,  3,  4,  5,  6,  7,  8,  9,  20, 21, 22,
                         23,  24,  25,  26, 28, 29, 30, 31, 50, 51, 52, 54, 56, 57, 58};
// Row 101 is the video line of the summary, the others are the rows of the video group.
const int kVideoIds[] = {101, 20, 21, 22, 23, 24, 25, 26, 28, 29, 30, 31};

struct FileCase
{
    const char* m_File;
    QMap<int, QString> m_Values; // rows not named here are only checked by the empty-stream rules
};

class PropertyRowsOfFile : public testing::TestWithParam<FileCase>
{};

TEST_P(PropertyRowsOfFile, ShowsTheValuesInTheirForms)
{
    const FileCase& c = GetParam();
    const PropertyRows rows = RowsOfFile(MediaFixture(QString::fromUtf8(c.m_File)));
    for (auto it = c.m_Values.cbegin(); it != c.m_Values.cend(); ++it)
        EXPECT_EQ(rows.Value(it.key()).toStdString(), it.value().toStdString()) << "row " << it.key();
    // Row 5 is the number of video streams. QMap's value() returns an empty string for a row the
    // case does not list, so this check runs only where 0 is expected.
    if (c.m_Values.value(5) == u"0"_s) {
        for (int id : kVideoIds)
            EXPECT_TRUE(rows.Value(id).isEmpty()) << "video row " << id;
    }
}

INSTANTIATE_TEST_SUITE_P(
    RealFiles, PropertyRowsOfFile,
    testing::Values(
        FileCase{"h264-aac.mp4",
                 {{100, u"MPEG-4 (Base Media), 11,742 KByte, 00:00:01, 2021-07-04 10:30:00 UTC"_s},
                  {101, u"46 kbit/s, 160×120 (4:3), 25,00 fps, AVC (High@L1.1) (CABAC / 4 Ref Frames)"_s},
                  {102, u"32 kbit/s, 44,1 kHz, 1 Kanal, AAC"_s},
                  {10, u"h264-aac.mp4"_s},
                  {1, u"11,742 KByte"_s},
                  {2, u"mp4"_s},
                  {3, u"2021-07-04 10:30:00 UTC"_s},
                  {5, u"1"_s},
                  {6, u"1"_s},
                  {7, u"MPEG-4"_s},
                  {8, u"Base Media"_s},
                  {9, u"00:00:01.000"_s},
                  {20, u"160 Pixel"_s},
                  {21, u"120 Pixel"_s},
                  {22, u"46,304 kbit/s"_s},
                  {23, u"4:3"_s},
                  {24, u"25,00 Bilder/s"_s},
                  {26, u"AVC (High@L1.1)"_s},
                  {28, u"CABAC / 4 Ref Frames"_s},
                  {29, u"Advanced Video Coding"_s},
                  {30, u"avc1"_s},
                  {31, u"25"_s},
                  {50, u"32,391 kbit/s"_s},
                  {51, u"44,1 kHz"_s},
                  {52, u"1"_s},
                  {56, u"AAC"_s},
                  {58, u"mp4a-40-2"_s}}},
        // Audio only: the video summary and every video row stay empty.
        FileCase{"audio-only.mp3",
                 {{100, u"MPEG Audio, 8,366 KByte, 00:00:01, "_s},
                  {102, u"64 kbit/s, 44,1 kHz, 1 Kanal, MPEG Audio (Version 1)"_s},
                  {10, u"audio-only.mp3"_s},
                  {5, u"0"_s},
                  {6, u"1"_s},
                  {50, u"64,000 kbit/s"_s},
                  {51, u"44,1 kHz"_s},
                  {54, u"Version 1"_s},
                  {56, u"MPEG Audio"_s}}}));

TEST(PropertyRows, MissingFileOrNoRecordLeavesEveryRowEmpty)
{
    const PropertyRows missing = RowsOfFile(MediaFixture(u"gibt-es-nicht.mp4"_s));
    PropertyRows none;
    none.FillFixed(nullptr);
    for (int id : kFixedIds) {
        // The row must exist before its value is judged, so that an unknown number does not pass
        // for an empty row.
        ASSERT_NE(missing.Row(id), nullptr) << id;
        EXPECT_TRUE(missing.Value(id).isEmpty()) << id;
        EXPECT_TRUE(none.Value(id).isEmpty()) << id;
    }
}

TEST(PropertyRows, NewRecordEmptiesTheRowsOfTheOldOne)
{
    PropertyRows rows = RowsOfFile(MediaFixture(u"h264-aac.mp4"_s));
    ASSERT_FALSE(rows.Value(20).isEmpty());
    // This record has no video, so the rows 20 and 101 must lose the values of the MP4.
    MediaProperties audioOnly;
    audioOnly.m_AudioCount = 1;
    audioOnly.m_Channels = 2;
    rows.FillFixed(&audioOnly);
    EXPECT_TRUE(rows.Value(20).isEmpty());
    EXPECT_TRUE(rows.Value(101).isEmpty());
    EXPECT_EQ(rows.Value(52), u"2"_s);
}

struct FormCase
{
    const char* m_What;
    MediaProperties m_Record;
    int m_Id;
    QString m_Value;
};

// Single letters as texts make each part easy to find in the summary. The audio count follows from
// the channels: with 0 channels, codec and rates are set but no audio stream is counted.
MediaProperties Record(qint64 size, const QString& duration = {}, qint32 channels = 0)
{
    MediaProperties r;
    r.m_FileSize = size;
    r.m_Format = u"F"_s;
    r.m_FormatProfile = u"P"_s;
    r.m_EncodedDate = u"E"_s;
    r.m_DurationString = duration;
    r.m_AudioCount = channels > 0 ? 1 : 0;
    r.m_Channels = channels;
    r.m_AudioCodec = u"PCM"_s;
    r.m_SamplingRate = 48000;
    r.m_AudioBitRate = 1536000;
    return r;
}

// Sets nothing but the two parts that row 10 joins with a point.
MediaProperties Named(const QString& name, const QString& extension)
{
    MediaProperties r;
    r.m_FileName = name;
    r.m_FileExtension = extension;
    return r;
}

// Sizes are divided by 1024 and bit rates by 1000: 1536 bytes give 1,500 KByte, 1536000 bit/s give
// 1536,000 kbit/s. Below 1024 the size is a whole number of bytes. The summary takes the duration
// up to its point, so 01:02:03.456 gives 01:02:03, and leaves it out when there is no point or
// nothing stands before it.
TEST(PropertyRows, ValueForms)
{
    const qint64 kMega = 1 << 20;
    // The type has to be 64 bits wide, since five times this value does not fit into a 32-bit int.
    const qint64 kGiga = qint64(1) << 30;
    const FormCase cases[] = {
        {"1536 bytes", Record(1536), 1, u"1,500 KByte"_s},
        {"1023 bytes", Record(1023), 1, u"1023 Byte"_s},
        {"1024 bytes", Record(1024), 1, u"1,000 KByte"_s},
        {"1.5 MB", Record(kMega + kMega / 2), 1, u"1,500 MByte"_s},
        {"5 GB", Record(5 * kGiga + kGiga / 4), 1, u"5,250 GByte"_s},
        {"summary with duration", Record(1023, u"01:02:03.456"_s), 100, u"F (P), 1023 Byte, 01:02:03, E"_s},
        {"duration without point", Record(1023, u"01:02:03"_s), 100, u"F (P), 1023 Byte, E"_s},
        {"duration starting with a point", Record(1023, u".5"_s), 100, u"F (P), 1023 Byte, E"_s},
        {"two channels", Record(0, {}, 2), 102, u"1536 kbit/s, 48,0 kHz, 2 Kanäle, PCM"_s},
        {"six channels", Record(0, {}, 6), 52, u"6"_s},
        {"sampling rate", Record(0, {}, 1), 51, u"48,0 kHz"_s},
        {"audio bit rate", Record(0, {}, 1), 50, u"1536,000 kbit/s"_s},
        {"name and extension", Named(u"Urlaub 2012"_s, u"mov"_s), 10, u"Urlaub 2012.mov"_s},
        {"name without extension", Named(u"README"_s, {}), 10, u"README"_s},
    };
    for (const FormCase& c : cases) {
        // New rows for each case keep a value of the case before from passing for this one.
        PropertyRows rows;
        rows.FillFixed(&c.m_Record);
        EXPECT_EQ(rows.Value(c.m_Id).toStdString(), c.m_Value.toStdString()) << c.m_What;
    }
}

TEST(PropertyRows, VideoRowsUseTheDecimalComma)
{
    MediaProperties r;
    r.m_VideoCount = 1;
    r.m_Width = 1920;
    r.m_Height = 1080;
    // This rate tells cutting from rounding: the single row shows 17999,999 and the summary 17999,
    // not 18000.
    r.m_VideoBitRate = 17999999;
    r.m_FrameRate = 29.97;
    r.m_DisplayAspectRatio = u"16:9"_s;
    r.m_VideoCodec = u"AVC"_s;
    r.m_VideoCodecProfile = u"High@L4"_s;
    PropertyRows rows;
    rows.FillFixed(&r);
    EXPECT_EQ(rows.Value(22), u"17999,999 kbit/s"_s);
    EXPECT_EQ(rows.Value(24), u"29,97 Bilder/s"_s);
    EXPECT_EQ(rows.Value(101), u"17999 kbit/s, 1920×1080 (16:9), 29,97 fps, AVC (High@L4)"_s);
}

MetadataRecord MetaRecord(const QString& group, const QStringList& names, const QStringList& values)
{
    return MetadataRecord{group, names, values};
}

TEST(PropertyRows, CameraDataShowsOneSubGroupPerRecord)
{
    MetadataBlock kamera(MetadataBlock::kamera);
    // Names and values are paired by position. The second record has two names but one value, so
    // its second name has no partner.
    kamera.SetRecords({MetaRecord(u"Camera"_s, {u"Make"_s, u"Model"_s}, {u"Sony"_s, u"HDR-CX"_s}),
                       MetaRecord(u"Composite"_s, {u"GPS Position"_s, u"Ohne Wert"_s}, {u"48 N, 11 E"_s})});
    PropertyRows rows;
    rows.FillKameradaten(&kamera);
    const PropertyRow& group = rows.Groups()[PropertyRows::kKameradaten];
    EXPECT_EQ(group.m_Name, u"Kameradaten"_s);
    ASSERT_EQ(group.m_Rows.size(), 2);
    const PropertyRow& camera = group.m_Rows[0];
    EXPECT_TRUE(camera.m_Group);
    EXPECT_EQ(camera.m_Name, u"Camera"_s);
    ASSERT_EQ(camera.m_Rows.size(), 2);
    EXPECT_EQ(camera.m_Rows[1].m_Name, u"Model"_s);
    EXPECT_EQ(camera.m_Rows[1].m_Value, u"HDR-CX"_s);
    // The description is formed from the name of the row.
    EXPECT_EQ(camera.m_Rows[1].m_Description, u"Beschreibung von Model"_s);
    // A name without a value is left out.
    const PropertyRow& composite = group.m_Rows[1];
    EXPECT_EQ(composite.m_Name, u"Composite"_s);
    ASSERT_EQ(composite.m_Rows.size(), 1);
    EXPECT_EQ(composite.m_Rows[0].m_Value, u"48 N, 11 E"_s);

    // Without a block the sub-groups of the earlier fill go, while the group itself stays.
    rows.FillKameradaten(nullptr);
    EXPECT_TRUE(rows.Groups()[PropertyRows::kKameradaten].m_Rows.isEmpty());
}

TEST(PropertyRows, GeoDataShowsTheCountAndTheFirstRecord)
{
    const QStringList names = {u"Breite"_s,          u"Länge"_s,    u"Höhe"_s,
                               u"Geschwindigkeit"_s, u"GPS Zeit"_s, u"Datum/Zeit"_s};
    MetadataRecords records;
    for (int i = 0; i < 250; ++i) {
        // The loop number goes into the first value, so the text 48.0 N can only come from record
        // 0.
        records.append(MetaRecord({}, names,
                                  {u"48.%1 N"_s.arg(i), u" 11.5 E"_s, u" 520 m Above Sea Level"_s,
                                   u" 12.5 km/h"_s, u" 10:15:00"_s, u" 2012-06-01T10:15:00Z"_s}));
    }
    MetadataBlock geo(MetadataBlock::geo);
    geo.SetRecords(records);
    PropertyRows rows;
    rows.FillGeodaten(&geo);
    const PropertyRow& group = rows.Groups()[PropertyRows::kGeodaten];
    EXPECT_EQ(group.m_Name, u"Geodaten"_s);
    ASSERT_EQ(group.m_Rows.size(), 1);
    const PropertyRow& first = group.m_Rows[0];
    // The number of records is part of the sub-group's name; its rows are the six values of the
    // first record.
    EXPECT_EQ(first.m_Name, u"Anzahl der Geodaten: 250, es wird nur der 1.Wert angezeigt"_s);
    ASSERT_EQ(first.m_Rows.size(), 6);
    EXPECT_EQ(first.m_Rows[0].m_Value, u"48.0 N"_s);
    EXPECT_EQ(first.m_Rows[5].m_Name, u"Datum/Zeit"_s);
    EXPECT_EQ(first.m_Rows[5].m_Description, u"Beschreibung von Datum/Zeit"_s);

    // A block without records gives no sub-group at all, not one that counts 0.
    MetadataBlock empty(MetadataBlock::geo);
    rows.FillGeodaten(&empty);
    EXPECT_TRUE(rows.Groups()[PropertyRows::kGeodaten].m_Rows.isEmpty());
}

TEST(PropertyRows, GroupsAndRowsInTheirOrder)
{
    // Nothing is filled here: the groups and the fixed rows exist from construction on.
    const PropertyRows rows;
    QStringList groups;
    for (const PropertyRow& group : rows.Groups())
        groups.append(group.m_Name);
    EXPECT_EQ(groups, (QStringList{u"Zusammenfassung"_s, u"Allgemein"_s, u"Video"_s, u"Audio"_s,
                                   u"Kameradaten"_s, u"Geodaten"_s}));
    QList<int> ids;
    // The camera and geo groups are still without rows and add no numbers, so the other four
    // groups alone must yield kFixedIds.
    for (const PropertyRow& group : rows.Groups()) {
        for (const PropertyRow& row : group.m_Rows)
            ids.append(row.m_Id);
    }
    EXPECT_EQ(ids, QList<int>(std::begin(kFixedIds), std::end(kFixedIds)));
    EXPECT_EQ(rows.Row(3)->m_Description, u"Datum der Kodierung, nicht das Dateidatum"_s);
}

} // namespace
