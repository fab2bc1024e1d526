/*
 * Sorts paths by the file type the system reports and words the German messages for those that are
 * not regular files. KindOf asks about the target of a symbolic link, KindOfEntry about the link
 * itself, and both share KindOfMode. Each call queries the file system anew, so a message
 * describes the path as it is when the text is built.
 */
#include "core/platform/FileKinds.h"

#include <cerrno>
#include <QDir>
#include <QFile>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace FileKinds {
namespace {

Kind KindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return Kind::Regular;
    if (S_ISDIR(mode))
        return Kind::Directory;
    if (S_ISFIFO(mode))
        return Kind::Fifo;
    if (S_ISCHR(mode))
        return Kind::CharacterDevice;
    if (S_ISBLK(mode))
        return Kind::BlockDevice;
    if (S_ISSOCK(mode))
        return Kind::Socket;
    return Kind::Other;
}

QString KindText(Kind kind)
{
    switch (kind) {
    case Kind::Directory:
        return u"ein Verzeichnis"_s;
    case Kind::Fifo:
        return u"eine benannte Pipe (FIFO)"_s;
    case Kind::CharacterDevice:
        return u"ein zeichenorientiertes Gerät"_s;
    case Kind::BlockDevice:
        return u"ein blockorientiertes Gerät"_s;
    case Kind::Socket:
        return u"ein Socket"_s;
    case Kind::SymbolicLink:
        return u"eine symbolische Verknüpfung"_s;
    // Also reached for Regular, Missing and Unknown, for instance when the path has changed since
    // the caller looked.
    default:
        return u"eine besondere Datei"_s;
    }
}

} // namespace

Kind KindOf(const QString& path)
{
    if (path.isEmpty())
        return Kind::Missing;
    // stat() rather than lstat(): QFile opens and QSaveFile replaces what a link leads to.
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0)
        return KindOfMode(info.st_mode);
    // Only ENOENT means that nothing is there. Other failures, such as EACCES or a path that runs
    // through a regular file (ENOTDIR), give Unknown.
    return errno == ENOENT ? Kind::Missing : Kind::Unknown;
}

Kind KindOfEntry(const QString& path)
{
    if (path.isEmpty())
        return Kind::Missing;
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) == 0)
        return S_ISLNK(info.st_mode) ? Kind::SymbolicLink : KindOfMode(info.st_mode);
    // A link that leads nowhere is SymbolicLink here, since lstat succeeds on it, while KindOf
    // calls it Missing.
    return errno == ENOENT ? Kind::Missing : Kind::Unknown;
}

bool IsRegularFileOrMissing(const QString& path)
{
    const Kind kind = KindOf(path);
    return kind == Kind::Regular || kind == Kind::Missing || kind == Kind::Unknown;
}

bool IsUndecodableName(const QString& path)
{
    struct stat info = {};
    // The character alone proves nothing, as a valid name may contain U+FFFD; such a name encodes
    // back to its own bytes and is found. The cheap text search runs first, so ordinary paths cost
    // no system call.
    return path.contains(QChar::ReplacementCharacter) &&
           ::lstat(QFile::encodeName(path).constData(), &info) != 0;
}

QString NonRegularFileMessage(const QString& path)
{
    return u"„%1“ ist keine gewöhnliche Datei, sondern %2."_s.arg(QDir::toNativeSeparators(path),
                                                                  KindText(KindOf(path)));
}

QString NonRegularEntryMessage(const QString& path)
{
    return u"„%1“ ist keine gewöhnliche Datei, sondern %2."_s.arg(QDir::toNativeSeparators(path),
                                                                  KindText(KindOfEntry(path)));
}

} // namespace FileKinds
