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
    Unknown,      // the path could not be examined (no permission, a loop of links, ...)
    SymbolicLink, // only from KindOfEntry
};

Kind KindOf(const QString& path);
// What the path itself is, a symbolic link not followed: for files that must never lead elsewhere.
Kind KindOfEntry(const QString& path);

// True unless the path exists and is something other than a regular file. A path that cannot be
// examined counts as fine here: opening it fails on its own and says why.
bool IsRegularFileOrMissing(const QString& path);

// "„/dev/null“ ist keine gewöhnliche Datei, sondern ein zeichenorientiertes Gerät."
QString NonRegularFileMessage(const QString& path);
// The same for what KindOfEntry says of the path.
QString NonRegularEntryMessage(const QString& path);

// Whether a path that does not lead anywhere was decoded from bytes that are not UTF-8 (it then
// holds U+FFFD), as an argument of the command line may be.
bool IsUndecodableName(const QString& path);

} // namespace FileKinds
