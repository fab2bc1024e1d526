// ExifTool itself over the fixtures, and the process runner.
#include "core/media/ExifToolCommand.h"
#include "core/media/MediaInfoTestSupport.h"
#include "core/media/MetadataRefresh.h"
#include "core/media/ProcessRunner.h"
#include "support/ExifToolTestSupport.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Gives the first record of the wanted group, or null if the block has none. The result points at
// a record and is no copy, so use it before the block is filled again.
const MetadataRecord* FindGroup(const MetadataBlock& block, const QString& group)
{
    for (const MetadataRecord& record : block.Records()) {
        if (record.m_Gruppe == group)
            return &record;
    }
    return nullptr;
}

// m_Namen and m_Werte run in parallel: the index of a name is also the index of its value. A
// missing group or name gives a marker text instead of a null access, so a failed comparison shows
// which of the two was absent.
QString ValueOf(const MetadataRecord* record, const QString& name)
{
    if (!record)
        return u"<keine Gruppe>"_s;
    const qsizetype i = record->m_Namen.indexOf(name);
    return i < 0 ? u"<fehlt>"_s : record->m_Werte.at(i);
}

// One refresh over a list of fixtures, together with the entries, messages and shown lines a test
// looks at afterwards. The tests use mode 1 to fill m_Kameradaten and mode 2 to fill m_Geodaten.
struct ExifToolRun
{
    // Members are built in the order of their declaration, so m_Messages exists before m_Progress
    // is given a reference to it. Keep that order when adding members.
    ExifToolRun(int mode, const QStringList& fixtures)
        : m_Entries([&] {
              QStringList paths;
              for (const QString& name : fixtures)
                  paths.append(MediaFixture(name));
              return paths;
          }()),
          m_Progress(mode, u"Titel"_s, m_Messages, nullptr)
    {
        // The lambda captures this, so the object has to stay where it was built for as long as
        // m_Progress can signal.
        QObject::connect(&m_Progress, &MetadataRefresh::Changed, &m_Progress,
                         [this] { m_Shown.append(m_Progress.Line2()); });
    }
    // Opening must succeed even if a file is missing or the program cannot start; such trouble
    // shows in the result of Run() or in the messages. A test may call this twice to refresh the
    // same entries.
    bool Run()
    {
        EXPECT_TRUE(m_Progress.Open(m_Entries.Pointers()));
        return m_Progress.Run();
    }

    EntrySet m_Entries;
    RecordingUserMessages m_Messages;
    MetadataRefresh m_Progress;
    QStringList m_Shown; // line 2 at every change
};

TEST(ExifToolRun, CameraOneFileHasNoHeader)
{
    // With a single file no header line says whose output follows, so the values must reach the
    // only entry without one.
    ExifToolRun run(1, {u"gps.jpg"_s});
    ASSERT_TRUE(run.Run());
    EXPECT_TRUE(run.m_Messages.m_Messages.isEmpty()) << run.m_Messages.m_Messages.join(u'\n').toStdString();
    const MetadataBlock& camera = run.m_Entries[0].m_Kameradaten;
    EXPECT_EQ(ValueOf(FindGroup(camera, u"Camera"_s), u"Kameramodell"_s), u"Testkamera"_s);
    EXPECT_EQ(ValueOf(FindGroup(camera, u"Camera"_s), u"Gerätehersteller"_s), u"Lumikat"_s);
    EXPECT_EQ(ValueOf(FindGroup(camera, u"Location"_s), u"Geografische Breite"_s), u"47 22 36.84000000 N"_s);
    EXPECT_EQ(ValueOf(FindGroup(camera, u"Time"_s), u"Erstellungsdatum/-uhrzeit"_s),
              u"2021.07.04 12:30:00"_s);
    // A camera run leaves the geo data empty, even though this picture has a position.
    EXPECT_TRUE(run.m_Entries[0].m_Geodaten.Records().isEmpty());
}

