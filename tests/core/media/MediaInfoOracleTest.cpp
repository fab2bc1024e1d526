// The reader against the system's libmediainfo, with the mediainfo command-line program as the oracle
// for what the library reports about each fixture.

#include "core/media/MediaInfoLibrary.h"
#include "core/media/MediaInfoReader.h"
#include "core/media/MediaInfoTestSupport.h"
#include "core/platform/ProcessLocale.h"
#include "core/platform/TextForms.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>

using namespace Qt::StringLiterals;

namespace {

using Kind = MediaInfoLibrary::StreamKind;

// How a printed answer is brought into the form that FieldText gives the matching member, so that
// both sides can be compared as plain texts.
enum class Conversion
{
    Text,
    Integer,
    Double,
    Date,
};

// One member of the record and the question whose answer it must hold. Members of different types
// fit into one table because each is reached through a function that already returns text.
struct OracleRow
{
    Kind stream;
    // The name exactly as mediainfo knows it, without the percent signs that CliAnswers puts
    // around it.
    QString parameter;
    // Asked instead when the parameter is empty (deprecated codec parameters).
    QString currentName;
    Conversion conversion;
    // Points to the FieldText instance for the member, which takes a record and returns that
    // member as text.
    QString (*member)(const MediaProperties&);
};

// The member is a template argument, so FieldText<Member> is an ordinary function whose address
// can be stored. Leaving out currentName means that there is no second name to ask.
template <auto Member>
OracleRow Row(Kind stream, const QString& parameter, Conversion conversion, const QString& currentName = {})
{
    return {stream, parameter, currentName, conversion, &FieldText<Member>};
}

using R = MediaProperties;
using C = Conversion;

// The order of the rows matters only in that OracleRecord returns its texts in the same order, and
// the comparing test uses one index for both. A new row needs no change elsewhere.
const std::vector<OracleRow>& OracleRows()
{
    // Built on the first call and kept, so references to it stay valid for the whole run.
    static const std::vector<OracleRow> rows = {
        Row<&R::m_FileSize>(Kind::General, u"FileSize"_s, C::Integer),
        Row<&R::m_FileExtension>(Kind::General, u"FileExtension"_s, C::Text),
        Row<&R::m_FileName>(Kind::General, u"FileName"_s, C::Text),
        Row<&R::m_EncodedDate>(Kind::General, u"Encoded_Date"_s, C::Text),
        Row<&R::m_VideoCount>(Kind::General, u"VideoCount"_s, C::Integer),
        Row<&R::m_AudioCount>(Kind::General, u"AudioCount"_s, C::Integer),
        Row<&R::m_Format>(Kind::General, u"Format/String"_s, C::Text),
        Row<&R::m_FormatProfile>(Kind::General, u"Format_Profile"_s, C::Text),
        Row<&R::m_DurationString>(Kind::General, u"Duration/String3"_s, C::Text),
        Row<&R::m_Duration>(Kind::General, u"Duration"_s, C::Integer),
        Row<&R::m_FileModifiedDate>(Kind::General, u"File_Modified_Date_Local"_s, C::Date),
        Row<&R::m_Width>(Kind::Video, u"Width"_s, C::Integer),
        Row<&R::m_Height>(Kind::Video, u"Height"_s, C::Integer),
        Row<&R::m_VideoBitRate>(Kind::Video, u"BitRate"_s, C::Integer),
        Row<&R::m_DisplayAspectRatio>(Kind::Video, u"DisplayAspectRatio/String"_s, C::Text),
        Row<&R::m_FrameRate>(Kind::Video, u"FrameRate"_s, C::Double),
        Row<&R::m_VideoBitRateMode>(Kind::Video, u"BitRate_Mode"_s, C::Text),
        Row<&R::m_VideoCodec>(Kind::Video, u"Codec/String"_s, C::Text, u"Format"_s),
        Row<&R::m_VideoCodecProfile>(Kind::Video, u"Codec_Profile"_s, C::Text, u"Format_Profile"_s),
        Row<&R::m_VideoCodecSettings>(Kind::Video, u"Codec_Settings"_s, C::Text, u"Format_Settings"_s),
        Row<&R::m_VideoCodecInfo>(Kind::Video, u"CodecID/Info"_s, C::Text),
        Row<&R::m_VideoCodecId>(Kind::Video, u"CodecID"_s, C::Text),
        Row<&R::m_FrameCount>(Kind::Video, u"FrameCount"_s, C::Integer),
        Row<&R::m_AudioBitRate>(Kind::Audio, u"BitRate"_s, C::Integer),
        Row<&R::m_SamplingRate>(Kind::Audio, u"SamplingRate"_s, C::Integer),
        Row<&R::m_Channels>(Kind::Audio, u"Channel(s)"_s, C::Integer),
        Row<&R::m_AudioFormat>(Kind::Audio, u"Format"_s, C::Text),
        Row<&R::m_AudioFormatVersion>(Kind::Audio, u"Format_Version"_s, C::Text),
        Row<&R::m_AudioFormatProfile>(Kind::Audio, u"Format_Profile"_s, C::Text),
        Row<&R::m_AudioCodec>(Kind::Audio, u"Codec/String"_s, C::Text, u"Format"_s),
        Row<&R::m_AudioCodecInfo>(Kind::Audio, u"CodecID/Info"_s, C::Text),
        Row<&R::m_AudioCodecId>(Kind::Audio, u"CodecID"_s, C::Text),
    };
    return rows;
}

// What `mediainfo --Inform="Stream;%A%<sep>%B%..."` prints for the parameters, one text each.
QStringList CliAnswers(const QString& file, Kind stream, const QStringList& parameters)
{
    // Indexed by the stream kind itself, so the order has to follow the enumeration: General is 0,
    // Video is 1 and Audio is 2.
    static const QString streamNames[] = {u"General"_s, u"Video"_s, u"Audio"_s};
    // Has to be a text that no answer contains. One inside an answer would split it in two and
    // shift all later answers.
    const QString separator = u"<|>"_s;
    QStringList fields;
    // Width and Height become %Width% and %Height%, and for the video stream the whole argument
    // reads --Inform=Video;%Width%<|>%Height%.
    for (const QString& parameter : parameters)
        fields << u'%' + parameter + u'%';

    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides the other locale variables, so the program handles non-ASCII file names as
    // UTF-8 and its output can be decoded as UTF-8 below, whatever locale the tests were started
    // in.
    environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    cli.setProcessEnvironment(environment);
    // QProcess hands the arguments over without a shell, so the semicolon, the angle brackets, the
    // bar and spaces in the path need no quoting.
    cli.start(u"mediainfo"_s, {u"--Inform="_s + streamNames[stream] + u';' + fields.join(separator), file});
    // waitForFinished is also false when the program could not be started. The failure is recorded
    // without ending the test, and the caller still gets one empty text per parameter, so its
    // indexes stay valid.
    if (!cli.waitForFinished(60'000) || cli.exitCode() != 0) {
        ADD_FAILURE() << "mediainfo failed on " << file.toStdString();
        return QStringList(parameters.size(), QString());
    }
    QString output = QString::fromUtf8(cli.readAllStandardOutput());
    // The line end after the output would otherwise become part of the last answer and spoil its
    // comparison.
    while (output.endsWith(u'\n') || output.endsWith(u'\r'))
        output.chop(1);
    // A missing stream prints nothing at all.
    if (output.isEmpty())
        return QStringList(parameters.size(), QString());
    // Empty parts are kept, so 160<|><|>25 gives three answers with an empty one in the middle,
    // and each answer stays at the position of its parameter.
    return output.split(separator);
}

// Numbers are parsed and printed again, so their spelling does not count: 25.000 as a Double
// becomes 25, which is also how AsText prints the member.
QString Converted(const QString& text, Conversion conversion)
{
    switch (conversion) {
    case Conversion::Integer:
        return AsText(LeadingInteger(text));
    case Conversion::Double:
        return AsText(LeadingDouble(text));
    case Conversion::Date:
        // The first 19 characters hold the date and the time to the second: 2021-07-04
        // 12:00:00.123 loses its fraction. A shorter text stays as it is.
        return text.left(19);
    case Conversion::Text:
        break;
    }
    return text;
}

// The record the oracle predicts: each row's parameter, or its current name where that is empty.
std::vector<QString> OracleRecord(const QString& file)
{
    const auto& rows = OracleRows();
    std::vector<QString> expected(rows.size());
    // One --Inform argument asks about one stream, so the program runs three times for a file, and
    // each run fills only the rows of its stream.
    for (Kind stream : {Kind::General, Kind::Video, Kind::Audio}) {
        QStringList parameters;
        for (const OracleRow& row : rows) {
            if (row.stream != stream)
                continue;
            // A row with a current name takes two neighbouring places in the list. The loop that
            // reads the answers must step in exactly this way.
            parameters << row.parameter;
            if (!row.currentName.isEmpty())
                parameters << row.currentName;
        }
        const QStringList answers = CliAnswers(file, stream, parameters);
        // With a different count the answers can no longer be matched to their parameters. The
        // rows filled by earlier streams are returned, the others stay empty.
        if (answers.size() != parameters.size()) {
            ADD_FAILURE() << "unexpected mediainfo output for " << file.toStdString();
            return expected;
        }
        // Position in the answers of this stream, while i runs over the rows of all streams.
        qsizetype next = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].stream != stream)
                continue;
            QString answer = answers[next++];
            if (!rows[i].currentName.isEmpty()) {
                // For video, Codec/String is answer 6 and Format answer 7. If 6 is empty, 7 is
                // used. In both cases next moves on to 8, the answer for Codec_Profile.
                if (answer.isEmpty())
                    answer = answers[next];
                ++next;
            }
            // Converted only after the choice between the two names, because the choice depends on
            // the raw text being empty.
            expected[i] = Converted(answer, rows[i].conversion);
        }
    }
    return expected;
}

