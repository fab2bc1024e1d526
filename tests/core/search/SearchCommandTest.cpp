// lumikat-cli search on a small saved project.
#include "core/search/SearchEntryBuilder.h"
#include "support/CliRunner.h"

#include "core/catalogue/EntryList.h"
#include "core/catalogue/ProjectFile.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Four entries in this project order: two holiday films, a bought one and a DVD folder.
QString SaveProject(const QTemporaryDir& dir)
{
    // Fields a row leaves out take the defaults of SearchEntryFields. The last two rows name no
    // datum and so become entries without a date, and the DVD row sets dateiname to an empty
    // string because the default would be "clip.mp4".
    const SearchEntryFields rows[] = {
        {.beschreibung = u"Sommerurlaub am Strand"_s,
         .personen = u"Anna"_s,
         .orte = u"Köln"_s,
         .datum = u"14.07.2021 18:00:00"_s,
         .herkunft = CatalogueEntry::eigenerFilm,
         .dateiname = u"urlaub.mp4"_s,
         .verzeichnis = u"/filme/2021/"_s,
         .typ = u"mp4"_s},
        {.beschreibung = u"Winterurlaub"_s,
         .szenen = {u"Piste"_s, u"Hütte"_s},
         .datum = u"02.02.2010 09:30:00"_s,
         .herkunft = CatalogueEntry::eigenerFilm,
         .dateiname = u"ski.avi"_s,
         .verzeichnis = u"/filme/2010/"_s,
         .typ = u"avi"_s},
        {.beschreibung = u"Spielfilm"_s,
         .herkunft = CatalogueEntry::gekaufterFilm,
         .dateiname = u"film.mpg"_s,
         .verzeichnis = u"/kauf/"_s,
         .typ = u"mpg"_s},
        {.herkunft = CatalogueEntry::unbekannt,
         .dateiname = QString(),
         .verzeichnis = u"/dvd/Hochzeit/"_s,
         .typ = u"DVD"_s},
    };
    // Entries go in by table order, and the expected outputs further down list their paths in that
    // same order, so moving a row changes several expectations.
    EntryList entries(true);
    for (const SearchEntryFields& fields : rows)
        entries.Add(MakeSearchEntry(fields));
    // The file lives inside the caller's temporary directory, which QTemporaryDir deletes on
    // destruction. The caller has to keep dir alive for as long as it uses the returned path.
    const QString path = dir.filePath(u"Filme.pkat"_s);
    QString error;
    // EXPECT is needed here because the ASSERT macros return without a value and do not compile in
    // a function that returns a QString. A failed save is therefore recorded, and the path is
    // returned all the same.
    EXPECT_TRUE(ProjectFile::Save(path, entries, nullptr, error)) << error.toStdString();
    return path;
}

} // namespace

