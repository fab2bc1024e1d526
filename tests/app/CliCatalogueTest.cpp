// lumikat-cli add and list: entries made from paths by the user's file-type table.
#include "CliRunner.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Creates an empty file together with its folders. A failed ASSERT leaves this function only; the
// calling test goes on.
void Touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// A temporary folder with two videos and a text file, one video in a subfolder and with an
// upper-case suffix. It is deleted with the struct, so tests share nothing.
struct CCliFolder
{
    CCliFolder()
    {
        Touch(Path(u"Filme/a.mp4"_s));
        Touch(Path(u"Filme/notiz.txt"_s));
        Touch(Path(u"Filme/Reise/b.MOV"_s));
    }
    QString Path(const QString& relative) const { return m_Dir.filePath(relative); }
    // The settings folder lies inside the temporary one, which keeps the user's own settings out
    // of the tests.
    CliResult Run(const QStringList& args) const { return RunCli(args, Path(u"config"_s)); }
    // The lines sorted: a folder is walked in the order the file system lists it.
    QStringList ListLines(const QString& project) const
    {
        const CliResult result = Run({u"list"_s, project});
        // EXPECT is used because ASSERT cannot stand in a function that returns a value.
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
    CCliFolder f;
    const QString project = f.Path(u"neu.pkat"_s);
    CliResult result = f.Run({u"add"_s, project, f.Path(u"Filme"_s)});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Of the three files the folder walk takes two: notiz.txt has a type that is not ticked by
    // default.
    EXPECT_EQ(result.out, u"2 Einträge hinzugefügt.\n"_s);

    QStringList lines = f.ListLines(project);
    ASSERT_EQ(lines.size(), 2);
    const QStringList cells = lines[0].split(u'\t');
    ASSERT_EQ(cells.size(), 13);
    EXPECT_EQ(cells[0], u"a.mp4"_s);
    EXPECT_EQ(cells[1], f.Path(u"Filme/"_s));
    EXPECT_EQ(cells[2], u"mp4"_s);
    // The touched file is empty, so these cells are expected in their zero form.
    EXPECT_EQ(cells[3], u"00:00:00"_s);
    EXPECT_EQ(cells[8], u"0,00"_s);
    EXPECT_EQ(cells[9], u"0 kbps"_s);
    // The suffix matches regardless of case, and the name keeps its spelling.
    EXPECT_TRUE(lines[1].startsWith(u"b.MOV\t"_s));

    // A single file of an unticked type is taken; the list marks missing files.
    result = f.Run({u"add"_s, project, f.Path(u"Filme/notiz.txt"_s)});
    EXPECT_EQ(result.out, u"1 Einträge hinzugefügt.\n"_s);
    QFile::remove(f.Path(u"Filme/a.mp4"_s));
    lines = f.ListLines(project);
    ASSERT_EQ(lines.size(), 3);
    // The mark '!' sorts before letters, so the missing file stays first in the sorted lines.
    EXPECT_TRUE(lines[0].startsWith(u"!a.mp4\t"_s));
    EXPECT_TRUE(lines[2].startsWith(u"notiz.txt\t"_s));
    // This looks at the unsorted output. "notiz.txt" has 9 characters, so mid(9) is the rest of
    // its line; put together again, the line must close the output, as its entry was added last.
    EXPECT_TRUE(f.Run({u"list"_s, project}).out.endsWith(u"\nnotiz.txt"_s + lines[2].mid(9) + u'\n'))
        << "entries are listed in the order they were added";
}

TEST(CliCatalogue, TypesComeFromTheSettingsOrTheOption)
{
    CCliFolder f;
    QDir().mkpath(f.Path(u"config/Tannwerk"_s));
    QFile ini(f.Path(u"config/Tannwerk/Lumikat.ini"_s));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The table knows TXT alone, so the first run below takes notiz.txt and neither video.
    ini.write("[Ini_Filetypen]\nAnzahl=1\nFiletypen_000=1|0|TXT|TEXT||1\n");
    ini.close();

    const QString project = f.Path(u"p.pkat"_s);
    EXPECT_EQ(f.Run({u"add"_s, project, f.Path(u"Filme"_s)}).out, u"1 Einträge hinzugefügt.\n"_s);
    // The option takes the place of the table for this run: the two videos are added and notiz.txt
    // is not added again, which makes three entries.
    EXPECT_EQ(f.Run({u"add"_s, project, f.Path(u"Filme"_s), u"--types"_s, u"MOV,MP4"_s}).out,
              u"2 Einträge hinzugefügt.\n"_s);
    const QStringList lines = f.ListLines(project);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[2].startsWith(u"notiz.txt\t"_s));
}

TEST(CliCatalogue, ProjectFilesAndBadCalls)
{
    CCliFolder f;
    const QString project = f.Path(u"p.pkat"_s);
    const CliResult result = f.Run(
        {u"add"_s, project, f.Path(u"Filme/a.mp4"_s), f.Path(u"x.pkat"_s), f.Path(u"Filme/Reise/b.MOV"_s)});
    EXPECT_EQ(result.exitCode, 0);
    // The file x.pkat was never created, so its name alone marks it as a project file. The
    // expected count is 1, although a video stands on either side of it, and the exit code is
    // still 0.
    EXPECT_EQ(result.out, u"1 Einträge hinzugefügt.\n"_s);
    EXPECT_TRUE(result.err.contains(u"ist eine Projektdatei"_s)) << result.err.toStdString();

    // Exit code 1 stands for a wrong call, here a missing path and an unknown option; 2 stands for
    // a project that cannot be read. A missing project is an error for list, while add creates it.
    EXPECT_EQ(f.Run({u"add"_s, project}).exitCode, 1);
    EXPECT_EQ(f.Run({u"add"_s, project, f.Path(u"Filme"_s), u"--farbe"_s}).exitCode, 1);
    EXPECT_EQ(f.Run({u"list"_s, f.Path(u"fehlt.pkat"_s)}).exitCode, 2);

    QFile broken(f.Path(u"kaputt.pkat"_s));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The length is given because the data contains zero bytes, at which a plain C string would
    // end.
    broken.write("\x04\0\0\0\x09\0\0\0", 8);
    broken.close();
    EXPECT_EQ(f.Run({u"add"_s, broken.fileName(), f.Path(u"Filme"_s)}).exitCode, 2);
    EXPECT_EQ(broken.size(), 8) << "a project that cannot be read is not overwritten";
}

TEST(CliCatalogue, NamesWithTabsAndLineBreaksStayOnOneLine)
{
    CCliFolder folder;
    const QString name = u"zeile\tmit\numbruch\r.mp4"_s;
    Touch(folder.Path(name));
    const QString project = folder.Path(u"p.pkat"_s);
    ASSERT_EQ(folder.Run({u"add"_s, project, folder.Path(name)}).exitCode, 0);

    const CliResult list = folder.Run({u"list"_s, project});
    // The one line break is the end of the entry's line; those in the name must come out escaped.
    EXPECT_EQ(list.out.count(u'\n'), 1) << list.out.toStdString();
    EXPECT_TRUE(list.out.startsWith(u"zeile\\tmit\\numbruch\\r.mp4\t"_s)) << list.out.toStdString();
    // Tab, line feed and carriage return each become two characters, so the first cell is three
    // longer than the name.
    EXPECT_EQ(list.out.section(u'\t', 0, 0).size(), name.size() + 3);

    const CliResult search = folder.Run({u"search"_s, project});
    EXPECT_EQ(search.out, folder.Path(u"zeile\\tmit\\numbruch\\r.mp4"_s) + u'\n');
}
