/*
 * Builds project bytes by hand, fills sample entries and carries entries through memory so that
 * tests can compare what comes back. The builder's methods append to one byte array and return the
 * builder, so the order of a call chain is the order of the bytes. Numbers wider than a byte pass
 * through one little-endian helper. For a round trip, a filled entry is written to a buffer, read
 * into a new list and compared member by member.
 */
#include "support/ProjectFixtures.h"

#include "core/catalogue/ProjectFile.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

// The type of the argument fixes how many bytes are appended, so callers pass exact-width types: a
// quint16 of 0xFFFE becomes FE FF on a host of either byte order.
template <typename T> void AppendLittleEndian(QByteArray& data, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    data.append(bytes, sizeof(T));
}

} // namespace

ByteBuilder& ByteBuilder::U8(quint8 v)
{
    m_Data.append(char(v));
    return *this;
}

ByteBuilder& ByteBuilder::U16(quint16 v)
{
    AppendLittleEndian(m_Data, v);
    return *this;
}

ByteBuilder& ByteBuilder::I32(qint32 v)
{
    AppendLittleEndian(m_Data, v);
    return *this;
}

ByteBuilder& ByteBuilder::I64(qint64 v)
{
    AppendLittleEndian(m_Data, v);
    return *this;
}

ByteBuilder& ByteBuilder::Dbl(double v)
{
    // Copies the bit pattern, where a cast would convert the number: 1.0 is appended as 00 00 00
    // 00 00 00 F0 3F.
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    AppendLittleEndian(m_Data, bits);
    return *this;
}

ByteBuilder& ByteBuilder::Raw(const QByteArray& bytes)
{
    m_Data.append(bytes);
    return *this;
}

ByteBuilder& ByteBuilder::WStr(const QString& text)
{
    // Appended as the bytes FF FE FF, since U16 puts the low byte first.
    U8(0xFF).U16(0xFFFE);
    // The length counts UTF-16 units, not bytes, and a field full of ones announces a wider one.
    // 254 units give FE, 255 give FF FF 00, and 65534 already take the four-byte form, FF FF FF FE
    // FF 00 00.
    if (text.size() < 0xFF)
        U8(quint8(text.size()));
    else if (text.size() < 0xFFFE)
        U8(0xFF).U16(quint16(text.size()));
    else
        U8(0xFF).U16(0xFFFF).I32(qint32(text.size()));
    for (QChar c : text)
        U16(c.unicode());
    return *this;
}

ByteBuilder& ByteBuilder::AStr(const QByteArray& bytes)
{
    // A length byte of 0xFF would announce a wider length. The assertion vanishes in builds
    // without debug checks, so callers must keep to the limit themselves.
    Q_ASSERT(bytes.size() < 0xFF);
    U8(quint8(bytes.size()));
    return Raw(bytes);
}

ByteBuilder& ByteBuilder::EmptyMetadata()
{
    return I32(1).I32(1).I64(0);
}

