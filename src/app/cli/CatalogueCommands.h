#pragma once

#include <QStringList>

namespace Cli {

// `lumikat-cli add PROJEKT.pkat PFAD... [--types AVI,MP4]`: adds files and folders as dropped paths
// are added, saves the project (created when missing) and prints how many entries were added.
int Add(const QStringList& args);

// `lumikat-cli list PROJEKT.pkat`: one tab-separated line of the thirteen list columns per entry, in
// the order the entries were added; "!" before the line of an entry whose file is missing.
int List(const QStringList& args);

} // namespace Cli
