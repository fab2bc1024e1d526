// lumikat-cli export-gpx and map-page: GPX files and map pages of a saved project.
#include "support/CliRunner.h"
#include "support/GeoTestSupport.h"

#include "core/catalogue/EntryList.h"
#include "core/catalogue/ProjectFile.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// A project of three entries: a track of two points, an entry without geo data, and one point on
// the southern and western half of the globe under a name with markup characters.
struct GeoProject
{
    // The order of the entries matters: map-page addresses them by index, 0 for the track, 1 for
    // the entry without geo data and 2 for the single point, and export-gpx prints its files in
    // the same order.
    GeoProject()
    {
        EntryList entries(true);
        Add(entries, u"00125.mts"_s,
            {u"48.117300 N| 11.516667 E| 545 m Above Sea Level| 1 km/h| 12:00:00| 2020-06-15T12:00:00Z"_s,
             u"48.117467 N| 11.517000 E| 546 m Above Sea Level| 1 km/h| 12:00:01| 2020-06-15T12:00:01Z"_s});
        Add(entries, u"ohne.mp4"_s, {});
        // Southern and western positions are stored as positive numbers with a letter and have to
        // come out negative. The dashes stand for values the point does not have.
        Add(entries, u"Süd & <West>.mp4"_s, {u"33.900000 S| 18.400000 W| 12 m| -| -| -"_s});
        QString error;
        // A constructor cannot use ASSERT, so a failed save is recorded here and the test goes on
        // with a project that cannot be read.
        EXPECT_TRUE(ProjectFile::Save(Project(), entries, nullptr, error)) << error.toStdString();
    }

    static void Add(EntryList& entries, const QString& name, const QStringList& geoLines)
    {
        auto entry = std::make_unique<CatalogueEntry>();
        // This folder and the films need not exist, because the commands tested on this project
        // take the geo data from the project file.
        entry->m_Verzeichnis = u"/filme/"_s;
        entry->m_Dateiname = name;
        entry->m_Geodaten.SetRecords(GeoRecords(geoLines));
        // The list takes over the entry, so it has to be filled in completely before this line.
        entries.Add(std::move(entry));
    }

    QString Path(const QString& relative) const { return m_Dir.filePath(relative); }
    QString Project() const { return Path(u"projekt.pkat"_s); }
    // Run hands the program the config directory, and the program looks for its settings below it
    // under this path. Both have to agree, or WriteSettings would have no effect.
    QString IniPath() const { return Path(u"config/Tannwerk/Lumikat.ini"_s); }
    CliResult Run(const QStringList& args) const { return RunCli(args, Path(u"config"_s)); }

    void WriteSettings(const QByteArray& ini) const
    {
        QDir().mkpath(Path(u"config/Tannwerk"_s));
        QFile file(IniPath());
        // A failed ASSERT leaves only this method, not the test that called it. The file is closed
        // at the end of the method, so the next run finds it complete.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ini);
    }

    static QByteArray ReadAll(const QString& path)
    {
        QFile file(path);
        // An unreadable file gives an empty array, so a search for expected text fails in the test
        // instead of needing a check of its own.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_Dir;
};

} // namespace

