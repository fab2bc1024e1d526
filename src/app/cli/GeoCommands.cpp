/*
 * Writes a project's geo data as GPX files, or prints the map page of a single entry. Both
 * commands take their defaults from the user's Profile and load the project into a local
 * ProjectDocument whose entries they use until they return. The GPX export layers its settings:
 * the stored ones are read first and the options are laid over them, then the folder is prepared
 * and the entries are run. Results go to standard output and messages to PrintError, so the output
 * can be redirected without mixing the two.
 */
#include "app/cli/GeoCommands.h"

#include "app/cli/CliCommon.h"
#include "core/geo/GpxColours.h"
#include "core/geo/GpxExport.h"
#include "core/geo/MapPage.h"
#include "core/platform/Profile.h"

#include <QDir>
#include <QSize>

using namespace Qt::StringLiterals;

namespace Cli {
namespace {

// The command line has no window; the page is made for a browser area of this size.
constexpr QSize kBrowserSize(800, 600);

// Splits --suffix and --colour off the arguments into `ausgabe`; false on a wrong option.
bool TakeGpxOptions(QStringList& args, GpxExport& ausgabe)
{
    return TakeOptions(args, {{u"--suffix"_s, true,
                               [&ausgabe](const QString& value) {
                                   ausgabe.m_Zusatz = value;
                                   return true;
                               }},
                              {u"--colour"_s, true, [&ausgabe](const QString& value) {
                                   bool ok = false;
                                   ausgabe.m_Linienfarbe = value.toInt(&ok);
                                   // toInt gives 0 for text that is no number, and 0 is a valid
                                   // colour, so `ok` has to be checked as well as the range. "17"
                                   // converts but lies outside the 0 to 16 list, and the message
                                   // takes its upper bound from the table size minus one.
                                   if (ok && GpxColours::IsValidIndex(ausgabe.m_Linienfarbe))
                                       return true;
                                   PrintError(u"Die Linienfarbe ist eine Zahl von 0 bis %1."_s.arg(
                                       GpxColours::kTable.size() - 1));
                                   return false;
                               }}});
}

QString FailedFilesText(const QStringList& paths)
{
    QString text = GpxExport::kNichtGebildet.toString();
    for (const QString& path : paths)
        text += u'\n' + QDir::toNativeSeparators(path);
    return text;
}

} // namespace

QString ExportGpxSynopsis()
{
    return u"export-gpx PROJEKT.pkat ORDNER [--suffix S] [--colour 0-16]"_s;
}

int ExportGpx(const QStringList& arguments)
{
    Profile profile;
    GpxExport ausgabe(profile);
    // Has to run before TakeGpxOptions, or the stored settings would overwrite the options given.
    ausgabe.ReadSettings();
    QStringList args = arguments;
    if (!TakeGpxOptions(args, ausgabe) || args.size() != 2) {
        PrintError(u"Aufruf: lumikat-cli "_s + ExportGpxSynopsis());
        return usage;
    }
    ProjectDocument doc(SystemDrives(), nullptr);
    if (!OpenProject(doc, args.at(0)))
        return loadFailed;

    ausgabe.m_Verz = args.at(1);
    QString message;
    if (!ausgabe.PrepareFolder(message)) {
        PrintError(message);
        // An empty folder name is a wrong call; any other failure to prepare the folder counts as
        // a write error.
        return ausgabe.m_Verz.isEmpty() ? usage : writeFailed;
    }
    QList<CatalogueEntry*> entries(doc.MasterList().begin(), doc.MasterList().end());
    ausgabe.Run(entries);

    QString out;
    for (const QString& path : ausgabe.WrittenFiles())
        out += QDir::toNativeSeparators(path) + u'\n';
    // Printed before the failures are looked at, so a partly failed run still names the files it
    // did write.
    PrintOut(out + u"%1 GPX-Dateien geschrieben.\n"_s.arg(ausgabe.WrittenFiles().size()));
    if (!ausgabe.FailedFiles().isEmpty()) {
        PrintError(FailedFilesText(ausgabe.FailedFiles()));
        return writeFailed;
    }
    return ok;
}

int MapPageCommand(const QStringList& args)
{
    // Both arguments are read with at(), so the caller has to pass a project and an index.
    ProjectDocument doc(SystemDrives(), nullptr);
    if (!OpenProject(doc, args.at(0)))
        return loadFailed;
    const EntryList& entries = doc.MasterList();
    bool isNumber = false;
    const qsizetype index = args.at(1).toLongLong(&isNumber);
    // A failed conversion yields 0, which would pass for the first entry without `isNumber`. In an
    // empty project every index is refused here, and the separate message avoids a range of 0 to
    // -1.
    if (!isNumber || index < 0 || index >= entries.GetSize()) {
        PrintError(entries.IsEmpty() ? u"Das Projekt enthält keine Einträge."_s
                                     : u"Einen Eintrag „%1“ gibt es nicht; die Einträge sind von 0 bis %2 "
                                       u"gezählt."_s.arg(args.at(1), QString::number(entries.GetSize() - 1)));
        return usage;
    }
    const Profile profile;
    const MapOptions options = MapOptions::Read(profile);
    PrintOut(MapPage::FromProfile(profile).Page(entries.GetAt(index)->m_Geodaten.Records(), options,
                                                kBrowserSize));
    return ok;
}

} // namespace Cli
