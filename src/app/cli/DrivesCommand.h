#pragma once

#include <QStringList>

namespace Cli {

// `lumikat-cli drives`: one tab-separated line per mounted volume: root path, serial in decimal, serial
// as "0x" and eight upper-case hex digits, file system, label.
int Drives(const QStringList& args);

} // namespace Cli
