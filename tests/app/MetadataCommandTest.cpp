// lumikat-cli metadata: camera and geo data read by ExifTool into a saved project.
#include "CliRunner.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

QString Fixture(const QString& name)
{
    return QStringLiteral(LUMIKAT_TEST_DATA) + u"/media/"_s + name;
}

// A project with three media files, ready for the metadata command. The files are copies, so a
// test cannot alter the originals.
struct CProjectFolder
{
    CProjectFolder()
    {
        QDir().mkpath(Path(u"Filme"_s));
        // One name has a space and umlauts, so the path's way to ExifTool and back is tested as
        // well.
        for (const QString& name : {u"gps.jpg"_s, u"gps-track.mov"_s, u"Überraschung äöü.mp4"_s})
            EXPECT_TRUE(QFile::copy(Fixture(name), Path(u"Filme/"_s + name)));
        // The types are named here, so that the count of three does not depend on the default
        // table.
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
            // "gps.jpg=0/1" means no camera record and one geo record.
            counts.append(u"%1=%2/%3"_s.arg(o.value(u"fileName"_s).toString())
                              .arg(o.value(u"cameraData"_s).toArray().size())
                              .arg(o.value(u"geoData"_s).toArray().size()));
        }
        // The sorting fixes the positions the tests use: '-' comes before '.', so gps-track.mov
        // precedes gps.jpg, and the name with 'Ü' comes last.
        counts.sort();
        return counts;
    }

    QTemporaryDir m_Dir;
};

TEST(CliMetadata, GeoThenCameraAreSaved)
{
    CProjectFolder f;
    CliResult result = f.Run({u"metadata"_s, f.Project(), u"--geo"_s});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Four points from gps-track.mov and one from gps.jpg make five; the third file has none and
    // is not counted among the two.
    EXPECT_EQ(result.out, u"2 von 3 Einträgen mit Geodaten: 5 Datensätze hinzugefügt.\n"_s);
    EXPECT_EQ(f.Counts(),
              (QStringList{u"gps-track.mov=0/4"_s, u"gps.jpg=0/1"_s, u"Überraschung äöü.mp4=0/0"_s}));

    result = f.Run({u"metadata"_s, f.Project(), u"--camera"_s});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The number of camera records is left open; the loop below just requires that no entry shows
    // zero.
    EXPECT_TRUE(result.out.startsWith(u"3 von 3 Einträgen mit Kameradaten: "_s)) << result.out.toStdString();
    for (const QString& count : f.Counts())
        EXPECT_FALSE(count.contains(u"=0/"_s)) << count.toStdString();

    // A second geo run appends the same points again.
    result = f.Run({u"metadata"_s, f.Project(), u"--geo"_s});
    EXPECT_EQ(result.out, u"2 von 3 Einträgen mit Geodaten: 5 Datensätze hinzugefügt.\n"_s);
    const QStringList counts = f.Counts();
    // The first entry had 4 geo records and now has 8. Its camera count in between is not fixed,
    // hence the separate checks of start and end.
    EXPECT_TRUE(counts.first().startsWith(u"gps-track.mov="_s) && counts.first().endsWith(u"/8"_s))
        << counts.join(u' ').toStdString();
}

TEST(CliMetadata, FailuresLeaveTheProject)
{
    CProjectFolder f;
    QFile file(f.Project());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes are kept so that the comparison at the end reveals a change anywhere in the
    // project.
    const QByteArray before = file.readAll();
    file.close();

    // An unknown option and a missing choice both count as wrong calls with code 1; a project that
    // does not exist gives 2.
    EXPECT_EQ(f.Run({u"metadata"_s, f.Project(), u"--gps"_s}).exitCode, 1);
    EXPECT_EQ(f.Run({u"metadata"_s, f.Project()}).exitCode, 1);
    EXPECT_EQ(f.Run({u"metadata"_s, f.Path(u"fehlt.pkat"_s), u"--geo"_s}).exitCode, 2);

    // The child process inherits this variable, because RunCli() builds its environment from the
    // current one. It is removed right after the run so that later tests are not affected.
    qputenv("LUMIKAT_EXIFTOOL", "/nirgends/exiftool");
    const CliResult result = f.Run({u"metadata"_s, f.Project(), u"--camera"_s});
    qunsetenv("LUMIKAT_EXIFTOOL");
    // An ExifTool that cannot be started has its own code, apart from 1 and 2, and the message
    // must name the path that was tried.
    EXPECT_EQ(result.exitCode, 4);
    EXPECT_TRUE(result.err.contains(u"/nirgends/exiftool"_s)) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(u"Create process failed with"_s)) << result.err.toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

} // namespace
