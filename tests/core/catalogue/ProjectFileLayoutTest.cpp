// The byte layout of project files: what the writer produces, and what the reader makes of files
// written by older releases.
#include "support/ProjectFixtures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks the binary layout of project files from both sides. The helpers build bytes field by
// field: an untouched entry in version 9, a media record, and entries of versions 1 to 9. Writer
// tests compare the output with such bytes or with hex text; reader tests load hand-built files
// and look at the members of the entries. The fields follow each other without tags, so one
// misread field shifts everything behind it. That is why several tests look at a late field or at
// a following entry.
ByteBuilder DefaultEntryBytes()
{
    ByteBuilder b;
    b.I32(9).WStr({}).WStr({}).WStr({}).WStr({}).WStr({});
    b.I32(0).Dbl(0.0); // date
    b.I32(0);          // no media record
    b.I32(1).I32(0);   // scenes
    b.U8(0).I32(0).I32(0);
    return b.EmptyMetadata().EmptyMetadata();
}

// A media record of the version given with a recognisable value in every field; `ansiCodec` writes
// the video codec as an 8-bit text, as older releases did.
ByteBuilder& MediaRecordBytes(ByteBuilder& b, qint32 version, bool ansiCodec = false)
{
    // The version comes first because it decides which optional texts follow: version 1 has
    // neither file name nor modification date, version 2 only the date, version 3 both.
    b.I32(version).I64(123456).WStr(u"mp4"_s);
    if (version >= 3)
        b.WStr(u"clip"_s);
    b.WStr(u"UTC 2020"_s);
    if (version >= 2)
        b.WStr(u"2020-03-15 12:00:00"_s);
    // The duration stands twice, as 61000 milliseconds and as the text 00:01:01.
    b.I32(1).I32(1).WStr(u"MPEG-4"_s).WStr(u"Base"_s).I64(61000).WStr(u"00:01:01"_s);
    b.I32(640).I32(480).I32(900000).WStr(u"4:3"_s).Dbl(25.0).WStr(u"VBR"_s);
    // The version is the same for either codec form, so the reader has to tell 8-bit from wide
    // text by the string's own prefix.
    if (ansiCodec)
        b.AStr("AVC");
    else
        b.WStr(u"AVC"_s);
    b.WStr(u"High"_s).WStr(u"CABAC"_s).WStr(u"info"_s).WStr(u"avc1"_s).I32(1525);
    b.I32(128000).I32(44100).I32(2);
    return b.WStr(u"AAC"_s).WStr(u"4"_s).WStr(u"LC"_s).WStr(u"AAC LC"_s).WStr(u"ainfo"_s).WStr(u"mp4a"_s);
}

// An entry as release `version` wrote it, every field it has set.
ByteBuilder OldEntryBytes(qint32 version)
{
    ByteBuilder b;
    // These texts are 8-bit even in version 9, so the reader must accept both string forms
    // whatever the entry version.
    b.I32(version).AStr("C:\\Filme\\").AStr("urlaub.avi");
    // Versions 1 to 3 hold eight more bytes here. A reader that did not skip them would take the
    // byte 08 for the start of the description.
    if (version <= 3)
        b.I64(0x0102030405060708);
    b.AStr("Beschreibung").AStr("Personen").AStr("Orte");
    // An OLE date is stored as a status and a count of days from 30 December 1899, so 43905.5 is
    // noon on 15 March 2020.
    if (version > 1)
        b.I32(0).Dbl(43905.5);
    // The argument appends the flag 1 to b before the call appends the record behind it.
    if (version > 2)
        MediaRecordBytes(b.I32(1), 3);
    // The second number is the count of scenes, 0 in a default entry and 1 here.
    if (version > 4)
        b.I32(1).I32(1).I32(1).I32(5).I32(9).WStr(u"Szene"_s);
    if (version > 5)
        b.U8(2);
    if (version > 6)
        b.I32(0x1234);
    // The thumbnail is stored as its length in bytes, then the bytes themselves.
    if (version > 7)
        b.I32(3).Raw("JPG");
    if (version > 8) {
        b.I32(1).I32(1).I64(1).I32(1).WStr(u"Camera"_s).U16(1).WStr(u"Modell"_s).U16(1).WStr(u"X"_s);
        b.EmptyMetadata();
    }
    return b;
}

} // namespace

