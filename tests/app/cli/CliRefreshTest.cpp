// lumikat-cli refresh: media properties and dates read from the real files.
#include "support/CliRunner.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Copies sample media into a temporary folder, adds them to a project and checks what refresh
// stored by reading the project back as JSON through the dump command. The order of the steps
// carries the test: one file is deleted after it was added, the first refresh leaves dates out,
// and the second one, on the same project, fills them in.
QJsonArray DumpEntries(const QString& project)
{
    const CliResult result = RunCli({u"dump"_s, project});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    return QJsonDocument::fromJson(result.out.toUtf8()).object()[u"entries"_s].toArray();
}

} // namespace

TEST(CliRefresh, ReadsPropertiesAndDates)
{
    QTemporaryDir dir;
    const QString media = QStringLiteral(LUMIKAT_TEST_DATA) + u"/media/"_s;
    for (const QString& name : {u"h264-aac.mp4"_s, u"Überraschung äöü.mp4"_s, u"audio.wav"_s})
        ASSERT_TRUE(QFile::copy(media + name, dir.filePath(name)));
    const QString project = dir.filePath(u"p.pkat"_s);
    const QString config = dir.filePath(u"config"_s);
    ASSERT_EQ(RunCli({u"add"_s, project, dir.path(), u"--types"_s, u"MP4,WAV"_s}, config).exitCode, 0);
    // Deleted only after the add, so its entry stays in the project without a file. That makes the
    // "2 refreshed, 1 not found" in the output below.
    QFile::remove(dir.filePath(u"audio.wav"_s));

    CliResult result = RunCli({u"refresh"_s, project, u"--no-date"_s});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, u"2 Einträge aktualisiert, 1 Dateien nicht gefunden.\n"_s);
    for (const QJsonValue& entry : DumpEntries(project)) {
        const QString name = entry[u"fileName"_s].toString();
        if (name == u"audio.wav"_s) {
            EXPECT_TRUE(entry[u"media"_s].isNull()) << "a missing file gets no properties";
            // The remaining checks need a file that can be read, so the entry of the deleted one
            // ends here.
            continue;
        }
        EXPECT_EQ(entry[u"media"_s][u"videoCodec"_s].toString(), u"AVC"_s) << name.toStdString();
        EXPECT_GT(entry[u"media"_s][u"duration"_s].toInteger(), 900) << name.toStdString();
        EXPECT_TRUE(entry[u"date"_s][u"text"_s].toString().isEmpty()) << "no date without the date bit";
    }

    // A missing file is no error for the command: it exits with 0 although audio.wav is still
    // gone.
    ASSERT_EQ(RunCli({u"refresh"_s, project}).exitCode, 0);
    for (const QJsonValue& entry : DumpEntries(project)) {
        if (entry[u"fileName"_s].toString() != u"audio.wav"_s) {
            EXPECT_FALSE(entry[u"date"_s][u"text"_s].toString().isEmpty());
        }
    }
    // A call without a project is a usage error (1), a project that cannot be opened a reading
    // error (2).
    EXPECT_EQ(RunCli({u"refresh"_s}).exitCode, 1);
    EXPECT_EQ(RunCli({u"refresh"_s, dir.filePath(u"fehlt.pkat"_s)}).exitCode, 2);
}
