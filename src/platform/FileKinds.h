#pragma once

#include <QString>

// What kind of thing a path names, following symbolic links as opening the path would. Project,
// CSV and GPX files are read and written only as regular files: a FIFO blocks when opened, a device
// such as /dev/zero never ends, and replacing a device node or a folder must never happen.
namespace FileKinds {

enum class Kind
{
    Missing, // nothing there, or a symbolic link that leads nowhere
    Regular,
    Directory,
    Fifo,
    CharacterDevice,
    BlockDevice,
    Socket,
    Other,
    Unknown, // the path could not be examined (no permission, a loop of links, ...)
};

Kind KindOf(const QString& path);

// True unless the path exists and is something other than a regular file. A path that cannot be
// examined counts as fine here: opening it fails on its own and says why.
bool IsRegularFileOrMissing(const QString& path);

// "„/dev/null“ ist keine gewöhnliche Datei, sondern ein zeichenorientiertes Gerät."
QString NonRegularFileMessage(const QString& path);

} // namespace FileKinds