TEST(CliExportGpx, OneFilePerEntryWithGeoData)
{
    GeoProject f;
    // Neither GPX nor GPX/neu exists beforehand; the command creates both levels.
    const CliResult result = f.Run({u"export-gpx"_s, f.Project(), f.Path(u"GPX/neu"_s)});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QString first = f.Path(u"GPX/neu/00125.gpx"_s);
    const QString second = f.Path(u"GPX/neu/Süd & <West>.gpx"_s);
    // One full path per written file, in the order of the entries, then the count. ohne.mp4 has no
    // points and so appears neither here nor in the folder.
    EXPECT_EQ(result.out, first + u'\n' + second + u"\n2 GPX-Dateien geschrieben.\n"_s);
    EXPECT_EQ(result.err, QString());
    EXPECT_EQ(QDir(f.Path(u"GPX/neu"_s)).entryList(QDir::Files).size(), 2);

    for (const QString& path : {first, second}) {
        SCOPED_TRACE(path.toStdString());
        const ToolResult schema = CheckGpxSchema(path);
        EXPECT_EQ(schema.exitCode, 0) << schema.err.toStdString();
        EXPECT_TRUE(GeoProject::ReadAll(path).contains("<gpxx:DisplayColor>Red</gpxx:DisplayColor>"));
    }
    // The files are also read by gpsbabel, so the values are checked as another program
    // understands them and not just as text.
    const QList<QMap<QString, QString>> track = GpsbabelPoints(first);
    ASSERT_EQ(track.size(), 2);
    EXPECT_EQ(track[1].value(u"Latitude"_s), u"48.117467"_s);
    // The stored "546 m Above Sea Level" arrives as the bare number, and the time below as the
    // clock part of 2020-06-15T12:00:01Z.
    EXPECT_EQ(track[1].value(u"Altitude"_s), u"546.0"_s);
    EXPECT_EQ(track[1].value(u"Time"_s), u"12:00:01"_s);
    const QList<QMap<QString, QString>> south = GpsbabelPoints(second);
    ASSERT_EQ(south.size(), 1);
    // 33.900000 S becomes -33.900000, and 18.400000 W becomes -18.400000 in the next check.
    EXPECT_EQ(south[0].value(u"Latitude"_s), u"-33.900000"_s);
    EXPECT_EQ(south[0].value(u"Longitude"_s), u"-18.400000"_s);
    // The file on disk keeps "&", "<" and ">" in its name, but inside the XML they have to be
    // escaped.
    EXPECT_TRUE(GeoProject::ReadAll(second).contains("<name>Süd &amp; &lt;West&gt;.gpx</name>"));

    EXPECT_FALSE(QFile::exists(f.IniPath())) << "the command leaves the dialog's settings alone";
}

