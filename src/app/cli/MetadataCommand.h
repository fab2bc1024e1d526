#pragma once

#include <QStringList>

namespace Cli {

// `lumikat-cli metadata PROJEKT.pkat --camera|--geo`: reads camera or geo data with ExifTool for
// every entry of the project, replaces the records of the entries it answered for, saves the project
// and prints how many entries have records.
int Metadata(const QStringList& args);

} // namespace Cli
