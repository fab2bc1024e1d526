#pragma once

#include <QStringList>

namespace Cli {

// `lumikat-cli search PROJEKT.pkat [--beschreibung T] ... [--umdrehen]`: searches the whole project as
// the search dialog does and prints the full path of every entry found, one per line, in project
// order.
int Search(const QStringList& args);
QString SearchSynopsis();

} // namespace Cli
