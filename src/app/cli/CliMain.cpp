/*
 * Dispatches the calls of lumikat-cli. main sets the application's names and locale, answers
 * --help and --man itself, and looks up other words in the table of Commands. The table is the one
 * source for the usage text, the argument counts and the synopses of the manual page, so a new
 * command needs a row there and a description in the manual's own table. What a command returns
 * becomes the exit code of the process.
 */
#include "app/cli/CatalogueCommands.h"
#include "app/cli/CliCommon.h"
#include "app/cli/CliManual.h"
#include "app/cli/DrivesCommand.h"
#include "app/cli/ExportCommands.h"
#include "app/cli/GeoCommands.h"
#include "app/cli/MetadataCommand.h"
#include "app/cli/ProjectJson.h"
#include "app/cli/RefreshCommand.h"
#include "app/cli/SearchCommand.h"
#include "core/catalogue/EntryList.h"
#include "core/catalogue/ProjectFile.h"
#include "core/platform/ProcessLocale.h"

#include <cstdio>
#include <QCoreApplication>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// One row of the command table. The limits count the arguments after the command's name, options
// and their values included: "refresh" allows 1 to 2, the project and "--no-date".
struct Command
{
    QString name;
    QString synopsis;
    qsizetype minArgs;
    qsizetype maxArgs;
    int (*run)(const QStringList& args);
};

int Dump(const QStringList& args)
{
    EntryList entries(true);
    if (!Cli::LoadProject(args.at(0), entries))
        return Cli::loadFailed;
    // Streamed entry by entry: the text of a large project would take many times its memory.
    QFile out;
    // The final flush belongs to the test: output held back in stdout's buffer may meet a full
    // disk only then, and without it the command would report success.
    const bool written = out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                         WriteProjectJson(entries, out) && out.flush();
    if (!written) {
        Cli::PrintError(u"Die Ausgabe konnte nicht geschrieben werden."_s);
        return Cli::writeFailed;
    }
    return Cli::ok;
}

int Resave(const QStringList& args)
{
    // The target is the project being changed; it may be the source itself.
    ProjectLock lock(args.at(1));
    // Locked before the source is read, which matters when both arguments name the same project.
    if (!Cli::LockProject(lock))
        return Cli::projectBusy;
    EntryList entries(true);
    if (!Cli::LoadProject(args.at(0), entries))
        return Cli::loadFailed;
    QString error;
    if (!ProjectFile::Save(args.at(1), entries, nullptr, error)) {
        Cli::PrintError(error);
        return Cli::writeFailed;
    }
    return Cli::ok;
}

const QList<Command>& Commands()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<Command> commands = {
        {u"dump"_s, u"dump PROJEKT.pkat"_s, 1, 1, Dump},
        {u"resave"_s, u"resave EIN.pkat AUS.pkat"_s, 2, 2, Resave},
        {u"add"_s, u"add PROJEKT.pkat PFAD... [--types AVI,MP4]"_s, 2, 100'000, Cli::Add},
        {u"list"_s, u"list PROJEKT.pkat"_s, 1, 1, Cli::List},
        {u"drives"_s, u"drives"_s, 0, 0, Cli::Drives},
        {u"refresh"_s, u"refresh PROJEKT.pkat [--no-date]"_s, 1, 2, Cli::Refresh},
        {u"export-csv"_s, Cli::ExportCsvSynopsis(), 2, 7, Cli::ExportCsv},
        {u"search"_s, Cli::SearchSynopsis(), 1, 100, Cli::Search},
        {u"metadata"_s, u"metadata PROJEKT.pkat --camera|--geo"_s, 2, 2, Cli::Metadata},
        {u"export-gpx"_s, Cli::ExportGpxSynopsis(), 2, 6, Cli::ExportGpx},
        {u"map-page"_s, u"map-page PROJEKT.pkat INDEX"_s, 2, 2, Cli::MapPageCommand},
    };
    return commands;
}

QString UsageText()
{
    QString text = u"Aufruf: lumikat-cli BEFEHL ...\nBefehle:\n"_s;
    for (const Command& command : Commands())
        text += u"  lumikat-cli "_s + command.synopsis + u'\n';
    return text;
}

int Usage()
{
    // PrintError adds a line feed of its own, so the one at the end of the text is trimmed.
    Cli::PrintError(UsageText().trimmed());
    return Cli::usage;
}

// "--man [de|en]": the manual page, whose calls are those of UsageText; the build installs it.
int ManualPage(const QStringList& args)
{
    QList<Cli::CommandSynopsis> synopses;
    for (const Command& command : Commands())
        synopses.append({command.name, command.synopsis});
    QString error;
    const QString language = args.value(0, u"de"_s);
    // Two ways lead to an empty page: more than one argument leaves the error empty and prints the
    // call, while an unknown language or an undescribed command brings its own message.
    const QString page = args.size() <= 1 ? Cli::ManualPage(language, synopses, error) : QString();
    if (page.isEmpty()) {
        Cli::PrintError(error.isEmpty() ? u"Aufruf: lumikat-cli --man [de|en]"_s : error);
        return Cli::usage;
    }
    Cli::PrintOut(page);
    return Cli::ok;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Tannwerk"_s);
    QCoreApplication::setApplicationName(u"Lumikat"_s);
    // The version set here reaches the title line of the manual page.
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMIKAT_VERSION));
    EnsureUtf8CType();
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty())
        return Usage();
    // Help that was asked for goes to standard output with exit code 0; a call without arguments
    // gets the same text on standard error with exit code 1.
    if (args.first() == u"--help"_s || args.first() == u"-h"_s) {
        Cli::PrintOut(UsageText());
        return Cli::ok;
    }
    if (args.first() == u"--man"_s)
        return ManualPage(args.mid(1));
    const QString name = args.takeFirst();
    for (const Command& command : Commands()) {
        if (command.name != name)
            continue;
        // The commands rely on this check: Dump reads args.at(0) and Resave args.at(1) without
        // looking at the size.
        if (args.size() < command.minArgs || args.size() > command.maxArgs) {
            Cli::PrintError(u"Aufruf: lumikat-cli "_s + command.synopsis);
            return Cli::usage;
        }
        return command.run(args);
    }
    Cli::PrintError(u"Unbekannter Befehl „%1“."_s.arg(name));
    return Usage();
}
