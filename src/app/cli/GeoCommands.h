#pragma once

#include <QStringList>

namespace Cli {

// `lumikat-cli export-gpx PROJEKT.pkat ORDNER [--suffix S] [--colour N]`: one GPX file per entry
// with geo data, named as the dialog "GPX-Dateien schreiben" names them. Suffix and colour (an index
// 0 to 16 of the colour list) default to the user's settings, which the command does not change.
// Prints each file written; the files that failed are listed on standard error (exit code 3).
int ExportGpx(const QStringList& args);
QString ExportGpxSynopsis();

// `lumikat-cli map-page PROJEKT.pkat INDEX`: prints the map page of entry INDEX (0-based, in the
// order the entries were added), drawn with the script address, key and line options of the user's
// settings (section "Geodatenanzeige").
int MapPageCommand(const QStringList& args);

} // namespace Cli