// Reads real fixtures through the system's library. GoogleTest makes a new object for each test,
// so no test inherits a library object or a reader from the one before.
class MediaInfoReal : public testing::Test
{
protected:
    // Runs once before the tests of a suite, and also for the derived suite. Files with non-ASCII
    // names can only be opened once the process has a UTF-8 character type.
    static void SetUpTestSuite() { ASSERT_TRUE(EnsureUtf8CType()); }

    // A fatal failure here keeps the test body from running, so a system without the library shows
    // one clear failure instead of many wrong values.
    void SetUp() override { ASSERT_TRUE(m_library.IsLoaded()); }

    // The record comes in by value, is changed in place by the reader and is then returned. A
    // caller can pass a filled record and see which members the read replaced and which it left.
    MediaProperties Read(const QString& path, int mode = MediaInfoReader::kFullRead,
                         MediaProperties record = {}, int title = 0)
    {
        m_reader.ReadMediaInfo(path, mode, record, title);
        return record;
    }

    // Declared before m_reader, whose construction needs it. Members are built in the order of
    // their declaration.
    MediaInfoLibrary m_library{u"libmediainfo.so.0"_s};
    MediaInfoReader m_reader{m_library};
};

struct OracleFixture
{
    // Becomes part of the test name, where GoogleTest wants only letters, digits and underscores,
    // so the file name itself cannot serve. It must be unique in the list.
    const char* testName;
    // UTF-8 path below the folder of the media fixtures.
    const char* file;
};

