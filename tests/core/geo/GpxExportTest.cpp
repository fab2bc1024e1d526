// The rules of "GPX-Dateien schreiben": settings, folder checks, output names and the run.
#include "core/geo/GpxExport.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/geo/GeoKeys.h"
#include "core/geo/GpxColours.h"
#include "core/platform/Profile.h"

#include "support/GeoTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Runs the GPX export inside a temporary folder that also holds the settings file, and checks the
// stored settings, the folder rules, the output names and the written files. The order of use is
// to set m_Verz, m_Zusatz and m_Linienfarbe or load them with ReadSettings, then call Start, which
// checks or creates the folder and stores the settings, and then Run with the entries. The fixture
// owns the entries while Run gets plain pointers to them. Results are checked through the export's
// own lists, the bytes on disk and gpsbabel.
class GeodatenAusgabeTest : public ::testing::Test
{
protected:
    QString IniPath() const { return m_Dir.filePath(u"Lumikat.ini"_s); }
    QString Path(const QString& relative) const { return m_Dir.filePath(relative); }

    // The entry lives on the heap and belongs to m_Entries, so the returned pointer stays valid
    // when the vector grows. An empty geoLines gives an entry without geodata.
    CatalogueEntry* AddEntry(const QString& folder, const QString& fileName, const QStringList& geoLines)
    {
        auto entry = std::make_unique<CatalogueEntry>();
        entry->m_Verzeichnis = folder;
        entry->m_Dateiname = fileName;
        entry->m_Geodaten.SetRecords(GeoRecords(geoLines));
        m_Entries.push_back(std::move(entry));
        return m_Entries.back().get();
    }

    // A file that cannot be opened gives an empty array, so a contains() check on a missing file
    // simply fails.
    static QByteArray ReadAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_Dir;
    std::vector<std::unique_ptr<CatalogueEntry>> m_Entries;
};

// A record with just a position and a height; the other three fields hold "-" for a missing value.
const QString kPoint = u"48.1 N| 11.5 E| 1 m| -| -| -"_s;

} // namespace

