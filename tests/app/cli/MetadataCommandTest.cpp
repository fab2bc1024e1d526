// lumikat-cli metadata: camera and geo data read by ExifTool into a saved project.
#include "support/CliRunner.h"

#include "core/catalogue/EntryList.h"
#include "core/catalogue/ProjectFile.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Runs the metadata command on copies of sample media and checks which records end up on which
// entry of the saved project. ProjectFolder builds a project of three files with the add command
// and sums up a dump as record counts, which covers the ordinary runs and the failures. The last
// test saves its project directly, because it needs entries whose files are missing or are not
// regular files, and loads it again to look at the records themselves.
QString Fixture(const QString& name)
{
    return QStringLiteral(LUMIKAT_TEST_DATA) + u"/media/"_s + name;
}

struct ProjectFolder
{
    // Uses EXPECT because GoogleTest's ASSERT macros return from the function, which does not work
    // in a constructor. A failed setup is reported, but the test goes on.
    ProjectFolder()
    {
        QDir().mkpath(Path(u"Filme"_s));
        for (const QString& name : {u"gps.jpg"_s, u"gps-track.mov"_s, u"Überraschung äöü.mp4"_s})
            EXPECT_TRUE(QFile::copy(Fixture(name), Path(u"Filme/"_s + name)));
        const CliResult added = Run({u"add"_s, Project(), Path(u"Filme"_s), u"--types"_s, u"JPG,MOV,MP4"_s});
        EXPECT_EQ(added.out, u"3 Einträge hinzugefügt.\n"_s) << added.err.toStdString();
    }
    QString Path(const QString& relative) const { return m_Dir.filePath(relative); }
    QString Project() const { return Path(u"projekt.pkat"_s); }
    CliResult Run(const QStringList& args) const { return RunCli(args, Path(u"config"_s)); }
    // Record counts of each entry by file name: "name=camera/geo".
    QStringList Counts() const
    {
        const CliResult dump = Run({u"dump"_s, Project()});
        QStringList counts;
        const QJsonArray entries =
            QJsonDocument::fromJson(dump.out.toUtf8()).object().value(u"entries"_s).toArray();
        for (const QJsonValue& entry : entries) {
            const QJsonObject o = entry.toObject();
            counts.append(u"%1=%2/%3"_s.arg(o.value(u"fileName"_s).toString())
                              .arg(o.value(u"cameraData"_s).toArray().size())
                              .arg(o.value(u"geoData"_s).toArray().size()));
        }
        // Sorted so that the expected lists do not depend on the order of the entries in the
        // project. The hyphen sorts before the dot, which puts gps-track.mov ahead of gps.jpg.
        counts.sort();
        return counts;
    }

    QTemporaryDir m_Dir;
};

TEST(CliMetadata, GeoThenCameraAreSaved)
{
    ProjectFolder f;
    CliResult result = f.Run({u"metadata"_s, f.Project(), u"--geo"_s});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The five records are the four points of the track and the one of the picture; the MP4 has no
    // position and is left out of the "2 of 3".
    EXPECT_EQ(result.out, u"2 von 3 Einträgen mit Geodaten: 5 Datensätze gelesen.\n"_s);
    EXPECT_EQ(result.err, QString()) << "ExifTool's count of files read is no news when all went well";
    EXPECT_EQ(f.Counts(),
              (QStringList{u"gps-track.mov=0/4"_s, u"gps.jpg=0/1"_s, u"Überraschung äöü.mp4=0/0"_s}));

    result = f.Run({u"metadata"_s, f.Project(), u"--camera"_s});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.startsWith(u"3 von 3 Einträgen mit Kameradaten: "_s)) << result.out.toStdString();
    EXPECT_EQ(result.err, QString());
    // The number before the slash counts camera records, so "=0/" would mean that an entry got
    // none.
    for (const QString& count : f.Counts())
        EXPECT_FALSE(count.contains(u"=0/"_s)) << count.toStdString();

    // A second geo run replaces the points: the track keeps its four.
    result = f.Run({u"metadata"_s, f.Project(), u"--geo"_s});
    EXPECT_EQ(result.out, u"2 von 3 Einträgen mit Geodaten: 5 Datensätze gelesen.\n"_s);
    const QStringList counts = f.Counts();
    // Only the geo count is fixed here, as the number of camera records before the slash is not
    // known to the test. Points added instead of replaced would end in "/8".
    EXPECT_TRUE(counts.first().startsWith(u"gps-track.mov="_s) && counts.first().endsWith(u"/4"_s))
        << counts.join(u' ').toStdString();
}