// Runs the command once per option set against one saved project. A path is the folder followed by
// the file name, so the DVD entry with its empty file name prints as "/dvd/Hochzeit/". Finding
// nothing still counts as success: those rows expect empty output and exit code 0.
TEST(SearchCommand, PrintsTheFullPathsFound)
{
    QTemporaryDir dir;
    const QString project = SaveProject(dir);
    struct Case
    {
        QStringList options;
        QString out;
    };
    // Some results come from what an entry lacks: "--bis 31.12.2021" alone drops the bought film
    // and the DVD folder, since neither has a date. The three "oder" options act at different
    // levels: "--oder" joins the fields of the first page, "--weitere-oder" folder and file name,
    // and "--seiten-oder" the two pages. So "spiel" with type "avi" finds nothing by default, but
    // with "--seiten-oder" it finds film.mpg by its description and ski.avi by its type.
    const Case cases[] = {
        {{}, u"/filme/2021/urlaub.mp4\n/filme/2010/ski.avi\n/kauf/film.mpg\n/dvd/Hochzeit/\n"_s},
        {{u"--beschreibung"_s, u"urlaub"_s}, u"/filme/2021/urlaub.mp4\n/filme/2010/ski.avi\n"_s},
        {{u"--beschreibung"_s, u"urlaub+strand"_s}, u"/filme/2021/urlaub.mp4\n"_s},
        {{u"--szenen"_s, u"hütte"_s}, u"/filme/2010/ski.avi\n"_s},
        {{u"--orte"_s, u"KÖLN"_s}, u"/filme/2021/urlaub.mp4\n"_s},
        {{u"--personen"_s, u"anna"_s, u"--orte"_s, u"berlin"_s}, QString()},
        {{u"--personen"_s, u"anna"_s, u"--orte"_s, u"berlin"_s, u"--oder"_s}, u"/filme/2021/urlaub.mp4\n"_s},
        {{u"--von"_s, u"01.01.2010"_s, u"--bis"_s, u"31.12.2010"_s}, u"/filme/2010/ski.avi\n"_s},
        {{u"--bis"_s, u"31.12.2021"_s}, u"/filme/2021/urlaub.mp4\n/filme/2010/ski.avi\n"_s},
        {{u"--herkunft"_s, u"3"_s}, u"/kauf/film.mpg\n"_s},
        {{u"--herkunft"_s, u"0,3"_s}, u"/kauf/film.mpg\n/dvd/Hochzeit/\n"_s},
        {{u"--typ"_s, u"mpg;dvd"_s}, u"/kauf/film.mpg\n/dvd/Hochzeit/\n"_s},
        {{u"--verzeichnis"_s, u"filme"_s, u"--dateiname"_s, u"ski"_s}, u"/filme/2010/ski.avi\n"_s},
        {{u"--verzeichnis"_s, u"kauf"_s, u"--dateiname"_s, u"ski"_s, u"--weitere-oder"_s},
         u"/filme/2010/ski.avi\n/kauf/film.mpg\n"_s},
        {{u"--beschreibung"_s, u"spiel"_s, u"--typ"_s, u"avi"_s}, QString()},
        {{u"--beschreibung"_s, u"spiel"_s, u"--typ"_s, u"avi"_s, u"--seiten-oder"_s},
         u"/filme/2010/ski.avi\n/kauf/film.mpg\n"_s},
        {{u"--beschreibung"_s, u"urlaub"_s, u"--umdrehen"_s}, u"/kauf/film.mpg\n/dvd/Hochzeit/\n"_s},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(QStringList{u"search"_s, project} + c.options);
        EXPECT_EQ(result.exitCode, 0) << c.options.join(u' ').toStdString() << result.err.toStdString();
        // The whole output is compared as one string, so the order of the paths and the newline
        // after the last one are part of the expectation.
        EXPECT_EQ(result.out, c.out) << c.options.join(u' ').toStdString();
    }
}

// Separates two kinds of failure: 1 when the arguments themselves are refused, 2 when they are
// fine but the project cannot be loaded. In both, standard output stays empty and the message goes
// to standard error, so a script reading the paths never takes a message for one.
TEST(SearchCommand, ExitCodes)
{
    QTemporaryDir dir;
    const QString project = SaveProject(dir);
    const QString broken = dir.filePath(u"kaputt.pkat"_s);
    QFile file(broken);
    // Stops the test if the file cannot be created. Without it the last row would meet a missing
    // file, which also gives 2, and would pass without having tried unreadable content.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kein Projekt");
    // Closing flushes the buffered text to disk, so that the command reads the content and not an
    // empty file.
    file.close();

    struct Case
    {
        QStringList args;
        int exitCode;
    };
    // Origin codes run from 0 to 3, so 4 is refused, and one bad item spoils a whole list such as
    // "1,x". A bad "--von" is refused even when "--bis" is valid. The last two rows have
    // well-formed arguments and fail later, on the project file.
    const Case cases[] = {
        {{u"search"_s}, 1},
        {{u"search"_s, project, u"--farbe"_s, u"rot"_s}, 1},
        {{u"search"_s, project, u"--beschreibung"_s}, 1},
        {{u"search"_s, project, u"--herkunft"_s, u"4"_s}, 1},
        {{u"search"_s, project, u"--herkunft"_s, u"1,x"_s}, 1},
        // Impossible dates are refused instead of searching without the bound.
        {{u"search"_s, project, u"--von"_s, u"31.02.2020"_s}, 1},
        {{u"search"_s, project, u"--bis"_s, u"abc"_s}, 1},
        {{u"search"_s, project, u"--von"_s, u"2020-13-01"_s}, 1},
        {{u"search"_s, project, u"--von"_s, u"xyz"_s, u"--bis"_s, u"31.12.2021"_s}, 1},
        {{u"search"_s, project, project}, 1},
        {{u"search"_s, u"--oder"_s}, 1},
        {{u"search"_s, dir.filePath(u"fehlt.pkat"_s)}, 2},
        {{u"search"_s, broken}, 2},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty()) << c.args.join(u' ').toStdString();
        EXPECT_FALSE(result.err.isEmpty()) << c.args.join(u' ').toStdString();
    }
}