// GoogleTest finds this function through the type's namespace and prints the file name in its
// messages instead of the bytes of the struct.
void PrintTo(const OracleFixture& fixture, std::ostream* out)
{
    *out << fixture.file;
}

// Adds the fixture parameter to the library and reader of the base class, so one test body runs
// for each file of the list below.
class MediaInfoAgainstCli : public MediaInfoReal, public testing::WithParamInterface<OracleFixture>
{};

} // namespace

TEST_P(MediaInfoAgainstCli, EveryMemberIsWhatTheCliReports)
{
    const QString file = MediaFixture(QString::fromUtf8(GetParam().file));
    // Checked first, because a missing file would give an empty record and a failing program,
    // which hides the real cause.
    ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    const MediaProperties record = Read(file);
    const std::vector<QString> expected = OracleRecord(file);
    const auto& rows = OracleRows();
    // The expectations do not stop the test, so one run lists all members that differ for this
    // file.
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].member(record), expected[i])
            << rows[i].parameter.toStdString() << " of stream " << rows[i].stream;
}

// The last argument builds the test's suffix from testName, as in
// EveryMemberIsWhatTheCliReports/H264Aac. A further file needs only another entry here.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, MediaInfoAgainstCli,
    testing::Values(OracleFixture{"H264Aac", "h264-aac.mp4"}, OracleFixture{"VideoOnly", "video-only.mp4"},
                    OracleFixture{"Mp3", "audio-only.mp3"}, OracleFixture{"Wav", "audio.wav"},
                    OracleFixture{"NonAsciiName", "Überraschung äöü.mp4"}, OracleFixture{"GpsMp4", "gps.mp4"},
                    OracleFixture{"GpsJpeg", "gps.jpg"}, OracleFixture{"GpsTrackMov", "gps-track.mov"},
                    OracleFixture{"NotMedia", "kein-video.mp4"},
                    OracleFixture{"DvdMenu", "dvd/VIDEO_TS/VIDEO_TS.IFO"},
                    OracleFixture{"DvdTitle1", "dvd/VIDEO_TS/VTS_01_0.IFO"},
                    OracleFixture{"DvdTitle2", "dvd/VIDEO_TS/VTS_02_0.IFO"},
                    OracleFixture{"DvdVob", "dvd/VIDEO_TS/VTS_01_1.VOB"}),
    [](const testing::TestParamInfo<OracleFixture>& info) { return std::string(info.param.testName); });

