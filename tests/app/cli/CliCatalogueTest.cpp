// lumikat-cli add and list: entries made from paths by the user's file-type table.
#include "support/CliRunner.h"
#include "support/TestFiles.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Runs the command-line program's add and list commands in a temporary folder and compares exit
// codes, standard output and error text with exact expectations. The tests build a CliFolder of
// their own, which lays out three files below Filme and hands the program a config directory
// inside the same folder. Runs are separate processes, so the project file and the settings on
// disk are what carries state from one to the next: add writes the project, list reads it back.
struct CliFolder
{
    CliFolder()
    {
        // Between them the files cover a type taken by default, one that is not, and an upper-case
        // suffix in a subfolder. Adding Filme therefore gives 2 entries and 1 skipped file only if
        // subfolders are walked and the case of a suffix is ignored.
        Touch(Path(u"Filme/a.mp4"_s));
        Touch(Path(u"Filme/notiz.txt"_s));
        Touch(Path(u"Filme/Reise/b.MOV"_s));
    }
    QString Path(const QString& relative) const { return m_Dir.filePath(relative); }
    // The config directory is not created here; a test that wants settings has to write them
    // before its first run.
    CliResult Run(const QStringList& args) const { return RunCli(args, Path(u"config"_s)); }
    // The lines sorted: a folder is walked in the order the file system lists it.
    QStringList ListLines(const QString& project) const
    {
        const CliResult result = Run({u"list"_s, project});
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
        // Callers check the number of lines before they index into them.
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        QStringList lines = result.out.split(u'\n', Qt::SkipEmptyParts);
        lines.sort();
        return lines;
    }

    QTemporaryDir m_Dir;
};

} // namespace

TEST(CliCatalogue, AddAndList)
{
    CliFolder f;
    const QString project = f.Path(u"neu.pkat"_s);
    CliResult result = f.Run({u"add"_s, project, f.Path(u"Filme"_s)});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Without settings MP4 and MOV are taken and TXT is not. Skipped types are named in capitals
    // with their count in brackets.
    EXPECT_EQ(result.out,
              u"2 Einträge hinzugefügt.\n1 Datei übersprungen – Dateityp nicht ausgewählt: TXT (1)\n"_s);

    QStringList lines = f.ListLines(project);
    ASSERT_EQ(lines.size(), 2);
    const QStringList cells = lines[0].split(u'\t');
    // The 13 cells follow the list's columns: 0 name, 1 folder with its closing slash, 2 type, 3
    // duration, 8 frames per second, 9 video bitrate. No metadata has been read yet, so the last
    // three show their zero forms.
    ASSERT_EQ(cells.size(), 13);
    EXPECT_EQ(cells[0], u"a.mp4"_s);
    EXPECT_EQ(cells[1], f.Path(u"Filme/"_s));
    EXPECT_EQ(cells[2], u"mp4"_s);
    EXPECT_EQ(cells[3], u"00:00:00"_s);
    EXPECT_EQ(cells[8], u"0,00"_s);
    EXPECT_EQ(cells[9], u"0 kbps"_s);
    EXPECT_TRUE(lines[1].startsWith(u"b.MOV\t"_s));

    // A single file of an unticked type is taken; the list marks missing files.
    result = f.Run({u"add"_s, project, f.Path(u"Filme/notiz.txt"_s)});
    EXPECT_EQ(result.out, u"1 Einträge hinzugefügt.\n"_s);
    // Removing the file after it was added leaves its entry in the project; its line just gains
    // the "!" in front.
    QFile::remove(f.Path(u"Filme/a.mp4"_s));
    lines = f.ListLines(project);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(u"!a.mp4\t"_s));
    EXPECT_TRUE(lines[2].startsWith(u"notiz.txt\t"_s));
    // This looks at the unsorted output. mid(9) cuts the nine characters of "notiz.txt" from the
    // sorted line, so the text compared is that whole line between two line breaks, at the very
    // end.
    EXPECT_TRUE(f.Run({u"list"_s, project}).out.endsWith(u"\nnotiz.txt"_s + lines[2].mid(9) + u'\n'))
        << "entries are listed in the order they were added";
}