TEST(CliMetadata, FailuresLeaveTheProject)
{
    ProjectFolder f;
    QFile file(f.Project());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    // An unknown option and a missing one are usage errors (1); a project that does not exist is a
    // reading error (2).
    EXPECT_EQ(f.Run({u"metadata"_s, f.Project(), u"--gps"_s}).exitCode, 1);
    EXPECT_EQ(f.Run({u"metadata"_s, f.Project()}).exitCode, 1);
    EXPECT_EQ(f.Run({u"metadata"_s, f.Path(u"fehlt.pkat"_s), u"--geo"_s}).exitCode, 2);

    // The program inherits the environment of the test process, so the variable is set just for
    // this one run and removed at once; the later tests need the real ExifTool.
    qputenv("LUMIKAT_EXIFTOOL", "/nirgends/exiftool");
    const CliResult result = f.Run({u"metadata"_s, f.Project(), u"--camera"_s});
    qunsetenv("LUMIKAT_EXIFTOOL");
    EXPECT_EQ(result.exitCode, 4);
    EXPECT_TRUE(result.err.contains(u"/nirgends/exiftool"_s)) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(u"Create process failed with"_s)) << result.err.toStdString();
    // Opened anew by its name, so that a project replaced by a new file would be noticed as well.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// A file ExifTool cannot read: its own lines are shown, under a German heading, and the other
// files are read all the same.
TEST(CliMetadata, ExifToolsFailuresAreShown)
{
    ProjectFolder f;
    // An empty file becomes the fourth entry, beside the three readable ones from the constructor.
    QFile broken(f.Path(u"Filme/leer.mp4"_s));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.close();
    ASSERT_EQ(f.Run({u"add"_s, f.Project(), broken.fileName()}).exitCode, 0);
    // Geo data has the reason on ExifTool's error channel, camera data among the records ("Fehler").
    const struct
    {
        QString mode;
        QString start;
    } cases[] = {
        {u"--geo"_s, u"ExifTool meldet:\nError: File is empty - "_s + broken.fileName() + u'\n'},
        {u"--camera"_s, u"ExifTool endete mit dem Code 1.\n"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode.toStdString());
        const CliResult result = f.Run({u"metadata"_s, f.Project(), c.mode});
        // A file that ExifTool cannot read does not make the command fail; the trouble shows only
        // on the error channel.
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_TRUE(result.err.startsWith(c.start)) << result.err.toStdString();
        // When something went wrong, ExifTool's count is passed on too, whereas a run without
        // trouble prints nothing on this channel.
        EXPECT_TRUE(result.err.endsWith(u"    4 image files read\n"_s)) << result.err.toStdString();
    }
    const QStringList counts = f.Counts();
    // Takes the text after the slash, so "gps.jpg=7/1" gives "1". If the entry is missing,
    // value(0) gives an empty string and the check fails without an access out of range.
    EXPECT_EQ(counts.filter(u"gps.jpg="_s).value(0).section(u'/', 1), u"1"_s)
        << counts.join(u' ').toStdString();
}