TEST(ExifToolRun, CameraTwoFilesWithNonAsciiName)
{
    // With two files the header lines decide which entry gets which values, so the name with
    // umlauts must survive the way to ExifTool and back.
    ExifToolRun run(1, {u"gps.jpg"_s, u"Überraschung äöü.mp4"_s});
    ASSERT_TRUE(run.Run());
    EXPECT_TRUE(run.m_Messages.m_Messages.isEmpty()) << run.m_Messages.m_Messages.join(u'\n').toStdString();
    EXPECT_EQ(ValueOf(FindGroup(run.m_Entries[0].m_Kameradaten, u"Camera"_s), u"Kameramodell"_s),
              u"Testkamera"_s);
    const MetadataBlock& second = run.m_Entries[1].m_Kameradaten;
    // The second file has no camera group, but its own file name under "Other" proves that its
    // output went to the right entry.
    EXPECT_EQ(ValueOf(FindGroup(second, u"Other"_s), u"Dateiname"_s), u"Überraschung äöü.mp4"_s);
    EXPECT_EQ(FindGroup(second, u"Camera"_s), nullptr);
    EXPECT_TRUE(run.m_Shown.contains(MediaFixture(u"Überraschung äöü.mp4"_s)))
        << "the file in work is shown while the output is read";
}

TEST(ExifToolRun, GeoTrackGivesEveryPoint)
{
    ExifToolRun run(2, {u"gps-track.mov"_s, u"h264-aac.mp4"_s});
    ASSERT_TRUE(run.Run());
    EXPECT_TRUE(run.m_Messages.m_Messages.isEmpty()) << run.m_Messages.m_Messages.join(u'\n').toStdString();
    const MetadataRecords& points = run.m_Entries[0].m_Geodaten.Records();
    // Stops the test here if the count is wrong, as points[3] is read below.
    ASSERT_EQ(points.size(), 4);
    EXPECT_EQ(points[0].m_Namen, (QStringList{u"Geografische Breite"_s, u"Geografische Länge"_s, u"Höhe"_s,
                                              u"Geschwindigkeit des GPS-Empfängers"_s,
                                              u"GPS-Zeit (Atomuhr)"_s, u"Erstellungsdatum/-uhrzeit"_s}));
    // Only latitude, longitude and height are compared. Values after the first in a row keep their
    // leading blank.
    EXPECT_EQ(points[0].m_Werte.mid(0, 3), (QStringList{u"48.117300 N"_s, u" 11.516667 E"_s, u" 545 m"_s}));
    EXPECT_EQ(points[3].m_Werte.mid(0, 3), (QStringList{u"48.117800 N"_s, u" 11.517667 E"_s, u" 548 m"_s}));
    EXPECT_TRUE(run.m_Entries[1].m_Geodaten.Records().isEmpty());

    // A second run replaces them: the track keeps its four points.
    ASSERT_TRUE(run.Run());
    EXPECT_EQ(run.m_Entries[0].GeoCount(), 4);
    EXPECT_EQ(run.m_Progress.FoundText(), u"Geodaten für 1 von 2 Einträgen gefunden"_s);
}