TEST_F(MediaInfoReal, SystemLibraryHasEveryFunction)
{
    EXPECT_EQ(m_library.MissingFunctionCount(), 0);
}

// Guards against an oracle that agrees only because both sides are empty.
TEST_F(MediaInfoReal, H264FixtureShowsItsKnownProperties)
{
    const QString file = MediaFixture(u"h264-aac.mp4"_s);
    const MediaProperties r = Read(file);
    // Size and modification time are taken from the file system, which neither the library nor the
    // command-line program has a part in.
    EXPECT_EQ(r.m_FileSize, QFileInfo(file).size());
    EXPECT_EQ(r.m_FileName, u"h264-aac"_s);
    EXPECT_EQ(r.m_FileExtension, u"mp4"_s);
    EXPECT_EQ(r.m_Format, u"MPEG-4"_s);
    EXPECT_EQ(r.m_VideoCount, 1);
    EXPECT_EQ(r.m_AudioCount, 1);
    // Milliseconds, the same second that the text in the next check spells out.
    EXPECT_EQ(r.m_Duration, 1000);
    EXPECT_EQ(r.m_DurationString, u"00:00:01.000"_s);
    EXPECT_EQ(r.m_FileModifiedDate, QFileInfo(file).lastModified().toString(u"yyyy-MM-dd HH:mm:ss"_s));
    EXPECT_EQ(r.m_Width, 160);
    EXPECT_EQ(r.m_Height, 120);
    EXPECT_EQ(r.m_DisplayAspectRatio, u"4:3"_s);
    EXPECT_DOUBLE_EQ(r.m_FrameRate, 25.0);
    // One second at 25 frames per second.
    EXPECT_EQ(r.m_FrameCount, 25);
    EXPECT_GT(r.m_VideoBitRate, 0);
    // The codec members come from the current parameter names; the old ones answer empty.
    EXPECT_EQ(r.m_VideoCodec, u"AVC"_s);
    // The text may go on after the profile name, so only its start is compared, and the settings
    // below are only searched for one word.
    EXPECT_TRUE(r.m_VideoCodecProfile.startsWith(u"High"_s)) << r.m_VideoCodecProfile.toStdString();
    EXPECT_TRUE(r.m_VideoCodecSettings.contains(u"CABAC"_s)) << r.m_VideoCodecSettings.toStdString();
    EXPECT_EQ(r.m_VideoCodecId, u"avc1"_s);
    EXPECT_EQ(r.m_AudioFormat, u"AAC"_s);
    EXPECT_EQ(r.m_AudioCodec, u"AAC"_s);
    EXPECT_EQ(r.m_SamplingRate, 44100);
    EXPECT_EQ(r.m_Channels, 1);
    EXPECT_GT(r.m_AudioBitRate, 0);
}