TEST(CliCatalogue, TypesComeFromTheSettingsOrTheOption)
{
    CliFolder f;
    QDir().mkpath(f.Path(u"config/Tannwerk"_s));
    QFile ini(f.Path(u"config/Tannwerk/Lumikat.ini"_s));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // A table whose one row is TXT turns the default choice round: now notiz.txt is taken and the
    // two films are skipped.
    ini.write("[Ini_Filetypen]\nAnzahl=1\nFiletypen_000=1|0|TXT|TEXT||1\n");
    // Closing writes out the buffer; the program runs as another process and has to find the
    // complete file.
    ini.close();

    const QString project = f.Path(u"p.pkat"_s);
    EXPECT_EQ(
        f.Run({u"add"_s, project, f.Path(u"Filme"_s)}).out,
        u"1 Einträge hinzugefügt.\n2 Dateien übersprungen – Dateityp nicht ausgewählt: MOV (1), MP4 (1)\n"_s);
    // The option takes the place of the table for this run, so TXT is skipped although the
    // settings tick it. The project then holds 1 + 2 = 3 entries.
    EXPECT_EQ(f.Run({u"add"_s, project, f.Path(u"Filme"_s), u"--types"_s, u"MOV,MP4"_s}).out,
              u"2 Einträge hinzugefügt.\n1 Datei übersprungen – Dateityp nicht ausgewählt: TXT (1)\n"_s);
    const QStringList lines = f.ListLines(project);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[2].startsWith(u"notiz.txt\t"_s));
}

TEST(CliCatalogue, ProjectFilesAndBadCalls)
{
    CliFolder f;
    const QString project = f.Path(u"p.pkat"_s);
    // The .pkat path stands between two films. It is reported and not added, and just one of the
    // films is counted, yet the exit code stays 0.
    const CliResult result = f.Run(
        {u"add"_s, project, f.Path(u"Filme/a.mp4"_s), f.Path(u"x.pkat"_s), f.Path(u"Filme/Reise/b.MOV"_s)});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, u"1 Einträge hinzugefügt.\n"_s);
    EXPECT_TRUE(result.err.contains(u"ist eine Projektdatei"_s)) << result.err.toStdString();

    // Exit code 1 stands for a wrong call, here a missing path or an unknown option; 2 stands for
    // a project that cannot be read.
    EXPECT_EQ(f.Run({u"add"_s, project}).exitCode, 1);
    EXPECT_EQ(f.Run({u"add"_s, project, f.Path(u"Filme"_s), u"--farbe"_s}).exitCode, 1);
    EXPECT_EQ(f.Run({u"list"_s, f.Path(u"fehlt.pkat"_s)}).exitCode, 2);

    QFile broken(f.Path(u"kaputt.pkat"_s));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The length is given because the bytes contain zeros; without it the text would end at the
    // first one and a single byte would be written.
    broken.write("\x04\0\0\0\x09\0\0\0", 8);
    broken.close();
    EXPECT_EQ(f.Run({u"add"_s, broken.fileName(), f.Path(u"Filme"_s)}).exitCode, 2);
    EXPECT_EQ(broken.size(), 8) << "a project that cannot be read is not overwritten";
}

TEST(CliCatalogue, NamesWithTabsAndLineBreaksStayOnOneLine)
{
    CliFolder folder;
    const QString name = u"zeile\tmit\numbruch\r.mp4"_s;
    Touch(folder.Path(name));
    const QString project = folder.Path(u"p.pkat"_s);
    ASSERT_EQ(folder.Run({u"add"_s, project, folder.Path(name)}).exitCode, 0);

    const CliResult list = folder.Run({u"list"_s, project});
    // One entry has to stay one line, or whatever splits the output at line breaks and tabs would
    // see entries and cells that do not exist.
    EXPECT_EQ(list.out.count(u'\n'), 1) << list.out.toStdString();
    EXPECT_TRUE(list.out.startsWith(u"zeile\\tmit\\numbruch\\r.mp4\t"_s)) << list.out.toStdString();
    // Tab, line feed and carriage return each become two characters, so the 22 characters of the
    // name are shown as 25.
    EXPECT_EQ(list.out.section(u'\t', 0, 0).size(), name.size() + 3);

    const CliResult search = folder.Run({u"search"_s, project});
    EXPECT_EQ(search.out, folder.Path(u"zeile\\tmit\\numbruch\\r.mp4"_s) + u'\n');
}

