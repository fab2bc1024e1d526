#pragma once

#include <QStringList>

namespace Cli {

// `lumikat-cli refresh PROJEKT.pkat [--no-date]`: reads the media properties of every entry anew and,
// unless --no-date, sets each entry's date from its file; saves the project.
int Refresh(const QStringList& args);

} // namespace Cli
