/*
 * Checks what the reader asks of the library and what it makes of the answers, without any real
 * media file. The tests script the answers through m_fake, read through a MediaInfoLibrary loaded
 * from the same fake library, and then compare either the log of calls or the resulting record. A
 * fake that was reset after SetUp has an empty log, so such tests use the whole log, while the
 * others go through ReadLog. The test of the DVD file names at the end works on texts alone and
 * needs no library.
 */
#include "core/media/MediaInfoReader.h"
#include "core/media/FakeMediaInfoControl.h"
#include "core/media/MediaInfoLibrary.h"
#include "core/media/MediaInfoTestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

using Kind = MediaInfoLibrary::StreamKind;

// The reader against the fake library, which shows every call it gets.
class MediaInfoReaderFake : public testing::Test
{
protected:
    // The reset has to come before the library is made. That way the log starts with the "New" of
    // this library, which ReadLog cuts off. With a later reset, ReadLog would drop the first call
    // of a read instead.
    void SetUp() override
    {
        ASSERT_TRUE(m_fake.IsLoaded());
        m_fake.Reset();
        m_library = std::make_unique<MediaInfoLibrary>(QString::fromUtf8(FAKE_MEDIAINFO_LIB));
        ASSERT_TRUE(m_library->IsLoaded());
        m_reader = std::make_unique<MediaInfoReader>(*m_library);
    }

    // The calls of the reads since SetUp, without the library's own "New".
    QStringList ReadLog() const { return m_fake.Log().mid(1); }

    // Takes the record by value and returns what the reader made of it, so a test can start from
    // an empty or a filled one.
    MediaProperties Read(const QString& path, int mode, MediaProperties record = {}, int title = 0)
    {
        m_reader->ReadMediaInfo(path, mode, record, title);
        return record;
    }

    // Names the same library file as m_library, so the answers set here are the ones the reader
    // gets.
    FakeMediaInfoControl m_fake{FAKE_MEDIAINFO_LIB};
    // Pointers, because both objects may be made only after the fake was reset. The reader is
    // built from the library, so it is declared after it and destroyed before it.
    std::unique_ptr<MediaInfoLibrary> m_library;
    std::unique_ptr<MediaInfoReader> m_reader;
};

// For kind 1 and Width this gives "Get 1 0 Width 1 0", the line the fake writes for such a call.
// The fixed numbers are part of the comparison, so a call with other arguments fails too.
QString GetLine(int kind, const QString& parameter)
{
    return u"Get %1 0 %2 1 0"_s.arg(kind).arg(parameter);
}

// The queries of a full read when every answer is empty, so each old codec parameter is followed by
// its current name.
QStringList FullReadQueries()
{
    // The lists are compared in order, so this is the reader's exact sequence: 36 queries for 32
    // members, as four codec members ask twice. In the audio part Format appears once for its own
    // member and once more at the end as the second name of Codec/String.
    const std::pair<int, QString> queries[] = {
        {0, u"FileSize"_s},
        {0, u"FileExtension"_s},
        {0, u"FileName"_s},
        {0, u"Encoded_Date"_s},
        {0, u"VideoCount"_s},
        {0, u"AudioCount"_s},
        {0, u"Format/String"_s},
        {0, u"Format_Profile"_s},
        {0, u"Duration/String3"_s},
        {0, u"Duration"_s},
        {0, u"File_Modified_Date_Local"_s},
        {1, u"Width"_s},
        {1, u"Height"_s},
        {1, u"BitRate"_s},
        {1, u"DisplayAspectRatio/String"_s},
        {1, u"FrameRate"_s},
        {1, u"BitRate_Mode"_s},
        {1, u"Codec/String"_s},
        {1, u"Format"_s},
        {1, u"Codec_Profile"_s},
        {1, u"Format_Profile"_s},
        {1, u"Codec_Settings"_s},
        {1, u"Format_Settings"_s},
        {1, u"CodecID/Info"_s},
        {1, u"CodecID"_s},
        {1, u"FrameCount"_s},
        {2, u"BitRate"_s},
        {2, u"SamplingRate"_s},
        {2, u"Channel(s)"_s},
        {2, u"Format"_s},
        {2, u"Format_Version"_s},
        {2, u"Format_Profile"_s},
        {2, u"CodecID/Info"_s},
        {2, u"CodecID"_s},
        {2, u"Codec/String"_s},
        {2, u"Format"_s},
    };
    QStringList lines;
    for (const auto& [kind, parameter] : queries)
        lines << GetLine(kind, parameter);
    return lines;
}

} // namespace

TEST_F(MediaInfoReaderFake, FullReadAsksTheFixedParametersBetweenOneOpenAndOneClose)
{
    const MediaProperties record = Read(u"/filme/a.mp4"_s, MediaInfoReader::kFullRead, FilledRecord());

    QStringList expected{u"Open /filme/a.mp4"_s};
    // Comparing the complete log also rules out a second open, a missing close and any query that
    // is not in the list.
    expected << FullReadQueries() << u"Close"_s;
    EXPECT_EQ(ReadLog(), expected);
    // No answers: every earlier value is replaced by empty texts and zeros.
    EXPECT_EQ(record, MediaProperties());
}