std::unique_ptr<CatalogueEntry> MakeFullEntry(int seed)
{
    auto entry = std::make_unique<CatalogueEntry>();
    const QString n = QString::number(seed);
    entry->m_Verzeichnis = u"/media/anna/Kamera/Urlaub "_s + n + u'/';
    entry->m_Dateiname = u"Clip_"_s + n + u".MP4"_s;
    entry->m_Typ = u"MP4"_s;
    // The top bit is set, so a detour through a signed type that widens the value would show.
    entry->m_VolumeSerial = 0xCAFE0000u + quint32(seed);
    entry->m_Beschreibung = u"Am Strand – Sonnenuntergang "_s + n;
    entry->m_Personen = u"Anna; Jürgen"_s;
    entry->m_Orte = u"Ostsee, Grömitz"_s;
    // As an OLE date, 44391.75 is 14 July 2021, 18:00; each step of the seed moves it by one day.
    entry->m_Datum = OleDate{44391.75 + seed, OleDate::valid};
    // Stays within 1 to 3 for seeds from 0 up, so it is not zero: seed 5 gives 3.
    entry->m_Herkunft = quint8(1 + seed % 3);
    // The length 16 takes in the literal's closing zero byte, so code that stops at a zero would
    // lose data. Seed 0 gives 5 copies, 80 bytes; seed 6 gives 11, 176 bytes.
    entry->m_Thumbnail = QByteArray("\xFF\xD8\xFF\xE0 thumbnail ", 16).repeated(5 + seed % 7);

    MediaProperties& media = entry->m_Media.Edit();
    // Too large for 32 bits, so a size cut short on the way shows up in the comparison.
    media.m_FileSize = 5'000'000'000LL + seed;
    media.m_FileExtension = u"MP4"_s;
    media.m_FileName = u"Clip_"_s + n;
    media.m_EncodedDate = u"UTC 2021-07-14 16:22:05"_s;
    media.m_FileModifiedDate = u"2021-07-14 18:22:05"_s;
    media.m_VideoCount = 1;
    media.m_AudioCount = 2;
    media.m_Format = u"MPEG-4"_s;
    media.m_FormatProfile = u"Base Media"_s;
    media.m_Duration = 90'061'000LL + seed;
    media.m_DurationString = u"01:30:01.000"_s;
    media.m_Width = 1920;
    media.m_Height = 1080;
    media.m_VideoBitRate = 17'000'000;
    media.m_DisplayAspectRatio = u"16:9"_s;
    media.m_FrameRate = 29.97;
    media.m_VideoBitRateMode = u"VBR"_s;
    media.m_VideoCodec = u"AVC"_s;
    media.m_VideoCodecProfile = u"High@L4.1"_s;
    media.m_VideoCodecSettings = u"CABAC / 2 Ref Frames"_s;
    media.m_VideoCodecInfo = u"Advanced Video Coding"_s;
    media.m_VideoCodecId = u"avc1"_s;
    media.m_FrameCount = 161'972;
    media.m_AudioBitRate = 192'000;
    media.m_SamplingRate = 48'000;
    media.m_Channels = 2;
    media.m_AudioFormat = u"AAC"_s;
    media.m_AudioFormatVersion = u"Version 4"_s;
    media.m_AudioFormatProfile = u"LC"_s;
    media.m_AudioCodec = u"AAC LC"_s;
    media.m_AudioCodecInfo = u"Advanced Audio Codec"_s;
    media.m_AudioCodecId = u"mp4a-40-2"_s;

    // Covers a scene with both numbers set, one with -1 as its second, and one with -1 twice and a
    // null text.
    entry->m_Szenen = {{0, 12, u"Ankunft"_s}, {12, -1, u"Strand"_s}, {-1, -1, QString()}};
    entry->m_Kameradaten.SetRecords({
        {u"Camera"_s, {u"Kamerahersteller"_s, u"Kameramodell"_s}, {u"Panasonic"_s, u"DMC-FZ1000"_s}},
        {u"Composite"_s, {u"Bildgröße"_s}, {u"1920x1080"_s}},
    });
    const QStringList geoNames = {u"Geografische Breite"_s,
                                  u"Geografische Länge"_s,
                                  u"Höhe"_s,
                                  u"Geschwindigkeit des GPS-Empfängers"_s,
                                  u"GPS-Zeit (Atomuhr)"_s,
                                  u"Erstellungsdatum/-uhrzeit"_s};
    for (int i = 0; i < 3; ++i) {
        // Values belong to the names by position, so both lists must keep six items in the same
        // order. Only latitude and time change from record to record.
        entry->m_Geodaten.EditRecords().append(
            {QString(),
             geoNames,
             {u"54 deg 8' %1\" N"_s.arg(i), u"10 deg 58' 1.5\" E"_s, u"3 m"_s, u"0"_s, u"16:22:0%1"_s.arg(i),
              u"2021:07:14 18:22:05"_s}});
    }
    return entry;
}

QByteArray WriteProjectBytes(const EntryList& entries)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value;
    // after a failure the caller still gets whatever was written.
    EXPECT_TRUE(ProjectFile::Write(buffer, entries, nullptr));
    return buffer.data();
}

bool ReadProjectBytes(const QByteArray& bytes, EntryList& entries)
{
    // QBuffer wants a pointer to a non-const array, which the parameter cannot give.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    // The result is handed on without a test failure, so a test can also pass bytes that should be
    // refused.
    return ProjectFile::Read(buffer, entries);
}

void ExpectSameEntry(const CatalogueEntry& expected, const CatalogueEntry& actual)
{
    EXPECT_EQ(expected.m_Verzeichnis, actual.m_Verzeichnis);
    EXPECT_EQ(expected.m_Dateiname, actual.m_Dateiname);
    EXPECT_EQ(expected.m_Typ, actual.m_Typ);
    EXPECT_EQ(expected.m_VolumeSerial, actual.m_VolumeSerial);
    EXPECT_EQ(expected.m_Beschreibung, actual.m_Beschreibung);
    EXPECT_EQ(expected.m_Personen, actual.m_Personen);
    EXPECT_EQ(expected.m_Orte, actual.m_Orte);
    EXPECT_EQ(expected.m_Datum, actual.m_Datum);
    EXPECT_EQ(expected.m_Herkunft, actual.m_Herkunft);
    EXPECT_EQ(expected.m_Thumbnail, actual.m_Thumbnail);
    // Stops here when only one side has media data, since the comparison below dereferences both.
    // This leaves just this function; the calling test runs on.
    ASSERT_EQ(bool(expected.m_Media), bool(actual.m_Media));
    if (expected.m_Media) {
        EXPECT_TRUE(*expected.m_Media == *actual.m_Media);
    }
    EXPECT_EQ(expected.m_Szenen, actual.m_Szenen);
    EXPECT_EQ(expected.m_Kameradaten.Records(), actual.m_Kameradaten.Records());
    EXPECT_EQ(expected.m_Geodaten.Records(), actual.m_Geodaten.Records());
}