TEST(ExifToolRun, GeoOfSinglePictures)
{
    // The missing file stands in the middle on purpose: entries 3 and 4 show that skipping it does
    // not shift the results of those behind it.
    ExifToolRun run(
        2, {u"h264-aac.mp4"_s, u"gps.jpg"_s, u"fehlt.mp4"_s, u"Überraschung äöü.mp4"_s, u"gps.mp4"_s});
    ASSERT_TRUE(run.Run());
    EXPECT_EQ(run.m_Messages.m_Messages,
              QStringList{u"Folgende Dateien wurden nicht an ExifTool übergeben:\n„"_s +
                          MediaFixture(u"fehlt.mp4"_s) + u"“ wurde nicht gefunden."_s});
    EXPECT_EQ(run.m_Entries[0].GeoCount(), 0);
    ASSERT_EQ(run.m_Entries[1].GeoCount(), 1);
    EXPECT_EQ(run.m_Entries[1].m_Geodaten.Records()[0].m_Werte,
              (QStringList{u"47.376900 N"_s, u" 8.541700 E"_s, u" 408 m Above Sea Level"_s, u" 12.5 km/h"_s,
                           u" 10:30:00"_s, u" 2021-07-04T12:30:00Z"_s}));
    EXPECT_EQ(run.m_Entries[2].GeoCount(), 0) << "a missing file makes no header";
    EXPECT_EQ(run.m_Entries[3].GeoCount(), 0);
    EXPECT_EQ(run.m_Entries[4].GeoCount(), 1) << "the entries after a missing file still get theirs";
}

// ExifTool gets regular files only: a device or a FIFO would keep it reading for ever while the
// program waits, and a folder would be walked file by file. A name its line-based file list cannot
// carry reaches it through a link, and the records still name the file.
TEST(ExifToolRun, OnlyRegularFilesAndEveryNameReachExifTool)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(u"fifo.jpg"_s);
    const QString folder = dir.filePath(u"ordner.jpg"_s);
    // In turn: a line break in the file name, a carriage return at its end, a line break in the
    // folder name, and a leading blank before a "#".
    const QStringList copies = {dir.filePath(u"zeile\numbruch.jpg"_s), dir.filePath(u"ende.jpg\r"_s),
                                dir.filePath(u"neue\nzeile/bild.jpg"_s),
                                dir.filePath(u" #leer und Raute.jpg"_s)};
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(folder));
    // QFile::copy creates no folders, so this one must exist before the loop reaches the third
    // copy.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(u"neue\nzeile"_s)));
    for (const QString& copy : copies)
        ASSERT_TRUE(QFile::copy(MediaFixture(u"gps.jpg"_s), copy)) << copy.toStdString();
    // The order counts: indices 0 to 2 are the refused paths and 3 to 6 the copies, and both loops
    // below rely on the 3.
    const QStringList paths = QStringList{u"/dev/zero"_s, fifo, folder} + copies;

    EntrySet entries(paths);
    RecordingUserMessages messages;
    MetadataRefresh geo(2, u"Titel"_s, messages, nullptr);
    ASSERT_TRUE(geo.Open(entries.Pointers()));
    ASSERT_TRUE(geo.Run());
    for (qsizetype i = 0; i < paths.size(); ++i)
        EXPECT_EQ(entries[i].GeoCount(), i < 3 ? 0 : 1) << paths.at(i).toStdString();
    // All three refusals arrive as one message with a line for each path. This is checked before
    // the camera run, which reports to the same messages object.
    EXPECT_EQ(
        messages.m_Messages,
        QStringList{u"Folgende Dateien wurden nicht an ExifTool übergeben:\n"
                    u"„/dev/zero“ ist keine gewöhnliche Datei, sondern ein zeichenorientiertes Gerät.\n„"_s +
                    fifo + u"“ ist keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO).\n„"_s +
                    folder + u"“ ist keine gewöhnliche Datei, sondern ein Verzeichnis."_s});

    MetadataRefresh camera(1, u"Titel"_s, messages, nullptr);
    ASSERT_TRUE(camera.Open(entries.Pointers()));
    ASSERT_TRUE(camera.Run());
    for (qsizetype i = 3; i < paths.size(); ++i) {
        const MetadataRecord* other = FindGroup(entries[i].m_Kameradaten, u"Other"_s);
        // Camera values lose the blanks at their ends, the name's leading one too.
        const QString name = entries[i].m_Dateiname;
        // " #leer und Raute.jpg" is expected as "#leer und Raute.jpg"; the other names must come
        // back unchanged, line break and carriage return included.
        EXPECT_EQ(ValueOf(other, u"Dateiname"_s), name.startsWith(u' ') ? name.mid(1) : name);
        // The entry's folder ends in a slash and ExifTool's does not, so one is added. The
        // comparison also proves that the folder of the file is reported, not that of a link.
        EXPECT_EQ(ValueOf(other, u"Verzeichnis"_s) + u'/', entries[i].m_Verzeichnis);
        EXPECT_EQ(ValueOf(FindGroup(entries[i].m_Kameradaten, u"Camera"_s), u"Kameramodell"_s),
                  u"Testkamera"_s);
    }
}

