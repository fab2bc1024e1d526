// lumikat-cli as a user runs it: output, messages and exit codes.
#include "support/CliRunner.h"
#include "support/ProjectFixtures.h"

#include "core/catalogue/ProjectFile.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Runs the program on projects built in temporary folders and compares its output, its messages
// and the bytes of the files it leaves behind. SaveProject writes projects from numbered fixture
// entries, so a test can build the same entry again and compare it member by member; older and
// damaged files are put together byte by byte instead. Write failures are provoked through a shell
// that limits the file size before it starts the program.
QString SaveProject(const QTemporaryDir& dir, const QString& name, int entryCount)
{
    EntryList entries(true);
    for (int i = 0; i < entryCount; ++i)
        entries.Add(MakeFullEntry(i));
    const QString path = dir.filePath(name);
    QString error;
    EXPECT_TRUE(ProjectFile::Save(path, entries, nullptr, error));
    return path;
}

} // namespace

TEST(Cli, DumpShowsEveryMember)
{
    QTemporaryDir dir;
    const QString path = SaveProject(dir, u"Urlaub.pkat"_s, 2);
    const CliResult result = RunCli({u"dump"_s, path});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();

    const QJsonObject project = QJsonDocument::fromJson(result.out.toUtf8()).object();
    EXPECT_EQ(project[u"entryCount"_s].toInt(), 2);
    // Takes the second entry and compares it with a newly made MakeFullEntry(1), which has to
    // yield the same values as the one SaveProject stored at that index.
    const QJsonObject entry = project[u"entries"_s].toArray().at(1).toObject();
    const auto expected = MakeFullEntry(1);
    EXPECT_EQ(entry[u"fileName"_s].toString(), expected->m_Dateiname);
    EXPECT_EQ(entry[u"persons"_s].toString(), u"Anna; Jürgen"_s);
    EXPECT_EQ(entry[u"volumeSerial"_s].toInteger(), qint64(expected->m_VolumeSerial));
    EXPECT_EQ(entry[u"date"_s][u"text"_s].toString(), u"15.07.2021 18.00.00"_s);
    // The size is larger than 32 bits can hold, so a number cut short on the way through file or
    // JSON would show here; it also has to be read with toInteger, as toInt cannot return it.
    EXPECT_EQ(entry[u"media"_s][u"fileSize"_s].toInteger(), 5'000'000'001LL);
    EXPECT_EQ(entry[u"media"_s][u"audioCodecId"_s].toString(), u"mp4a-40-2"_s);
    // The exact count makes the test fail when a media member is added to or dropped from the
    // dump, so it has to change along with the dump.
    EXPECT_EQ(entry[u"media"_s].toObject().size(), 32);
    EXPECT_EQ(entry[u"scenes"_s][1][u"end"_s].toInt(), -1);
    EXPECT_EQ(entry[u"geoData"_s].toArray().size(), 3);
    EXPECT_EQ(entry[u"cameraData"_s][0][u"group"_s].toString(), u"Camera"_s);
    // The dump gives the picture's length and its SHA-256 in lower-case hex instead of the picture
    // itself, so the comparison needs both computed from the fixture.
    EXPECT_EQ(entry[u"thumbnail"_s][u"size"_s].toInt(), expected->m_Thumbnail.size());
    EXPECT_EQ(entry[u"thumbnail"_s][u"sha256"_s].toString(),
              QString::fromLatin1(
                  QCryptographicHash::hash(expected->m_Thumbnail, QCryptographicHash::Sha256).toHex()));
}

TEST(Cli, ResaveWritesTheNewestVersions)
{
    QTemporaryDir dir;
    // A project with one version-1 entry becomes a version-9 file that loads with the same texts.
    const QString old = dir.filePath(u"alt.pkat"_s);
    // The third integer, at byte 8, is the version of the entry: 1 here. The check on the new file
    // reads the same four bytes and expects 9.
    WriteAll(old, ByteBuilder()
                      .I32(4)
                      .I32(1)
                      .I32(1)
                      .AStr("C:\\Filme\\")
                      .AStr("a.avi")
                      .I64(0)
                      .AStr("Geburtstag")
                      .AStr("")
                      .AStr("")
                      .Data());
    const QString out = dir.filePath(u"neu.pkat"_s);
    const CliResult result = RunCli({u"resave"_s, old, out});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QByteArray bytes = ReadAll(out);
    EXPECT_EQ(bytes.mid(8, 4), ByteBuilder().I32(9).Data());
    EntryList entries(true);
    // Has to succeed before entries[0] is used, which needs at least one entry.
    ASSERT_TRUE(ReadProjectBytes(bytes, entries));
    EXPECT_EQ(entries[0]->m_Beschreibung, u"Geburtstag"_s);

    // A current file comes out byte for byte.
    const QString current = SaveProject(dir, u"aktuell.pkat"_s, 3);
    // The target still holds the project from the first resave, so this also shows that an
    // existing file is replaced completely.
    ASSERT_EQ(RunCli({u"resave"_s, current, out}).exitCode, 0);
    EXPECT_EQ(ReadAll(out), ReadAll(current));
}

TEST(Cli, ResaveOfABrokenProjectCreatesNothing)
{
    QTemporaryDir dir;
    const QString broken = dir.filePath(u"kaputt.pkat"_s);
    // The file ends right after the third integer, where the data of an entry would have to
    // follow.
    WriteAll(broken, ByteBuilder().I32(4).I32(5).I32(9).Data());
    const QString out = dir.filePath(u"neu.pkat"_s);

    const CliResult result = RunCli({u"resave"_s, broken, out});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.err.contains(u"ist beschädigt oder kein Lumikat-Projekt"_s))
        << result.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));

    // A source that does not exist gives the same exit code as a damaged one, and again no target
    // appears.
    EXPECT_EQ(RunCli({u"resave"_s, dir.filePath(u"fehlt.pkat"_s), out}).exitCode, 2);
    EXPECT_FALSE(QFile::exists(out));
}