TEST_F(MediaInfoReal, FileWithoutAudioHasEmptyAudioMembers)
{
    // The filled record has 15, 16 and 17 in the audio numbers. A reader that skipped the members
    // of a missing stream would leave them there.
    const MediaProperties r =
        Read(MediaFixture(u"video-only.mp4"_s), MediaInfoReader::kFullRead, FilledRecord());
    EXPECT_EQ(r.m_AudioCount, 0);
    EXPECT_EQ(r.m_AudioBitRate, 0);
    EXPECT_EQ(r.m_SamplingRate, 0);
    EXPECT_EQ(r.m_Channels, 0);
    // QString compares null and empty texts as equal, so either passes.
    for (const QString& text : {r.m_AudioFormat, r.m_AudioFormatVersion, r.m_AudioFormatProfile,
                                r.m_AudioCodec, r.m_AudioCodecInfo, r.m_AudioCodecId})
        EXPECT_EQ(text, QString());
    // Shows that the file was really read, since a failed open would also give empty audio
    // members.
    EXPECT_EQ(r.m_Width, 160);
    EXPECT_EQ(r.m_VideoCodec, u"AVC"_s);
}

TEST_F(MediaInfoReal, AudioOnlyFilesHaveNoPictureMembers)
{
    const std::tuple<QString, QString, int> cases[] = {
        {u"audio-only.mp3"_s, u"MPEG Audio"_s, 44100},
        {u"audio.wav"_s, u"PCM"_s, 8000},
    };
    for (const auto& [file, format, samplingRate] : cases) {
        SCOPED_TRACE(file.toStdString());
        // Starting from the filled record shows that the picture members are cleared and not just
        // left untouched.
        const MediaProperties r = Read(MediaFixture(file), MediaInfoReader::kFullRead, FilledRecord());
        EXPECT_EQ(r.m_VideoCount, 0);
        EXPECT_EQ(r.m_Width, 0);
        EXPECT_EQ(r.m_Height, 0);
        EXPECT_EQ(r.m_FrameRate, 0.0);
        EXPECT_EQ(r.m_FrameCount, 0);
        EXPECT_EQ(r.m_DisplayAspectRatio, QString());
        EXPECT_EQ(r.m_VideoCodec, QString());
        EXPECT_EQ(r.m_AudioCount, 1);
        EXPECT_EQ(r.m_AudioFormat, format);
        EXPECT_EQ(r.m_SamplingRate, samplingRate);
        EXPECT_GT(r.m_Duration, 0);
    }
}

TEST_F(MediaInfoReal, DurationOnlyLeavesTheOtherMembersAlone)
{
    MediaProperties expected = FilledRecord();
    // Comparing whole records means that a write to any other compared member fails the test as
    // well. The duration itself has to change from 999999 to 1000.
    expected.m_Duration = 1000;
    EXPECT_EQ(Read(MediaFixture(u"h264-aac.mp4"_s), MediaInfoReader::kDurationOnly, FilledRecord()),
              expected);
}