// Two little-endian 32-bit numbers make up the file: list version 4 and entry count 0.
TEST(ProjectFileLayout, EmptyProjectIsEightBytes)
{
    EntryList entries(true);
    EXPECT_EQ(WriteProjectBytes(entries), QByteArray::fromHex("0400000000000000"));
}

TEST(ProjectFileLayout, DefaultEntryBytes)
{
    EntryList entries(true);
    entries.Add(std::make_unique<CatalogueEntry>());
    const QByteArray expected = ByteBuilder().I32(4).I32(1).Raw(DefaultEntryBytes().Data()).Data();
    EXPECT_EQ(WriteProjectBytes(entries).toHex(' '), expected.toHex(' '));
}

// Behind the marker FF FE FF the length takes one byte up to 254, then FF and 16 bits, then FF FF
// FF and 32 bits. 255 needs the second form because the byte FF is the escape. 0xFFFE already
// needs the third, as the marker itself is FF followed by the 16-bit value 0xFFFE. 70000 is hex
// 11170, stored as 70 11 01 00.
TEST(ProjectFileLayout, StringLengthForms)
{
    struct Case
    {
        qsizetype length;
        QByteArray prefix;
    };
    const Case cases[] = {
        {0, QByteArray::fromHex("fffeff00")},
        {3, QByteArray::fromHex("fffeff03")},
        {254, QByteArray::fromHex("fffefffe")},
        {255, QByteArray::fromHex("fffeffffff00")},
        {0xFFFD, QByteArray::fromHex("fffefffffdff")},
        {0xFFFE, QByteArray::fromHex("fffeffffffff"
                                     "feff0000")},
        {70000, QByteArray::fromHex("fffeffffffff"
                                    "70110100")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        EntryList entries(true);
        auto entry = std::make_unique<CatalogueEntry>();
        // An ä is one UTF-16 unit, so the length counts it once although it fills two bytes.
        entry->m_Beschreibung = QString(c.length, u'ä');
        entries.Add(std::move(entry));
        const QByteArray bytes = WriteProjectBytes(entries);
        // list version, count, entry version, two empty strings: the description starts at byte 20
        EXPECT_EQ(bytes.mid(20, c.prefix.size()).toHex(), c.prefix.toHex());
        EntryList read(true);
        ASSERT_TRUE(ReadProjectBytes(bytes, read));
        EXPECT_EQ(read[0]->m_Beschreibung, QString(c.length, u'ä'));
    }
    // This checks the builder that the other tests rely on, not the writer: 3 counts characters,
    // and six bytes of text follow.
    const QByteArray abc = ByteBuilder().WStr(u"abc"_s).Data();
    EXPECT_EQ(abc, QByteArray::fromHex("fffeff03610062006300"));
}

TEST(ProjectFileLayout, EightBitStringsUseTheWindowsCodePage)
{
    struct Case
    {
        QByteArray stored;
        QString expected;
    };
    const QByteArray longText(300, 'x');
    // In Windows-1252 the byte 80 is the euro sign and 84 and 93 are quotation marks, where
    // Latin-1 has control characters. The last case uses the 32-bit length for two characters, so
    // the reader may not insist on the shortest form.
    const Case cases[] = {
        {ByteBuilder().AStr("K\xe4se \x80 \x84Zitat\x93").Data(), u"Käse € „Zitat“"_s},
        {ByteBuilder().U8(0xFF).U16(300).Raw(longText).Data(), QString::fromLatin1(longText)},
        {ByteBuilder().U8(0xFF).U16(0xFFFF).I32(2).Raw("\xdf\xfc").Data(), u"ßü"_s},
    };
    for (const Case& c : cases) {
        // A version 1 entry ends after its five strings, so nothing has to follow the three empty
        // texts.
        const QByteArray file = ByteBuilder()
                                    .I32(4)
                                    .I32(1)
                                    .I32(1)
                                    .Raw(c.stored)
                                    .AStr("a.mpg")
                                    .I64(0)
                                    .AStr("")
                                    .AStr("")
                                    .AStr("")
                                    .Data();
        EntryList entries(true);
        ASSERT_TRUE(ReadProjectBytes(file, entries));
        EXPECT_EQ(entries[0]->m_Verzeichnis, c.expected);
        // The type is not stored but comes from the extension of the file name. It is right only
        // if the string before the name ended at the correct byte.
        EXPECT_EQ(entries[0]->m_Typ, u"mpg"_s);
    }
}

TEST(ProjectFileLayout, EveryOldEntryVersionLoadsWithDefaultsForWhatItLacks)
{
    for (qint32 version = 1; version <= 9; ++version) {
        SCOPED_TRACE(version);
        // Each old entry is followed by a current one: reading must stop exactly at its end.
        ByteBuilder next = DefaultEntryBytes();
        const QByteArray file =
            ByteBuilder().I32(4).I32(2).Raw(OldEntryBytes(version).Data()).Raw(next.Data()).Data();
        EntryList entries(true);
        ASSERT_TRUE(ReadProjectBytes(file, entries));
        ASSERT_EQ(entries.GetSize(), 2);
        const CatalogueEntry& e = *entries[0];
        EXPECT_EQ(e.m_Verzeichnis, u"C:\\Filme\\"_s);
        EXPECT_EQ(e.m_Dateiname, u"urlaub.avi"_s);
        EXPECT_EQ(e.m_Typ, u"avi"_s);
        EXPECT_EQ(e.m_Orte, u"Orte"_s);
        // The limits repeat the conditions in OldEntryBytes: `version > 1` there writes the date,
        // so it is empty only below 2 here. Change both together.
        EXPECT_EQ(e.m_Datum.IsEmpty(), version < 2);
        EXPECT_EQ(bool(e.m_Media), version >= 3);
        EXPECT_EQ(e.m_Szenen.size(), version >= 5 ? 1 : 0);
        EXPECT_EQ(e.m_Herkunft, version >= 6 ? 2 : 0);
        EXPECT_EQ(e.m_VolumeSerial, version >= 7 ? 0x1234u : 0u);
        EXPECT_EQ(e.m_Thumbnail, version >= 8 ? QByteArray("JPG") : QByteArray());
        EXPECT_EQ(e.m_Kameradaten.Records().size(), version >= 9 ? 1 : 0);
        // An entry without a file name loads with the type DVD, so this follows from the empty
        // name in the default bytes.
        EXPECT_EQ(entries[1]->m_Typ, u"DVD"_s);
        EXPECT_TRUE(entries[1]->m_Verzeichnis.isEmpty());
    }
}

TEST(ProjectFileLayout, MediaVersionsLackFileNameAndModificationDate)
{
    for (qint32 mediaVersion = 1; mediaVersion <= 3; ++mediaVersion) {
        SCOPED_TRACE(mediaVersion);
        ByteBuilder entry;
        entry.I32(9).WStr(u"/v/"_s).WStr(u"a.mp4"_s).WStr({}).WStr({}).WStr({}).I32(0).Dbl(1.0).I32(1);
        MediaRecordBytes(entry, mediaVersion);
        entry.I32(1).I32(0).U8(0).I32(0).I32(0).EmptyMetadata().EmptyMetadata();
        EntryList entries(true);
        ASSERT_TRUE(ReadProjectBytes(ByteBuilder().I32(4).I32(1).Raw(entry.Data()).Data(), entries));
        const MediaProperties& m = *entries[0]->m_Media;
        EXPECT_EQ(m.m_FileName, mediaVersion >= 3 ? u"clip"_s : QString());
        EXPECT_EQ(m.m_FileModifiedDate, mediaVersion >= 2 ? u"2020-03-15 12:00:00"_s : QString());
        // The codec id is the last field of the record, so it comes out right only if the optional
        // fields before it were read or left out correctly.
        EXPECT_EQ(m.m_AudioCodecId, u"mp4a"_s);
        EXPECT_EQ(m.m_FrameRate, 25.0);
        EXPECT_EQ(m.m_Duration, 61000);
    }
}

TEST(ProjectFileLayout, MediaRecordsAreSavedAsTheWriterWritesThem)
{
    // A record kept as read is written back as it was only when the writer would write the same.
    struct Case
    {
        const char* name;
        qint32 version;
        bool ansiCodec;
    };
    for (const Case& c : {Case{"version 1", 1, false}, Case{"version 2", 2, false},
                          Case{"version 3", 3, false}, Case{"8-bit text", 3, true}}) {
        SCOPED_TRACE(c.name);
        ByteBuilder entry;
        entry.I32(9).WStr(u"/v/"_s).WStr(u"a.mp4"_s).WStr({}).WStr({}).WStr({}).I32(0).Dbl(1.0).I32(1);
        MediaRecordBytes(entry, c.version, c.ansiCodec);
        entry.I32(1).I32(0).U8(0).I32(0).I32(0).EmptyMetadata().EmptyMetadata();
        const QByteArray file = ByteBuilder().I32(4).I32(1).Raw(entry.Data()).Data();
        EntryList entries(true);
        ASSERT_TRUE(ReadProjectBytes(file, entries));
        EXPECT_EQ(entries[0]->m_Media->m_VideoCodec, u"AVC"_s);

        // The clone gets the decoded properties through Set, so its bytes show what the writer
        // makes of the fields. The loaded entry must be saved in the same way.
        EntryList anew(true);
        anew.Add(entries[0]->Clone());
        anew[0]->m_Media.Set(*entries[0]->m_Media);
        const QByteArray saved = WriteProjectBytes(entries);
        EXPECT_EQ(saved, WriteProjectBytes(anew));
        // Only a version 3 record with wide text already has the writer's own form, so only this
        // file must come back byte for byte.
        if (c.version == 3 && !c.ansiCodec) {
            EXPECT_EQ(saved, file);
        }
    }
}

TEST(ProjectFileLayout, MediaFlagOtherThanOneMeansNoRecord)
{
    for (qint32 flag : {0, 2, -1}) {
        ByteBuilder entry;
        // A version 3 entry ends with this flag. If 2 or -1 counted as a record, the bytes of the
        // default entry behind it would be read as media fields.
        entry.I32(3).AStr("/v/").AStr("a.mp4").I64(0).AStr("").AStr("").AStr("").I32(0).Dbl(2.0).I32(flag);
        const QByteArray file =
            ByteBuilder().I32(4).I32(2).Raw(entry.Data()).Raw(DefaultEntryBytes().Data()).Data();
        EntryList entries(true);
        ASSERT_TRUE(ReadProjectBytes(file, entries)) << flag;
        EXPECT_FALSE(entries[0]->m_Media);
        EXPECT_EQ(entries.GetSize(), 2);
    }
}

TEST(ProjectFileLayout, StringListCountForms)
{
    ByteBuilder metadata;
    metadata.I32(1).I32(1).I64(1).I32(1).WStr(u"G"_s);
    metadata.U16(0xFFFF).I32(2).WStr(u"a"_s).WStr(u"b"_s); // long count form
    metadata.U16(2).WStr(u"1"_s).WStr(u"2"_s);
    ByteBuilder entry;
    entry.I32(9).WStr({}).WStr(u"x.mov"_s).WStr({}).WStr({}).WStr({}).I32(0).Dbl(0).I32(0);
    // The filled block stands in the first of the two metadata places, the camera data; the geo
    // data behind it are empty.
    entry.I32(1).I32(0).U8(7).I32(0).I32(0).Raw(metadata.Data()).EmptyMetadata();
    EntryList entries(true);
    ASSERT_TRUE(ReadProjectBytes(ByteBuilder().I32(4).I32(1).Raw(entry.Data()).Data(), entries));
    const MetadataRecord& record = entries[0]->m_Kameradaten.Records().at(0);
    EXPECT_EQ(record.m_Namen, QStringList({u"a"_s, u"b"_s}));
    EXPECT_EQ(record.m_Werte, QStringList({u"1"_s, u"2"_s}));
    EXPECT_EQ(entries[0]->m_Herkunft, 7) << "an origin above 3 is kept";

    // A list of 0xFFFF or more strings is written with the long form.
    EntryList big(true);
    auto e = std::make_unique<CatalogueEntry>();
    // 0x10000 is 65536, one more than 16 bits can hold.
    e->m_Geodaten.EditRecords().append({QString(), QStringList(0x10000, u"n"_s), QStringList(3, u"v"_s)});
    big.Add(std::move(e));
    EntryList back(true);
    ASSERT_TRUE(ReadProjectBytes(WriteProjectBytes(big), back));
    EXPECT_EQ(back[0]->m_Geodaten.Records().at(0).m_Namen.size(), 0x10000);
}
