/*
 * Turns a project's master list into a CSV file. The arguments pass through a chain of checks,
 * each with its own exit code: options and argument count, an empty target name, a target that
 * clashes with the project, and then loading. CsvWriter is asked to write after all of them have
 * passed, so a wrong call ends before the target is touched.
 */
#include "app/cli/ExportCommands.h"

#include "app/cli/CliCommon.h"
#include "core/catalogue/ProjectDocument.h"
#include "core/export/CsvWriter.h"
#include "core/export/ListColumnsSource.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace Cli {
namespace {

// Splits the options off the arguments; false on an unknown or incomplete option.
bool TakeCsvOptions(QStringList& args, CsvOptions& options)
{
    // The flag after each name says whether the option takes a value. The separator and enclosure
    // handlers accept any text, so a false result comes from TakeOptions itself.
    return TakeOptions(args, {{u"--separator"_s, true,
                               [&options](const QString& value) {
                                   options.m_Separator = CsvOptions::SeparatorFromText(value);
                                   return true;
                               }},
                              {u"--enclose"_s, true,
                               [&options](const QString& value) {
                                   options.m_Enclose = CsvOptions::EncloseFromText(value);
                                   return true;
                               }},
                              {u"--no-header"_s, false, [&options](const QString&) {
                                   options.m_MitUeberschrift = false;
                                   return true;
                               }}});
}

} // namespace

QString ExportCsvSynopsis()
{
    return u"export-csv PROJEKT.pkat AUS.csv [--separator \";\"] [--enclose \"\\\"\"] [--no-header]"_s;
}

int ExportCsv(const QStringList& arguments)
{
    QStringList args = arguments;
    CsvOptions options;
    // The options have to be split off first, because the count of two refers to what is left:
    // project and target.
    if (!TakeCsvOptions(args, options) || args.size() != 2) {
        PrintError(u"Aufruf: lumikat-cli "_s + ExportCsvSynopsis());
        return usage;
    }
    const QString& target = args.at(1);
    if (target.isEmpty()) {
        PrintError(CsvWriter::kMsgDateinameLeer.toString());
        return usage;
    }

    // A slip of the fingers must not replace the project with its own list.
    const QString clash = CsvWriter::ProjectClash(args.at(0), target);
    if (!clash.isEmpty()) {
        PrintError(clash);
        return usage;
    }

    // The document is declared before the column source, which is built on its list, and so
    // outlives it.
    ProjectDocument doc(SystemDrives(), nullptr);
    if (!OpenProject(doc, args.at(0)))
        return loadFailed;
    QString error;
    const ListColumnsSource source(doc.MasterList(), &doc);
    if (!CsvWriter(options).Export(source, target, error)) {
        PrintError(u"„%1“: %2"_s.arg(QDir::toNativeSeparators(target), error));
        return writeFailed;
    }
    PrintOut(u"%1 Einträge exportiert.\n"_s.arg(source.RowCount()));
    return ok;
}

} // namespace Cli
