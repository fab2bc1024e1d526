// Parsing of captured ExifTool output into camera and geo records.
#include "core/media/ExifToolReport.h"
#include "core/media/MetadataRefresh.h"
#include "support/ExifToolTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The record text RecordsText gives for one geo output line.
QString Geo(const QString& line)
{
    // The order is that of the six parts of a geo line, since names and values are paired by
    // position alone.
    static const QStringList names = {u"Geografische Breite"_s,
                                      u"Geografische Länge"_s,
                                      u"Höhe"_s,
                                      u"Geschwindigkeit des GPS-Empfängers"_s,
                                      u"GPS-Zeit (Atomuhr)"_s,
                                      u"Erstellungsdatum/-uhrzeit"_s};
    // The line must have at least six parts, because at() does not allow an index past the end.
    // Blanks after a separator stay in the value: the longitude of "48.1 N| 11.5 E|..." becomes
    // "Geografische Länge= 11.5 E".
    const QStringList values = line.split(u'|');
    QStringList pairs;
    for (qsizetype i = 0; i < names.size(); ++i)
        pairs.append(names.at(i) + u'=' + values.at(i));
    // No group name stands before the brace, unlike in the camera texts such as
    // "Camera{Modell=X}".
    return u'{' + pairs.join(u';') + u'}';
}

// The number names a kind of fault, not a line of the output, and its meaning depends on the
// method. For geo data, 1 is a header that fits no entry, 2 a line with too few parts and 3 a data
// line without a file it belongs to. For camera data, 1 is again a foreign header, 2 is data
// without a file and 3 a group line that is not closed.
QString Error(const char* method, int number)
{
    return u"Syntaxfehler in MetadataRefresh::%1 (%2)"_s.arg(QLatin1StringView(method)).arg(number);
}

// This and the two constants below must stay above kCases: the objects of one source file are
// initialised in the order of their definition, and the table copies these texts.
const QString kPoint =
    u"48.137154 N| 11.575382 E| 520 m Above Sea Level| 12.5 km/h| 10:15:00| 2012-06-01T10:15:00Z"_s;
// It differs from kPoint and has a dash as its last part, so a missing value is kept as "-" as
// long as there is a position.
const QString kPoint2 = u"48.137200 N| 11.575400 E| 521 m| 13 km/h| 10:15:01| -"_s;
// The speed part reads "- -" because value and unit are missing separately. Such a line is well
// formed, so it gives neither a record nor a message.
const QString kNoGps = u"-| -| -| - -| -| -"_s;

// One run of the parser: the output lines for a list of files, and what must stand in each entry
// and in the messages afterwards. Most cases leave the last two members at their defaults.
struct ParseCase
{
    // It becomes part of the test's name, so it may contain only letters, digits and underscores
    // and must be unique in the table.
    const char* name;
    // 1 reads camera data and 2 reads geo data.
    int mode;
    QStringList paths;
    QStringList lines;
    QStringList expected; // RecordsText per entry
    // The complete list in order; an empty one means that nothing may be reported.
    QStringList messages;
    int announced = 1'000; // headers announced before a cancel
    // With a cancel, only files whose headers were announced before it keep their result. In the
    // cancel case one header was announced, so the second file stays empty although its lines are
    // there.
    bool cancelled = false;
};