TEST(ExifToolRun, CancelKeepsTheFilesReadBefore)
{
    ExifToolRun run(2, {u"gps.jpg"_s, u"gps.mp4"_s, u"gps-track.mov"_s});
    QObject::connect(&run.m_Progress, &MetadataRefresh::Changed, &run.m_Progress, [&] {
        if (!run.m_Progress.Line2().isEmpty())
            run.m_Progress.Cancel();
    });
    // A cancelled run counts as success, unlike one whose program cannot start.
    ASSERT_TRUE(run.Run());
    EXPECT_TRUE(run.m_Messages.m_Messages.isEmpty()) << run.m_Messages.m_Messages.join(u'\n').toStdString();
    EXPECT_EQ(run.m_Entries[0].GeoCount(), 1);
    EXPECT_EQ(run.m_Entries[1].GeoCount(), 0);
    EXPECT_EQ(run.m_Entries[2].GeoCount(), 0);
    EXPECT_EQ(run.m_Shown.filter(u"gps-track.mov"_s), QStringList()) << "no header is taken after the cancel";
}

TEST(ExifToolRun, ProgramThatCannotStart)
{
    const QByteArray missing = "/nirgends/exiftool-fehlt";
    // Set before the run and declared ahead of it, so the override is in place for as long as the
    // run exists.
    ScopedEnvironment env("LUMIKAT_EXIFTOOL", missing);
    ExifToolRun run(1, {u"gps.jpg"_s});
    EXPECT_FALSE(run.Run());
    // Both messages are read by index below, so the count has to be right first. The first names
    // the program, the second is a fixed text.
    ASSERT_EQ(run.m_Messages.m_Messages.size(), 2);
    EXPECT_TRUE(run.m_Messages.m_Messages[0].contains(QString::fromUtf8(missing)));
    EXPECT_EQ(run.m_Messages.m_Messages[1], u"Create process failed with"_s);
    EXPECT_TRUE(run.m_Entries[0].m_Kameradaten.Records().isEmpty());
    EXPECT_FALSE(run.m_Progress.IsRunning());
}

TEST(ExifToolCommand, ProgramFromEnvironment)
{
    {
        ScopedEnvironment env("LUMIKAT_EXIFTOOL", "/opt/et/exiftool");
        EXPECT_EQ(ExifToolCommand::Program(), u"/opt/et/exiftool"_s);
    }
    // The block above ends the first override before this one begins. An empty value counts like
    // no value and gives the plain program name.
    ScopedEnvironment env("LUMIKAT_EXIFTOOL", "");
    EXPECT_EQ(ExifToolCommand::Program(), u"exiftool"_s);
}

// A file whose name looks like an option is read as a file, not obeyed.
TEST(ExifToolCommand, FileNamesAreNeverOptions)
{
    QTemporaryDir dir;
    // As an option, -ver would make ExifTool print its version instead of reading the picture.
    const QString path = dir.filePath(u"-ver"_s);
    ASSERT_TRUE(QFile::copy(MediaFixture(u"gps.jpg"_s), path));
    // The entry loses its folder below, so the bare name can be found only from inside this
    // directory.
    QDir::setCurrent(dir.path());
    EntrySet entries({path});
    entries[0].m_Verzeichnis.clear(); // the bare name "-ver", as a project could hold it
    RecordingUserMessages messages;
    MetadataRefresh progress(1, u"Titel"_s, messages, nullptr);
    ASSERT_TRUE(progress.Open(entries.Pointers()));
    ASSERT_TRUE(progress.Run());
    // The working directory belongs to the whole process, so leave the folder before dir removes
    // it at the end of the test.
    QDir::setCurrent(QDir::rootPath());
    EXPECT_EQ(ValueOf(FindGroup(entries[0].m_Kameradaten, u"Camera"_s), u"Kameramodell"_s), u"Testkamera"_s);
}

