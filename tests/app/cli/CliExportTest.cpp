// lumikat-cli export-csv: the whole project as the list's CSV export writes it, checked against
// `lumikat-cli list` and read back by Python's csv module.
#include "support/CliRunner.h"
#include "support/CsvReader.h"
#include "support/ProjectFixtures.h"

#include "core/catalogue/ProjectFile.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Exports a saved project of four entries to CSV and compares the file with the rows of the list
// command and with what Python's csv module reads back. ExportFolder saves the project in its
// constructor; the program runs that follow share nothing in the folder but that project and the
// CSV path. kHeaders is the expected header row, so its 13 names have to stay in the order of the
// cells in a list line. Options, exit codes and a write that breaks off are tested on the same
// project.
const QStringList kHeaders = {
    u"Dateiname"_s,  u"Verzeichnis"_s,   u"Typ"_s,           u"Spieldauer"_s,  u"Datum"_s,
    u"Verhältnis"_s, u"Breite"_s,        u"Höhe"_s,          u"Bilder/Sek."_s, u"Video-Bitrate"_s,
    u"Bildanzahl"_s, u"Audio-Bitrate"_s, u"Anz. Geodaten"_s,
};

// The constructor writes the project but no CSV, so a test can take the absence of Csv() as proof
// that a refused call wrote nothing.
struct ExportFolder
{
    // Three full entries and one whose name holds the separator, quotes and umlauts.
    ExportFolder()
    {
        EntryList entries(true);
        for (int i = 0; i < 3; ++i)
            entries.Add(MakeFullEntry(i));
        auto tricky = MakeFullEntry(7);
        // Semicolon and double quote are the export's default separator and enclosing character;
        // written as they are, they would break the row apart. The entry is added last so that
        // rows->last() finds it.
        tricky->m_Dateiname = u"Nr \"5\"; Teil 2 – Grüße.mp4"_s;
        entries.Add(std::move(tricky));
        QString error;
        EXPECT_TRUE(ProjectFile::Save(Project(), entries, nullptr, error)) << error.toStdString();
    }
    QString Project() const { return m_Dir.filePath(u"Urlaub.pkat"_s); }
    QString Csv() const { return m_Dir.filePath(u"liste.csv"_s); }

    // The rows `lumikat-cli list` shows, without the mark of a missing file.
    QList<QStringList> ListedRows() const
    {
        const CliResult result = RunCli({u"list"_s, Project()});
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        QList<QStringList> rows;
        for (QString line : result.out.split(u'\n', Qt::SkipEmptyParts)) {
            // The mark belongs to the list's display and is not in the CSV, so rows that kept it
            // would not compare equal.
            if (line.startsWith(u'!'))
                line.remove(0, 1);
            rows.append(line.split(u'\t'));
        }
        return rows;
    }

    QTemporaryDir m_Dir;
};

} // namespace

TEST(CliExport, DefaultOptionsWriteHeaderAndEveryEntry)
{
    ExportFolder f;
    const CliResult result = RunCli({u"export-csv"_s, f.Project(), f.Csv()});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The count leaves out the header line: four entries, five lines.
    EXPECT_EQ(result.out, u"4 Einträge exportiert.\n"_s);

    QString error;
    const auto rows = ReadCsvWithPython(f.Csv(), u';', u'"', error);
    ASSERT_TRUE(rows) << error.toStdString();
    // One comparison covers the order of the rows, the number of cells and their text, since both
    // sides come from the same project by different commands.
    EXPECT_EQ(*rows, QList<QStringList>{kHeaders} + f.ListedRows());
    EXPECT_EQ(rows->last().first(), u"Nr \"5\"; Teil 2 – Grüße.mp4"_s);

    // Starts as true so that the check below can pass only if ReadUtf16Le has set it to false.
    bool hadBom = true;
    EXPECT_TRUE(ReadUtf16Le(f.Csv(), &hadBom).startsWith(u"\"Dateiname\";\"Verzeichnis\";"_s));
    EXPECT_FALSE(hadBom);
}