TEST_F(MediaInfoReal, DvdFolderReadsTheFileOfTheTitle)
{
    const QString folder = MediaFixture(u"dvd/VIDEO_TS"_s);
    // The last case leaves out the final slash and must still reach the same file as the one
    // before it.
    const std::tuple<QString, int, QString> cases[] = {
        {folder + u'/', 0, u"VIDEO_TS"_s},
        {folder + u'/', 1, u"VTS_01_0"_s},
        {folder + u'/', 2, u"VTS_02_0"_s},
        {folder, 2, u"VTS_02_0"_s},
    };
    for (const auto& [path, title, fileName] : cases) {
        SCOPED_TRACE((path + u" title "_s + QString::number(title)).toStdString());
        const MediaProperties record = Read(path, MediaInfoReader::kFullRead, {}, title);
        EXPECT_EQ(record.m_FileName, fileName);
        EXPECT_EQ(record.m_FileExtension, u"IFO"_s);
        // Opening the folder with a title must give the same record as opening that title's file
        // directly.
        EXPECT_EQ(record, Read(folder + u'/' + fileName + u".IFO"_s));
    }
    // The two title sets differ in length, so the title really picks the file.
    const qint64 first = Read(folder, MediaInfoReader::kDurationOnly, {}, 1).m_Duration;
    EXPECT_EQ(first, 1000);
    EXPECT_GT(Read(folder, MediaInfoReader::kDurationOnly, {}, 2).m_Duration, first);
    // A title set the folder does not have is an unreadable file.
    EXPECT_EQ(Read(folder, MediaInfoReader::kFullRead, FilledRecord(), 3), MediaProperties());
}

// Runs a program and tells whether it ended well.
bool Ran(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment = {})
{
    QProcess process;
    // An empty environment stands for no wish of the caller, and the program then inherits the one
    // of the tests.
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // The order matters: the wait is false for a program that did not start or took over two
    // minutes, and the exit code has a meaning only after a normal exit.
    return process.waitForFinished(120'000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// An NTSC disc of one title set, as a DVD writing program makes it.
QString MakeNtscDvd(const QTemporaryDir& dir)
{
    // Everything is written below dir, so the returned folder exists only as long as the caller
    // keeps that object.
    const QString film = dir.filePath(u"film.mpg"_s);
    // Two seconds of test picture and tone. The checks are EXPECT because the ASSERT macros cannot
    // be used in a function that returns a value.
    EXPECT_TRUE(
        Ran(u"ffmpeg"_s, {u"-v"_s, u"error"_s, u"-y"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                          u"testsrc=size=720x480:rate=30000/1001:duration=2"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                          u"sine=sample_rate=48000:duration=2"_s, u"-target"_s, u"ntsc-dvd"_s, film}));
    QFile xml(dir.filePath(u"dvd.xml"_s));
    EXPECT_TRUE(xml.open(QIODevice::WriteOnly));
    xml.write(u"<dvdauthor dest=\"%1\"><vmgm /><titleset><titles><pgc><vob file=\"%2\" />"
              u"</pgc></titles></titleset></dvdauthor>"_s.arg(dir.filePath(u"ntsc"_s), film)
                  .toUtf8());
    // Closing writes out the buffered text before dvdauthor opens the file.
    xml.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"VIDEO_FORMAT"_s, u"NTSC"_s);
    EXPECT_TRUE(Ran(u"dvdauthor"_s, {u"-x"_s, xml.fileName()}, environment));
    // Ends in a slash because the caller appends the file name directly.
    return dir.filePath(u"ntsc/VIDEO_TS/"_s);
}

// A DVD folder's own properties come from its longest title set, as mediainfo reads that file: the
// menu's file has no duration and NTSC pictures even on a PAL disc.
TEST_F(MediaInfoReal, ADvdFolderIsReadFromItsMainTitleSet)
{
    // Outlives the loop, which reads the disc made inside it.
    QTemporaryDir dir;
    const struct
    {
        const char* disc;
        QString folder;
        QString mainTitleFile;
        int height;
        double frameRate;
    } cases[] = {
        {"PAL", MediaFixture(u"dvd/VIDEO_TS/"_s), u"VTS_02_0.IFO"_s, 288, 25.0},
        {"NTSC", MakeNtscDvd(dir), u"VTS_01_0.IFO"_s, 480, 29.97},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.disc);
        MediaProperties record;
        // No title is given here, so the reader has to find the main title set itself. The next
        // check compares its choice with the named file.
        m_reader.ReadMediaProperties(c.folder, record);
        EXPECT_EQ(record, Read(c.folder + c.mainTitleFile));
        EXPECT_EQ(record.m_Height, c.height);
        // The NTSC rate is 30000/1001, about 29.97003, so the comparison needs a tolerance.
        EXPECT_NEAR(record.m_FrameRate, c.frameRate, 0.01);
        const QStringList cli = CliAnswers(c.folder + c.mainTitleFile, Kind::General, {u"Duration"_s});
        // value(0) gives an empty text if the list has no entry, where an index would be out of
        // range.
        EXPECT_EQ(record.m_Duration, LeadingInteger(cli.value(0)));
        EXPECT_GT(record.m_Duration, 0);
    }
}