TEST_F(MediaInfoReaderFake, DurationOnlyAsksOneParameterAndKeepsTheRest)
{
    // Set without naming a parameter, so a query for another member would be answered with 4321
    // too and change the record.
    m_fake.SetFallbackAnswer(u"4321"_s);
    const MediaProperties record = Read(u"/filme/a.mp4"_s, MediaInfoReader::kDurationOnly, FilledRecord());

    EXPECT_EQ(ReadLog(), QStringList({u"Open /filme/a.mp4"_s, GetLine(0, u"Duration"_s), u"Close"_s}));
    MediaProperties expected = FilledRecord();
    expected.m_Duration = 4321;
    EXPECT_EQ(record, expected);
}

TEST_F(MediaInfoReaderFake, BothModeBitsReadEverythingThenTheDurationAgain)
{
    Read(u"a.mp4"_s, MediaInfoReader::kFullRead | MediaInfoReader::kDurationOnly);
    const QStringList log = ReadLog();
    // The three extra lines are the open, the repeated duration query and the close, which makes
    // 39 for 36 queries.
    ASSERT_EQ(log.size(), FullReadQueries().size() + 3);
    EXPECT_EQ(log.mid(1, FullReadQueries().size()), FullReadQueries());
    // The close is the last line, so the repeated query is the one before it.
    EXPECT_EQ(log.at(log.size() - 2), GetLine(0, u"Duration"_s));
}

TEST_F(MediaInfoReaderFake, OldCodecParametersFallBackToTheirCurrentNamesOnlyWhenEmpty)
{
    struct Case
    {
        Kind kind;
        QString oldName;
        QString currentName;
        QString (*member)(const MediaProperties&);
    };
    const Case cases[] = {
        {Kind::Video, u"Codec/String"_s, u"Format"_s, &FieldText<&MediaProperties::m_VideoCodec>},
        {Kind::Video, u"Codec_Profile"_s, u"Format_Profile"_s,
         &FieldText<&MediaProperties::m_VideoCodecProfile>},
        {Kind::Video, u"Codec_Settings"_s, u"Format_Settings"_s,
         &FieldText<&MediaProperties::m_VideoCodecSettings>},
        {Kind::Audio, u"Codec/String"_s, u"Format"_s, &FieldText<&MediaProperties::m_AudioCodec>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oldName.toStdString() + " in stream " + std::to_string(c.kind));
        const QString oldLine = GetLine(c.kind, c.oldName);
        const QString currentLine = GetLine(c.kind, c.currentName);

        // Removes the answers of the previous case and empties the log, including the "New" from
        // SetUp. That is why Log is used here and not ReadLog.
        m_fake.Reset();
        // Only the current name has an answer, so the old one stays empty and the reader must ask
        // again.
        m_fake.SetAnswer(c.kind, c.currentName, u"aktuell"_s);
        EXPECT_EQ(c.member(Read(u"a.mp4"_s, MediaInfoReader::kFullRead)), u"aktuell"_s);
        QStringList log = m_fake.Log();
        ASSERT_TRUE(log.contains(oldLine));
        // The position is checked because the current name can also be asked for another member.
        // Audio Format, for example, is queried earlier for m_AudioFormat.
        EXPECT_EQ(log.at(log.indexOf(oldLine) + 1), currentLine);

        m_fake.Reset();
        m_fake.SetAnswer(c.kind, c.oldName, u"alt"_s);
        // Both names have an answer here, so the result shows which one wins.
        m_fake.SetAnswer(c.kind, c.currentName, u"aktuell"_s);
        EXPECT_EQ(c.member(Read(u"a.mp4"_s, MediaInfoReader::kFullRead)), u"alt"_s);
        log = m_fake.Log();
        ASSERT_TRUE(log.contains(oldLine));
        // There is always a following line, since the close ends the log. It is the one that
        // follows the audio Codec/String when no second query is needed.
        EXPECT_NE(log.at(log.indexOf(oldLine) + 1), currentLine);
    }
}