TEST(CliExportGpx, SuffixAndColourFromTheSettingsOrTheOptions)
{
    GeoProject f;
    // The settings name another folder, a suffix and a colour. The folder must not count, as the
    // command is given its own; the other two apply wherever no option is passed.
    f.WriteSettings("[Geodatenausgabe]\nVerz=/woanders\nZusatz=abc\nLinienfarbe=12\n");
    const QByteArray settings = GeoProject::ReadAll(f.IniPath());
    // Suffix abc turns 00125 into 00125_abc, and colour 12 is written as Blue. The options win
    // over both, and an empty suffix removes the underscore as well. The colours 0 and 16 are the
    // two ends of the permitted range.
    const struct
    {
        QStringList options;
        QString name;
        QByteArray colour;
    } cases[] = {
        {{}, u"00125_abc.gpx"_s, "Blue"},
        {{u"--suffix"_s, u"x"_s, u"--colour"_s, u"0"_s}, u"00125_x.gpx"_s, "Black"},
        {{u"--suffix="_s, u"--colour=16"_s}, u"00125.gpx"_s, "Transparent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const CliResult result =
            f.Run(QStringList{u"export-gpx"_s, f.Project(), f.Path(u"GPX"_s)} + c.options);
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        // Only the beginning is compared, since the path of the second file follows.
        EXPECT_TRUE(result.out.startsWith(f.Path(u"GPX/"_s) + c.name + u'\n')) << result.out.toStdString();
        EXPECT_TRUE(GeoProject::ReadAll(f.Path(u"GPX/"_s) + c.name)
                        .contains("<gpxx:DisplayColor>" + c.colour + "</gpxx:DisplayColor>"));
    }
    // Options hold for one run and are not written back, so the settings have to be the same byte
    // for byte.
    EXPECT_EQ(GeoProject::ReadAll(f.IniPath()), settings);
}

TEST(CliExportGpx, WrongCallsAndUnreadableProjects)
{
    GeoProject f;
    // This empty file serves two cases: given as a project it cannot be read, which is code 2, and
    // used as the parent of the output folder it keeps that folder from being created, which is
    // code 3.
    QFile blocker(f.Path(u"Datei"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString out = f.Path(u"GPX"_s);
    const struct
    {
        // The arguments after the command's name.
        QStringList args;
        int exitCode;
        QString message;
    } cases[] = {
        {{f.Project()}, 1, u"Aufruf: lumikat-cli export-gpx"_s},
        {{f.Project(), out, u"--colour"_s, u"17"_s}, 1, u"Die Linienfarbe ist eine Zahl von 0 bis 16."_s},
        {{f.Project(), out, u"--colour=rot"_s}, 1, u"Die Linienfarbe ist eine Zahl von 0 bis 16."_s},
        {{f.Project(), out, u"--suffix"_s}, 1, u"Aufruf: lumikat-cli export-gpx"_s},
        {{f.Project(), out, u"--farbe"_s, u"1"_s}, 1, u"Aufruf: lumikat-cli export-gpx"_s},
        {{f.Project(), QString()}, 1, u"Kein Ausgabeverzeichnis angegeben."_s},
        {{f.Path(u"fehlt.pkat"_s), out}, 2, u"fehlt.pkat"_s},
        {{f.Path(u"Datei"_s), out}, 2, u"Datei"_s},
        {{f.Project(), f.Path(u"Datei/GPX"_s)}, 3, u"Ausgabeverzeichnis kann nicht angelegt werden."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliResult result = f.Run(QStringList{u"export-gpx"_s} + c.args);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_TRUE(result.err.contains(c.message)) << result.err.toStdString();
        EXPECT_EQ(result.out, QString());
    }
    // Wrong options and unreadable projects are found before the output folder is created, so none
    // of the calls that name it leaves an empty folder behind.
    EXPECT_FALSE(QFileInfo::exists(out));
}

TEST(CliExportGpx, FailedFilesAreListedAndTheOthersWritten)
{
    GeoProject f;
    // A folder where the first file should go cannot be replaced by it.
    ASSERT_TRUE(QDir().mkpath(f.Path(u"GPX/00125.gpx"_s)));
    const CliResult result = f.Run({u"export-gpx"_s, f.Project(), f.Path(u"GPX"_s)});
    // One failed file is enough for code 3, though the run carries on with the next entry.
    // Standard output counts just what was written, and the failed path goes to standard error.
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.out, f.Path(u"GPX/Süd & <West>.gpx"_s) + u"\n1 GPX-Dateien geschrieben.\n"_s);
    EXPECT_EQ(result.err, u"Folgende Ausgabedateien konnten nicht gebildet werden:\n"_s +
                              f.Path(u"GPX/00125.gpx"_s) + u'\n');
}

// One run writes one file per entry, never one over another: names that meet get numbers, and the
// count said is the count on disk. A "/" or NUL in a stored name neither leads elsewhere nor cuts it.
TEST(CliExportGpx, EveryEntryGetsAFileOfItsOwn)
{
    // Only the folder and Run are used from the fixture; the entries below go into a project of
    // their own.
    GeoProject f;
    EntryList entries(true);
    const QStringList point = {u"48.117300 N| 11.516667 E| 545 m| -| -| -"_s};
    // Three names that differ at most in case and suffix, two empty ones, two that become equal
    // once "/" and NUL are replaced, and one that would climb out of the output folder.
    const QString names[] = {u"dup.mp4"_s, u"dup.mp4"_s, u"Dup.MOV"_s,  QString(),
                             QString(),    u"a/b.mp4"_s, u"a\0b.mp4"_s, u"../../weg.mp4"_s};
    for (const QString& name : names) {
        auto entry = std::make_unique<CatalogueEntry>();
        // The growing size gives each entry a folder of its own, /filme/0/, /filme/1/ and so on,
        // so equal names still belong to different films.
        entry->m_Verzeichnis = u"/filme/%1/"_s.arg(entries.GetSize());
        entry->m_Dateiname = name;
        entry->m_Geodaten.SetRecords(GeoRecords(point));
        entries.Add(std::move(entry));
    }
    const QString project = f.Path(u"doppelt.pkat"_s);
    QString error;
    ASSERT_TRUE(ProjectFile::Save(project, entries, nullptr, error)) << error.toStdString();

    const CliResult result = f.Run({u"export-gpx"_s, project, f.Path(u"GPX"_s)});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Names are compared without regard to case but keep their own spelling: Dup.MOV is the third
    // "dup" and becomes "Dup (3).gpx". An empty name leaves just the suffix. "/" and NUL both turn
    // into "_", so a/b and a NUL b meet as a_b and the second gets a number.
    const QStringList expected = {u"dup.gpx"_s,  u"dup (2).gpx"_s, u"Dup (3).gpx"_s, u".gpx"_s,
                                  u" (2).gpx"_s, u"a_b.gpx"_s,     u"a_b (2).gpx"_s, u".._.._weg.gpx"_s};
    QString out;
    for (const QString& name : expected)
        out += f.Path(u"GPX/"_s + name) + u'\n';
    EXPECT_EQ(result.out, out + u"8 GPX-Dateien geschrieben.\n"_s);
    // Names such as ".gpx" start with a full stop and count as hidden, so without this filter they
    // would be missing from the listing.
    QStringList onDisk = QDir(f.Path(u"GPX"_s)).entryList(QDir::Files | QDir::Hidden);
    QStringList sorted = expected;
    // entryList sorts by rules of its own; sorting both lists the same way makes them comparable.
    onDisk.sort();
    sorted.sort();
    EXPECT_EQ(onDisk, sorted);
}

TEST(CliExportGpx, TrackReadByExifToolReachesTheFile)
{
    GeoProject f;
    const QString photo = f.Path(u"Fotos/Gipfel & Tal.jpg"_s);
    // QFile::copy does not create folders, so this one has to exist first.
    QDir().mkpath(f.Path(u"Fotos"_s));
    ASSERT_TRUE(QFile::copy(QStringLiteral(LUMIKAT_TEST_DATA "/media/gps.jpg"), photo));
    const QString project = f.Path(u"fotos.pkat"_s);
    ASSERT_EQ(f.Run({u"add"_s, project, photo}).exitCode, 0);
    // The order of the runs counts: add makes the entry, metadata reads the position from the
    // photo and stores it in the project, and export-gpx takes it from there.
    const CliResult read = f.Run({u"metadata"_s, project, u"--geo"_s});
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();

    const CliResult result = f.Run({u"export-gpx"_s, project, f.Path(u"GPX"_s)});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QString path = f.Path(u"GPX/Gipfel & Tal.gpx"_s);
    const ToolResult schema = CheckGpxSchema(path);
    EXPECT_EQ(schema.exitCode, 0) << schema.err.toStdString();
    const QList<QMap<QString, QString>> points = GpsbabelPoints(path);
    // A photo holds one position, so the file has a single point.
    ASSERT_EQ(points.size(), 1);
    EXPECT_EQ(points[0].value(u"Latitude"_s), u"47.376900"_s);
    EXPECT_EQ(points[0].value(u"Longitude"_s), u"8.541700"_s);
    EXPECT_EQ(points[0].value(u"Altitude"_s), u"408.0"_s);
    EXPECT_EQ(points[0].value(u"Date"_s), u"2021/07/04"_s);
    EXPECT_EQ(points[0].value(u"Time"_s), u"12:30:00"_s);
}

TEST(CliMapPage, PrintsThePageOfOneEntry)
{
    GeoProject f;
    CliResult result = f.Run({u"map-page"_s, f.Project(), u"0"_s});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // No settings exist, so the key in the address stays empty.
    EXPECT_TRUE(
        result.out.startsWith(u"<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<script\r\n"
                              u"src=\"https://maps.googleapis.com/maps/api/js?key=&sensor=false\">\r\n"_s));
    // The points are joined by commas in the order of the track, with none after the last.
    EXPECT_TRUE(result.out.contains(u"[\r\nnew google.maps.LatLng(48.117300, 11.516667),\r\n"
                                    u"new google.maps.LatLng(48.117467, 11.517000)\r\n]\r\n"_s));
    EXPECT_TRUE(result.out.contains(u"Endepunkt"_s));
    EXPECT_TRUE(result.out.endsWith(u"<div id=\"googleMap\" style=\"width:776px;height:570px;\"></div>\r\n"
                                    u"</body>\r\n</html>\r\n"_s));

    // An entry without geo data is not an error: the page is printed all the same, with a notice
    // on it.
    result = f.Run({u"map-page"_s, f.Project(), u"1"_s});
    ASSERT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.out.contains(u"\r\nKeine Geodaten vorhanden\r\n"_s));

    result = f.Run({u"map-page"_s, f.Project(), u"2"_s});
    ASSERT_EQ(result.exitCode, 0);
    // A single point is titled as a waypoint, while the track of entry 0 has an end point.
    EXPECT_TRUE(result.out.contains(u"var StartTitle = \"Wegpunkt:  \""_s));
    // The space after the minus sign belongs to the expected text; JavaScript reads it as the same
    // negative number.
    EXPECT_TRUE(result.out.contains(u"  center: new google.maps.LatLng(-33.900000,- 18.400000),\r\n"_s));
}

TEST(CliMapPage, SettingsShapeThePage)
{
    GeoProject f;
    // These values replace the defaults piece by piece: the script address and key go into the src
    // attribute, the colour is written in capitals with "#", and the transparency 5 appears as an
    // opacity of 0.500000.
    f.WriteSettings("[Geodatenanzeige]\n"
                    "SkriptAdresse=file:///opt/karten/maps.js\n"
                    "ApiSchluessel=SCHLUESSEL\n"
                    "Kartentyp=TERRAIN\n"
                    "Linienbreite=7\n"
                    "Linientransparenz=5\n"
                    "Linienfarbe=00ff00\n"
                    "OhneSteuerelemente=1\n");
    const CliResult result = f.Run({u"map-page"_s, f.Project(), u"0"_s});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    for (const QString& piece :
         {u"src=\"file:///opt/karten/maps.js?key=SCHLUESSEL&sensor=false\">"_s,
          u"disableDefaultUI: true,\r\nscaleControl: true,\r\noverviewMapControl: true,\r\n"_s,
          u"  mapTypeId:google.maps.MapTypeId.TERRAIN\r\n"_s, u"  strokeColor:\"#00FF00\",\r\n"_s,
          u"  strokeOpacity:0.500000,\r\n"_s, u"  strokeWeight:7\r\n"_s})
        EXPECT_TRUE(result.out.contains(piece)) << piece.toStdString();
    // With the controls switched off the page names just the few it keeps, and panControl is not
    // among them.
    EXPECT_FALSE(result.out.contains(u"panControl"_s));
}

TEST(CliMapPage, WrongIndexOrProject)
{
    GeoProject f;
    // With three entries the valid indexes are 0 to 2, so 3 is the first one too high. A bad or
    // missing index is a wrong call, code 1; an unreadable project gives 2.
    const struct
    {
        QStringList args;
        int exitCode;
    } cases[] = {
        {{f.Project(), u"3"_s}, 1},
        {{f.Project(), u"-1"_s}, 1},
        {{f.Project(), u"eins"_s}, 1},
        {{f.Project()}, 1},
        {{f.Path(u"fehlt.pkat"_s), u"0"_s}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliResult result = f.Run(QStringList{u"map-page"_s} + c.args);
        EXPECT_EQ(result.exitCode, c.exitCode);
        // No part of a page may be printed on failure, since the output is meant to be used as a
        // page as it stands.
        EXPECT_EQ(result.out, QString());
        EXPECT_FALSE(result.err.isEmpty());
    }
    // The message repeats the index as given and names the range, counted from 0 like the
    // argument.
    EXPECT_EQ(f.Run({u"map-page"_s, f.Project(), u"3"_s}).err,
              u"Einen Eintrag „3“ gibt es nicht; die Einträge sind von 0 bis 2 gezählt.\n"_s);
}