TEST_F(MediaInfoReal, NonAsciiNamesOpenOnceTheCharacterTypeIsUtf8)
{
    // As started from an environment without a UTF-8 locale.
    const QByteArray previous = std::setlocale(LC_CTYPE, nullptr);
    // setlocale may reuse the storage of the name it returned, so the old name was copied before
    // this call. The setting belongs to the whole process and is put back at the end.
    std::setlocale(LC_CTYPE, "C");
    ASSERT_TRUE(EnsureUtf8CType());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"Fotos ß"_s));
    // The emoji needs two UTF-16 units in a QString but is one character in UTF-8, so the copy
    // also covers names beyond the basic plane, in a folder with a non-ASCII name.
    const QString copy = dir.filePath(u"Fotos ß/Urlaub 😀.mp4"_s);
    ASSERT_TRUE(QFile::copy(MediaFixture(u"Überraschung äöü.mp4"_s), copy));

    const std::pair<QString, QString> cases[] = {
        {MediaFixture(u"Überraschung äöü.mp4"_s), u"Überraschung äöü"_s},
        {copy, u"Urlaub 😀"_s},
    };
    for (const auto& [path, fileName] : cases) {
        const MediaProperties r = Read(path);
        EXPECT_EQ(r.m_FileName, fileName);
        EXPECT_EQ(r.m_Width, 176);
        EXPECT_EQ(r.m_Duration, 2000);
    }
    std::setlocale(LC_CTYPE, previous.constData());
}

TEST_F(MediaInfoReal, FileThatBecameUnreadableEmptiesTheRecord)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(u"film.mp4"_s);
    ASSERT_TRUE(QFile::copy(MediaFixture(u"h264-aac.mp4"_s), copy));

    MediaProperties record;
    m_reader.ReadMediaInfo(copy, MediaInfoReader::kFullRead, record);
    // Without a filled record at this point, the check for an empty one below would prove nothing.
    ASSERT_EQ(record.m_Width, 160);

    ASSERT_TRUE(QFile::remove(copy));
    // The same record goes in again, so values of the first read would still be there if a failed
    // open left it alone.
    m_reader.ReadMediaInfo(copy, MediaInfoReader::kFullRead, record);
    EXPECT_EQ(record, MediaProperties());

    // The handle is not stuck after a failed open.
    EXPECT_EQ(Read(MediaFixture(u"video-only.mp4"_s)).m_Width, 160);
}