TEST_F(MediaInfoReaderFake, AnswersBecomeMembersAsTheCRuntimeReadsNumbers)
{
    struct Case
    {
        Kind kind;
        QString parameter;
        QString answer;
        QString (*member)(const MediaProperties&);
        // Written as AsText prints the member, so numbers of different types fit into one table.
        QString expected;
    };
    // Answers beyond 32 bits stop at these limits and do not wrap: 3000000000 becomes 2147483647,
    // while the 64-bit file size keeps 5000000000.
    const QString int32Max = QString::number(std::numeric_limits<qint32>::max());
    const QString int32Min = QString::number(std::numeric_limits<qint32>::min());
    // Reading stops at the first character that does not belong to the number, so "1 920" gives 1
    // and "29,970" gives 29, and a text that starts with a letter gives 0. The value 29.970 is
    // expected as 29.969999999999999 because AsText prints 17 digits of the nearest double.
    const Case cases[] = {
        {Kind::General, u"FileSize"_s, u"5000000000"_s, &FieldText<&MediaProperties::m_FileSize>,
         u"5000000000"_s},
        {Kind::General, u"Duration"_s, u"1000.5"_s, &FieldText<&MediaProperties::m_Duration>, u"1000"_s},
        {Kind::General, u"VideoCount"_s, u"2 / 3"_s, &FieldText<&MediaProperties::m_VideoCount>, u"2"_s},
        {Kind::Video, u"Width"_s, u"1 920"_s, &FieldText<&MediaProperties::m_Width>, u"1"_s},
        {Kind::Video, u"Height"_s, u"  -42px"_s, &FieldText<&MediaProperties::m_Height>, u"-42"_s},
        {Kind::Video, u"FrameCount"_s, u"x25"_s, &FieldText<&MediaProperties::m_FrameCount>, u"0"_s},
        {Kind::Video, u"BitRate"_s, u"3000000000"_s, &FieldText<&MediaProperties::m_VideoBitRate>, int32Max},
        {Kind::Audio, u"BitRate"_s, u"-3000000000"_s, &FieldText<&MediaProperties::m_AudioBitRate>, int32Min},
        {Kind::Video, u"FrameRate"_s, u"25.000"_s, &FieldText<&MediaProperties::m_FrameRate>, u"25"_s},
        {Kind::Video, u"FrameRate"_s, u"29.970 (30000/1001)"_s, &FieldText<&MediaProperties::m_FrameRate>,
         u"29.969999999999999"_s},
        {Kind::Video, u"FrameRate"_s, u"29,970"_s, &FieldText<&MediaProperties::m_FrameRate>, u"29"_s},
        {Kind::General, u"File_Modified_Date_Local"_s, u"2021-07-04 12:00:00.123"_s,
         &FieldText<&MediaProperties::m_FileModifiedDate>, u"2021-07-04 12:00:00"_s},
        {Kind::General, u"File_Modified_Date_Local"_s, u"2021-07-04"_s,
         &FieldText<&MediaProperties::m_FileModifiedDate>, u"2021-07-04"_s},
        {Kind::General, u"Format/String"_s, u" MPEG-4 "_s, &FieldText<&MediaProperties::m_Format>,
         u" MPEG-4 "_s},
        {Kind::Audio, u"Channel(s)"_s, u"2 channels"_s, &FieldText<&MediaProperties::m_Channels>, u"2"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.parameter + u" = "_s + c.answer).toStdString());
        // Some parameters occur in several cases, so the answer of the case before has to go
        // first.
        m_fake.Reset();
        m_fake.SetAnswer(c.kind, c.parameter, c.answer);
        EXPECT_EQ(c.member(Read(u"a.mp4"_s, MediaInfoReader::kFullRead)), c.expected);
    }
}

TEST_F(MediaInfoReaderFake, OpensFilesAndDvdTitlesByTheirFullWidePath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString dvd = dir.filePath(u"Urlaub äöü/VIDEO_TS"_s);
    // The folder is really created, because the case without a final slash has nothing in its text
    // that marks it as a folder.
    ASSERT_TRUE(QDir().mkpath(dvd));

    struct Case
    {
        QString path;
        int title;
        QString opened;
    };
    const Case cases[] = {
        {dvd + u'/', 0, dvd + u"/VIDEO_TS.IFO"_s},
        {dvd + u'/', 2, dvd + u"/VTS_02_0.IFO"_s},
        {dvd, 1, dvd + u"/VTS_01_0.IFO"_s},
        // A file is opened as it is, whatever the title.
        {dir.filePath(u"Grüße 😀.mp4"_s), 3, dir.filePath(u"Grüße 😀.mp4"_s)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        m_fake.Reset();
        Read(c.path, MediaInfoReader::kDurationOnly, {}, c.title);
        // After the reset the open is the first line of the log. value(0) gives an empty text, and
        // so a plain mismatch, if nothing was called.
        EXPECT_EQ(m_fake.Log().value(0), u"Open "_s + c.opened);
    }
}

TEST(MediaInfoReader, DvdTitleFileNamesTheMenuOrTheTitleSet)
{
    // The title is padded to two digits, so 3 becomes 03 and 12 stays. A path with backslashes
    // keeps them, and a missing final slash is added.
    const std::tuple<QString, int, QString> cases[] = {
        {u"/media/dvd/VIDEO_TS/"_s, 0, u"/media/dvd/VIDEO_TS/VIDEO_TS.IFO"_s},
        {u"/media/dvd/VIDEO_TS/"_s, 3, u"/media/dvd/VIDEO_TS/VTS_03_0.IFO"_s},
        {u"/media/dvd/VIDEO_TS/"_s, 12, u"/media/dvd/VIDEO_TS/VTS_12_0.IFO"_s},
        {u"E:\\Filme\\DVD\\"_s, 2, u"E:\\Filme\\DVD\\VTS_02_0.IFO"_s},
        {u"/media/dvd/VIDEO_TS"_s, 0, u"/media/dvd/VIDEO_TS/VIDEO_TS.IFO"_s},
    };
    for (const auto& [folder, title, file] : cases)
        EXPECT_EQ(MediaInfoReader::DvdTitleFile(folder, title), file) << folder.toStdString() << " " << title;
}