// Some expectations are easy to miss. A lower case "s" is no hemisphere, and that line is dropped
// without a message. Equal lines under one header count once, but after a new sample header they
// count again. A geo line before the first header ends the reading: the valid header and point
// after it give no record. A camera value whose name was already read for the file is left out
// even in another group, so "Blende : 4" is missing under Image. A camera line without a colon is
// passed over silently.
const ParseCase kCases[] = {
    {"GeoLineKeepsLeadingBlanks", 2, {u"/v/a.mp4"_s}, {u"*** /v/a.mp4 ***"_s, kPoint}, {Geo(kPoint)}, {}},
    {"GeoHeaderOnly", 2, {u"/v/a.mp4"_s}, {u"*** /v/a.mp4 ***"_s}, {u""_s}, {}},
    {"GeoWithoutPosition", 2, {u"/v/a.mp4"_s}, {u"*** /v/a.mp4 ***"_s, kNoGps}, {u""_s}, {}},
    {"GeoSouthWest",
     2,
     {u"/v/a.mp4"_s},
     {u"*** /v/a.mp4 ***"_s, u"33.1 S| 70.6 W| 1| 2 3| 4| 5"_s, u"33.1 s| 70.6 W| 1| 2 3| 4| 5"_s},
     {Geo(u"33.1 S| 70.6 W| 1| 2 3| 4| 5"_s)},
     {}},
    {"GeoFivePartsReportedAndNextLineParsed",
     2,
     {u"/v/a.mp4"_s},
     {u"*** /v/a.mp4 ***"_s, u"1 N| 2 E| 3| 4| 5"_s, kPoint},
     {Geo(kPoint)},
     {Error("GeodatenAktualisieren", 2)}},
    {"GeoRepeatedLinesOnce",
     2,
     {u"/v/a.mp4"_s},
     {u"*** /v/a.mp4 ***"_s, kPoint, kPoint, kPoint2},
     {Geo(kPoint) + u' ' + Geo(kPoint2)},
     {}},
    // ExifTool heads each embedded sample with "*** -/- ***" under -f; samples stay with their file,
    // and equal samples of two track points are two records.
    {"GeoEmbeddedSamples",
     2,
     {u"/v/track.mov"_s, u"/v/b.mp4"_s},
     {u"*** /v/track.mov ***"_s, kNoGps, u"*** -/- ***"_s, kPoint, u"*** -/- ***"_s, kPoint, u"*** -/- ***"_s,
      kPoint2, u"*** /v/b.mp4 ***"_s, kNoGps},
     {Geo(kPoint) + u' ' + Geo(kPoint) + u' ' + Geo(kPoint2), u""_s},
     {}},
    // The whole path, exactly: a name in another folder or in another case is another file.
    {"GeoNameIsTheWholePath",
     2,
     {u"/a/clip.jpg"_s, u"/b/clip.jpg"_s},
     {u"*** /b/clip.jpg ***"_s, kPoint},
     {u""_s, Geo(kPoint)},
     {}},
    {"GeoNameKeepsCase",
     2,
     {u"/v/A.MP4"_s},
     {u"*** /v/a.mp4 ***"_s, kPoint},
     {u""_s},
     {Error("GeodatenAktualisieren", 1), Error("GeodatenAktualisieren", 3)}},
    {"GeoLineBeforeHeader",
     2,
     {u"/v/a.mp4"_s},
     {kPoint, u"*** /v/a.mp4 ***"_s, kPoint},
     {u""_s},
     {Error("GeodatenAktualisieren", 3)}},
    {"GeoForeignHeader",
     2,
     {u"/v/a.mp4"_s},
     {u"*** /v/x.mp4 ***"_s, kPoint},
     {u""_s},
     {Error("GeodatenAktualisieren", 1), Error("GeodatenAktualisieren", 3)}},
    // ExifTool prints no header for a file it cannot read; the entries after it still get theirs.
    {"GeoUnreadableFilePassedOver",
     2,
     {u"/v/a.mp4"_s, u"/v/fehlt.mp4"_s, u"/v/c.mp4"_s},
     {u"*** /v/a.mp4 ***"_s, kPoint, u"*** /v/c.mp4 ***"_s, kPoint2},
     {Geo(kPoint), u""_s, Geo(kPoint2)},
     {}},
    {"GeoMoreHeadersThanEntries",
     2,
     {u"/v/a.mp4"_s},
     {u"*** /v/a.mp4 ***"_s, kPoint, u"*** /v/b.mp4 ***"_s, kPoint2},
     {Geo(kPoint)},
     {}},
    {"GeoCancelKeepsFilesReadBefore",
     2,
     {u"/v/a.mp4"_s, u"/v/b.mp4"_s},
     {u"*** /v/a.mp4 ***"_s, kPoint, u"*** /v/b.mp4 ***"_s, kPoint2},
     {Geo(kPoint), u""_s},
     {},
     1,
     true},
    {"CameraSingleFileWithoutHeader",
     1,
     {u"/v/a.jpg"_s},
     {u"---- Camera ----"_s, u"Kameramodell : Testkamera"_s, u"---- Time ----"_s, u"Zeit : 10:30:00"_s},
     {u"Camera{Kameramodell=Testkamera} Time{Zeit=10:30:00}"_s},
     {}},
    {"CameraRepeatsAndSameNameAfterGroup",
     1,
     {u"/v/a.jpg"_s},
     {u"---- Camera ----"_s, u"Blende : 2.8"_s, u"Blende : 2.8"_s, u"---- Image ----"_s, u"Blende : 4"_s,
      u"Breite : 160"_s, u"ohne Doppelpunkt"_s},
     {u"Camera{Blende=2.8} Image{Breite=160}"_s},
     {}},
    {"CameraTwoFiles",
     1,
     {u"/v/a.jpg"_s, u"/v/Ü b.mp4"_s},
     {u"======== /v/a.jpg"_s, u"---- Camera ----"_s, u"Modell : X"_s, u"======== /v/Ü b.mp4"_s,
      u"---- Other ----"_s, u"Dateiname : Ü b.mp4"_s, u"    2 image files read"_s},
     {u"Camera{Modell=X}"_s, u"Other{Dateiname=Ü b.mp4}"_s},
     {}},
    {"CameraNameKeepsCase",
     1,
     {u"/v/Clip.jpg"_s, u"/v/clip.jpg"_s},
     {u"======== /v/clip.jpg"_s, u"---- Camera ----"_s, u"Modell : X"_s},
     {u""_s, u"Camera{Modell=X}"_s},
     {}},
    {"CameraTwoFilesWithoutHeader",
     1,
     {u"/v/a.jpg"_s, u"/v/b.jpg"_s},
     {u"---- Camera ----"_s, u"Modell : X"_s},
     {u""_s, u""_s},
     {Error("KameradatenAktualisieren", 2)}},
    {"CameraForeignHeader",
     1,
     {u"/v/a.jpg"_s, u"/v/b.jpg"_s},
     {u"======== /w/x.jpg"_s, u"---- Camera ----"_s},
     {u""_s, u""_s},
     {Error("KameradatenAktualisieren", 1), Error("KameradatenAktualisieren", 2)}},
    {"CameraOpenGroupLine",
     1,
     {u"/v/a.jpg"_s},
     {u"---- Camera ----"_s, u"Modell : X"_s, u"---- Kaputt"_s, u"---- Image ----"_s},
     {u"Camera{Modell=X}"_s},
     {Error("KameradatenAktualisieren", 3)}},
    {"CameraUnreadableFilePassedOver",
     1,
     {u"/v/a.jpg"_s, u"/v/fehlt.jpg"_s, u"/v/c.jpg"_s},
     {u"======== /v/a.jpg"_s, u"---- Camera ----"_s, u"Modell : X"_s, u"======== /v/c.jpg"_s,
      u"---- Camera ----"_s, u"Hersteller : Y"_s},
     {u"Camera{Modell=X}"_s, u""_s, u"Camera{Hersteller=Y}"_s},
     {}},
};

