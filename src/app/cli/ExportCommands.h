#pragma once

#include <QStringList>

namespace Cli {

// `lumikat-cli export-csv PROJEKT.pkat AUS.csv [--separator ";"] [--enclose "\""] [--no-header]`:
// every entry in the order it was added, the thirteen list columns in their original order, written
// as the list's CSV export writes them. The options take their first character; an empty value
// means none, and `--separator` also takes the names of the dialog's choices ("Tabulator").
int ExportCsv(const QStringList& args);
QString ExportCsvSynopsis();

} // namespace Cli