TEST(Cli, ResaveThatCannotWriteKeepsTheOldTarget)
{
    QTemporaryDir dir;
    const QString large = SaveProject(dir, u"gross.pkat"_s, 40);
    const QString out = dir.filePath(u"ziel.pkat"_s);
    // The target need not be a project: any change to this text shows that the old file was
    // touched before the new one was complete.
    WriteAll(out, "alter Inhalt");

    const QString small = SaveProject(dir, u"klein.pkat"_s, 1);
    // The file-size limit lets the write fail halfway, like a full disk: in the middle of a large
    // project, and in the very last write of a small one.
    for (const QString& in : {large, small}) {
        // Going over the limit raises SIGXFSZ, which would end the program. The empty trap makes
        // the shell ignore the signal, the program inherits that, and the write fails with an
        // ordinary error it can report.
        const CliResult result = RunCliInShell(u"trap '' XFSZ; ulimit -f 1;"_s, {u"resave"_s, in, out});
        EXPECT_EQ(result.exitCode, 3) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(u"kann nicht gespeichert werden"_s)) << result.err.toStdString();
        EXPECT_EQ(ReadAll(out), QByteArray("alter Inhalt"));
        // The three files are the large project, the small one and the target.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3) << "no temporary file is left behind";
    }
}

// A full disk says so in the system's words, and a "%1" in a path stays as it is in the messages.
TEST(Cli, MessagesGiveTheSystemsReasonAndThePathAsItIs)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath(u"%1 %2"_s)));
    // QString::arg replaces the lowest marker it finds, also inside text inserted earlier. A
    // message built with chained calls would therefore put its next argument into the "%1" of such
    // a path.
    const QString project = SaveProject(dir, u"%1 %2/%1.pkat"_s, 40);
    const QString copy = dir.filePath(u"%1 %2/%2.pkat"_s);
    ASSERT_TRUE(QFile::copy(project, copy));
    const QString film = dir.filePath(u"%1 %2/film.mp4"_s);
    WriteAll(film, "");
    const QString csv = dir.filePath(u"%1 %2/%1.csv"_s);
    const QString broken = dir.filePath(u"%1 %2/%1 kaputt.pkat"_s);
    // The length is given because the data contains zero bytes; without it QByteArray would stop
    // at the first one and hold a single byte. With eight bytes the file ends exactly at the
    // position the expected message names.
    WriteAll(broken, QByteArray("\x04\0\0\0\x09\0\0\0", 8));
    // The file-size limit (512 bytes) stops a write as a full disk does, with the system's reason.
    const QString limit = u"trap '' XFSZ; ulimit -f 1;"_s;
    const struct
    {
        const char* name;
        QString shell;
        QStringList args;
        int exitCode;
        QString err;
    } cases[] = {
        {"resave",
         limit,
         {u"resave"_s, project, dir.filePath(u"%1 %2/neu.pkat"_s)},
         3,
         u"Die Datei „"_s + dir.filePath(u"%1 %2/neu.pkat"_s) +
             u"“ kann nicht gespeichert werden.\nFile too large\n"_s},
        {"add",
         limit,
         {u"add"_s, copy, film},
         3,
         u"Die Datei „"_s + copy + u"“ kann nicht gespeichert werden.\nFile too large\n"_s},
        {"export-csv",
         limit,
         {u"export-csv"_s, project, csv},
         3,
         u"„"_s + csv + u"“: Datei kann nicht angelegt werden.\nFile too large\n"_s},
        {"a broken project",
         QString(),
         {u"list"_s, broken},
         2,
         u"Die Datei „"_s + broken +
             u"“ ist beschädigt oder kein Lumikat-Projekt.\n"
             u"Die Daten ab Byte 8 passen nicht zum Ende der Datei.\n"_s},
        {"a missing project",
         QString(),
         {u"dump"_s, dir.filePath(u"%1 %2/fehlt.pkat"_s)},
         2,
         u"Die Datei „"_s + dir.filePath(u"%1 %2/fehlt.pkat"_s) +
             u"“ kann nicht geöffnet werden.\nNo such file or directory\n"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the cases that need a write to fail go through the shell; an empty shell text means
        // a direct run.
        const CliResult result = c.shell.isEmpty() ? RunCli(c.args) : RunCliInShell(c.shell, c.args);
        EXPECT_EQ(result.exitCode, c.exitCode);
        // Compares the whole text, so an extra line, a changed path or a missing system reason all
        // fail.
        EXPECT_EQ(result.err, c.err);
    }
}

TEST(Cli, HelpGoesToStandardOutput)
{
    // Help that was asked for is a result, not an error: it exits with 0 and goes to standard
    // output, while the usage text after a wrong call goes to the error channel.
    const CliResult result = RunCli({u"--help"_s});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.out.contains(u"lumikat-cli search PROJEKT.pkat"_s)) << result.out.toStdString();
}

TEST(Cli, UsageErrors)
{
    // In order: no command at all, an unknown command, a command without its project, and a resave
    // with only one of its two paths.
    const QStringList calls[] = {{}, {u"gibtsnicht"_s}, {u"dump"_s}, {u"resave"_s, u"nur-eins.pkat"_s}};
    for (const QStringList& args : calls) {
        const CliResult result = RunCli(args);
        EXPECT_EQ(result.exitCode, 1) << args.join(u' ').toStdString();
        EXPECT_TRUE(result.err.contains(u"Aufruf: lumikat-cli"_s)) << result.err.toStdString();
    }
}