TEST(GeodatenAusgabeRules, OutputPath)
{
    const struct
    {
        // The name loses what follows its last dot, then "_" and the suffix are added unless the
        // suffix is empty: "film.tar.gz" with "x" becomes "film.tar_x.gpx". Each slash or NUL in
        // name and suffix turns into "_".
        QString folder, fileName, suffix, expected;
    } cases[] = {
        {u"/daten/GPX/"_s, u"00125.mts"_s, u"abc"_s, u"/daten/GPX/00125_abc.gpx"_s},
        {u"/daten/GPX/"_s, u"00125.mts"_s, u""_s, u"/daten/GPX/00125.gpx"_s},
        {u"/daten/GPX/"_s, u"film.tar.gz"_s, u"x"_s, u"/daten/GPX/film.tar_x.gpx"_s},
        {u"/daten/GPX/"_s, u"ohne Endung"_s, u""_s, u"/daten/GPX/ohne Endung.gpx"_s},
        {u"/daten/GPX/"_s, u"Straße.MP4"_s, u"ß"_s, u"/daten/GPX/Straße_ß.gpx"_s},
        // A name never leads out of the folder, and a NUL does not cut it.
        {u"/daten/GPX/"_s, u"../../etc/passwd.mp4"_s, u""_s, u"/daten/GPX/.._.._etc_passwd.gpx"_s},
        {u"/daten/GPX/"_s, u"a\0b.mp4"_s, u"x/y\0z"_s, u"/daten/GPX/a_b_x_y_z.gpx"_s},
        {u"/daten/GPX/"_s, u""_s, u""_s, u"/daten/GPX/.gpx"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GpxExport::OutputPath(c.folder, c.fileName, c.suffix), c.expected)
            << c.fileName.toStdString();
}

TEST(GeodatenAusgabeRules, ColourTable)
{
    // Has to hold before the entries are read, since index 16 is the last one of a table of 17.
    ASSERT_EQ(GpxColours::kTable.size(), 17u);
    EXPECT_EQ(GpxColours::kTable[GpxColours::kDefaultIndex].m_Shown, u"Rot");
    EXPECT_EQ(GpxColours::kTable[GpxColours::kDefaultIndex].m_Written, u"Red");
    EXPECT_EQ(GpxColours::kTable[2].m_Shown, u"Dunkelgrün");
    EXPECT_EQ(GpxColours::kTable[13].m_Red, 254);
    EXPECT_EQ(GpxColours::kTable[16].m_Written, u"Transparent");
    // The two values just outside the valid range of 0 to 16; -1 is also what stands for no
    // selected colour.
    EXPECT_FALSE(GpxColours::IsValidIndex(-1));
    EXPECT_FALSE(GpxColours::IsValidIndex(17));
}

TEST_F(GeodatenAusgabeTest, SettingsAreReadAndWrittenAtStart)
{
    {
        Profile profile(IniPath());
        GpxExport ausgabe(profile);
        // Nothing has been stored yet, so the defaults appear: empty texts and colour index 9.
        ausgabe.ReadSettings();
        EXPECT_EQ(ausgabe.m_Verz, QString());
        EXPECT_EQ(ausgabe.m_Zusatz, QString());
        EXPECT_EQ(ausgabe.m_Linienfarbe, 9);

        ausgabe.m_Verz = Path(u"GPX"_s);
        ausgabe.m_Zusatz = u"abc"_s;
        ausgabe.m_Linienfarbe = 12;
        QString message;
        // Start alone stores the three values; no run is needed for that. Flush then brings them
        // to the disk, where the second profile reads them.
        ASSERT_TRUE(ausgabe.Start(message)) << message.toStdString();
        ASSERT_TRUE(profile.Flush());
    }
    // Reads the keys directly, so that the stored form is checked separately from ReadSettings,
    // which could undo a mistake made on writing.
    const Profile reread(IniPath());
    EXPECT_EQ(reread.GetString(GeoKeys::kVerz), Path(u"GPX"_s));
    EXPECT_EQ(reread.GetString(GeoKeys::kZusatz), u"abc"_s);
    EXPECT_EQ(reread.GetInt(GeoKeys::kLinienfarbe), 12);
    EXPECT_TRUE(ReadAll(IniPath()).contains("[Geodatenausgabe]"));

    Profile profile(IniPath());
    GpxExport ausgabe(profile);
    ausgabe.ReadSettings();
    EXPECT_EQ(ausgabe.m_Verz, Path(u"GPX"_s));
    EXPECT_EQ(ausgabe.m_Zusatz, u"abc"_s);
    EXPECT_EQ(ausgabe.m_Linienfarbe, 12);

    // A colour index outside the table, as a hand-edited file may hold, reads as "Rot".
    profile.WriteInt(GeoKeys::kLinienfarbe, 40);
    // 40 lies beyond the last index 16. The default must replace it, and the 12 the object still
    // holds from the read before must not stay either.
    ausgabe.ReadSettings();
    EXPECT_EQ(ausgabe.m_Linienfarbe, 9);
}

TEST_F(GeodatenAusgabeTest, FolderChecksStopTheRunBeforeAnySetting)
{
    // A regular file, so that neither "Datei" nor "Datei/GPX" can be used or created as a folder.
    QFile blocker(Path(u"Datei"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Apart from the empty path and the two that meet the blocking file, the cases have a blank at
    // the start or end of a folder name: "Neu ", " Ordner" and "Ordner ". Such a folder is not
    // created.
    const struct
    {
        QString folder;
        QStringView message;
    } cases[] = {
        {QString(), GpxExport::kKeinVerzeichnis},
        {Path(u"Neu /Ordner"_s), GpxExport::kVerzeichnisFehlt},
        {Path(u"Neu/ Ordner"_s), GpxExport::kVerzeichnisFehlt},
        {Path(u"Ordner "_s), GpxExport::kVerzeichnisFehlt},
        {Path(u"Datei"_s), GpxExport::kVerzeichnisFehlt},
        {Path(u"Datei/GPX"_s), GpxExport::kVerzeichnisFehlt},
    };
    Profile profile(IniPath());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        GpxExport ausgabe(profile);
        ausgabe.m_Verz = c.folder;
        QString message;
        EXPECT_FALSE(ausgabe.Start(message));
        EXPECT_EQ(message, c.message);
    }
    // The profile is shared by all cases, so a single Start that stored its settings before the
    // check would leave keys here.
    EXPECT_TRUE(profile.Keys(GeoKeys::kSectionGeodatenausgabe).isEmpty());
    // The whole path has to be checked before anything is created, otherwise the refused "Neu
    // /Ordner" would leave its parent behind.
    EXPECT_FALSE(QFileInfo::exists(Path(u"Neu "_s)));
}

TEST_F(GeodatenAusgabeTest, MissingParentsAreCreatedAndAnExistingFolderIsTaken)
{
    Profile profile(IniPath());
    GpxExport ausgabe(profile);
    QString message;
    // None of the three levels exists yet, so Start has to create them one inside the other.
    ausgabe.m_Verz = Path(u"a/b/c"_s);
    EXPECT_TRUE(ausgabe.Start(message)) << message.toStdString();
    EXPECT_TRUE(QFileInfo(Path(u"a/b/c"_s)).isDir());

    // A name that would not be created is still used when the folder is there already.
    ASSERT_TRUE(QDir().mkpath(Path(u"Alt /GPX"_s)));
    ausgabe.m_Verz = Path(u"Alt /GPX/"_s);
    EXPECT_TRUE(ausgabe.Start(message)) << message.toStdString();
}

TEST_F(GeodatenAusgabeTest, RunWritesOneFilePerEntryWithGeoData)
{
    AddEntry(u"/filme/"_s, u"00125.mts"_s, {kPoint, kPoint});
    AddEntry(u"/filme/"_s, u"ohne.mp4"_s, {});
    AddEntry(u"/filme/"_s, u"zwei.mp4"_s, {u"33.9 S| 0.5 W| 1 m| -| -| -"_s});
    // Same name in another folder: its file gets a name of its own instead of replacing the first.
    AddEntry(u"/andere/"_s, u"00125.mov"_s, {kPoint});

    Profile profile(IniPath());
    GpxExport ausgabe(profile);
    ausgabe.m_Verz = Path(u"GPX"_s);
    ausgabe.m_Zusatz = u"abc"_s;
    ausgabe.m_Linienfarbe = 3;
    QString message;
    ASSERT_TRUE(ausgabe.Start(message)) << message.toStdString();

    QStringList steps;
    QList<CatalogueEntry*> entries;
    for (const auto& entry : m_Entries)
        entries.append(entry.get());
    // The callback comes once per entry, also for the one without geodata, which reports an empty
    // path. The count is therefore 4 although three files are written.
    ausgabe.Run(entries, [&](int done, int count, const QString& path) {
        // The path is filled in last, because a later arg() would also replace a place marker that
        // happened to be part of it.
        steps.append(u"%1 von %2: %3"_s.arg(done).arg(count).arg(path));
    });

    const QString first = Path(u"GPX/00125_abc.gpx"_s);
    const QString second = Path(u"GPX/zwei_abc.gpx"_s);
    // "00125.mts" and "00125.mov" both become "00125_abc". The earlier entry keeps the plain name
    // and the later one gets " (2)" in front of the extension.
    const QString third = Path(u"GPX/00125_abc (2).gpx"_s);
    EXPECT_EQ(steps, QStringList({u"1 von 4: "_s + first, u"2 von 4: "_s, u"3 von 4: "_s + second,
                                  u"4 von 4: "_s + third}));
    EXPECT_EQ(ausgabe.WrittenFiles(), QStringList({first, second, third}));
    EXPECT_TRUE(ausgabe.FailedFiles().isEmpty());
    EXPECT_EQ(ausgabe.FailureMessage(), QString());
    // QDir sorts by name, so this order differs from the order of writing.
    EXPECT_EQ(QDir(Path(u"GPX"_s)).entryList(QDir::Files),
              QStringList({u"00125_abc (2).gpx"_s, u"00125_abc.gpx"_s, u"zwei_abc.gpx"_s}));

    // The number of points tells whose file it is: two for the first entry, one for its namesake
    // from the other folder.
    EXPECT_EQ(GpsbabelPoints(first).size(), 2) << "the first entry keeps its file";
    EXPECT_EQ(GpsbabelPoints(third).size(), 1);
    const QList<QMap<QString, QString>> points = GpsbabelPoints(second);
    ASSERT_EQ(points.size(), 1);
    // South and west become negative numbers, so "33.9 S" is read back as -33.9.
    EXPECT_DOUBLE_EQ(points[0].value(u"Latitude"_s).toDouble(), -33.9);
    EXPECT_DOUBLE_EQ(points[0].value(u"Longitude"_s).toDouble(), -0.5);
    const QByteArray document = ReadAll(second);
    // The colour name belongs to index 3 set above, and the track name is the file name without
    // its folder.
    EXPECT_TRUE(document.contains("<gpxx:DisplayColor>DarkYellow</gpxx:DisplayColor>"));
    EXPECT_TRUE(document.contains("<name>zwei_abc.gpx</name>"));
}

// Every file of a run is one entry's: names that meet (the same file name in several folders, in
// another case, DVD entries without a name, a numbered name taken by a later entry) get numbers,
// and a second run replaces the files of the first instead of numbering on.
TEST_F(GeodatenAusgabeTest, NoFileOfARunReplacesAnother)
{
    AddEntry(u"/a/"_s, u"dup.mp4"_s, {kPoint});
    AddEntry(u"/b/"_s, u"dup.mp4"_s, {kPoint, kPoint});
    AddEntry(u"/c/"_s, u"DUP.mov"_s, {kPoint});
    AddEntry(u"/d/"_s, u"dup (2).mp4"_s, {kPoint});
    AddEntry(u"/dvd1/VIDEO_TS/"_s, QString(), {kPoint});
    AddEntry(u"/dvd2/VIDEO_TS/"_s, QString(), {kPoint});
    QList<CatalogueEntry*> entries;
    for (const auto& entry : m_Entries)
        entries.append(entry.get());
    // The second "dup" finds its name taken and becomes "dup (2)". "DUP" counts as the same name,
    // and as 2 is taken too it gets 3. The entry really called "dup (2)" comes too late for that
    // name and gets a number of its own. The two entries without a name share ".gpx" in the same
    // way.
    const QStringList expected = {u"dup.gpx"_s,         u"dup (2).gpx"_s, u"DUP (3).gpx"_s,
                                  u"dup (2) (2).gpx"_s, u".gpx"_s,        u" (2).gpx"_s};

    Profile profile(IniPath());
    // The second round uses a new export on the same folder. Only names given within a run count
    // as taken, so it must produce the same list and no further files.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        GpxExport ausgabe(profile);
        ausgabe.m_Verz = Path(u"GPX"_s);
        QString message;
        ASSERT_TRUE(ausgabe.Start(message));
        ausgabe.Run(entries);
        QStringList written;
        for (const QString& path : ausgabe.WrittenFiles())
            written.append(QFileInfo(path).fileName());
        EXPECT_EQ(written, expected);
        // QDir::Hidden is needed for ".gpx", which counts as hidden on Unix because of its leading
        // dot.
        EXPECT_EQ(QDir(Path(u"GPX"_s)).entryList(QDir::Files | QDir::Hidden).size(), expected.size());
    }
    // Two points mean the file still belongs to the entry from "/b/" and was not replaced by the
    // one named "dup (2).mp4", which has one point.
    EXPECT_EQ(GpsbabelPoints(Path(u"GPX/dup (2).gpx"_s)).size(), 2);
}

TEST_F(GeodatenAusgabeTest, NoColourSelectedWritesRedAndStoresIndexZero)
{
    AddEntry(u"/filme/"_s, u"a.mp4"_s, {kPoint});
    Profile profile(IniPath());
    GpxExport ausgabe(profile);
    ausgabe.m_Verz = Path(u"GPX"_s);
    // No colour selected. The file then gets "Red", the written name of the default colour, while
    // the stored index becomes 0 and not the default 9.
    ausgabe.m_Linienfarbe = -1;
    QString message;
    ASSERT_TRUE(ausgabe.Start(message));
    ausgabe.Run({m_Entries.front().get()});
    EXPECT_TRUE(ReadAll(Path(u"GPX/a.gpx"_s)).contains("<gpxx:DisplayColor>Red</gpxx:DisplayColor>"));
    EXPECT_EQ(profile.GetInt(GeoKeys::kLinienfarbe), 0);
}

TEST_F(GeodatenAusgabeTest, FailedFilesAreListedAndTheOthersWritten)
{
    AddEntry(u"/filme/"_s, u"a.mp4"_s, {kPoint});
    AddEntry(u"/filme/"_s, u"b.mp4"_s, {kPoint});
    AddEntry(u"/filme/"_s, u"c.mp4"_s, {kPoint});
    // A folder standing where a file should go cannot be replaced by it.
    ASSERT_TRUE(QDir().mkpath(Path(u"GPX/b.gpx"_s)));
    // Two blocked files in a row show that the run goes on after a failure and keeps the failed
    // paths in the order of the entries.
    ASSERT_TRUE(QDir().mkpath(Path(u"GPX/c.gpx"_s)));

    Profile profile(IniPath());
    GpxExport ausgabe(profile);
    // Given with a closing slash here; the paths expected below still hold a single one.
    ausgabe.m_Verz = Path(u"GPX/"_s);
    QString message;
    ASSERT_TRUE(ausgabe.Start(message));
    QList<CatalogueEntry*> entries;
    for (const auto& entry : m_Entries)
        entries.append(entry.get());
    ausgabe.Run(entries);

    EXPECT_EQ(ausgabe.WrittenFiles(), QStringList({Path(u"GPX/a.gpx"_s)}));
    EXPECT_EQ(ausgabe.FailedFiles(), QStringList({Path(u"GPX/b.gpx"_s), Path(u"GPX/c.gpx"_s)}));
    // One heading line, then each path on a line of its own in the platform's notation. The last
    // path is also followed by a line end.
    EXPECT_EQ(ausgabe.FailureMessage(), u"Folgende Ausgabedateien konnten nicht gebildet werden:\r\n"_s +
                                            QDir::toNativeSeparators(Path(u"GPX/b.gpx"_s)) + u"\r\n"_s +
                                            QDir::toNativeSeparators(Path(u"GPX/c.gpx"_s)) + u"\r\n"_s);

    // The next start begins with an empty list.
    ASSERT_TRUE(ausgabe.Start(message));
    EXPECT_TRUE(ausgabe.FailedFiles().isEmpty());
}