// Records land on the entry whose file they came from: by the whole path, exactly, also for files
// of one name in several folders or in another case. ExifTool gets regular files only, and names its
// file list cannot carry through a link.
TEST(CliMetadata, RecordsLandOnTheEntryOfTheirFile)
{
    QTemporaryDir dir;
    const auto path = [&](const QString& relative) {
        return dir.filePath(relative);
    };
    for (const QString& name : {u"b/clip.jpg"_s, u"d/clip.jpg"_s, u"zeile\numbruch.jpg"_s}) {
        // QFile::copy does not create folders, so the target's folder has to exist first.
        QDir().mkpath(QFileInfo(path(name)).path());
        ASSERT_TRUE(QFile::copy(Fixture(u"gps.jpg"_s), path(name)));
    }
    // Reading a pipe nobody writes to would wait forever, and /dev/zero never ends. If either were
    // handed to ExifTool, the command would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(u"fifo.jpg"_s)).constData(), 0600), 0);
    // Missing files come first, so that a match by name or without case would take their place.
    const QStringList files = {path(u"a/clip.jpg"_s), path(u"b/clip.jpg"_s),         path(u"d/Clip.jpg"_s),
                               path(u"d/clip.jpg"_s), path(u"zeile\numbruch.jpg"_s), u"/dev/zero"_s,
                               path(u"fifo.jpg"_s)};
    EntryList entries(true);
    for (const QString& file : files) {
        auto entry = std::make_unique<CatalogueEntry>();
        // The folder keeps its final slash, so folder and name joined give the path again:
        // "/dev/zero" becomes "/dev/" and "zero".
        entry->m_Verzeichnis = file.left(file.lastIndexOf(u'/') + 1);
        entry->m_Dateiname = file.mid(file.lastIndexOf(u'/') + 1);
        entries.Add(std::move(entry));
    }
    const QString project = path(u"p.pkat"_s);
    QString error;
    ASSERT_TRUE(ProjectFile::Save(project, entries, nullptr, error)) << error.toStdString();

    const CliResult geo = RunCli({u"metadata"_s, project, u"--geo"_s}, path(u"config"_s));
    ASSERT_EQ(geo.exitCode, 0) << geo.err.toStdString();
    EXPECT_EQ(geo.out, u"3 von 7 Einträgen mit Geodaten: 3 Datensätze gelesen.\n"_s);
    // The files left out are listed in the order of their entries, each with its own reason, and
    // the command still exits with 0.
    EXPECT_EQ(geo.err, u"Folgende Dateien wurden nicht an ExifTool übergeben:\n„"_s + files[0] +
                           u"“ wurde nicht gefunden.\n„"_s + files[2] +
                           u"“ wurde nicht gefunden.\n„/dev/zero“ ist keine gewöhnliche Datei, sondern ein "
                           u"zeichenorientiertes Gerät.\n„"_s +
                           files[6] +
                           u"“ ist keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO).\n"_s);
    const CliResult camera = RunCli({u"metadata"_s, project, u"--camera"_s}, path(u"config"_s));
    ASSERT_EQ(camera.exitCode, 0) << camera.err.toStdString();

    EntryList read(true);
    // Loads the saved file into a new list, so the checks see what reached the disk after both
    // runs.
    ASSERT_TRUE(ProjectFile::Load(project, read, error)) << error.toStdString();
    ASSERT_EQ(read.GetSize(), files.size());
    for (qsizetype i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files.at(i).toStdString());
        const CatalogueEntry& entry = *read.GetAt(i);
        const bool hasFile = i == 1 || i == 3 || i == 4;
        // Each picture holds one position. A match by bare name or without regard to case would
        // give entry 0 or 2 a record that belongs to entry 1 or 3.
        EXPECT_EQ(entry.m_Geodaten.Records().size(), hasFile ? 1 : 0);
        EXPECT_EQ(entry.m_Kameradaten.Records().isEmpty(), !hasFile);
        for (const MetadataRecord& record : entry.m_Kameradaten.Records()) {
            // Names and values are parallel lists, so the position of a name is also that of its
            // value. Not every record has to carry this name. For the file with the line break,
            // which reaches ExifTool through a link, the record must show the entry's own name and
            // not that of the link.
            if (const qsizetype name = record.m_Namen.indexOf(u"Dateiname"_s); name >= 0) {
                EXPECT_EQ(record.m_Werte.at(name), entry.m_Dateiname);
            }
            if (const qsizetype folder = record.m_Namen.indexOf(u"Verzeichnis"_s); folder >= 0) {
                // The record gives the folder without the final slash that the entry keeps, so it
                // is added before comparing.
                EXPECT_EQ(record.m_Werte.at(folder) + u'/', entry.m_Verzeichnis);
            }
        }
    }
}

} // namespace