TEST(CliExport, Options)
{
    ExportFolder f;
    struct Case
    {
        QStringList options;
        QString firstLine;
    };
    // Options take their value as the next argument or after "=". The separator may be the word
    // Tabulator, an empty enclosing value leaves the cells bare, and of "§x" just the first
    // character is used. With an empty separator the closing and opening marks meet, hence "§§".
    const Case cases[] = {
        {{u"--separator"_s, u"|"_s}, u"\"Dateiname\"|\"Verzeichnis\"|"_s},
        {{u"--separator=Tabulator"_s}, u"\"Dateiname\"\t\"Verzeichnis\"\t"_s},
        {{u"--enclose"_s, u"#"_s, u"--separator"_s, u","_s}, u"#Dateiname#,#Verzeichnis#,"_s},
        {{u"--enclose="_s}, u"Dateiname;Verzeichnis;"_s},
        {{u"--enclose"_s, u"§x"_s, u"--separator"_s, QString()}, u"§Dateiname§§Verzeichnis§"_s},
        {{u"--no-header"_s, u"--enclose="_s, u"--separator"_s, u"\t"_s}, u"Clip_0.MP4\t/media/anna/"_s},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(QStringList{u"export-csv"_s, f.Project(), f.Csv()} + c.options);
        ASSERT_EQ(result.exitCode, 0) << c.options.join(u' ').toStdString() << result.err.toStdString();
        const QStringList lines = ReadUtf16Le(f.Csv()).split(u"\r\n"_s, Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.first().startsWith(c.firstLine)) << lines.first().toStdString();
        // Four entries, plus the header line unless it is switched off. The export of the previous
        // case has been replaced, not extended, or the count would grow.
        EXPECT_EQ(lines.size(), c.options.contains(u"--no-header"_s) ? 4 : 5);
    }
}

TEST(CliExport, ExitCodes)
{
    ExportFolder f;
    // In order: no output file, an option without its value, an unknown option, one path too many,
    // an empty output name, and the project itself as output. The last is spelt with "./", so
    // comparing the two paths as plain text would not catch it.
    const QStringList wrongCalls[] = {
        {u"export-csv"_s, f.Project()},
        {u"export-csv"_s, f.Project(), f.Csv(), u"--separator"_s},
        {u"export-csv"_s, f.Project(), f.Csv(), u"--quote"_s, u"'"_s},
        {u"export-csv"_s, f.Project(), f.Csv(), u"dritte.csv"_s},
        {u"export-csv"_s, f.Project(), QString()},
        {u"export-csv"_s, f.Project(), f.m_Dir.filePath(u"./Urlaub.pkat"_s)},
    };
    for (const QStringList& args : wrongCalls) {
        const CliResult result = RunCli(args);
        EXPECT_EQ(result.exitCode, 1) << args.join(u' ').toStdString();
        EXPECT_FALSE(result.err.isEmpty());
    }
    EXPECT_TRUE(RunCli({u"export-csv"_s, f.Project(), QString()}).err.contains(u"Dateiname ist leer"_s));
    EXPECT_FALSE(QFile::exists(f.Csv()));
    EXPECT_EQ(f.ListedRows().size(), 4) << "the project survived being named as the output";

    const CliResult missing = RunCli({u"export-csv"_s, f.m_Dir.filePath(u"fehlt.pkat"_s), f.Csv()});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_FALSE(QFile::exists(f.Csv()));

    // The project is a regular file and cannot have a file below it, so creating this path fails
    // for any user, even root.
    const CliResult unwritable = RunCli({u"export-csv"_s, f.Project(), f.Project() + u"/liste.csv"_s});
    EXPECT_EQ(unwritable.exitCode, 3);
    EXPECT_TRUE(unwritable.err.contains(u"Datei kann nicht angelegt werden."_s))
        << unwritable.err.toStdString();
}

TEST(CliExport, FailedWriteKeepsTheOldFile)
{
    ExportFolder f;
    QFile old(f.Csv());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("alter Inhalt");
    old.close();

    // The file-size limit (512 bytes) stops the write halfway, like a full disk.
    const CliResult result =
        RunCliInShell(u"trap '' XFSZ; ulimit -f 1;"_s, {u"export-csv"_s, f.Project(), f.Csv()});
    // With the signal XFSZ ignored, writing past the limit returns an error instead of ending the
    // program, which can then clean up and report code 3.
    EXPECT_EQ(result.exitCode, 3) << result.err.toStdString();
    QFile kept(f.Csv());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("alter Inhalt"));
    // The two files are the project and the old CSV.
    EXPECT_EQ(QDir(f.m_Dir.path()).entryList(QDir::Files).size(), 2) << "no temporary file is left behind";
}