// No name means the line is no header, while an empty name means a header with nothing between its
// marks.
struct HeaderCase
{
    QString line;
    std::optional<QString> name;
};

TEST(ProcessRunner, HeaderName)
{
    // The near misses matter most. "*** ***" has one blank, which cannot serve both marks, so it
    // is no header; with two blanks the name is empty. "-" and "-/-" between the marks are not
    // taken as names.
    const HeaderCase cases[] = {
        {u"*** a.mp4 ***"_s, u"a.mp4"_s},
        {u"*** Überraschung äöü.mp4 ***"_s, u"Überraschung äöü.mp4"_s},
        {u"======== /v/a b.jpg"_s, u"/v/a b.jpg"_s},
        {u"*** - ***"_s, std::nullopt},
        {u"*** -/- ***"_s, std::nullopt},
        {u"*** /v/a.mp4 ***"_s, u"/v/a.mp4"_s},
        {u"*** ***"_s, std::nullopt},
        {u"***  ***"_s, u""_s},
        {u"**** a ***"_s, std::nullopt},
        {u"---- Camera ----"_s, std::nullopt},
        {u"48.1 N| 11.5 E| -| - -| -| -"_s, std::nullopt},
    };
    for (const HeaderCase& c : cases)
        EXPECT_EQ(ProcessRunner::HeaderName(c.line), c.name) << c.line.toStdString();
}

TEST(ProcessRunner, LinesComeBackWholeAndInOrder)
{
    // More than many read blocks of text with multi-byte characters, through `cat`.
    QStringList input;
    // These lines come to about 149 kB, more than the usual 64 KiB of a Linux pipe, so cat would
    // stall unless its output is read while it runs. A character may also be split between two
    // blocks.
    for (int i = 0; i < 5'000; ++i)
        input.append(u"Zeile %1 äöü ß € 🎬"_s.arg(i));
    // The only header comes last. It is announced with counter 0, so the counter does not count
    // lines, and it also stays in the output.
    input.append(u"*** Ende.mp4 ***"_s);
    RecordingUserMessages messages;
    ProcessRunner runner(messages);
    QStringList announced;
    QObject::connect(&runner, &ProcessRunner::HeaderRead, &runner, [&](const QString& name, int counter) {
        announced.append(name + u'#' + QString::number(counter));
    });
    QStringList output;
    const std::atomic_bool cancel = false;
    ASSERT_TRUE(runner.Run(u"cat"_s, {}, input, output, cancel));
    EXPECT_EQ(output, input);
    EXPECT_EQ(announced, QStringList{u"Ende.mp4#0"_s});
    EXPECT_TRUE(messages.m_Messages.isEmpty());
}

TEST(ProcessRunner, CarriageReturnsAndAnUnfinishedLastLine)
{
    RecordingUserMessages messages;
    ProcessRunner runner(messages);
    QStringList output;
    const std::atomic_bool cancel = false;
    // printf itself expands the doubled backslashes and writes a, CR LF, b, two LF and c. The CR
    // must go, the empty line must stay, and c must arrive without a line end.
    ASSERT_TRUE(runner.Run(u"printf"_s, {u"a\\r\\nb\\n\\nc"_s}, {}, output, cancel));
    EXPECT_EQ(output, (QStringList{u"a"_s, u"b"_s, u""_s, u"c"_s}));
}

} // namespace