// What add cannot turn into an entry that finds its file is said on standard error, and the rest is
// added: paths that do not exist, names that are not UTF-8, folders that cannot be opened.
TEST(CliCatalogue, AddReportsWhatItPassesOver)
{
    CliFolder f;
    const QString root = f.Path(u"Baum"_s);
    Touch(root + u"/gut.mp4"_s);
    Touch(root + u"/gesperrt/drin.mp4"_s);
    // The byte E9 followed by a full stop is not valid UTF-8. The path is put together as bytes
    // and opened with the system call because a QString could not carry that byte through.
    const QByteArray raw = QFile::encodeName(root) + "/caf\xe9.mp4";
    const int file = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(file, 0);
    ::close(file);
    // Run as root, the program may open any folder: it then runs as "nobody", who may not.
    const bool asNobody = ::geteuid() == 0;
    // QTemporaryDir creates its folder for the owner alone, but "nobody" has to pass through it
    // and write the project there.
    for (const QString& path : {f.m_Dir.path(), root, f.Path(u"config"_s)})
        QFile::setPermissions(path, QFileDevice::Permissions(0x7777));
    QDir().mkpath(f.Path(u"config"_s));
    ASSERT_TRUE(QFile::setPermissions(root + u"/gesperrt"_s, {}));

    const QString project = f.Path(u"p.pkat"_s);
    const QStringList args = {u"add"_s, project, root, f.Path(u"fehlt.mp4"_s)};
    const CliResult result = asNobody ? RunCliAs(65534, args, f.Path(u"config"_s)) : f.Run(args);
    // Opened again so that the temporary folder can be emptied and removed at the end.
    QFile::setPermissions(root + u"/gesperrt"_s, QFileDevice::Permissions(0x7700));
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, u"1 Einträge hinzugefügt.\n"_s);
    QStringList lines = result.err.split(u'\n', Qt::SkipEmptyParts);
    // Sorted because the order of the walk is not fixed. "D" comes before the opening quotation
    // mark, and of the two quoted paths "Baum" comes before "fehlt".
    lines.sort();
    EXPECT_EQ(
        lines,
        QStringList({u"Der Ordner „"_s + root +
                         u"/gesperrt/“ kann nicht geöffnet werden und wurde "
                         u"übergangen: Permission denied"_s,
                     u"„"_s + root + u"/caf\uFFFD.mp4“ wurde übergangen: Der Name ist kein gültiges UTF-8."_s,
                     u"„"_s + f.Path(u"fehlt.mp4"_s) + u"“ gibt es nicht; übergangen."_s}));
    const CliResult list = f.Run({u"list"_s, project});
    EXPECT_TRUE(list.out.startsWith(u"gut.mp4\t"_s)) << list.out.toStdString();
    EXPECT_EQ(list.out.count(u'\n'), 1) << "no entry that never finds its file";
    ::unlink(raw.constData());
}

// A project path that leads round in a loop of links is an error, not a project to create.
TEST(CliCatalogue, ProjectPathInALoopOfLinks)
{
    CliFolder f;
    const QString project = f.Path(u"schleife.pkat"_s);
    // The first argument is what the link leads to, the second the link itself, so the two links
    // point at each other.
    ASSERT_TRUE(QFile::link(f.Path(u"schleife2.pkat"_s), project));
    ASSERT_TRUE(QFile::link(project, f.Path(u"schleife2.pkat"_s)));
    const CliResult result = f.Run({u"add"_s, project, f.Path(u"Filme"_s)});
    EXPECT_EQ(result.exitCode, 2);
    // The second line is the system's own text for the error, passed on by the program.
    EXPECT_EQ(result.err, u"Die Datei „"_s + project +
                              u"“ kann nicht geöffnet werden.\n"
                              u"Too many levels of symbolic links\n"_s);
    EXPECT_EQ(result.out, QString());
    EXPECT_TRUE(QFileInfo(project).isSymLink()) << "the link stays as it was";
    EXPECT_FALSE(QFileInfo::exists(project + u".lock"_s));
}