// gtest finds this function through the type's namespace and uses it to show the parameter.
// Without it a failure would print the bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

// The fixture has no state of its own. Its cases run under the suite name "Cases/ExifToolParse",
// so the plain tests named ExifToolParse further down form a separate suite that does not use it.
class ExifToolParse : public testing::TestWithParam<ParseCase>
{};

TEST_P(ExifToolParse, Records)
{
    const ParseCase& c = GetParam();
    // The entries are handed over as pointers and changed in place, so the set has to outlive the
    // refresh object declared after it.
    EntrySet entries(c.paths);
    RecordingUserMessages messages;
    MetadataRefresh progress(c.mode, u"Titel"_s, messages, nullptr);
    // Open tells the refresh which entries the output is about, so it comes before Parse. It
    // returns false when there is nothing to do.
    ASSERT_TRUE(progress.Open(entries.Pointers()));
    // The cancel comes before Parse, as when the user stops ExifTool while it runs and the output
    // gathered so far is still evaluated.
    if (c.cancelled)
        progress.Cancel();
    progress.Parse({c.lines, c.announced});
    for (qsizetype i = 0; i < c.paths.size(); ++i) {
        const MetadataBlock& block = c.mode == 1 ? entries[i].m_Kameradaten : entries[i].m_Geodaten;
        // value() gives an empty text when a case lists too few results, so the entry is then
        // expected to be empty instead of the test stopping on a bad index.
        EXPECT_EQ(RecordsText(block), c.expected.value(i)) << c.paths.at(i).toStdString();
        // A run for one kind of data must leave the other kind alone.
        const MetadataBlock& other = c.mode == 1 ? entries[i].m_Geodaten : entries[i].m_Kameradaten;
        EXPECT_TRUE(other.Records().isEmpty());
    }
    EXPECT_EQ(messages.m_Messages, c.messages);
    // The progress text changes to the parsing step in all cases, those with a cancel or with
    // faulty output included.
    EXPECT_EQ(progress.Line1(), c.mode == 1 ? u"Kameradaten verarbeiten"_s : u"Geodaten verarbeiten"_s);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExifToolParse, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

// A refresh run twice must not double the records: what ExifTool says of a file replaces what its
// entry held; an entry it said nothing of keeps its records.
TEST(ExifToolParse, ReplacesTheRecordsOfEveryEntryExifToolAnswered)
{
    EntrySet entries({u"/v/a.mp4"_s, u"/v/b.mp4"_s});
    // Both entries start with an old record of each kind, so the test can tell a replaced record
    // from a kept one.
    for (int i = 0; i < 2; ++i) {
        entries[i].m_Geodaten.EditRecords().append(MetadataRecord{u""_s, {u"alt"_s}, {u"1"_s}});
        entries[i].m_Kameradaten.EditRecords().append(MetadataRecord{u"Alt"_s, {u"n"_s}, {u"w"_s}});
    }
    RecordingUserMessages messages;
    // The first run meets the old records, the second those the first one wrote. If records were
    // added instead of replaced, the first entry would hold five geo records in the end: one old
    // and two from each run.
    for (int run = 0; run < 2; ++run) {
        MetadataRefresh camera(1, u"Titel"_s, messages, nullptr);
        ASSERT_TRUE(camera.Open(entries.Pointers()));
        // The output speaks only of the first file. With two entries open the header is needed,
        // since camera lines without one can only be assigned when a single file was given.
        camera.Parse({{u"======== /v/a.mp4"_s, u"---- Camera ----"_s, u"Modell : X"_s}, 1});
        MetadataRefresh geo(2, u"Titel"_s, messages, nullptr);
        ASSERT_TRUE(geo.Open(entries.Pointers()));
        geo.Parse({{u"*** /v/a.mp4 ***"_s, kPoint, kPoint2}, 1});
    }
    EXPECT_EQ(entries[0].GeoCount(), 2);
    EXPECT_EQ(RecordsText(entries[0].m_Kameradaten), u"Camera{Modell=X}"_s);
    EXPECT_EQ(entries[1].GeoCount(), 1) << "not answered for: kept";
    EXPECT_EQ(RecordsText(entries[1].m_Kameradaten), u"Alt{n=w}"_s);
    // An entry without an answer is no fault: nothing is reported for the second file.
    EXPECT_TRUE(messages.m_Messages.isEmpty()) << messages.m_Messages.join(u'\n').toStdString();
}

// Per entry, what ExifTool was given: nothing for a file left out, a link for a name its file list
// cannot carry. Headers name what was given; camera values naming the link name the file again.
TEST(ExifToolParse, HeadersNameWhatExifToolWasGiven)
{
    // In the first case just one file was given, so ExifTool prints no header and the lines must
    // go to the second entry, not the first. In the link case the values "2.jpg" and "/tmp/lk-1"
    // turn back into the file's own name and folder, while the file type stays as it is. For a
    // file in the root folder the header has two slashes, "//a.jpg", and must still match
    // "/a.jpg".
    const struct
    {
        const char* name;
        int mode;
        QStringList paths;
        // This runs parallel to paths, one element per entry. An empty text marks a file that was
        // not given to ExifTool, and a text that differs from the path is the link used instead.
        QStringList arguments;
        QStringList lines;
        QStringList expected; // RecordsText per entry
    } cases[] = {
        {"the only file given has no header",
         1,
         {u"/v/a.jpg"_s, u"/v/b.jpg"_s, u"/v/c.jpg"_s},
         {u""_s, u"/v/b.jpg"_s, u""_s},
         {u"---- Camera ----"_s, u"Modell : X"_s},
         {u""_s, u"Camera{Modell=X}"_s, u""_s}},
        {"a link's name and folder become the file's",
         1,
         {u"/v/a.jpg"_s, u"/v/zeile\numbruch.jpg"_s},
         {u"/v/a.jpg"_s, u"/tmp/lk-1/2.jpg"_s},
         {u"======== /tmp/lk-1/2.jpg"_s, u"---- Other ----"_s, u"Dateiname : 2.jpg"_s,
          u"Verzeichnis : /tmp/lk-1"_s, u"Dateityp : JPEG"_s},
         {u""_s, u"Other{Dateiname=zeile\numbruch.jpg;Verzeichnis=/v;Dateityp=JPEG}"_s}},
        {"geo header of a link",
         2,
         {u"/v/a.jpg"_s, u"/v/zeile\numbruch.jpg"_s},
         {u"/v/a.jpg"_s, u"/tmp/lk-1/2.jpg"_s},
         {u"*** /v/a.jpg ***"_s, kNoGps, u"*** /tmp/lk-1/2.jpg ***"_s, kPoint},
         {u""_s, Geo(kPoint)}},
        {"a file left out gets no header of another file of its name",
         2,
         {u"/a/clip.jpg"_s, u"/b/clip.jpg"_s},
         {u""_s, u"/b/clip.jpg"_s},
         {u"*** /b/clip.jpg ***"_s, kPoint},
         {u""_s, Geo(kPoint)}},
        {"a file at the root",
         2,
         {u"/a.jpg"_s},
         {u"/a.jpg"_s},
         {u"*** //a.jpg ***"_s, kPoint},
         {Geo(kPoint)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EntrySet entries(c.paths);
        RecordingUserMessages messages;
        MetadataRefresh progress(c.mode, u"Titel"_s, messages, nullptr);
        ASSERT_TRUE(progress.Open(entries.Pointers()));
        // The arguments are the third member of the output. The cases of ExifToolParse.Records
        // leave them out, and headers are then matched against the paths of the entries.
        MetadataRefresh::Output output{c.lines, 1'000, c.arguments};
        progress.Parse(output);
        for (qsizetype i = 0; i < c.paths.size(); ++i) {
            const MetadataBlock& block = c.mode == 1 ? entries[i].m_Kameradaten : entries[i].m_Geodaten;
            EXPECT_EQ(RecordsText(block), c.expected.value(i)) << c.paths.at(i).toStdString();
        }
        // A file left out causes no message by itself here. The names to report travel in a
        // separate list, which stays empty in this test.
        EXPECT_TRUE(messages.m_Messages.isEmpty()) << messages.m_Messages.join(u'\n').toStdString();
    }
}

TEST(ExifToolParse, LeftOutFilesAndExifToolFailuresAreReported)
{
    EntrySet entries({u"/v/a.jpg"_s});
    RecordingUserMessages messages;
    MetadataRefresh progress(2, u"Titel"_s, messages, nullptr);
    ASSERT_TRUE(progress.Open(entries.Pointers()));
    MetadataRefresh::Output output{{u"*** /v/a.jpg ***"_s, kPoint}, 1};
    // The message lists 30 names at most and then the number of the others, so 32 names give 30
    // lines and "2 weitere".
    for (int i = 1; i <= 32; ++i)
        output.m_LeftOut.append(u"Datei %1"_s.arg(i));
    QStringList lines;
    // Read takes the data lines, the lines of the error channel and the exit code. The data list
    // is empty here because the data of this test already stands in the output, and only the error
    // text matters.
    output.m_Report.Read(lines, {u"Error: File format error - /v/b.jpg"_s, u"    1 image files read"_s}, 1);
    progress.Parse(output);
    // The failure concerns another file, so the point that was read is stored all the same.
    EXPECT_EQ(entries[0].GeoCount(), 1);
    // The files left out are reported first and ExifTool's own report second, each in a message of
    // its own.
    ASSERT_EQ(messages.m_Messages.size(), 2);
    EXPECT_TRUE(messages.m_Messages[0].startsWith(
        u"Folgende Dateien wurden nicht an ExifTool übergeben:\nDatei 1\nDatei 2\n"_s));
    EXPECT_TRUE(messages.m_Messages[0].endsWith(u"\nDatei 30\n… und 2 weitere."_s)) << "a box stays small";
    EXPECT_EQ(messages.m_Messages[1],
              u"ExifTool meldet:\nError: File format error - /v/b.jpg\n    1 image files read"_s);

    // After a cancel ExifTool was stopped on purpose: its end is no failure.
    messages.m_Messages.clear();
    progress.Cancel();
    // The left-out names are removed so that just the failed report remains, which Parse must now
    // keep to itself because of the cancel.
    output.m_LeftOut.clear();
    progress.Parse(output);
    EXPECT_TRUE(messages.m_Messages.isEmpty()) << messages.m_Messages.join(u'\n').toStdString();
}

// ExifTool's summary is its count, not data: taken off the output, and shown only with a failure.
TEST(ExifToolReport, SummaryAndFailures)
{
    // The message starts according to what is known: the number of unread files if the summary
    // gives one, otherwise the lines of the error channel, otherwise the crash or the exit code.
    // Lines from the error channel count as a failure even with exit code 0, but not when they are
    // only the summary.
    const struct
    {
        const char* name;
        // The data channel. The summary can arrive here or on the error channel, and it has to be
        // recognised in both.
        QStringList output;
        QStringList errors;
        // In these cases -1 stands for a crash and 0 for a normal end.
        int exitCode;
        QStringList outputAfter;
        // -1 means that there was no summary to take a count from, as with a single file; it is
        // not the same as zero files read.
        int read;
        int failed;
        // An empty text stands for success, and the check of Failed() below is derived from it.
        QString message;
    } cases[] = {
        {"all read, summary on the error channel",
         {u"*** /v/a.jpg ***"_s},
         {u"    6 image files read"_s},
         0,
         {u"*** /v/a.jpg ***"_s},
         6,
         0,
         u""_s},
        {"all read, summary after the data",
         {u"Modell : X"_s, u"    1 directories scanned"_s, u"    2 image files read"_s},
         {},
         0,
         {u"Modell : X"_s},
         2,
         0,
         u""_s},
        {"a single file: no summary", {u"Modell : X"_s}, {}, 0, {u"Modell : X"_s}, -1, 0, u""_s},
        {"files that could not be read",
         {u"Modell : X"_s, u"    6 image files read"_s, u"    1 files could not be read"_s},
         {u"Error: File not found - /v/b.jpg"_s},
         1,
         {u"Modell : X"_s},
         6,
         1,
         u"ExifTool konnte 1 Dateien nicht lesen:\nError: File not found - /v/b.jpg\n    6 image files read\n"
         u"    1 files could not be read"_s},
        {"a warning without a failure code",
         {},
         {u"Warning: Truncated file - /v/a.jpg"_s},
         0,
         {},
         -1,
         0,
         u"ExifTool meldet:\nWarning: Truncated file - /v/a.jpg"_s},
        {"crashed without a word", {}, {}, -1, {}, -1, 0, u"ExifTool ist abgestürzt."_s},
        // The reason is among the data then, as a camera tag "Fehler".
        {"a failure code and only the summary",
         {u"Fehler : File is empty"_s, u"    2 image files read"_s},
         {},
         1,
         {u"Fehler : File is empty"_s},
         2,
         0,
         u"ExifTool endete mit dem Code 1.\n    2 image files read"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExifToolReport report;
        // Read removes the summary lines from the list it is given, so it works on a copy and the
        // case stays as written.
        QStringList output = c.output;
        report.Read(output, c.errors, c.exitCode);
        EXPECT_EQ(output, c.outputAfter);
        EXPECT_EQ(report.FilesRead(), c.read);
        EXPECT_EQ(report.FilesFailed(), c.failed);
        EXPECT_EQ(report.Failed(), !c.message.isEmpty());
        EXPECT_EQ(report.Message(), c.message);
    }
}

TEST(ExifToolParse, ProgressTexts)
{
    RecordingUserMessages messages;
    MetadataRefresh progress(2, u"Geodaten aktualisieren"_s, messages, nullptr);
    // The same object is opened again below with entries, so a refused Open must leave it usable.
    EXPECT_FALSE(progress.Open({})) << "no marked row: nothing runs";
    // With no files there is no total to divide by, and the text has to be 0% all the same.
    EXPECT_EQ(progress.PercentText(), u"0%"_s);

    EntrySet entries({u"/v/a.mp4"_s, u"/v/b.mp4"_s, u"/v/c.mp4"_s});
    ASSERT_TRUE(progress.Open(entries.Pointers()));
    // After Open the first line is the title from the constructor; Parse replaces it with its own
    // text later.
    EXPECT_EQ(progress.Line1(), u"Geodaten aktualisieren"_s);
    EXPECT_EQ(progress.Count(), 3);
    EXPECT_EQ(progress.Paths(), (QStringList{u"/v/a.mp4"_s, u"/v/b.mp4"_s, u"/v/c.mp4"_s}));
    // The second argument is the number of headers read so far. Two of three files are 66.67
    // percent, shown as 66%, so the value is cut off and not rounded.
    progress.OnHeaderRead(u"b.mp4"_s, 2);
    EXPECT_EQ(progress.Line2(), u"b.mp4"_s);
    EXPECT_EQ(progress.PercentText(), u"66%"_s);
    EXPECT_EQ(MetadataRefresh::Caption(), u"Fortschrittsanzeige"_s);
    EXPECT_EQ(MetadataRefresh::CancelQuestion(), u"Soll das Bilden der Metadaten abgebrochen werden?"_s);
}

} // namespace
