#pragma once

#include <QStringList>

namespace Cli {

// `lumikat-cli metadata PROJEKT.pkat --camera|--geo`: reads camera or geo data with ExifTool for
// every entry of the project, appends the records to the entries, saves the project and prints how
// many entries got records.
int Metadata(const QStringList& args);

} // namespace Cli
